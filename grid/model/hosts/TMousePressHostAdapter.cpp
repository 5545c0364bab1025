// The grid's answers to the left button's press (TMousePressHost) that take more than a line.

#include "grid/model/hosts/TMousePressHostAdapter.h"

#include "grid/cells/TBaseGrid.h"
#include "grid/editing/formcontrols/TCellFormControls.h"
#include "platform/controls/core/Messages.h"
#include "platform/system/Environment.h"
#include "platform/system/Shell.h"

#include <string>

namespace skelda::grid {

TMousePressHost::TAnchorHit TMousePressHostAdapter::AnchorAt(int ACol, int ARow, const plat::TRect& Rect, int X, int Y)
{
    const std::string Text = FGrid.GetCellText(FGrid.RealColIndex(ACol), ARow);
    const TVezEzuzorEvad::THtmlHitTest Test = FGrid.HitTestCellHtml(ACol, ARow, Text, Rect, {X, Y}, {});
    return {Test.Anchor, Test.ControlId, Test.ControlType, Test.ControlValue};
}

// Drawn by the paint pass, which alone shows on the screen.
void TMousePressHostAdapter::DrawPushedFixedCell(const plat::TRect& R)
{
    FGrid.InvalidateRect(R);
}

void TMousePressHostAdapter::SetCheckBoxState(int ACol, int ARow, bool State)
{
    FGrid.SetCheckBoxState(FGrid.RealColIndex(ACol), ARow, State);
}

void TMousePressHostAdapter::SetRowSelected(int ARealRow, bool Selected)
{
    FGrid.SetRowSelect(ARealRow, Selected);
}

void TMousePressHostAdapter::ShowSelection(const plat::TGridRect& Value)
{
    if (FGrid.SelectionHidden())
        FGrid.UnHideSelection();
    FGrid.SetSelection(Value);
}

bool TMousePressHostAdapter::MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show)
{
    return FGrid.FireAlive([&] {
        FGrid.MoveColRow(ACol, ARow, MoveAnchor, Show);
    });
}

void TMousePressHostAdapter::RepaintActiveHeaders()
{
    for (int Row = 0; Row < FGrid.GetFixedRows(); ++Row)
        FGrid.InvalidateCell(FGrid.GetCol(), Row);
    for (int Col = 0; Col < FGrid.GetFixedCols(); ++Col)
        FGrid.InvalidateCell(Col, FGrid.GetRow());
}

bool TMousePressHostAdapter::PostButtonUp()
{
    return FGrid.FireAlive([&] {
        FGrid.Perform(plat::WM_LBUTTONUP, 0, 0);
    });
}

bool TMousePressHostAdapter::LibraryPress(int X, int Y, unsigned Keys)
{
    return FGrid.FireAlive([&] {
        plat::TMessage Message{plat::WM_LBUTTONDOWN, Keys, plat::MAKELPARAM(X, Y), 0};
        FGrid.TBaseGrid::Dispatch(Message);
    });
}

bool TMousePressHostAdapter::LibraryMouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    return FGrid.FireAlive([&] {
        FGrid.TBaseGrid::MouseDown(Button, Shift, X, Y);
    });
}

bool TMousePressHostAdapter::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    return FGrid.FireAlive([&] {
        FGrid.MouseMove(Shift, X, Y);
    });
}

bool TMousePressHostAdapter::FireMouseDown(plat::TShiftState Shift, int X, int Y)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnMouseDown)
            FGrid.OnMouseDown(&FGrid, plat::mbLeft, Shift, X, Y);
    });
}

bool TMousePressHostAdapter::CanClickCell(int ARow, int ACol, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnCanClickCell)
            FGrid.OnCanClickCell(&FGrid, ARow, ACol, Allow);
    });
}

bool TMousePressHostAdapter::ClickCell(int ARow, int ACol)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnClickCell)
            FGrid.OnClickCell(&FGrid, ARow, ACol);
    });
}

bool TMousePressHostAdapter::BeforeExpandNode(int ARow, int ARealRow, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnBeforeExpandNode)
            FGrid.OnBeforeExpandNode(&FGrid, ARow, ARealRow, Allow);
    });
}

bool TMousePressHostAdapter::BeforeContractNode(int ARow, int ARealRow, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnBeforeContractNode)
            FGrid.OnBeforeContractNode(&FGrid, ARow, ARealRow, Allow);
    });
}

