/*
 * Turns a move from Index into the item to select. First and Last ignore Index, Next past the end
 * gives -1 (Index 4 of 5), and Previous from 0 gives -1.
 */
#include "dropdowns/base/ListMoves.h"

namespace skelda::dropdowns {

int ListMoveTarget(TListMove Move, int Index, int Count)
{
    if (Count <= 0)
        return -1;
    if (Index < 0 && (Move == lmNext || Move == lmPrevious))
        return 0;
    switch (Move) {
    case lmFirst:
        return 0;
    case lmLast:
        return Count - 1;
    case lmNext:
        return Index + 1 < Count ? Index + 1 : -1;
    case lmPrevious:
        return Index - 1;
    }
    return -1;
}

}  // namespace skelda::dropdowns
