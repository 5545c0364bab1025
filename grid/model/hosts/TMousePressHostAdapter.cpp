// The grid's answers to the left button's press (TMousePressHost) that take more than a line.

#include "grid/model/hosts/TMousePressHostAdapter.h"

#include "grid/cells/TBaseGrid.h"
#include "grid/editing/formcontrols/TCellFormControls.h"
#include "grid/model/TDisjunctSelection.h"
#include "platform/controls/core/Messages.h"
#include "platform/system/Environment.h"
#include "platform/system/Shell.h"

#include <string>

namespace skelda::grid {

plat::TRect TMousePressHostAdapter::ButtonRect(TShownCol ACol, TShownRow ARow)
{
    // Shown column here, but ExpandRect below takes a real one; both indexes reach the grid
    // unchanged.
    return FGrid.GetButtonRect(ACol.Index(), ARow.Index());
}

plat::TRect TMousePressHostAdapter::ExpandRect(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetExpandRect(ACol.Index(), ARow.Index());
}

bool TMousePressHostAdapter::HasRadioButton(TRealCol ACol, TShownRow ARow)
{
    return FGrid.HasRadioButton(ACol.Index(), ARow.Index());
}

bool TMousePressHostAdapter::IsInCheckBox(TRealCol ACol, TShownRow ARow, int X, int Y)
{
    return FGrid.IsInCheckBox(ACol.Index(), ARow.Index(), X, Y);
}

bool TMousePressHostAdapter::IsControlCell(TRealCol ACol, TShownRow ARow)
{
    return FGrid.IsControlCell(ACol.Index(), ARow.Index());
}

bool TMousePressHostAdapter::HasCellScrollBar(TRealCol ACol, TShownRow ARow)
{
    return FGrid.HasScrollBar(ACol.Index(), ARow.Index());
}

bool TMousePressHostAdapter::IsHoverFixedCell(TShownCol ACol, TShownRow ARow)
{
    return FGrid.IsHoverFixedCell(ACol.Index(), ARow.Index());
}

bool TMousePressHostAdapter::CanEditCell(TRealCol ACol, TShownRow ARow, bool Editable)
{
    FGrid.CanEditCellCheck(ACol.Index(), ARow.Index(), Editable);
    // Editable is handed to the grid's check and then returned, so the result is the caller's
    // value as it stands after that call.
    return Editable;
}

TMousePressHost::TAnchorHit TMousePressHostAdapter::AnchorAt(TShownCol ACol, TShownRow ARow, const plat::TRect& Rect,
                                                             int X, int Y)
{
    const std::string Text = CellText(ACol, ARow);
    // The cell's text is hit-tested as HTML at the point within Rect, with a default-constructed
    // last argument. Only the anchor and the form control's id, type and value are kept.
    const TVezEzuzorEvad::THtmlHitTest Test = FGrid.HitTestCellHtml(ACol, ARow, Text, Rect, {X, Y}, {});
    return {Test.Anchor, Test.ControlId, Test.ControlType, Test.ControlValue};
}

// Drawn by the paint pass, which alone shows on the screen.
void TMousePressHostAdapter::DrawPushedFixedCell(const plat::TRect& R)
{
    // Only invalidates R, so the pushed look appears on the next paint, not during this call.
    FGrid.InvalidateRect(R);
}

void TMousePressHostAdapter::SetCellFloat(TRealCol ACol, TShownRow ARow, double Value)
{
    FGrid.SetCellFloat(ACol.Index(), ARow.Index(), Value);
}

void TMousePressHostAdapter::SelectRadioButton(TRealCol ACol, TShownRow ARow)
{
    FGrid.SelectRadioButton(ACol.Index(), ARow.Index(), true);
}

bool TMousePressHostAdapter::ToggleCheckBox(TRealCol ACol, TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.ToggleCellCheckBox(ACol.Index(), ARow.Index(), true); });
}

void TMousePressHostAdapter::SetCheckBoxState(TRealCol ACol, TRealRow ARow, bool State)
{
    // Unlike the other cell calls, this one takes a real row as well as a real column.
    FGrid.SetCheckBoxState(ACol.Index(), ARow.Index(), State);
}

bool TMousePressHostAdapter::RowSelected(TShownRow ARow) const
{
    return FGrid.FSelection->ShownRowFlagged(ARow);
}

bool TMousePressHostAdapter::SetRowSelected(TShownRow ARow, bool Selected)
{
    // Row selection goes through the grid's FSelection by shown row, and PickShownRow's result is
    // returned as it is.
    return FGrid.FSelection->PickShownRow(ARow, Selected);
}

