// Mouse movement, hover and drag feedback: the MouseMove override, the pointer leaving the
// grid, the cursor notice, and how the grid answers the movement's host.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/controls/THTMLHintWindow.h"
#include "grid/controls/THeaderDragButton.h"
#include "grid/data/dragdrop/TGridDragDrop.h"
#include "grid/editing/hints/TBalloonTips.h"
#include "grid/editing/mouse/TMouseMovement.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/TVezEzuzorEvadInteractionHost.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/painting/GridMiniHtml.h"
#include "grid/settings/TDragDropSettings.h"
#include "grid/settings/TMouseActions.h"
#include "foundation/text/TextKinds.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/controls/standard/TScrollBar.h"
#include "platform/core/TStream.h"

#include <algorithm>

namespace skelda::grid {

namespace {
// The sizing hint is measured to at most this width.
constexpr int SizingHintMaxWidthPx = 200;
}  // namespace

void TVezEzuzorEvad::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    // The cursor a hover cursor gives way to is the one the owner set.
    FMouse->OldCursor = FState->RestoreCursor;
    TMouseMovement(*FInteraction, *FMouse).MouseMove(Shift, X, Y);
}

void TVezEzuzorEvad::CMMouseLeave(plat::TMessage& Message)
{
    const plat::TControlRef<> Alive(this);
    TBaseGrid::Dispatch(Message);
    if (Alive)
        TMouseMovement(*FInteraction, *FMouse).MouseLeave();
}

void TVezEzuzorEvad::CMCursorChanged(plat::TMessage& Message)
{
    const plat::TControlRef<> Alive(this);
    TBaseGrid::Dispatch(Message);
    if (Alive)
        TMouseMovement(*FInteraction, *FMouse).CursorChanged();
}

void TVezEzuzorEvad::ResetFixedCellHighlight()
{
    TMouseMovement(*FInteraction, *FMouse).ResetFixedCellHighlight();
}

bool TVezEzuzorEvad::GetHintShowSizing() const
{
    return FState->HintShowSizing;
}

void TVezEzuzorEvad::SetHintShowSizing(bool Value)
{
    FState->HintShowSizing = Value;
}

// ---- The movement's host ---------------------------------------------------------------------

bool TVezEzuzorEvad::TInteractionHost::FooterTakesLastRow() const
{
    const TFloatingFooter& Footer = *FGrid.FState->FloatingFooter;
    return Footer.GetVisible() && Footer.GetFooterStyle() == fsFixedLastRow;
}

void TVezEzuzorEvad::TInteractionHost::SetFixedCellHover(int ACol, int ARow)
{
    TFixedCellHover Hover = FGrid.GetFixedCellHover();
    Hover.Col = ACol;
    Hover.Row = ARow;
    FGrid.SetFixedCellHover(Hover);
}

TLinkHit TVezEzuzorEvad::TInteractionHost::LinkAt(int ACol, int ARow, int X, int Y)
{
    TLinkHit Hit;
    const int RealCol = FGrid.RealColIndex(ACol);
    const std::string Text = FGrid.GetCellText(RealCol, ARow);
    if (GetTextKind(Text, FGrid.GetEnableHTML()) != tkHtml)
        return Hit;
    Hit.Html = true;
    // The place the painter gives the text.
    plat::TRect R = FGrid.CellRect(ACol, ARow);
    const plat::TPoint Offset = FGrid.GetXYOffset();
    if (!FGrid.GetXYOffsetTopLeftOnly())
        R.Right -= Offset.X;
    R.Left += Offset.X - 1;
    R.Top += Offset.Y;
    plat::TCanvas& Canvas = FGrid.Canvas();
    plat::TFont Saved;
    Saved.Assign(Canvas.Font());
    FGrid.FHost->CellFont(ACol, RealCol, ARow, Canvas.Font());
    TGridHtmlRoles Roles = FGrid.FHost->HtmlRoles(ACol, ARow);
    Roles.Images = FGrid.GetGridImages();
    Roles.LinkColor = FGrid.GetURLColor();
    Roles.Layouts = nullptr;
    const int ScrolledPx = FGrid.HasScrollBar(RealCol, ARow) ? FGrid.GetScrollPosition(RealCol, ARow) : 0;
    const TGridHtmlHit Found = LocateGridHtml(Canvas, Text, R, Roles, {X, Y + ScrolledPx});
    Canvas.Font().Assign(Saved);
    Hit.Anchor = Found.Anchor;
    Hit.Title = Found.Title;
    Hit.LinkIndex = Found.LinkIndex;
    return Hit;
}

