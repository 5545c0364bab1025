/*
 * Answers the questions of the frame, the background and the design panel. It reads the grid's
 * size, borders, colours, options, selection, balloon and footer settings, and sends changes and
 * events back to it. Cells arrive as shown indexes and are mapped to real columns only where cell
 * text or balloon data is read. Owner events that could end the grid run through FireAlive, and a
 * missing handler counts as survived.
 */
#include "grid/model/hosts/TFrameHostAdapter.h"

#include "grid/controls/TFooterPanel.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TBackGround.h"
#include "grid/settings/TBalloonSettings.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TMouseActions.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/forms/TForm.h"

#include <string>

namespace skelda::grid {

int TFrameHostAdapter::ControlWidth() const { return FGrid.GetWidth(); }
int TFrameHostAdapter::ControlHeight() const { return FGrid.GetHeight(); }
plat::TRect TFrameHostAdapter::ClientRect() const { return FGrid.GetClientRect(); }

bool TFrameHostAdapter::ParentBrushColor(plat::TColor& AColor) const
{
    // With no parent the call returns false and leaves AColor untouched; otherwise it writes the
    // parent's colour.
    if (!FGrid.GetParent())
        return false;
    AColor = FGrid.GetParent()->GetColor();
    return true;
}

TFrameBorderLook TFrameHostAdapter::BorderLook() const
{
    // The border style only counts as none or not none; every other style becomes true.
    return {FGrid.GetLook(), FGrid.GetFlat(), FGrid.GetBorderStyle() != plat::bsNone, FGrid.GetBorderColor(),
            FGrid.GetFitCellsInGrid(), FGrid.IsThemed()};
}

bool TFrameHostAdapter::IsDesigning() const { return FGrid.ComponentState().Contains(plat::csDesigning); }
plat::TCanvas& TFrameHostAdapter::GridCanvas() { return FGrid.Canvas(); }
void TFrameHostAdapter::InvalidateRect(const plat::TRect& R) { FGrid.InvalidateRect(R); }
plat::TPoint TFrameHostAdapter::ClientToScreen(plat::TPoint P) const { return FGrid.ClientToScreen(P); }

plat::TRect TFrameHostAdapter::CellRect(TShownCol ACol, TShownRow ARow) const
{
    return FGrid.CellRect(ACol.Index(), ARow.Index());
}

int TFrameHostAdapter::GridLineWidth() const { return FGrid.GetGridLineWidth(); }
plat::TColor TFrameHostAdapter::GridLineColor() const { return FGrid.GetGridLineColor(); }
plat::TColor TFrameHostAdapter::GridColor() const { return FGrid.GetColor(); }
plat::TGridOptions TFrameHostAdapter::Options() const { return FGrid.GetOptions(); }
void TFrameHostAdapter::SetOptions(plat::TGridOptions Value) { FGrid.SetOptions(Value); }
bool TFrameHostAdapter::Editing() const { return FGrid.GetEditorMode(); }
bool TFrameHostAdapter::HasFocus() const { return FGrid.Focused(); }
// The mouse-action settings in the state are dereferenced without a check, here and in the other
// two selection-mode calls.
bool TFrameHostAdapter::DisjunctRowSelect() const { return FState.MouseActions->GetDisjunctRowSelect(); }
bool TFrameHostAdapter::RowSelectPersistent() const { return FState.MouseActions->GetRowSelectPersistent(); }
// The two overloads keep shown and real rows apart: each asks its own selection set, because once
// rows are hidden the same index names different rows.
bool TFrameHostAdapter::RowSelected(TShownRow ARow) const { return FGrid.FSelection->ShownRows().IsSelected(ARow); }
bool TFrameHostAdapter::RowSelected(TRealRow ARow) const { return FGrid.FSelection->RealRows().IsSelected(ARow); }
bool TFrameHostAdapter::DisjunctColSelect() const { return FState.MouseActions->GetDisjunctColSelect(); }
bool TFrameHostAdapter::ColSelected(TShownCol ACol) const { return FGrid.FSelection->Cols().IsSelected(ACol); }

std::string TFrameHostAdapter::DisplayCellText(TShownCol ACol, TShownRow ARow)
{
    // Text is stored at real columns, so the shown column is mapped first; the row stays as given.
    return FGrid.GetCellText(ToReal(ACol).Index(), ARow.Index());
}

bool TFrameHostAdapter::EnableHTML() const { return FGrid.GetEnableHTML(); }

std::optional<TShownCell> TFrameHostAdapter::CellUnderMouse() const
{
    // The cursor's screen point is turned into client coordinates before MouseCoord is called.
    const plat::TPoint Pos = FGrid.ScreenToClient(plat::GetCursorPos());
    const plat::TGridCoord Cell = FGrid.MouseCoord(Pos.X, Pos.Y);
    // A negative X or Y from MouseCoord means no cell lies under the cursor.
    if (Cell.X < 0 || Cell.Y < 0)
        return std::nullopt;
    return TShownCell{TShownCol(Cell.X), TShownRow(Cell.Y)};
}

TBackGround& TFrameHostAdapter::BackGround() { return *FState.BackGround; }
plat::TPoint TFrameHostAdapter::XYOffset() const { return FGrid.GetXYOffset(); }
bool TFrameHostAdapter::SelectionRTFKeep() const { return FGrid.GetSelectionRTFKeep(); }
plat::TColor TFrameHostAdapter::SelectionTextColor() const { return FGrid.GetSelectionTextColor(); }
int TFrameHostAdapter::SearchFooterHeight() const { return FGrid.SearchPanelHeight(); }

int TFrameHostAdapter::FloatingFooterHeight() const
{
    const TFooterPanel* Panel = FState.FooterPanel;
    // 0 unless the panel exists and the footer is visible; a visible footer whose panel is not yet
    // created still counts as 0.
    return Panel && FState.FloatingFooter->GetVisible() ? Panel->GetHeight() : 0;
}

bool TFrameHostAdapter::BalloonEnabled() const { return FState.Balloon->GetEnable(); }
plat::TColor TFrameHostAdapter::BalloonTextColor() const { return FState.Balloon->GetTextColor(); }
plat::TColor TFrameHostAdapter::BalloonBackgroundColor() const { return FState.Balloon->GetBackgroundColor(); }

void TFrameHostAdapter::CellBalloonData(TShownCol ACol, TShownRow ARow, TCellBalloon& ABalloon)
{
    std::string Title;
    std::string Text;
    TBalloonIcon Icon = biNone;
    // When the cell has no balloon, ABalloon keeps its previous contents, because the grid writes
    // into locals. Otherwise all three fields are replaced.
    if (!FGrid.IsBalloon(ToReal(ACol).Index(), ARow.Index(), Title, Text, Icon))
        return;
    ABalloon.Title = Title;
    ABalloon.Text = Text;
    ABalloon.Icon = Icon;
}

bool TFrameHostAdapter::CellBalloonEvent(TShownCol ACol, TShownRow ARow, TCellBalloon& ABalloon)
{
    // With no OnCellBalloon handler the call returns true at once, without calling the grid.
    if (!FGrid.OnCellBalloon)
        return true;
    return FGrid.FireAlive([&] {
        FGrid.OnCellBalloon(&FGrid, ACol.Index(), ARow.Index(), ABalloon.Title, ABalloon.Text, ABalloon.Icon);
    });
}

// The mouse's state keeps (-1, -1) for no cell.
void TFrameHostAdapter::SetLastBalloonPos(std::optional<TShownCell> ACell)
{
    // The shown column and row are stored unmapped.
    FGrid.FMouse->LastBalloonPos = ACell ? plat::TPoint{ACell->Col.Index(), ACell->Row.Index()} : plat::TPoint{-1, -1};
}

bool TFrameHostAdapter::DateTimeChangeEvent(TRealCol ACol, TShownRow ARow, plat::TDateTime Value)
{
    // Same pattern: true without a handler, otherwise whether the grid outlived OnDateTimeChange.
    return !FGrid.OnDateTimeChange ||
           FGrid.FireAlive([&] { FGrid.OnDateTimeChange(&FGrid, ACol.Index(), ARow.Index(), Value); });
}

bool TFrameHostAdapter::ShowDesignHelper() const { return FGrid.GetShowDesignHelper(); }
void TFrameHostAdapter::SetShowDesignHelper(bool Value) { FGrid.SetShowDesignHelper(Value); }
bool TFrameHostAdapter::ShowColNrs() const { return FGrid.GetShowColNrs(); }
void TFrameHostAdapter::SetShowColNrs(bool Value) { FGrid.SetShowColNrs(Value); }
std::string TFrameHostAdapter::VersionText() const { return FGrid.GetVersion(); }
TGridLook TFrameHostAdapter::Look() const { return FGrid.GetLook(); }
void TFrameHostAdapter::SetLook(TGridLook Value) { FGrid.SetLook(Value); }

void TFrameHostAdapter::DrawCheck(const plat::TRect& R, bool Checked)
{
    // Only Checked varies; every other argument to DrawCheck is fixed.
    FGrid.DrawCheck(R, Checked, cbUnchecked, false, csWinXP, false, true);
}

void TFrameHostAdapter::NudgeParentForm()
{
    plat::TCustomForm* Form = plat::GetParentForm(&FGrid);
    if (!Form)
        return;
    // Shrinking and regrowing the parent form by one pixel leaves its width as it was, but puts it
    // through two size changes. Nothing happens when the grid has no parent form.
    Form->SetWidth(Form->GetWidth() - 1);
    Form->SetWidth(Form->GetWidth() + 1);
}

// Only invalidates; the paint itself comes when the window next handles its paint message.
void TFrameHostAdapter::Repaint() { FGrid.Invalidate(); }

}  // namespace skelda::grid
