/*
 * Declares the grid's side of TScrollingHost, with its constructors from TGridLinesAnswers and no
 * fields of its own.
 */
#pragma once

// How the grid answers the scroll bars (TScrollingHost, grid/model/scrolling/).

#include "grid/model/hosts/TGridLinesAnswers.h"
#include "grid/model/scrolling/TScrollingHost.h"

namespace skelda::grid {

class TScrollingHostAdapter final : public TScrollingHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    // These two and DragScroll are [[nodiscard]]: each returns a bool the caller must not drop.
    [[nodiscard]] bool SetTopRow(TShownRow ARow) override;
    [[nodiscard]] bool SetLeftCol(TShownCol ACol) override;
    std::int64_t ColPosition(TShownCol ACol) const override;
    std::int64_t RowPosition(TShownRow ARow) const override;
    int ColWidth(TShownCol ACol) const override;
    int GridLineWidth() const override;
    int ControlWidth() const override;
    int ControlHeight() const override;
    TScrollingSettings ScrollingSettings() const override;

    // ScrollWindow and the three methods after it work on the native window's scroll bars by bar
    // number ABar, not on the grid's own settings.
    plat::HWND ScrollWindow() override;
    plat::TGridScrollInfo WindowScrollInfo(int ABar) const override;
    void SetWindowScrollInfo(int ABar, const plat::TGridScrollInfo& AInfo) override;
    void HideWindowScrollBar(int ABar) override;

    const TDragScrollOptions& DragScrollOptions() const override;
    [[nodiscard]] bool DragScroll(TShownRow ATopRow, TShownCol ALeftCol, TDragScrollDirection& ADirection,
                    bool& ACanScroll) override;
};

}  // namespace skelda::grid