plat::TRect TVezEzuzorEvad::TInteractionHost::CellScrollBarBounds() const
{
    const plat::TScrollBar* Bar = FGrid.FState->ScrollBar;
    return Bar ? Bar->GetBoundsRect() : plat::TRect{};
}

bool TVezEzuzorEvad::TInteractionHost::CellScrollBarVisible() const
{
    const plat::TScrollBar* Bar = FGrid.FState->ScrollBar;
    return Bar && Bar->GetVisible();
}

void TVezEzuzorEvad::TInteractionHost::ShowCellScrollBar(int ACol, int ARow, const plat::TRect& Bounds, const TScrollProp& Prop)
{
    plat::TScrollBar* Bar = FGrid.FState->ScrollBar;
    if (!Bar)
        return;
    if (!Bar->GetParent())
        Bar->SetParent(&FGrid);
    // The old page may not fit the new range: it goes first.
    Bar->SetPageSize(0);
    Bar->SetParams(std::clamp(FGrid.GetScrollPosition(FGrid.RealColIndex(ACol), ARow), 0, Prop.Range), 0, Prop.Range);
    Bar->SetPageSize(Prop.PageSize);
    Bar->SetBoundsRect(Bounds);
    Bar->SetVisible(true);
}

void TVezEzuzorEvad::TInteractionHost::HideCellScrollBar()
{
    if (FGrid.FState->ScrollBar)
        FGrid.FState->ScrollBar->SetVisible(false);
}

void TVezEzuzorEvad::TInteractionHost::SetScreenCursor(plat::TCursor Value)
{
    plat::TheScreen().SetCursor(Value);
}

void TVezEzuzorEvad::TInteractionHost::CancelHint()
{
    if (plat::Application)
        plat::Application->CancelHint();
}

void TVezEzuzorEvad::TInteractionHost::PopBalloon()
{
    FGrid.FBalloons->Pop();
}

void TVezEzuzorEvad::TInteractionHost::ShowSizingHint(const std::string& Text)
{
    THTMLHintWindow* Window = FGrid.FState->ScrollHintWindow;
    if (!Window)
        return;
    const plat::TRect R = Window->CalcHintRect(SizingHintMaxWidthPx, Text, nullptr);
    const plat::TPoint Origin = FGrid.ClientToScreen({0, 0});
    Window->SetColor(FGrid.FState->HintColor);
    Window->ActivateHint({R.Left + Origin.X, R.Top + Origin.Y, R.Right + Origin.X, R.Bottom + Origin.Y}, Text);
    FGrid.FState->ScrollHintShown = true;
}

void TVezEzuzorEvad::TInteractionHost::InvalidateCellRange(const plat::TGridRect& Cells)
{
    const int LastCol = FGrid.GetLeftCol() + FGrid.GetVisibleColCount();
    const int LastRow = FGrid.GetTopRow() + FGrid.GetVisibleRowCount();
    const int Left = std::max(Cells.Left, Cells.Left < FGrid.GetFixedCols() ? 0 : FGrid.GetLeftCol());
    const int Top = std::max(Cells.Top, Cells.Top < FGrid.GetFixedRows() ? 0 : FGrid.GetTopRow());
    const int Right = std::min({Cells.Right, LastCol, FGrid.GetColCount() - 1});
    const int Bottom = std::min({Cells.Bottom, LastRow, FGrid.GetRowCount() - 1});
    if (Left > Right || Top > Bottom)
        return;
    const plat::TRect First = FGrid.CellRect(Left, Top);
    const plat::TRect Last = FGrid.CellRect(Right, Bottom);
    // The selection rectangle is drawn over the cells' edges.
    constexpr int EdgePx = 2;
    FGrid.InvalidateRect({std::min(First.Left, Last.Left) - EdgePx, std::min(First.Top, Last.Top) - EdgePx,
                          std::max(First.Right, Last.Right) + EdgePx, std::max(First.Bottom, Last.Bottom) + EdgePx});
}

