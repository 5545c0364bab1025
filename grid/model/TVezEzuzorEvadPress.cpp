// The left button's press: the message, the MouseDown override and how the grid answers the
// press's host.

#include "grid/editing/mouse/TMousePress.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadHost.h"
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

namespace {

// Runs a step that may fire an owner's event, which may free the grid; whether it is still alive.
template <typename TStep>
bool Survives(plat::TControl& Grid, TStep&& Step)
{
    const plat::TControlRef<> Alive(&Grid);
    Step();
    return static_cast<bool>(Alive);
}

}  // namespace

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
    Message.Result = TMousePress(*FHost, *FMouse).WMLButtonDown(Mouse.XPos(), Mouse.YPos(), Mouse.Keys());
}

void TVezEzuzorEvad::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    TMousePress(*FHost, *FMouse).MouseDown(Button, Shift, X, Y);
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

bool TVezEzuzorEvad::THost::ShowModifiedEnabled() const
{
    return FGrid.ShowModified().GetEnabled();
}

bool TVezEzuzorEvad::THost::FooterShowsLastRow() const
{
    const TFloatingFooter& Footer = *FGrid.FState->FloatingFooter;
    return Footer.GetVisible() && Footer.GetFooterStyle() == fsFixedLastRow;
}

TMousePressHost::TAnchorHit TVezEzuzorEvad::THost::AnchorAt(int ACol, int ARow, const plat::TRect& Rect, int X, int Y)
{
    plat::TCanvas& Canvas = FGrid.Canvas();
    plat::TBrush Brush;
    FGrid.GetFontProperties(ACol, FGrid.RealColIndex(ACol), ARow, Brush, Canvas.Font(), {});
    TAnchorHit Hit;
    std::string PlainText, FocusedLink, Title;
    int Width = 0, Height = 0, Links = 0, LinkIndex = -1;
    plat::TRect LinkRect, ControlRect;
    foundation::MiniHtmlDrawGrid(Canvas, FGrid.GetCellText(ACol, ARow), Rect, FGrid.GetGridImages(), X, Y, -1, -1, 0,
                                 true, false, false, false, true, false, FGrid.GetWordWrap(), false, 1.0,
                                 FGrid.GetURLColor(), plat::clNone, plat::clNone, plat::clGray, Hit.Anchor, PlainText,
                                 FocusedLink, Title, Width, Height, Links, LinkIndex, LinkRect, ControlRect,
                                 Hit.ControlId, Hit.ControlValue, Hit.ControlType, FGrid.FState->ImageCache.get(),
                                 FGrid.FState->PictureContainer, plat::WindowHandleOf(FGrid), 0);
    return Hit;
}

// Drawn by the paint pass, which alone shows on the screen.
void TVezEzuzorEvad::THost::DrawPushedFixedCell(const plat::TRect& R)
{
    FGrid.InvalidateRect(R);
}

void TVezEzuzorEvad::THost::FocusGrid()
{
    if (FGrid.CanFocus())
        FGrid.SetFocus();
}

bool TVezEzuzorEvad::THost::CheckBoxState(int ACol, int ARow)
{
    const int RealCol = FGrid.RealColIndex(ACol);
    if (FGrid.HasRadioButton(RealCol, ARow))
        return true;
    bool State = false;
    FGrid.GetCheckBoxState(RealCol, ARow, State);
    return State;
}

void TVezEzuzorEvad::THost::SetCheckBoxState(int ACol, int ARow, bool State)
{
    FGrid.SetCheckBoxState(FGrid.RealColIndex(ACol), ARow, State);
}

void TVezEzuzorEvad::THost::SetRowSelected(int ARealRow, bool Selected)
{
    FGrid.SetRowSelect(ARealRow, Selected);
}

void TVezEzuzorEvad::THost::ShowSelection(const plat::TGridRect& Value)
{
    if (FGrid.FHidden->SelectionParked())
        FGrid.UnHideSelection();
    FGrid.SetSelection(Value);
}

bool TVezEzuzorEvad::THost::MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show)
{
    return Survives(FGrid, [&] {
        FGrid.MoveColRow(ACol, ARow, MoveAnchor, Show);
    });
}

void TVezEzuzorEvad::THost::RepaintActiveHeaders()
{
    for (int Row = 0; Row < FGrid.GetFixedRows(); ++Row)
        FGrid.InvalidateCell(FGrid.GetCol(), Row);
    for (int Col = 0; Col < FGrid.GetFixedCols(); ++Col)
        FGrid.InvalidateCell(Col, FGrid.GetRow());
}

void TVezEzuzorEvad::THost::SyncGridTo(int ACol, int ARow)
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

bool TVezEzuzorEvad::THost::PostButtonUp()
{
    return Survives(FGrid, [&] {
        FGrid.Perform(plat::WM_LBUTTONUP, 0, 0);
    });
}

bool TVezEzuzorEvad::THost::LibraryPress(int X, int Y, unsigned Keys)
{
    return Survives(FGrid, [&] {
        plat::TMessage Message{plat::WM_LBUTTONDOWN, Keys, plat::MAKELPARAM(X, Y), 0};
        FGrid.TBaseGrid::Dispatch(Message);
    });
}

bool TVezEzuzorEvad::THost::LibraryMouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    return Survives(FGrid, [&] {
        FGrid.TBaseGrid::MouseDown(Button, Shift, X, Y);
    });
}

