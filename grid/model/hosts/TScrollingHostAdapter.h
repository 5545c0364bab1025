#pragma once

// How the grid answers the scroll bars (TScrollingHost, grid/model/scrolling/) beyond the answers
// several parts share (TGridAnswers.h).

#include "grid/model/hosts/TGridAnswers.h"
#include "grid/model/scrolling/TScrollingHost.h"
#include "grid/settings/TDragScrollOptions.h"

namespace skelda::grid {

class TScrollingHostAdapter final : public TGridAnswers<TScrollingHost> {
public:
    using TGridAnswers::TGridAnswers;

    TScrollingSettings ScrollingSettings() const override
    {
        TScrollingSettings Settings;
        Settings.ScrollType = FState.ScrollType;
        Settings.ScrollBars = FState.ScrollBars;
        Settings.ScrollBarAlways = FState.ScrollBarAlways;
        Settings.ScrollColor = FState.ScrollColor;
        Settings.ScrollWidth = FState.ScrollWidth;
        Settings.ScrollProportional = FState.ScrollProportional;
        Settings.Loading = FGrid.IsLoading();
        Settings.Designing = IsDesigning();
        Settings.Locked = FState.ScrollLock;
        return Settings;
    }
    plat::HWND ScrollWindow() override { return plat::WindowHandleOf(FGrid); }
    plat::TGridScrollInfo WindowScrollInfo(int ABar) const override { return FGrid.GetScrollInfo(ABar); }
    void SetWindowScrollInfo(int ABar, const plat::TGridScrollInfo& AInfo) override { FGrid.SetScrollInfo(ABar, AInfo); }
    void HideWindowScrollBar(int ABar) override { FGrid.SetScrollBarForced(ABar, false, true); }
    const TDragScrollOptions& DragScrollOptions() const override { return *FState.DragScrollOptions; }
    void DragScroll(int ATopRow, int ALeftCol, TDragScrollDirection& ADirection, bool& ACanScroll) override
    {
        if (FGrid.OnDragScroll)
            FGrid.OnDragScroll(&FGrid, ATopRow, ALeftCol, ADirection, ACanScroll);
    }
};

}  // namespace skelda::grid