void TVezEzuzorEvad::TInteractionHost::RestoreLeftCol(int ACol)
{
    FGrid.SetLeftCol(ACol);
}

bool TVezEzuzorEvad::TInteractionHost::LeftButtonDown() const
{
    return plat::GetAsyncKeyState(plat::VK_LBUTTON) < 0;
}

void TVezEzuzorEvad::TInteractionHost::ShowCellsImage(const plat::TGridRect& Cells, plat::TPoint ScreenPt)
{
    plat::TCustomForm* Form = FGrid.SelectionToForm(Cells);
    if (!Form)
        return;
    FGrid.FState->MoveForm = Form;
    int Left = ScreenPt.X;
    if (FGrid.UseRightToLeftAlignment())
        Left += FGrid.GetColWidths(0) - Form->GetWidth();
    Form->SetFormStyle(plat::fsStayOnTop);
    Form->SetBounds(Left, ScreenPt.Y, Form->GetWidth(), Form->GetHeight());
    Form->Show();
}

void TVezEzuzorEvad::TInteractionHost::ShowHeaderImage(plat::TPoint ScreenPt, int WidthPx, int HeightPx, const std::string& Caption)
{
    THeaderDragButton* Button = FGrid.FState->MoveButton;
    if (!Button)
        return;
    const plat::TPoint P = FGrid.ScreenToClient(ScreenPt);
    Button->SetCaption(Caption);
    Button->SetBounds(P.X, P.Y, WidthPx, HeightPx);
    Button->SetVisible(true);
}

bool TVezEzuzorEvad::TInteractionHost::StartColumnDragDrop(int ACol, int AllowedEffects, int& Effect)
{
    return FGrid.FireAlive([&] { Effect = FGrid.StartColumnDragDrop(ACol, AllowedEffects); });
}

bool TVezEzuzorEvad::TInteractionHost::StartCellDragDrop(const std::string& Text, const std::string& RichText, bool WithCellStream, int& Effect)
{
    plat::TMemoryStream Stream;
    if (WithCellStream) {
        const plat::TGridRect Sel = FGrid.GetSelection();
        FGrid.SaveRectToBinStream(plat::TRect{Sel.Left, Sel.Top, Sel.Right, Sel.Bottom}, Stream);
    }
    return FGrid.FireAlive(
                 [&] { Effect = FGrid.StartCellDragDrop(Text, RichText, WithCellStream ? &Stream : nullptr); });
}

void TVezEzuzorEvad::TInteractionHost::HideMoveImages()
{
    if (FGrid.FState->MoveButton)
        FGrid.FState->MoveButton->SetVisible(false);
    for (TArrowWindow* Arrow : FGrid.FState->Arrows)
        if (Arrow)
            Arrow->SetVisible(false);
    delete std::exchange(FGrid.FState->MoveForm, nullptr);
}

void TVezEzuzorEvad::TInteractionHost::RemoveDraggedRows(const plat::TGridRect& Cells, bool Disjunct)
{
    // A move within the grid keeps what it dropped on the dragged rows.
    const std::optional<plat::TGridRect> Dropped = FGrid.FDragDrop->TakeDroppedOnSelf();
    if (Disjunct)
        FGrid.RemoveSelectedRows();
    else
        for (const auto& [First, Last] : RowsLeftAfterDrop(Cells, Dropped))
            FGrid.RemoveRows(First, Last - First + 1);
}

