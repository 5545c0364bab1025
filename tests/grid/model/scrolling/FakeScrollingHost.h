#pragma once

// A grid without a window for the scroll bars: ten columns and a hundred rows, one fixed of each,
// lines of one size on each axis, the view and the visible counts set by the test (the shared
// model of the lines), the window bars' information kept, the drag-scroll event recorded.

#include "grid/model/scrolling/TScrollingHost.h"
#include "grid/settings/TDragScrollOptions.h"
#include "tests/grid/support/FakeGridLines.h"

#include <functional>
#include <map>

namespace skelda::grid::testing {

class TFakeScrollingHost final : public TScrollingHost, public TFakeGridLines {
public:
    TFakeScrollingHost() : TFakeGridLines(10, 100, 1, 1) { VisibleCols = 5; }

    bool SetTopRow(TShownRow ARow) override
    {
        TopLeft.Y = ARow.Index();
        return true;
    }
    bool SetLeftCol(TShownCol ACol) override
    {
        TopLeft.X = ACol.Index();
        return true;
    }
    std::int64_t ColPosition(TShownCol ACol) const override { return std::int64_t{ACol.Index()} * (ColPx + LinePx); }
    std::int64_t RowPosition(TShownRow ARow) const override { return std::int64_t{ARow.Index()} * (RowPx + LinePx); }
    int ColWidth(TShownCol) const override { return ColPx; }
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
    bool DragScroll(TShownRow ATopRow, TShownCol ALeftCol, TDragScrollDirection& ADirection, bool& ACanScroll) override
    {
        ++DragScrollCalls;
        if (OnDragScroll)
            OnDragScroll(ATopRow.Index(), ALeftCol.Index(), ADirection, ACanScroll);
        return true;
    }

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
