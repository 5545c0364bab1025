// The selection-resize grip's block: copied at the press into the grid's own clipboard and
// pasted from it over the grown selection at the release, so that the smart clipboard fills or
// continues the series. The user's clipboard, which belongs to the user and to other programs
// while the grip is dragged, keeps what it held.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/clipboard/TGridClipboard.h"
#include "grid/support/OnExit.h"

namespace skelda::grid {

void TVezEzuzorEvad::HoldGripBlock()
{
    FClipboard->CopySelectionToClipboard(FClipboard->GripBlock());
}

void TVezEzuzorEvad::PasteGripBlock()
{
    TBlockClipboard& Block = FClipboard->GripBlock();
    if (Block.Empty())
        return;
    // Emptied also when a handler raises; a grid its owner freed on hearing of the cells has
    // nothing left to empty.
    bool Alive = true;
    const TOnExit Emptied([&] {
        if (Alive)
            Block.Clear();
    });
    Alive = FireAlive([&] { FClipboard->PasteSelectionFromClipboard(Block); });
}

}  // namespace skelda::grid