void TVezEzuzorEvad::TInteractionHost::ClearDraggedCells(const plat::TGridRect& Cells, bool Disjunct)
{
    // After a drop on the grid itself the selection is the dropped block: only selected rows
    // still name the dragged cells.
    const std::optional<plat::TGridRect> Dropped = FGrid.FDragDrop->TakeDroppedOnSelf();
    if (Disjunct && (!Dropped || FGrid.MouseActions().GetDisjunctRowSelect()))
        FGrid.ClearSelection();
    else
        for (const plat::TGridRect& Part : CellsLeftAfterDrop(Cells, Dropped))
            FGrid.ClearRect(Part.Left, Part.Top, Part.Right, Part.Bottom);
}

void TVezEzuzorEvad::TInteractionHost::PrepareMoveImage(bool AColumn, int AIndex, int WidthPx, int HeightPx, const std::string& Caption)
{
    TVezEzuzorEvadState& S = *FGrid.FState;
    if (S.DragDropSettings->GetShowCells() && !S.MoveForm) {
        const plat::TGridRect Cells =
            AColumn ? plat::TGridRect{AIndex, 0, AIndex, std::min(FGrid.GetVisibleRowCount(), FGrid.GetRowCount() - 1)}
                    : plat::TGridRect{0, AIndex, std::min(FGrid.GetVisibleColCount(), FGrid.GetColCount() - 1), AIndex};
        S.MoveForm = FGrid.SelectionToForm(Cells);
        if (S.MoveForm)
            S.MoveForm->SetFormStyle(plat::fsStayOnTop);
    }
    if (S.MoveButton) {
        S.MoveButton->SetCaption(Caption);
        S.MoveButton->SetBounds(S.MoveButton->GetLeft(), S.MoveButton->GetTop(), WidthPx, HeightPx);
    }
}

void TVezEzuzorEvad::TInteractionHost::PlaceMoveImage(plat::TPoint ScreenPt)
{
    TVezEzuzorEvadState& S = *FGrid.FState;
    if (S.DragDropSettings->GetShowCells() && S.MoveForm) {
        S.MoveForm->SetBounds(ScreenPt.X, ScreenPt.Y, S.MoveForm->GetWidth(), S.MoveForm->GetHeight());
        S.MoveForm->Show();
    } else if (S.MoveButton) {
        const plat::TPoint P = FGrid.ScreenToClient(ScreenPt);
        S.MoveButton->SetBounds(P.X, P.Y, S.MoveButton->GetWidth(), S.MoveButton->GetHeight());
    }
}

bool TVezEzuzorEvad::TInteractionHost::MoveButtonVisible() const
{
    return FGrid.FState->MoveButton && FGrid.FState->MoveButton->GetVisible();
}

void TVezEzuzorEvad::TInteractionHost::ShowMoveButton()
{
    THeaderDragButton* Button = FGrid.FState->MoveButton;
    if (!Button)
        return;
    if (!FGrid.FState->DragDropSettings->GetShowCells())
        Button->SetVisible(true);
    Button->SetEnabled(true);
}

void TVezEzuzorEvad::TInteractionHost::PlaceArrow(TArrowDirection Dir, plat::TPoint ScreenPt)
{
    TArrowWindow* Arrow = FGrid.FState->Arrows[Dir];
    if (!Arrow)
        return;
    Arrow->SetBounds(ScreenPt.X, ScreenPt.Y, Arrow->GetWidth(), Arrow->GetHeight());
    Arrow->SetVisible(true);
}

void TVezEzuzorEvad::TInteractionHost::HideArrow(TArrowDirection Dir)
{
    if (FGrid.FState->Arrows[Dir])
        FGrid.FState->Arrows[Dir]->SetVisible(false);
}

bool TVezEzuzorEvad::TInteractionHost::StartBlockFocus()
{
    return FGrid.FireAlive([&] { FGrid.StartBlockFocus(); });
}

