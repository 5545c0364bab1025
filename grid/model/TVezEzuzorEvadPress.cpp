// The left button's press: the message, the MouseDown override and how the grid answers the
// press's host.

#include "grid/editing/mouse/TMousePress.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadInteractionHost.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TDragDropSettings.h"
#include "grid/settings/TShowModified.h"
#include "grid/settings/TSyncGrid.h"
#include "foundation/MiniHtmlDraw.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/TControl.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"
#include "platform/system/Environment.h"
#include "platform/system/Shell.h"

namespace skelda::grid {

// ---- Settings ---------------------------------------------------------------------------------

bool TVezEzuzorEvad::GetFixedAsButtons() const
{
    return FState->FixedAsButtons;
}

void TVezEzuzorEvad::SetFixedAsButtons(bool Value)
{
    FState->FixedAsButtons = Value;
}

plat::TPopupMenu* TVezEzuzorEvad::GetFixedDropDownMenu() const
{
    return FState->FixedDropDownMenu;
}

void TVezEzuzorEvad::SetFixedDropDownMenu(plat::TPopupMenu* Value)
{
    if (FState->FixedDropDownMenu)
        RemoveFreeNotification(FState->FixedDropDownMenu);
    FState->FixedDropDownMenu = Value;
    if (Value)
        FreeNotification(Value);
}

// ---- The press --------------------------------------------------------------------------------

void TVezEzuzorEvad::WMLButtonDown(plat::TMessage& Message)
{
    const plat::TWMMouse Mouse(Message);
    Message.Result = TMousePress(*FInteraction, *FMouse).WMLButtonDown(Mouse.XPos(), Mouse.YPos(), Mouse.Keys());
}

void TVezEzuzorEvad::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    TMousePress(*FInteraction, *FMouse).MouseDown(Button, Shift, X, Y);
}

void TVezEzuzorEvad::PaintPushedFixedCell()
{
    if (!FMouse->FixedCellPushed)
        return;
    plat::TRect Edge = FMouse->PushedFixedCell;
    Canvas().DrawEdge(Edge, plat::BDR_SUNKENINNER, plat::BF_BOTTOMRIGHT);
    Canvas().DrawEdge(Edge, plat::BDR_SUNKENINNER, plat::BF_TOPLEFT);
}

// ---- The press's host -------------------------------------------------------------------------

bool TVezEzuzorEvad::TInteractionHost::ShowModifiedEnabled() const
{
    return FGrid.ShowModified().GetEnabled();
}

TVezEzuzorEvad::THtmlHitTest TVezEzuzorEvad::HitTestCellHtml(int ACol, int ARow, const std::string& Text,
                                                              const plat::TRect& R, plat::TPoint At,
                                                              const std::string& ControlId)
{
    plat::TCanvas& Canvas = this->Canvas();
    plat::TFont Saved;
    Saved.Assign(Canvas.Font());
    plat::TBrush Brush;
    GetFontProperties(ACol, RealColIndex(ACol), ARow, Brush, Canvas.Font(), {});
    THtmlHitTest Test;
    Test.ControlId = ControlId;
    std::string PlainText, FocusedLink, Title;
    int Width = 0, Height = 0, Links = 0, LinkIndex = -1;
    plat::TRect LinkRect;
    Test.Hit = foundation::MiniHtmlDrawGrid(
        Canvas, Text, R, GetGridImages(), At.X, At.Y, -1, -1, 0, true, false, false, false, true, false, GetWordWrap(),
        false, 1.0, GetURLColor(), plat::clNone, plat::clNone, plat::clGray, Test.Anchor, PlainText, FocusedLink,
        Title, Width, Height, Links, LinkIndex, LinkRect, Test.ControlRect, Test.ControlId, Test.ControlValue,
        Test.ControlType, FState->ImageCache.get(), FState->PictureContainer, plat::WindowHandleOf(*this), 0);
    Canvas.Font().Assign(Saved);
    return Test;
}

TMousePressHost::TAnchorHit TVezEzuzorEvad::TInteractionHost::AnchorAt(int ACol, int ARow, const plat::TRect& Rect, int X, int Y)
{
    const THtmlHitTest Test = FGrid.HitTestCellHtml(ACol, ARow, FGrid.GetCellText(FGrid.RealColIndex(ACol), ARow),
                                                    Rect, {X, Y}, {});
    return {Test.Anchor, Test.ControlId, Test.ControlType, Test.ControlValue};
}