bool TMousePressHostAdapter::ExpandClickedNode(int ARow, int ARealRow)
{
    return FGrid.FireAlive([&] { FGrid.ExpandNode(ARealRow); }) && FGrid.FireAlive([&] {
               if (FGrid.OnExpandNode)
                   FGrid.OnExpandNode(&FGrid, ARow, ARealRow);
           });
}

bool TMousePressHostAdapter::ContractClickedNode(int ARow, int ARealRow)
{
    return FGrid.FireAlive([&] { FGrid.ContractNode(ARealRow); }) && FGrid.FireAlive([&] {
               if (FGrid.OnContractNode)
                   FGrid.OnContractNode(&FGrid, ARow, ARealRow);
           });
}

bool TMousePressHostAdapter::ClickRadioItem(int ACol, int ARow, int X, int Y)
{
    return FGrid.FireAlive([&] {
        FGrid.ClickRadioItem(ACol, ARow, X, Y);
    });
}

bool TMousePressHostAdapter::RatingChange(int ACol, int ARow, double NewRate, bool& Allow)
{
    return FGrid.FireAlive([&] {
        Allow = FGrid.RatingChange(ACol, ARow, NewRate);
    });
}

bool TMousePressHostAdapter::FormControlClick(int ACol, int ARow, const TAnchorHit& Hit)
{
    TCellFormControls* Controls = FState.FormControls.get();
    return !Controls ||
           Controls->Click(TShownCol(ACol), TShownRow(ARow), Hit.ControlId, Hit.ControlType, Hit.ControlValue);
}

bool TMousePressHostAdapter::AnchorClick(int ARow, int ACol, const std::string& Anchor, bool& AutoHandle)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnAnchorClick)
            FGrid.OnAnchorClick(&FGrid, ARow, ACol, Anchor, AutoHandle);
    });
}

void TMousePressHostAdapter::OpenLink(const std::string& Url)
{
    if (plat::IShell* Shell = plat::Env().Shell)
        Shell->OpenUrl(Url);
}

bool TMousePressHostAdapter::DoExit()
{
    return FGrid.FireAlive([&] {
        FGrid.DoExit();
    });
}

bool TMousePressHostAdapter::EditFixedCell(int ACol, int ARow)
{
    return FGrid.FireAlive([&] {
        FGrid.EditFixedCell(ACol, ARow);
    });
}

bool TMousePressHostAdapter::FixedDropDownClick(int ACol, int ARow, plat::TPopupMenu*& Menu, bool& KeepHighlighted)
{
    return FGrid.FireAlive([&] {
        Menu = FState.FixedDropDownMenu;
        if (Menu)
            Menu->SetTag(ACol);
        if (FGrid.OnFixedDropDownClick)
            FGrid.OnFixedDropDownClick(&FGrid, ACol, ARow, Menu, KeepHighlighted);
    });
}

bool TMousePressHostAdapter::PopupMenu(plat::TPopupMenu& Menu, plat::TPoint ScreenPoint)
{
    return FGrid.FireAlive([&] {
        Menu.Popup(ScreenPoint.X, ScreenPoint.Y);
    });
}

bool TMousePressHostAdapter::IsInCheckBox(int ACol, int ARow, int X, int Y)
{
    return FGrid.IsInCheckBox(FGrid.RealColIndex(ACol), ARow, X, Y);
}

void TMousePressHostAdapter::SelectRadioButton(int ACol, int ARow)
{
    FGrid.SelectRadioButton(FGrid.RealColIndex(ACol), ARow, true);
}

bool TMousePressHostAdapter::ToggleCheckBox(int ACol, int ARow)
{
    return FGrid.ToggleCellCheckBox(FGrid.RealColIndex(ACol), ARow, true);
}

bool TMousePressHostAdapter::CheckBoxState(int ADisplCol, int ADisplRow)
{
    return FGrid.CheckBoxState(TShownCol(ADisplCol), TShownRow(ADisplRow));
}

bool TMousePressHostAdapter::RowColChanging(int NewCol, int NewRow, bool& Allow)
{
    const plat::TControlRef<TVezEzuzorEvad> Alive(&FGrid);
    FGrid.RowColChanging(NewCol, NewRow, Allow);
    return static_cast<bool>(Alive);
}

}  // namespace skelda::grid
