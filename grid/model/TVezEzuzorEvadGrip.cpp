// The selection-resize grip's block: taken into the grid at the press and written over the
// grown selection at the release. It never goes through the system clipboard, which belongs to
// the user and to other programs while the grip is dragged.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TNavigation.h"
#include "grid/support/ScopedUpdate.h"

#include <algorithm>

namespace skelda::grid {

void TVezEzuzorEvad::HoldGripBlock()
{
    const plat::TGridRect Sel = GetSelection();
    FState->GripBlock.clear();
    for (int R = Sel.Top; R <= Sel.Bottom; ++R) {
        std::vector<std::string>& Line = FState->GripBlock.emplace_back();
        for (int C = Sel.Left; C <= Sel.Right; ++C)
            Line.push_back(GetCellText(RealColIndex(C), R));
    }
}

void TVezEzuzorEvad::PasteGripBlock()
{
    const std::vector<std::vector<std::string>>& Block = FState->GripBlock;
    if (Block.empty() || Block.front().empty())
        return;
    const plat::TGridRect Sel = GetSelection();
    const int BlockRows = static_cast<int>(Block.size());
    const int BlockCols = static_cast<int>(Block.front().size());
    // Without the smart clipboard the block lands once at the top-left cell, as a paste does;
    // with it the block repeats over the whole selection.
    const bool Fill = Navigation().GetAllowSmartClipboard();
    const int Bottom = std::min(Fill ? Sel.Bottom : Sel.Top + BlockRows - 1, GetRowCount() - 1);
    const int Right = std::min(Fill ? Sel.Right : Sel.Left + BlockCols - 1, GetColCount() - 1);
    {
        const TScopedUpdate<TVezEzuzorEvad> Update(*this);
        for (int R = Sel.Top; R <= Bottom; ++R)
            for (int C = Sel.Left; C <= Right; ++C)
                SetCellText(RealColIndex(C), R, Block[(R - Sel.Top) % BlockRows][(C - Sel.Left) % BlockCols]);
    }
    FState->GripBlock.clear();
}

}  // namespace skelda::grid