// Drawn by the paint pass, which alone shows on the screen.
void TVezEzuzorEvad::TInteractionHost::DrawPushedFixedCell(const plat::TRect& R)
{
    FGrid.InvalidateRect(R);
}

void TVezEzuzorEvad::TInteractionHost::FocusGrid()
{
    if (FGrid.CanFocus())
        FGrid.SetFocus();
}

bool TVezEzuzorEvad::TInteractionHost::CheckBoxState(int ACol, int ARow)
{
    const int RealCol = FGrid.RealColIndex(ACol);
    if (FGrid.HasRadioButton(RealCol, ARow))
        return true;
    bool State = false;
    FGrid.GetCheckBoxState(RealCol, ARow, State);
    return State;
}

void TVezEzuzorEvad::TInteractionHost::SetCheckBoxState(int ACol, int ARow, bool State)
{
    FGrid.SetCheckBoxState(FGrid.RealColIndex(ACol), ARow, State);
}

void TVezEzuzorEvad::TInteractionHost::SetRowSelected(int ARealRow, bool Selected)
{
    FGrid.SetRowSelect(ARealRow, Selected);
}

void TVezEzuzorEvad::TInteractionHost::ShowSelection(const plat::TGridRect& Value)
{
    if (FGrid.SelectionHidden())
        FGrid.UnHideSelection();
    FGrid.SetSelection(Value);
}

bool TVezEzuzorEvad::TInteractionHost::MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show)
{
    return FGrid.FireAlive([&] {
        FGrid.MoveColRow(ACol, ARow, MoveAnchor, Show);
    });
}

void TVezEzuzorEvad::TInteractionHost::RepaintActiveHeaders()
{
    for (int Row = 0; Row < FGrid.GetFixedRows(); ++Row)
        FGrid.InvalidateCell(FGrid.GetCol(), Row);
    for (int Col = 0; Col < FGrid.GetFixedCols(); ++Col)
        FGrid.InvalidateCell(Col, FGrid.GetRow());
}

void TVezEzuzorEvad::TInteractionHost::SyncGridTo(int ACol, int ARow)
{
    const TSyncGrid& Sync = *FGrid.FState->SyncGrid;
    auto* Other = dynamic_cast<TVezEzuzorEvad*>(Sync.GetGrid());
    if (!Other)
        return;
    if (Sync.GetSelectionColumn() && ACol < Other->GetColCount())
        Other->SetCol(ACol);
    if (Sync.GetSelectionRow() && ARow < Other->GetRowCount())
        Other->SetRow(ARow);
}

bool TVezEzuzorEvad::TInteractionHost::PostButtonUp()
{
    return FGrid.FireAlive([&] {
        FGrid.Perform(plat::WM_LBUTTONUP, 0, 0);
    });
}

bool TVezEzuzorEvad::TInteractionHost::LibraryPress(int X, int Y, unsigned Keys)
{
    return FGrid.FireAlive([&] {
        plat::TMessage Message{plat::WM_LBUTTONDOWN, Keys, plat::MAKELPARAM(X, Y), 0};
        FGrid.TBaseGrid::Dispatch(Message);
    });
}

bool TVezEzuzorEvad::TInteractionHost::LibraryMouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    return FGrid.FireAlive([&] {
        FGrid.TBaseGrid::MouseDown(Button, Shift, X, Y);
    });
}

bool TVezEzuzorEvad::TInteractionHost::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    return FGrid.FireAlive([&] {
        FGrid.MouseMove(Shift, X, Y);
    });
}

bool TVezEzuzorEvad::TInteractionHost::FireMouseDown(plat::TShiftState Shift, int X, int Y)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnMouseDown)
            FGrid.OnMouseDown(&FGrid, plat::mbLeft, Shift, X, Y);
    });
}

bool TVezEzuzorEvad::TInteractionHost::CanClickCell(int ARow, int ACol, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnCanClickCell)
            FGrid.OnCanClickCell(&FGrid, ARow, ACol, Allow);
    });
}

