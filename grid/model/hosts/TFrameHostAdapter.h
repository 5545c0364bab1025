/*
 * Declares the grid's adapter for the frame host, built on the shared line answers. Besides size,
 * borders and canvas, it covers selection, displayed text, the background, the search and floating
 * footer heights, balloons, the design helper settings and switching the look.
 */
#pragma once

// How the grid answers the frame, the background and the design panel (TFrameHost,
// grid/model/frame/).

#include "grid/model/frame/TFrameHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <string>

namespace skelda::grid {

class TFrameHostAdapter final : public TFrameHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    int ControlWidth() const override;
    int ControlHeight() const override;
    plat::TRect ClientRect() const override;
    bool ParentBrushColor(plat::TColor& AColor) const override;
    TFrameBorderLook BorderLook() const override;
    bool IsDesigning() const override;
    plat::TCanvas& GridCanvas() override;
    void InvalidateRect(const plat::TRect& R) override;
    plat::TPoint ClientToScreen(plat::TPoint P) const override;

    // Takes shown indexes and hands them to the grid unmapped.
    plat::TRect CellRect(TShownCol ACol, TShownRow ARow) const override;
    int GridLineWidth() const override;
    plat::TColor GridLineColor() const override;
    plat::TColor GridColor() const override;
    plat::TGridOptions Options() const override;
    void SetOptions(plat::TGridOptions Value) override;
    bool Editing() const override;
    bool HasFocus() const override;
    bool DisjunctRowSelect() const override;
    bool RowSelectPersistent() const override;
    // Overloaded on the row's kind, so shown and real rows cannot be mixed up at the call site.
    bool RowSelected(TShownRow ARow) const override;
    bool RowSelected(TRealRow ARow) const override;
    bool DisjunctColSelect() const override;
    bool ColSelected(TShownCol ACol) const override;
    std::string DisplayCellText(TShownCol ACol, TShownRow ARow) override;
    bool EnableHTML() const override;
    // Empty when the mouse is over no cell.
    std::optional<TShownCell> CellUnderMouse() const override;

    TBackGround& BackGround() override;
    plat::TPoint XYOffset() const override;
    bool SelectionRTFKeep() const override;
    plat::TColor SelectionTextColor() const override;
    int SearchFooterHeight() const override;
    // 0 when no footer panel is shown.
    int FloatingFooterHeight() const override;

    bool BalloonEnabled() const override;
    plat::TColor BalloonTextColor() const override;
    plat::TColor BalloonBackgroundColor() const override;
    void CellBalloonData(TShownCol ACol, TShownRow ARow, TCellBalloon& ABalloon) override;
    // false means the grid did not outlive the owner's handler.
    [[nodiscard]] bool CellBalloonEvent(TShownCol ACol, TShownRow ARow, TCellBalloon& ABalloon) override;
    // An empty value clears the stored position.
    void SetLastBalloonPos(std::optional<TShownCell> ACell) override;
    [[nodiscard]] bool DateTimeChangeEvent(TRealCol ACol, TShownRow ARow, plat::TDateTime Value) override;

    bool ShowDesignHelper() const override;
    void SetShowDesignHelper(bool Value) override;
    bool ShowColNrs() const override;
    void SetShowColNrs(bool Value) override;
    std::string VersionText() const override;
    TGridLook Look() const override;
    void SetLook(TGridLook Value) override;
    void DrawCheck(const plat::TRect& R, bool Checked) override;
    void NudgeParentForm() override;
    void Repaint() override;
};

}  // namespace skelda::grid