void TMousePressHostAdapter::ShowSelection(const plat::TGridRect& Value)
{
    // A hidden selection is unhidden first, so the new one shows once it is set.
    if (FGrid.SelectionHidden())
        FGrid.UnHideSelection();
    FGrid.SetSelection(Value);
}

bool TMousePressHostAdapter::MoveColRow(TShownCol ACol, TShownRow ARow, bool MoveAnchor, bool Show)
{
    return FGrid.FireAlive([&] { FGrid.MoveColRow(ACol.Index(), ARow.Index(), MoveAnchor, Show); });
}

void TMousePressHostAdapter::RepaintActiveHeaders()
{
    // Repaints the header cells in line with the current cell. With 1 fixed row, 1 fixed column
    // and the current cell at column 4, row 7, cells (4,0) and (0,7) are invalidated.
    for (int Row = 0; Row < FGrid.GetFixedRows(); ++Row)
        FGrid.InvalidateCell(FGrid.GetCol(), Row);
    for (int Col = 0; Col < FGrid.GetFixedCols(); ++Col)
        FGrid.InvalidateCell(Col, FGrid.GetRow());
}

void TMousePressHostAdapter::SaveOldCellValue(TShownCol ACol, TShownRow ARow)
{
    FGrid.SaveOldCellValue(ACol.Index(), ARow.Index());
}

bool TMousePressHostAdapter::PostButtonUp()
{
    // Perform delivers the button-up message synchronously, with no key flags and a point of
    // (0,0).
    return FGrid.FireAlive([&] { FGrid.Perform(plat::WM_LBUTTONUP, 0, 0); });
}

void TMousePressHostAdapter::LeftButtonDownHook(std::optional<TShownCell> ACell)
{
    // A missing cell goes in as -1 for both column and row.
    FGrid.LeftButtonDownHook(ACell ? ACell->Col.Index() : -1, ACell ? ACell->Row.Index() : -1);
}

bool TMousePressHostAdapter::LibraryPress(int X, int Y, unsigned Keys)
{
    return FGrid.FireAlive([&] {
        // Keys become wParam, and X and Y are packed into lParam by MAKELPARAM.
        plat::TMessage Message{plat::WM_LBUTTONDOWN, Keys, plat::MAKELPARAM(X, Y), 0};
        // Dispatched to TBaseGrid's handler by qualified name, so the grid's own Dispatch override
        // is skipped.
        FGrid.TBaseGrid::Dispatch(Message);
    });
}

bool TMousePressHostAdapter::LibraryMouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    // Qualified call: the base grid's MouseDown runs, not the grid's override.
    return FGrid.FireAlive([&] { FGrid.TBaseGrid::MouseDown(Button, Shift, X, Y); });
}

bool TMousePressHostAdapter::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    // Unqualified, unlike the two calls above, so any override of MouseMove in the grid runs.
    return FGrid.FireAlive([&] { FGrid.MouseMove(Shift, X, Y); });
}

bool TMousePressHostAdapter::FireMouseDown(plat::TShiftState Shift, int X, int Y)
{
    return FGrid.FireAlive([&] {
        // Always reported as the left button; FireAlive runs even when no handler is set.
        if (FGrid.OnMouseDown)
            FGrid.OnMouseDown(&FGrid, plat::mbLeft, Shift, X, Y);
    });
}

bool TMousePressHostAdapter::CanClickCell(std::optional<TShownCell> ACell, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnCanClickCell)
            FGrid.OnCanClickCell(&FGrid, ACell ? ACell->Row.Index() : -1, ACell ? ACell->Col.Index() : -1, Allow);
    });
}

bool TMousePressHostAdapter::ClickCell(TShownRow ARow, TShownCol ACol)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnClickCell)
            FGrid.OnClickCell(&FGrid, ARow.Index(), ACol.Index());
    });
}

bool TMousePressHostAdapter::BeforeExpandNode(TShownRow ARow, TRealRow ARealRow, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnBeforeExpandNode)
            FGrid.OnBeforeExpandNode(&FGrid, ARow.Index(), ARealRow.Index(), Allow);
    });
}

bool TMousePressHostAdapter::BeforeContractNode(TShownRow ARow, TRealRow ARealRow, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnBeforeContractNode)
            FGrid.OnBeforeContractNode(&FGrid, ARow.Index(), ARealRow.Index(), Allow);
    });
}

