#pragma once

#include "grid/editing/engine/TEditorEngineHost.h"

namespace skelda::grid {

// Keeps the controls placed in cells over their cells: a control whose cell is in view (a partly
// shown next column or row included) sits one pixel beyond the cell on the left and top; one
// whose cell is out of view or hidden is hidden; controls in the fixed rows and columns stay as
// their owner put them. The in-cell scroll bar follows the current cell's right edge.
class TCellControlPlacement {
public:
    explicit TCellControlPlacement(TEditorEngineHost& AHost) : FHost(AHost) {}

    // With RebuildList the list of controls is made again from the cells' properties.
    void Update(bool RebuildList);

private:
    void RebuildList();
    void PlaceScrollBar();
    bool InView(TShownCol ACol, TShownRow ARow) const;

    TEditorEngineHost& FHost;
};

}  // namespace skelda::grid
