// The grid's answers to a cell's hint (TCellHintHost) that take more than a line.

#include "grid/model/hosts/TCellHintHostAdapter.h"

#include "grid/editing/mouse/TMouseMoveHost.h"

#include <string>

namespace skelda::grid {

plat::TSize TCellHintHostAdapter::CellTextSize(int ACol, int ARow)
{
    return FGrid.GetCellTextSize(FGrid.RealColIndex(ACol), ARow, false, false);
}

bool TCellHintHostAdapter::HintLinkAt(int ACol, int ARow, plat::TPoint P, std::string& Anchor,
                                      std::string& Title)
{
    const TLinkHit Hit = LinkUnder(TShownCol(ACol), TShownRow(ARow), P);
    Anchor = Hit.Anchor;
    Title = Hit.Title;
    return !Hit.Anchor.empty();
}

bool TCellHintHostAdapter::AnchorHint(int ARow, int ACol, std::string& Hint)
{
    return !FGrid.OnAnchorHint || FGrid.FireAlive([&] { FGrid.OnAnchorHint(&FGrid, ARow, ACol, Hint); });
}

bool TCellHintHostAdapter::GridHint(int ACol, int ARow, std::string& Hint)
{
    std::string WideHint;
    return FGrid.FireAlive([&] { FGrid.GetGridHint(ACol, ARow, WideHint, Hint); });
}

}  // namespace skelda::grid
