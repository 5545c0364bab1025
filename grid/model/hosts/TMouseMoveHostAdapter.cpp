// The grid's answers to the mouse's movement (TMouseMoveHost) that take more than a line.

#include "grid/model/hosts/TMouseMoveHostAdapter.h"

#include "grid/cells/TBaseGrid.h"
#include "grid/controls/THTMLHintWindow.h"
#include "grid/controls/THeaderDragButton.h"
#include "grid/data/dragdrop/TGridDragDrop.h"
#include "grid/editing/hints/TBalloonTips.h"
#include "grid/painting/CellPaintTypes.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/TStream.h"

#include <algorithm>
#include <string>

namespace skelda::grid {

namespace {

// The sizing hint is measured to at most this width.
constexpr int SizingHintMaxWidthPx = 200;

}  // namespace

void TMouseMoveHostAdapter::SetFixedCellHover(int ACol, int ARow)
{
    TFixedCellHover Hover = FGrid.GetFixedCellHover();
    Hover.Col = ACol;
    Hover.Row = ARow;
    FGrid.SetFixedCellHover(Hover);
}

void TMouseMoveHostAdapter::ShowCellScrollBar(int ACol, int ARow, const plat::TRect& Bounds, const TScrollProp& Prop)
{
    plat::TScrollBar* Bar = FState.ScrollBar;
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

void TMouseMoveHostAdapter::HideCellScrollBar()
{
    if (FState.ScrollBar)
        FState.ScrollBar->SetVisible(false);
}

void TMouseMoveHostAdapter::CancelHint()
{
    if (plat::Application)
        plat::Application->CancelHint();
}

void TMouseMoveHostAdapter::PopBalloon()
{
    FGrid.FBalloons->Pop();
}

void TMouseMoveHostAdapter::ShowSizingHint(const std::string& Text)
{
    THTMLHintWindow* Window = FState.ScrollHintWindow;
    if (!Window)
        return;
    const plat::TRect R = Window->CalcHintRect(SizingHintMaxWidthPx, Text, nullptr);
    const plat::TPoint Origin = FGrid.ClientToScreen({0, 0});
    Window->SetColor(FState.HintColor);
    Window->ActivateHint({R.Left + Origin.X, R.Top + Origin.Y, R.Right + Origin.X, R.Bottom + Origin.Y}, Text);
    FState.ScrollHintShown = true;
}

void TMouseMoveHostAdapter::RestoreLeftCol(int ACol)
{
    FGrid.SetLeftCol(ACol);
}

bool TMouseMoveHostAdapter::LeftButtonDown() const
{
    return plat::GetAsyncKeyState(plat::VK_LBUTTON) < 0;
}

void TMouseMoveHostAdapter::ShowCellsImage(const plat::TGridRect& Cells, plat::TPoint ScreenPt)
{
    plat::TCustomForm* Form = FGrid.SelectionToForm(Cells);
    if (!Form)
        return;
    FState.MoveForm = Form;
    int Left = ScreenPt.X;
    if (FGrid.UseRightToLeftAlignment())
        Left += FGrid.GetColWidths(0) - Form->GetWidth();
    Form->SetFormStyle(plat::fsStayOnTop);
    Form->SetBounds(Left, ScreenPt.Y, Form->GetWidth(), Form->GetHeight());
    Form->Show();
}

void TMouseMoveHostAdapter::ShowHeaderImage(plat::TPoint ScreenPt, int WidthPx, int HeightPx, const std::string& Caption)
{
    THeaderDragButton* Button = FState.MoveButton;
    if (!Button)
        return;
    const plat::TPoint P = FGrid.ScreenToClient(ScreenPt);
    Button->SetCaption(Caption);
    Button->SetBounds(P.X, P.Y, WidthPx, HeightPx);
    Button->SetVisible(true);
}

bool TMouseMoveHostAdapter::StartColumnDragDrop(int ACol, int AllowedEffects, int& Effect)
{
    return FGrid.FireAlive([&] { Effect = FGrid.StartColumnDragDrop(ACol, AllowedEffects); });
}

bool TMouseMoveHostAdapter::StartCellDragDrop(const std::string& Text, const std::string& RichText, bool WithCellStream, int& Effect)
{
    plat::TMemoryStream Stream;
    if (WithCellStream) {
        const plat::TGridRect Sel = FGrid.GetSelection();
        FGrid.SaveRectToBinStream(plat::TRect{Sel.Left, Sel.Top, Sel.Right, Sel.Bottom}, Stream);
    }
    return FGrid.FireAlive(
                 [&] { Effect = FGrid.StartCellDragDrop(Text, RichText, WithCellStream ? &Stream : nullptr); });
}

void TMouseMoveHostAdapter::HideMoveImages()
{
    if (FState.MoveButton)
        FState.MoveButton->SetVisible(false);
    for (TArrowWindow* Arrow : FState.Arrows)
        if (Arrow)
            Arrow->SetVisible(false);
    delete std::exchange(FState.MoveForm, nullptr);
}

void TMouseMoveHostAdapter::RemoveDraggedRows(const plat::TGridRect& Cells, bool Disjunct)
{
    // A move within the grid keeps what it dropped on the dragged rows.
    const std::optional<plat::TGridRect> Dropped = FGrid.FDragDrop->TakeDroppedOnSelf();
    if (Disjunct)
        FGrid.RemoveSelectedRows();
    else
        for (const auto& [First, Last] : RowsLeftAfterDrop(Cells, Dropped))
            FGrid.RemoveRows(First, Last - First + 1);
}

void TMouseMoveHostAdapter::ClearDraggedCells(const plat::TGridRect& Cells, bool Disjunct)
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

void TMouseMoveHostAdapter::PrepareMoveImage(bool AColumn, int AIndex, int WidthPx, int HeightPx, const std::string& Caption)
{
    TVezEzuzorEvadState& S = FState;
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

void TMouseMoveHostAdapter::PlaceMoveImage(plat::TPoint ScreenPt)
{
    TVezEzuzorEvadState& S = FState;
    if (S.DragDropSettings->GetShowCells() && S.MoveForm) {
        S.MoveForm->SetBounds(ScreenPt.X, ScreenPt.Y, S.MoveForm->GetWidth(), S.MoveForm->GetHeight());
        S.MoveForm->Show();
    } else if (S.MoveButton) {
        const plat::TPoint P = FGrid.ScreenToClient(ScreenPt);
        S.MoveButton->SetBounds(P.X, P.Y, S.MoveButton->GetWidth(), S.MoveButton->GetHeight());
    }
}

bool TMouseMoveHostAdapter::MoveButtonVisible() const
{
    return FState.MoveButton && FState.MoveButton->GetVisible();
}

void TMouseMoveHostAdapter::ShowMoveButton()
{
    THeaderDragButton* Button = FState.MoveButton;
    if (!Button)
        return;
    if (!FState.DragDropSettings->GetShowCells())
        Button->SetVisible(true);
    Button->SetEnabled(true);
}

bool TMouseMoveHostAdapter::StartBlockFocus()
{
    return FGrid.FireAlive([&] { FGrid.StartBlockFocus(); });
}

bool TMouseMoveHostAdapter::ColumnMove(int ACol, bool& Allow)
{
    Allow = true;
    return !FGrid.OnColumnMove || FGrid.FireAlive([&] { FGrid.OnColumnMove(&FGrid, ACol, Allow); });
}

bool TMouseMoveHostAdapter::RowMove(int ARow, bool& Allow)
{
    Allow = true;
    return !FGrid.OnRowMove || FGrid.FireAlive([&] { FGrid.OnRowMove(&FGrid, ARow, Allow); });
}

bool TMouseMoveHostAdapter::ColumnMoving(int ACol, bool& Allow)
{
    return !FGrid.OnColumnMoving || FGrid.FireAlive([&] { FGrid.OnColumnMoving(&FGrid, ACol, Allow); });
}

bool TMouseMoveHostAdapter::RowMoving(int ARow, bool& Allow)
{
    return !FGrid.OnRowMoving || FGrid.FireAlive([&] { FGrid.OnRowMoving(&FGrid, ARow, Allow); });
}

bool TMouseMoveHostAdapter::ColumnSizing(int ACol, int SizePx)
{
    return !FGrid.OnColumnSizing || FGrid.FireAlive([&] { FGrid.OnColumnSizing(&FGrid, ACol, SizePx); });
}

bool TMouseMoveHostAdapter::RowSizing(int ARow, int SizePx)
{
    return !FGrid.OnRowSizing || FGrid.FireAlive([&] { FGrid.OnRowSizing(&FGrid, ARow, SizePx); });
}

bool TMouseMoveHostAdapter::AnchorEnter(int ARow, int ACol, const std::string& Anchor)
{
    return !FGrid.OnAnchorEnter || FGrid.FireAlive([&] { FGrid.OnAnchorEnter(&FGrid, ARow, ACol, Anchor); });
}

bool TMouseMoveHostAdapter::AnchorExit(int ARow, int ACol, const std::string& Anchor)
{
    return !FGrid.OnAnchorExit || FGrid.FireAlive([&] { FGrid.OnAnchorExit(&FGrid, ARow, ACol, Anchor); });
}

bool TMouseMoveHostAdapter::AnchorHint(int ARow, int ACol, std::string& Hint)
{
    return !FGrid.OnAnchorHint || FGrid.FireAlive([&] { FGrid.OnAnchorHint(&FGrid, ARow, ACol, Hint); });
}

bool TMouseMoveHostAdapter::OleDrag(int ARow, int ACol, const std::string& Data, bool& Allow)
{
    return !FGrid.OnOleDrag || FGrid.FireAlive([&] { FGrid.OnOleDrag(&FGrid, ARow, ACol, Data, Allow); });
}

bool TMouseMoveHostAdapter::OleDragStart(int ARow, int ACol)
{
    return !FGrid.OnOleDragStart || FGrid.FireAlive([&] { FGrid.OnOleDragStart(&FGrid, ARow, ACol); });
}

bool TMouseMoveHostAdapter::OleDragStop(int Effect)
{
    return !FGrid.OnOleDragStop || FGrid.FireAlive([&] { FGrid.OnOleDragStop(&FGrid, Effect); });
}

bool TMouseMoveHostAdapter::SelectionChanged(const plat::TGridRect& Cells)
{
    return FGrid.FireAlive([&] { FGrid.SelectionChangedNotify(Cells.Left, Cells.Top, Cells.Right, Cells.Bottom); });
}

bool TMouseMoveHostAdapter::InheritedMouseMove(plat::TShiftState Shift, int X, int Y)
{
    return FGrid.FireAlive([&] { FGrid.TBaseGrid::MouseMove(Shift, X, Y); });
}

}  // namespace skelda::grid
