// The grid's answers to a cell's hint (TCellHintHost) that take more than a line.

#include "grid/model/hosts/TCellHintHostAdapter.h"

#include "grid/editing/mouse/TMouseMoveHost.h"

#include <string>

namespace skelda::grid {

bool TCellHintHostAdapter::HintLinkAt(TShownCol ACol, TShownRow ARow, plat::TPoint P, std::string& Anchor,
                                      std::string& Title)
{
    // Anchor and Title are always overwritten with the hit's values. An empty anchor means no link
    // and returns false.
    const TLinkHit Hit = LinkUnder(ACol, ARow, P);
    Anchor = Hit.Anchor;
    Title = Hit.Title;
    return !Hit.Anchor.empty();
}

bool TCellHintHostAdapter::AnchorHint(TShownRow ARow, TRealCol ACol, std::string& Hint)
{
    return !FGrid.OnAnchorHint ||
           FGrid.FireAlive([&] { FGrid.OnAnchorHint(&FGrid, ARow.Index(), ACol.Index(), Hint); });
}

bool TCellHintHostAdapter::GridHint(TShownCol ACol, TShownRow ARow, std::string& Hint)
{
    std::string WideHint;
    // GetGridHint also fills a wide hint, but that one is a local and is dropped; only Hint
    // reaches the caller.
    return FGrid.FireAlive([&] { FGrid.GetGridHint(ACol.Index(), ARow.Index(), WideHint, Hint); });
}

}  // namespace skelda::grid
