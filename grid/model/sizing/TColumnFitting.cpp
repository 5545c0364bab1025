/*
 * Scales the fitted columns so that, together with the columns left out, the grid lines, the
 * vertical scroll bar and the border allowance, they fill the control's width. AutoFitColumns
 * reads the settings once, works on a copy of the widths, and writes them back only at the end,
 * each floored at 0.
 */
#include "grid/model/sizing/TColumnFitting.h"

#include "grid/model/sizing/TSizingHost.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace skelda::grid {

namespace {

// What a single column leaves free of the control's width.
constexpr int SingleColumnMarginPx = 5;

// Pixels a single border takes across both sides: 4 when drawn 3D, 2 when flat, none without one.
int BorderAllowance(const TSizingSettings& S)
{
    if (!S.SingleBorder)
        return 0;
    return S.Ctl3D ? 4 : 2;
}

}  // namespace

void TColumnFitting::AutoFitColumns(bool DoFixedCells)
{
    const TSizingSettings Settings = FHost.SizingSettings();
    const int ColCount = FHost.ColCount();
    // More rows than fit in view, so a vertical scroll bar shows when VertScrollBars allows it;
    // VertScrollBarAlways reserves its width in any case.
    const bool RowsScroll = FHost.VisibleRowCount() + FHost.FixedRows() < FHost.RowCount();
    const int ScrollBar =
        Settings.VertScrollBarAlways || (Settings.VertScrollBars && RowsScroll) ? FHost.VerticalScrollBarWidth() : 0;
    // A lone column skips the scaling: a control of 300 with a bar of 17 gives it 278; the border
    // allowance is not taken off here.
    if (ColCount == 1) {
        FHost.SetColWidth(TShownCol(0), std::max(0, FHost.ControlWidth() - ScrollBar - SingleColumnMarginPx));
        return;
    }

    const int FixedCols = FHost.FixedCols();
    const int FixedRightCols = FHost.FixedRightCols();
    const TShownCol First(DoFixedCells ? 0 : FixedCols);
    const TShownCol Last(DoFixedCells ? ColCount - 1 : ColCount - FixedRightCols - 1);
    if (Last < First)
        return;
    std::int64_t Available = FHost.ControlWidth();
    for (TShownCol Col(0); Col.Index() < ColCount; ++Col) {
        if (Col < First || Col > Last)
            Available -= FHost.ColWidth(Col);
    }
    const int LineWidth = FHost.GridLineWidth();
    std::int64_t Lines = Settings.VertLines ? std::int64_t{ColCount - FixedCols - FixedRightCols} * LineWidth : 0;
    if (Settings.FixedVertLines && DoFixedCells)
        Lines += std::int64_t{FixedCols + FixedRightCols} * LineWidth;

    std::vector<int> Widths;
    std::int64_t Sum = 0;
    for (TShownCol Col = First; Col <= Last; ++Col) {
        Widths.push_back(FHost.ColWidth(Col));
        Sum += Widths.back();
    }
    const std::int64_t Room = Available - ScrollBar - BorderAllowance(Settings);
    // Nothing to scale (all hidden or empty), or already fitting.
    if (Sum <= 0 || Sum == Room)
        return;

    const double Scale = static_cast<double>(Room - Lines) / static_cast<double>(Sum);
    std::int64_t Scaled = 0;
    for (int Width : Widths)
        Scaled += std::llround(Scale * Width);
    std::int64_t NewSum = 0;
    for (int& Width : Widths) {
        Width = static_cast<int>(std::llround(static_cast<double>(Width) * Scaled / Sum));
        NewSum += Width;
    }
    std::int64_t Gap = Room - NewSum;
    const std::int64_t Count = static_cast<std::int64_t>(Widths.size());
    // Only a gap larger than the column count is spread evenly: Gap 7 over 3 columns adds 2 to
    // each and leaves 1. A negative gap is never spread.
    if (Count > 1 && Count < Gap) {
        for (int& Width : Widths)
            Width += static_cast<int>(Gap / Count);
        Gap %= Count;
    }
    // The rest, possibly negative, goes to the first of the widest columns; in the example above
    // this gives 134/133/133.
    auto Widest = std::max_element(Widths.begin(), Widths.end());
    *Widest += static_cast<int>(Gap);
    for (TShownCol Col = First; Col <= Last; ++Col)
        FHost.SetColWidth(Col, std::max(0, Widths[Col - First]));
}

}  // namespace skelda::grid
