/*
 * Checks ListMoveTarget against a table. From an index inside Count, a move goes to the first,
 * last, next or previous item, and -1 means the move would pass either end. From none (-1), next
 * and previous both give 0, and an empty list gives -1 for every move.
 */
#include "dropdowns/base/ListMoves.h"

#include <gtest/gtest.h>

namespace skelda::dropdowns {
namespace {

TEST(ListMovesTest, MovesStopAtTheEndsAndStartFromNoneAtTheFirstItem)
{
    struct Case {
        TListMove Move;
        int Index;
        int Count;
        int Target;
    };
    const Case cases[] = {
        {lmFirst, 2, 5, 0},      {lmLast, 0, 5, 4},      {lmNext, 3, 5, 4},      {lmNext, 4, 5, -1},
        {lmPrevious, 1, 5, 0},   {lmPrevious, 0, 5, -1}, {lmNext, -1, 5, 0},     {lmPrevious, -1, 5, 0},
        {lmFirst, -1, 0, -1},    {lmLast, -1, 0, -1},    {lmNext, -1, 0, -1},    {lmPrevious, 3, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListMoveTarget(c.Move, c.Index, c.Count), c.Target) << c.Move << " from " << c.Index << " of " << c.Count;
}

}  // namespace
}  // namespace skelda::dropdowns