bool TVezEzuzorEvad::TInteractionHost::ColumnMove(int ACol, bool& Allow)
{
    Allow = true;
    return !FGrid.OnColumnMove || FGrid.FireAlive([&] { FGrid.OnColumnMove(&FGrid, ACol, Allow); });
}

bool TVezEzuzorEvad::TInteractionHost::RowMove(int ARow, bool& Allow)
{
    Allow = true;
    return !FGrid.OnRowMove || FGrid.FireAlive([&] { FGrid.OnRowMove(&FGrid, ARow, Allow); });
}

bool TVezEzuzorEvad::TInteractionHost::ColumnMoving(int ACol, bool& Allow)
{
    return !FGrid.OnColumnMoving || FGrid.FireAlive([&] { FGrid.OnColumnMoving(&FGrid, ACol, Allow); });
}

bool TVezEzuzorEvad::TInteractionHost::RowMoving(int ARow, bool& Allow)
{
    return !FGrid.OnRowMoving || FGrid.FireAlive([&] { FGrid.OnRowMoving(&FGrid, ARow, Allow); });
}

bool TVezEzuzorEvad::TInteractionHost::ColumnSizing(int ACol, int SizePx)
{
    return !FGrid.OnColumnSizing || FGrid.FireAlive([&] { FGrid.OnColumnSizing(&FGrid, ACol, SizePx); });
}

bool TVezEzuzorEvad::TInteractionHost::RowSizing(int ARow, int SizePx)
{
    return !FGrid.OnRowSizing || FGrid.FireAlive([&] { FGrid.OnRowSizing(&FGrid, ARow, SizePx); });
}

bool TVezEzuzorEvad::TInteractionHost::AnchorEnter(int ARow, int ACol, const std::string& Anchor)
{
    return !FGrid.OnAnchorEnter || FGrid.FireAlive([&] { FGrid.OnAnchorEnter(&FGrid, ARow, ACol, Anchor); });
}

bool TVezEzuzorEvad::TInteractionHost::AnchorExit(int ARow, int ACol, const std::string& Anchor)
{
    return !FGrid.OnAnchorExit || FGrid.FireAlive([&] { FGrid.OnAnchorExit(&FGrid, ARow, ACol, Anchor); });
}

bool TVezEzuzorEvad::TInteractionHost::AnchorHint(int ARow, int ACol, std::string& Hint)
{
    return !FGrid.OnAnchorHint || FGrid.FireAlive([&] { FGrid.OnAnchorHint(&FGrid, ARow, ACol, Hint); });
}

bool TVezEzuzorEvad::TInteractionHost::OleDrag(int ARow, int ACol, const std::string& Data, bool& Allow)
{
    return !FGrid.OnOleDrag || FGrid.FireAlive([&] { FGrid.OnOleDrag(&FGrid, ARow, ACol, Data, Allow); });
}

bool TVezEzuzorEvad::TInteractionHost::OleDragStart(int ARow, int ACol)
{
    return !FGrid.OnOleDragStart || FGrid.FireAlive([&] { FGrid.OnOleDragStart(&FGrid, ARow, ACol); });
}

bool TVezEzuzorEvad::TInteractionHost::OleDragStop(int Effect)
{
    return !FGrid.OnOleDragStop || FGrid.FireAlive([&] { FGrid.OnOleDragStop(&FGrid, Effect); });
}

bool TVezEzuzorEvad::TInteractionHost::SelectionChanged(const plat::TGridRect& Cells)
{
    return FGrid.FireAlive([&] { FGrid.SelectionChangedNotify(Cells.Left, Cells.Top, Cells.Right, Cells.Bottom); });
}

bool TVezEzuzorEvad::TInteractionHost::InheritedMouseMove(plat::TShiftState Shift, int X, int Y)
{
    return FGrid.FireAlive([&] { FGrid.TBaseGrid::MouseMove(Shift, X, Y); });
}

}  // namespace skelda::grid
