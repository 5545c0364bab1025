#pragma once

#include "grid/support/GridLines.h"
#include "grid/support/ScopedUpdate.h"
#include "platform/graphics/Colors.h"

namespace skelda::grid {

class TGrouping;
class TGroupingHost;

// The colours grouping gives a header or a summary row; clNone leaves a colour as it is.
struct TGroupLook {
    plat::TColor Color = plat::clNone;
    plat::TColor ColorTo = plat::clNone;
    plat::TColor TextColor = plat::clNone;

    static TGroupLook Header(const TGrouping& AGrouping);
    static TGroupLook Summary(const TGrouping& AGrouping);
    // As row colours over the row, or as the colours of one cell.
    void ToRow(TGroupingHost& AHost, TShownRow ARow) const;
    void ToCell(TGroupingHost& AHost, TRealCol ACol, TShownRow ARow) const;
};

// The shown row after the rows a node covers: one past the node row when it is contracted (its
// rows are hidden), else the row shown after the node's span of real rows (rows hidden inside
// it are skipped), or for a span of 0 the next node row (or the end). Always past the node row
// and never past the end, so walks move on.
TShownRow NodeEnd(TGroupingHost& AHost, TShownRow ARow);

// The real columns from ACol to the last, hidden ones among them: the width of a merged block
// that reaches the grid's last column, as blocks span real columns.
int ColumnsToTheEnd(const TGroupingHost& AHost, TRealCol ACol);

// An update block that ends however the work inside it ends.
using TGroupUpdate = TScopedUpdate<TGroupingHost>;

}  // namespace skelda::grid
