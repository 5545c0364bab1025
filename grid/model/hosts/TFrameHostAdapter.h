#pragma once

// How the grid answers the frame, the background and the design panel (TFrameHost,
// grid/model/frame/) beyond the answers several parts share (TGridAnswers.h).

#include "grid/controls/TFooterPanel.h"
#include "grid/model/frame/TFrameHost.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/settings/TBackGround.h"
#include "platform/controls/forms/TForm.h"

#include <string>

namespace skelda::grid {

class TFrameHostAdapter final : public TGridAnswers<TFrameHost> {
public:
    using TGridAnswers::TGridAnswers;

    plat::TRect ClientRect() const override { return FGrid.GetClientRect(); }
    bool ParentBrushColor(plat::TColor& AColor) const override
    {
        if (!FGrid.GetParent())
            return false;
        AColor = FGrid.GetParent()->GetColor();
        return true;
    }
    TFrameBorderLook BorderLook() const override
    {
        return {FGrid.GetLook(), FGrid.GetFlat(), FGrid.GetBorderStyle() != plat::bsNone, FGrid.GetBorderColor(),
                FGrid.GetFitCellsInGrid(), FGrid.IsThemed()};
    }
    plat::TCanvas& GridCanvas() override { return FGrid.Canvas(); }
    void InvalidateRect(const plat::TRect& R) override { FGrid.InvalidateRect(R); }
    plat::TRect CellRect(int ADisplCol, int ARow) const override { return FGrid.CellRect(ADisplCol, ARow); }
    plat::TColor GridLineColor() const override { return FGrid.GetGridLineColor(); }
    std::string DisplayCellText(int ADisplCol, int ARow) override
    {
        return FGrid.GetCellText(FGrid.RealColIndex(ADisplCol), ARow);
    }
    plat::TPoint CellUnderMouse() const override
    {
        const plat::TPoint Pos = FGrid.ScreenToClient(plat::GetCursorPos());
        const plat::TGridCoord Cell = FGrid.MouseCoord(Pos.X, Pos.Y);
        return {Cell.X, Cell.Y};
    }
    TBackGround& BackGround() override { return *FState.BackGround; }
    bool SelectionRTFKeep() const override { return FGrid.GetSelectionRTFKeep(); }
    plat::TColor SelectionTextColor() const override { return FGrid.GetSelectionTextColor(); }
    int SearchFooterHeight() const override { return FGrid.SearchPanelHeight(); }
    int FloatingFooterHeight() const override
    {
        const TFooterPanel* Panel = FState.FooterPanel;
        return Panel && FState.FloatingFooter->GetVisible() ? Panel->GetHeight() : 0;
    }
    plat::TColor BalloonTextColor() const override { return FState.Balloon->GetTextColor(); }
    plat::TColor BalloonBackgroundColor() const override { return FState.Balloon->GetBackgroundColor(); }
    void CellBalloonData(int ACol, int ARow, TCellBalloon& ABalloon) override;
    bool CellBalloonEvent(int ACol, int ARow, TCellBalloon& ABalloon) override
    {
        if (!FGrid.OnCellBalloon)
            return true;
        return FGrid.FireAlive(
            [&] { FGrid.OnCellBalloon(&FGrid, ACol, ARow, ABalloon.Title, ABalloon.Text, ABalloon.Icon); });
    }
    void SetLastBalloonPos(plat::TPoint ACell) override;
    bool DateTimeChangeEvent(int ACol, int ARow, plat::TDateTime Value) override
    {
        if (!FGrid.OnDateTimeChange)
            return false;
        FGrid.OnDateTimeChange(&FGrid, ACol, ARow, Value);
        return true;
    }
    bool ShowDesignHelper() const override { return FGrid.GetShowDesignHelper(); }
    void SetShowDesignHelper(bool Value) override { FGrid.SetShowDesignHelper(Value); }
    bool ShowColNrs() const override { return FGrid.GetShowColNrs(); }
    void SetShowColNrs(bool Value) override { FGrid.SetShowColNrs(Value); }
    std::string VersionText() const override { return FGrid.GetVersion(); }
    void SetLook(TGridLook Value) override { FGrid.SetLook(Value); }
    void DrawCheck(const plat::TRect& R, bool Checked) override
    {
        FGrid.DrawCheck(R, Checked, cbUnchecked, false, csWinXP, false, true);
    }
    void NudgeParentForm() override
    {
        plat::TCustomForm* Form = plat::GetParentForm(&FGrid);
        if (!Form)
            return;
        Form->SetWidth(Form->GetWidth() - 1);
        Form->SetWidth(Form->GetWidth() + 1);
    }
};

}  // namespace skelda::grid
