#pragma once

#include "grid/editing/hints/TCellHintHost.h"

#include <string>

namespace plat {
struct THintInfo;
}

namespace skelda::grid {

// Which text the hint over a cell shows, where, in which colour and in which window: a comment
// at the cell's top-right corner, a link's hint beside the cursor, the cell's own text with
// HintShowCells or when it is cut with HintShowLargeText, and whatever the owner's hint events
// make of it. Mini-HTML and packed wide hints go to the grid's HTML hint window with
// UseInternalHintClass. Cost: one text measure and at most one mini-HTML hit test per call.
class TCellHintBuilder {
public:
    // Below the cell for a plain hint; beside the cursor for a link's.
    static constexpr int BelowCellPx = 6;
    static constexpr plat::TPoint LinkOffsetPx{8, -16};

    explicit TCellHintBuilder(TCellHintHost& AHost) : FHost(AHost) {}

    // Fills the hint record for the point in Info.CursorPos; false when an owner's event freed
    // the grid (the record is then left as it was).
    [[nodiscard]] bool BuildCellHint(plat::THintInfo& Info);

private:
    // The hint of the cell under the cursor; false when an owner's event freed the grid.
    [[nodiscard]] bool HintOverCell(TShownCell ACell, const std::string& FontName, plat::THintInfo& Info);
    bool IsNormalCell(TShownCell ACell) const;

    TCellHintHost& FHost;
};

}  // namespace skelda::grid