bool TMousePressHostAdapter::ExpandClickedNode(TShownRow ARow, TRealRow ARealRow)
{
    // The node is expanded first, and OnExpandNode fires only if that FireAlive returned true,
    // because && stops at false. The result is false if either step returned false.
    return FGrid.FireAlive([&] { FGrid.ExpandNode(ARealRow.Index()); }) && FGrid.FireAlive([&] {
        if (FGrid.OnExpandNode)
            FGrid.OnExpandNode(&FGrid, ARow.Index(), ARealRow.Index());
    });
}

bool TMousePressHostAdapter::ContractClickedNode(TShownRow ARow, TRealRow ARealRow)
{
    // Same order as ExpandClickedNode: contract first, then the event.
    return FGrid.FireAlive([&] { FGrid.ContractNode(ARealRow.Index()); }) && FGrid.FireAlive([&] {
        if (FGrid.OnContractNode)
            FGrid.OnContractNode(&FGrid, ARow.Index(), ARealRow.Index());
    });
}

bool TMousePressHostAdapter::ClickRadioItem(TRealCol ACol, TShownRow ARow, int X, int Y)
{
    return FGrid.FireAlive([&] { FGrid.ClickRadioItem(ACol.Index(), ARow.Index(), X, Y); });
}

bool TMousePressHostAdapter::RatingChange(TRealCol ACol, TShownRow ARow, double NewRate, bool& Allow)
{
    // Allow takes RatingChange's result and is set only if the lambda runs.
    return FGrid.FireAlive([&] { Allow = FGrid.RatingChange(ACol.Index(), ARow.Index(), NewRate); });
}

bool TMousePressHostAdapter::CheckBoxClick(TShownCol ACol, TShownRow ARow, bool State)
{
    return FGrid.FireAlive([&] { FGrid.CheckBoxClick(ACol.Index(), ARow.Index(), State); });
}

bool TMousePressHostAdapter::FormControlClick(TShownCol ACol, TShownRow ARow, const TAnchorHit& Hit)
{
    TCellFormControls* Controls = FState.FormControls.get();
    // With no form-control object the result is true; otherwise it is what Click returns.
    return !Controls || Controls->Click(ACol, ARow, Hit.ControlId, Hit.ControlType, Hit.ControlValue);
}

bool TMousePressHostAdapter::AnchorClick(TShownRow ARow, TShownCol ACol, const std::string& Anchor, bool& AutoHandle)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnAnchorClick)
            FGrid.OnAnchorClick(&FGrid, ARow.Index(), ACol.Index(), Anchor, AutoHandle);
    });
}

void TMousePressHostAdapter::OpenLink(const std::string& Url)
{
    // When the environment has no shell service, the link is not opened and nothing is reported.
    if (plat::IShell* Shell = plat::Env().Shell)
        Shell->OpenUrl(Url);
}

bool TMousePressHostAdapter::RowColChanging(TShownCol NewCol, TShownRow NewRow, bool& Allow)
{
    return FGrid.FireAlive([&] { FGrid.RowColChanging(NewCol.Index(), NewRow.Index(), Allow); });
}

bool TMousePressHostAdapter::DoExit()
{
    return FGrid.FireAlive([&] { FGrid.DoExit(); });
}

bool TMousePressHostAdapter::EditFixedCell(TShownCol ACol, TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.EditFixedCell(ACol.Index(), ARow.Index()); });
}

bool TMousePressHostAdapter::FixedDropDownClick(TShownCol ACol, TShownRow ARow, plat::TPopupMenu*& Menu,
                                                bool& KeepHighlighted)
{
    return FGrid.FireAlive([&] {
        // Menu is set from the state before the handler runs, so with no handler the caller gets
        // the state's menu, tagged with the clicked column index.
        Menu = FState.FixedDropDownMenu;
        if (Menu)
            Menu->SetTag(ACol.Index());
        if (FGrid.OnFixedDropDownClick)
            FGrid.OnFixedDropDownClick(&FGrid, ACol.Index(), ARow.Index(), Menu, KeepHighlighted);
    });
}

bool TMousePressHostAdapter::PopupMenu(plat::TPopupMenu& Menu, plat::TPoint ScreenPoint)
{
    // Shows the menu at the screen point; the result is FireAlive's.
    return FGrid.FireAlive([&] { Menu.Popup(ScreenPoint.X, ScreenPoint.Y); });
}

}  // namespace skelda::grid
