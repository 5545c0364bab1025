#pragma once

namespace skelda::grid {

class TSizingHost;

// Fits the columns into the control's width: the fitted columns scale to the room left by the
// scroll bar, the border and the grid lines, then the pixels rounding left over go out evenly
// and the rest to the widest column. Columns whose widths add up to nothing are left alone:
// there is nothing to scale.
class TColumnFitting {
public:
    explicit TColumnFitting(TSizingHost& AHost)
        : FHost(AHost)
    {
    }

    // DoFixedCells fits every column into the whole width; otherwise the normal columns fit
    // into what the fixed and right fixed columns leave.
    void AutoFitColumns(bool DoFixedCells);

private:
    TSizingHost& FHost;
};

}  // namespace skelda::grid