bool TVezEzuzorEvad::THost::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    return Survives(FGrid, [&] {
        FGrid.MouseMove(Shift, X, Y);
    });
}

bool TVezEzuzorEvad::THost::FireMouseDown(plat::TShiftState Shift, int X, int Y)
{
    return Survives(FGrid, [&] {
        if (FGrid.OnMouseDown)
            FGrid.OnMouseDown(&FGrid, plat::mbLeft, Shift, X, Y);
    });
}

bool TVezEzuzorEvad::THost::CanClickCell(int ARow, int ACol, bool& Allow)
{
    return Survives(FGrid, [&] {
        if (FGrid.OnCanClickCell)
            FGrid.OnCanClickCell(&FGrid, ARow, ACol, Allow);
    });
}

bool TVezEzuzorEvad::THost::ClickCell(int ARow, int ACol)
{
    return Survives(FGrid, [&] {
        if (FGrid.OnClickCell)
            FGrid.OnClickCell(&FGrid, ARow, ACol);
    });
}

bool TVezEzuzorEvad::THost::BeforeExpandNode(int ARow, int ARealRow, bool& Allow)
{
    return Survives(FGrid, [&] {
        if (FGrid.OnBeforeExpandNode)
            FGrid.OnBeforeExpandNode(&FGrid, ARow, ARealRow, Allow);
    });
}

bool TVezEzuzorEvad::THost::BeforeContractNode(int ARow, int ARealRow, bool& Allow)
{
    return Survives(FGrid, [&] {
        if (FGrid.OnBeforeContractNode)
            FGrid.OnBeforeContractNode(&FGrid, ARow, ARealRow, Allow);
    });
}

bool TVezEzuzorEvad::THost::ExpandClickedNode(int ARow, int ARealRow)
{
    return Survives(FGrid, [&] { FGrid.ExpandNode(ARealRow); }) && Survives(FGrid, [&] {
               if (FGrid.OnExpandNode)
                   FGrid.OnExpandNode(&FGrid, ARow, ARealRow);
           });
}

bool TVezEzuzorEvad::THost::ContractClickedNode(int ARow, int ARealRow)
{
    return Survives(FGrid, [&] { FGrid.ContractNode(ARealRow); }) && Survives(FGrid, [&] {
               if (FGrid.OnContractNode)
                   FGrid.OnContractNode(&FGrid, ARow, ARealRow);
           });
}

bool TVezEzuzorEvad::THost::ClickRadioItem(int ACol, int ARow, int X, int Y)
{
    return Survives(FGrid, [&] {
        FGrid.ClickRadioItem(ACol, ARow, X, Y);
    });
}

bool TVezEzuzorEvad::THost::RadioButtonClick(int ACol, int ARow)
{
    return Survives(FGrid, [&] {
        if (FGrid.OnRadioButtonClick)
            FGrid.OnRadioButtonClick(&FGrid, ACol, ARow);
    });
}

bool TVezEzuzorEvad::THost::RatingChange(int ACol, int ARow, double NewRate, bool& Allow)
{
    return Survives(FGrid, [&] {
        Allow = FGrid.RatingChange(ACol, ARow, NewRate);
    });
}

bool TVezEzuzorEvad::THost::CheckBoxClick(int ACol, int ARow, bool State)
{
    return Survives(FGrid, [&] {
        FGrid.CheckBoxClick(ACol, ARow, State);
    });
}

bool TVezEzuzorEvad::THost::FormControlClick(int ACol, int ARow, const TAnchorHit& Hit)
{
    return Survives(FGrid, [&] {
        if (FGrid.OnControlClick)
            FGrid.OnControlClick(&FGrid, ARow, ACol, Hit.ControlId, Hit.ControlType, Hit.ControlValue);
    });
}

bool TVezEzuzorEvad::THost::AnchorClick(int ARow, int ACol, const std::string& Anchor, bool& AutoHandle)
{
    return Survives(FGrid, [&] {
        if (FGrid.OnAnchorClick)
            FGrid.OnAnchorClick(&FGrid, ARow, ACol, Anchor, AutoHandle);
    });
}

void TVezEzuzorEvad::THost::OpenLink(const std::string& Url)
{
    if (plat::IShell* Shell = plat::Env().Shell)
        Shell->OpenUrl(Url);
}

bool TVezEzuzorEvad::THost::DoExit()
{
    return Survives(FGrid, [&] {
        FGrid.DoExit();
    });
}

bool TVezEzuzorEvad::THost::EditFixedCell(int ACol, int ARow)
{
    return Survives(FGrid, [&] {
        FGrid.EditFixedCell(ACol, ARow);
    });
}

bool TVezEzuzorEvad::THost::FixedDropDownClick(int ACol, int ARow, plat::TPopupMenu*& Menu, bool& KeepHighlighted)
{
    return Survives(FGrid, [&] {
        Menu = FGrid.FState->FixedDropDownMenu;
        if (Menu)
            Menu->SetTag(ACol);
        if (FGrid.OnFixedDropDownClick)
            FGrid.OnFixedDropDownClick(&FGrid, ACol, ARow, Menu, KeepHighlighted);
    });
}

bool TVezEzuzorEvad::THost::PopupMenu(plat::TPopupMenu& Menu, plat::TPoint ScreenPoint)
{
    return Survives(FGrid, [&] {
        Menu.Popup(ScreenPoint.X, ScreenPoint.Y);
    });
}

}  // namespace skelda::grid