bool TVezEzuzorEvad::TInteractionHost::ClickCell(int ARow, int ACol)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnClickCell)
            FGrid.OnClickCell(&FGrid, ARow, ACol);
    });
}

bool TVezEzuzorEvad::TInteractionHost::BeforeExpandNode(int ARow, int ARealRow, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnBeforeExpandNode)
            FGrid.OnBeforeExpandNode(&FGrid, ARow, ARealRow, Allow);
    });
}

bool TVezEzuzorEvad::TInteractionHost::BeforeContractNode(int ARow, int ARealRow, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnBeforeContractNode)
            FGrid.OnBeforeContractNode(&FGrid, ARow, ARealRow, Allow);
    });
}

bool TVezEzuzorEvad::TInteractionHost::ExpandClickedNode(int ARow, int ARealRow)
{
    return FGrid.FireAlive([&] { FGrid.ExpandNode(ARealRow); }) && FGrid.FireAlive([&] {
               if (FGrid.OnExpandNode)
                   FGrid.OnExpandNode(&FGrid, ARow, ARealRow);
           });
}

bool TVezEzuzorEvad::TInteractionHost::ContractClickedNode(int ARow, int ARealRow)
{
    return FGrid.FireAlive([&] { FGrid.ContractNode(ARealRow); }) && FGrid.FireAlive([&] {
               if (FGrid.OnContractNode)
                   FGrid.OnContractNode(&FGrid, ARow, ARealRow);
           });
}

bool TVezEzuzorEvad::TInteractionHost::ClickRadioItem(int ACol, int ARow, int X, int Y)
{
    return FGrid.FireAlive([&] {
        FGrid.ClickRadioItem(ACol, ARow, X, Y);
    });
}

bool TVezEzuzorEvad::TInteractionHost::RadioButtonClick(int ACol, int ARow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnRadioButtonClick)
            FGrid.OnRadioButtonClick(&FGrid, ACol, ARow);
    });
}

bool TVezEzuzorEvad::TInteractionHost::RatingChange(int ACol, int ARow, double NewRate, bool& Allow)
{
    return FGrid.FireAlive([&] {
        Allow = FGrid.RatingChange(ACol, ARow, NewRate);
    });
}

bool TVezEzuzorEvad::TInteractionHost::CheckBoxClick(int ACol, int ARow, bool State)
{
    return FGrid.FireAlive([&] {
        FGrid.CheckBoxClick(ACol, ARow, State);
    });
}

bool TVezEzuzorEvad::TInteractionHost::AnchorClick(int ARow, int ACol, const std::string& Anchor, bool& AutoHandle)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnAnchorClick)
            FGrid.OnAnchorClick(&FGrid, ARow, ACol, Anchor, AutoHandle);
    });
}

void TVezEzuzorEvad::TInteractionHost::OpenLink(const std::string& Url)
{
    if (plat::IShell* Shell = plat::Env().Shell)
        Shell->OpenUrl(Url);
}

bool TVezEzuzorEvad::TInteractionHost::DoExit()
{
    return FGrid.FireAlive([&] {
        FGrid.DoExit();
    });
}

bool TVezEzuzorEvad::TInteractionHost::EditFixedCell(int ACol, int ARow)
{
    return FGrid.FireAlive([&] {
        FGrid.EditFixedCell(ACol, ARow);
    });
}

bool TVezEzuzorEvad::TInteractionHost::FixedDropDownClick(int ACol, int ARow, plat::TPopupMenu*& Menu, bool& KeepHighlighted)
{
    return FGrid.FireAlive([&] {
        Menu = FGrid.FState->FixedDropDownMenu;
        if (Menu)
            Menu->SetTag(ACol);
        if (FGrid.OnFixedDropDownClick)
            FGrid.OnFixedDropDownClick(&FGrid, ACol, ARow, Menu, KeepHighlighted);
    });
}

bool TVezEzuzorEvad::TInteractionHost::PopupMenu(plat::TPopupMenu& Menu, plat::TPoint ScreenPoint)
{
    return FGrid.FireAlive([&] {
        Menu.Popup(ScreenPoint.X, ScreenPoint.Y);
    });
}

}  // namespace skelda::grid
