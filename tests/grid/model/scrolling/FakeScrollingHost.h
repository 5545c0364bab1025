#pragma once

// A grid without a window for the scroll bars: lines of one size on each axis, the view and the
// visible counts set by the test, the window bars' information kept, the drag-scroll event
// recorded.

#include "grid/model/scrolling/TScrollingHost.h"
#include "grid/settings/TDragScrollOptions.h"

#include <functional>
#include <map>

namespace skelda::grid::testing {

class TFakeScrollingHost final : public TScrollingHost {
public:
    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    int FixedCols() const override { return Fixed.X; }
    int FixedRows() const override { return Fixed.Y; }
    int TopRow() const override { return Top; }
    int LeftCol() const override { return Left; }
    void SetTopRow(int ARow) override { Top = ARow; }
    void SetLeftCol(int ACol) override { Left = ACol; }
    int VisibleRowCount() const override { return VisibleRows; }
    int VisibleColCount() const override { return VisibleCols; }
    std::int64_t ColPosition(int ADisplCol) const override { return std::int64_t{ADisplCol} * (ColPx + LinePx); }
    std::int64_t RowPosition(int ARow) const override { return std::int64_t{ARow} * (RowPx + LinePx); }
    int ColWidth(int) const override { return ColPx; }
    int GridLineWidth() const override { return LinePx; }
    int ControlWidth() const override { return WidthPx; }
    int ControlHeight() const override { return HeightPx; }
    TScrollingSettings ScrollingSettings() const override { return Settings; }
    plat::HWND ScrollWindow() override { return Window; }
    plat::TGridScrollInfo WindowScrollInfo(int ABar) const override
    {
        const auto It = Info.find(ABar);
        return It == Info.end() ? plat::TGridScrollInfo{} : It->second;
    }
    void SetWindowScrollInfo(int ABar, const plat::TGridScrollInfo& AInfo) override { Info[ABar] = AInfo; }
    void HideWindowScrollBar(int ABar) override { Hidden[ABar] = true; }
    const TDragScrollOptions& DragScrollOptions() const override { return Options; }
    void DragScroll(int ATopRow, int ALeftCol, TDragScrollDirection& ADirection, bool& ACanScroll) override
    {
        ++DragScrollCalls;
        if (OnDragScroll)
            OnDragScroll(ATopRow, ALeftCol, ADirection, ACanScroll);
    }

    int Cols = 10;
    int Rows = 100;
    plat::TPoint Fixed{1, 1};
    int Top = 1;
    int Left = 1;
    int VisibleRows = 10;
    int VisibleCols = 5;
    int ColPx = 64;
    int RowPx = 24;
    int LinePx = 1;
    int WidthPx = 400;
    int HeightPx = 300;
    TScrollingSettings Settings;
    plat::HWND Window = 0x5C011;
    std::map<int, plat::TGridScrollInfo> Info;
    std::map<int, bool> Hidden;
    TDragScrollOptions Options;
    int DragScrollCalls = 0;
    std::function<void(int, int, TDragScrollDirection&, bool&)> OnDragScroll;
};

}  // namespace skelda::grid::testing
