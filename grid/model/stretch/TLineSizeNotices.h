#pragma once

#include "grid/model/stretch/TSizingDrag.h"

namespace skelda::grid {

class TColumnStretch;
class TStretchHost;

// How the grid answers new column widths, row heights and counts: the pending stretch, the other
// lines sized in proportion to a line the user dragged (MouseActions.AllColumnSize,
// AllRowSize), the owner's end-of-sizing events and width correction, and the editor, footer,
// cell controls and scroll bars kept in step.
class TLineSizeNotices {
public:
    TLineSizeNotices(TStretchHost& AHost, TColumnStretch& AStretch)
        : FHost(AHost), FStretch(AStretch)
    {
    }

    void ColWidthsChanged();
    void RowHeightsChanged();
    // Before the counts' bookkeeping: whether the grid answers new counts at all (a parent
    // window, not loading, the application not ending); if so the columns stretch.
    [[nodiscard]] bool CountsChanging();
    // After the bookkeeping: the flat bars show when not every line fits, and follow the
    // window bars.
    void CountsChanged();

    // Set by the mouse as a sizing drag starts and ends.
    TSizingDrag& Drag() { return FDrag; }

private:
    // The stretch of the column ColumnSize.StretchColumn names. Started by a notice, it reports
    // its error at the boundary, so that the change that caused the notice stands and the grid
    // carries on.
    void StretchGuarded();
    void ForgetClickedLines();
    // Each answers whether the grid lives after the notices and the owner's handlers it ran.
    [[nodiscard]] bool SizeColumnsInProportion();
    [[nodiscard]] bool SizeRowsInProportion();
    [[nodiscard]] bool CorrectSizedColumn();

    TStretchHost& FHost;
    TColumnStretch& FStretch;
    TSizingDrag FDrag;
};

}  // namespace skelda::grid
