// The grid's answers to the mouse's movement (TMouseMoveHost) that take more than a line.

#include "grid/model/hosts/TMouseMoveHostAdapter.h"

#include "grid/cells/TBaseGrid.h"
#include "grid/controls/THTMLHintWindow.h"
#include "grid/controls/THeaderDragButton.h"
#include "grid/data/dragdrop/TGridDragDrop.h"
#include "grid/editing/hints/TBalloonTips.h"
#include "grid/painting/CellPaintTypes.h"
#include "grid/settings/TDragDropSettings.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TScrollBar.h"

#include <algorithm>
#include <string>

namespace skelda::grid {

namespace {

// The sizing hint is measured to at most this width.
constexpr int SizingHintMaxWidthPx = 200;

// The grid's events and hover fields name a line by its index, -1 for none.
template <class TLine>
int IndexOrNone(const std::optional<TLine>& ALine)
{
    // Any line type with an Index() fits, so columns and rows, shown or real, share this one
    // template.
    return ALine ? ALine->Index() : -1;
}

plat::TPoint PointOf(const std::optional<TShownCell>& ACell)
{
    // X carries the column and Y the row, and both become -1 together when there is no cell.
    return ACell ? plat::TPoint{ACell->Col.Index(), ACell->Row.Index()} : plat::TPoint{-1, -1};
}

}  // namespace

std::optional<TShownRow> TMouseMoveHostAdapter::HoverRowIdx() const
{
    const int Row = FGrid.GetHoverRowIdx();
    // Every negative value means no hovered row, not just -1: 3 gives TShownRow(3), while -1 or -7
    // gives nullopt.
    return Row >= 0 ? std::optional(TShownRow(Row)) : std::nullopt;
}

// Round trip with HoverRowIdx: nullopt is stored as -1 and read back as nullopt.
void TMouseMoveHostAdapter::SetHoverRowIdx(std::optional<TShownRow> Value) { FGrid.SetHoverRowIdx(IndexOrNone(Value)); }

void TMouseMoveHostAdapter::SetFixedCellHover(std::optional<TShownCell> ACell)
{
    // The grid's current hover record is read first and only Col and Row are replaced, so any
    // other fields it has keep their values.
    TFixedCellHover Hover = FGrid.GetFixedCellHover();
    const plat::TPoint Cell = PointOf(ACell);
    Hover.Col = Cell.X;
    Hover.Row = Cell.Y;
    FGrid.SetFixedCellHover(Hover);
}

// Read from the state object, not from the grid as HoverRowIdx is.
std::optional<TShownCell> TMouseMoveHostAdapter::HoverCell() const { return FState.HoverCell; }

void TMouseMoveHostAdapter::SetHoverLink(std::optional<TShownCell> ACell, int ALink) { FGrid.SetHover(ACell, ALink); }

// The outline keeps its nodes in the first real column, wherever that shows.
bool TMouseMoveHostAdapter::IsOnNodeGlyph(TShownCol ACol, TShownRow ARow, int X)
{
    // The checks short-circuit left to right, so IsNode runs only for the first real column, and
    // the glyph test only for node rows.
    return ToReal(ACol) == TRealCol(0) && FGrid.IsNode(ARow.Index()) && FGrid.IsOnNodeGlyph(ARow.Index(), X);
}

void TMouseMoveHostAdapter::ShowCellScrollBar(TRealCol ACol, TShownRow ARow, const plat::TRect& Bounds,
                                              const TScrollProp& Prop)
{
    // With no scroll bar in the state the call does nothing.
    plat::TScrollBar* Bar = FState.ScrollBar;
    if (!Bar)
        return;
    // The grid becomes the bar's parent only when the bar has no parent yet.
    if (!Bar->GetParent())
        Bar->SetParent(&FGrid);
    // The old page may not fit the new range: it goes first.
    Bar->SetPageSize(0);
    // The grid's stored position is clamped into 0..Prop.Range. With a range of 50, a stored 80
    // becomes 50 and -5 becomes 0.
    Bar->SetParams(std::clamp(FGrid.GetScrollPosition(ACol.Index(), ARow.Index()), 0, Prop.Range), 0, Prop.Range);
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
    // With no Application object the call does nothing.
    if (plat::Application)
        plat::Application->CancelHint();
}

void TMouseMoveHostAdapter::PopBalloon()
{
    // FBalloons is used without a check, so the grid's balloon object must exist whenever this is
    // called.
    FGrid.FBalloons->Pop();
}

void TMouseMoveHostAdapter::ShowSizingHint(const std::string& Text)
{
    THTMLHintWindow* Window = FState.ScrollHintWindow;
    if (!Window)
        return;
    // The rectangle is measured for the text at a width of at most 200 pixels.
    const plat::TRect R = Window->CalcHintRect(SizingHintMaxWidthPx, Text, nullptr);
    const plat::TPoint Origin = FGrid.ClientToScreen({0, 0});
    Window->SetColor(FState.HintColor);
    // The measured rectangle is shifted by the screen position of the grid's client top-left. R =
    // {0,0,120,18} with that origin at (300,200) gives {300,200,420,218}.
    Window->ActivateHint({R.Left + Origin.X, R.Top + Origin.Y, R.Right + Origin.X, R.Bottom + Origin.Y}, Text);
    // Set only after the window was activated; with no hint window the flag stays as it was.
    FState.ScrollHintShown = true;
}

void TMouseMoveHostAdapter::RestoreLeftCol(TShownCol ACol) { FGrid.SetLeftCol(ACol.Index()); }

bool TMouseMoveHostAdapter::LeftButtonDown() const
{
    // GetAsyncKeyState marks a pressed key with a negative value, so this reads the live button
    // state rather than the state in the current message.
    return plat::GetAsyncKeyState(plat::VK_LBUTTON) < 0;
}

void TMouseMoveHostAdapter::ShowCellsImage(const plat::TGridRect& Cells, plat::TPoint ScreenPt)
{
    // When the selection cannot be turned into a form nothing is shown and MoveForm keeps its
    // previous value.
    plat::TCustomForm* Form = FGrid.SelectionToForm(Cells);
    if (!Form)
        return;
    FState.MoveForm = Form;
    int Left = ScreenPt.X;
    // In right-to-left layout Left grows by the width of column 0 less the form's width, so the
    // form's right edge falls at the point plus column 0's width. A 64-pixel column and a
    // 200-pixel form move it 136 pixels left.
    if (FGrid.UseRightToLeftAlignment())
        Left += FGrid.GetColWidths(0) - Form->GetWidth();
    // Set to stay on top before it is placed and shown, so other windows do not cover it.
    Form->SetFormStyle(plat::fsStayOnTop);
    Form->SetBounds(Left, ScreenPt.Y, Form->GetWidth(), Form->GetHeight());
    Form->Show();
}

void TMouseMoveHostAdapter::ShowHeaderImage(plat::TPoint ScreenPt, int WidthPx, int HeightPx, const std::string& Caption)
{
    THeaderDragButton* Button = FState.MoveButton;
    if (!Button)
        return;
    // The button's bounds are in the grid's client coordinates, so the screen point is converted
    // first.
    const plat::TPoint P = FGrid.ScreenToClient(ScreenPt);
    Button->SetCaption(Caption);
    Button->SetBounds(P.X, P.Y, WidthPx, HeightPx);
    Button->SetVisible(true);
}

bool TMouseMoveHostAdapter::StartColumnDragDrop(TRealCol ACol, int AllowedEffects, int& Effect)
{
    // Effect is assigned inside the lambda, so it holds the drag's effect only if the lambda ran
    // to that assignment; the result is FireAlive's.
    return FGrid.FireAlive([&] { Effect = FGrid.StartColumnDragDrop(ACol.Index(), AllowedEffects); });
}

bool TMouseMoveHostAdapter::StartCellDragDrop(const std::string& RichText, bool WithCellStream, int& Effect)
{
    return FGrid.FireAlive([&] { Effect = FGrid.FDragDrop->StartSelectionDrag(RichText, WithCellStream); });
}

void TMouseMoveHostAdapter::HideMoveImages()
{
    if (FState.MoveButton)
        FState.MoveButton->SetVisible(false);
    // Each piece is hidden only if it exists; null entries in Arrows are skipped.
    for (TArrowWindow* Arrow : FState.Arrows)
        if (Arrow)
            Arrow->SetVisible(false);
    // The form is deleted and the state's pointer cleared in one step, so HasDragImage reports
    // false afterwards and a second call deletes nothing.
    delete std::exchange(FState.MoveForm, nullptr);
}

bool TMouseMoveHostAdapter::GiveUpMovedCells(bool RemoveRows, bool& GaveUp)
{
    return FGrid.FDragDrop->GiveUpMoved(RemoveRows, GaveUp);
}

void TMouseMoveHostAdapter::PrepareMoveImage(TShownCol ACol, int WidthPx, int HeightPx, const std::string& Caption)
{
    const int Col = ACol.Index();
    // The rectangle spans rows 0 to the smaller of the visible row count and the last row index.
    // With 20 visible rows in a 12-row grid it ends at row 11.
    PrepareLineImage({Col, 0, Col, std::min(FGrid.GetVisibleRowCount(), FGrid.GetRowCount() - 1)}, WidthPx, HeightPx,
                     Caption);
}

void TMouseMoveHostAdapter::PrepareMoveImage(TShownRow ARow, int WidthPx, int HeightPx, const std::string& Caption)
{
    const int Row = ARow.Index();
    // Likewise across columns 0 to the smaller of the visible column count and the last column
    // index.
    PrepareLineImage({0, Row, std::min(FGrid.GetVisibleColCount(), FGrid.GetColCount() - 1), Row}, WidthPx, HeightPx,
                     Caption);
}

// The moved line's visible cells with ShowCells, else its caption on the move button.
void TMouseMoveHostAdapter::PrepareLineImage(const plat::TGridRect& ACells, int WidthPx, int HeightPx,
                                             const std::string& Caption)
{
    TVezEzuzorEvadState& S = FState;
    // A form is built only when ShowCells is on and none exists, so later calls reuse it until
    // HideMoveImages deletes it.
    if (S.DragDropSettings->GetShowCells() && !S.MoveForm) {
        S.MoveForm = FGrid.SelectionToForm(ACells);
        if (S.MoveForm)
            S.MoveForm->SetFormStyle(plat::fsStayOnTop);
    }
    if (S.MoveButton) {
        S.MoveButton->SetCaption(Caption);
        // The button keeps its position; only its caption and size change here, and PlaceMoveImage
        // moves it later.
        S.MoveButton->SetBounds(S.MoveButton->GetLeft(), S.MoveButton->GetTop(), WidthPx, HeightPx);
    }
}

void TMouseMoveHostAdapter::PlaceMoveImage(plat::TPoint ScreenPt)
{
    TVezEzuzorEvadState& S = FState;
    // The form is used only when ShowCells is on and a form was built. Otherwise, including when
    // building it failed, the button is moved and keeps its size.
    if (S.DragDropSettings->GetShowCells() && S.MoveForm) {
        S.MoveForm->SetBounds(ScreenPt.X, ScreenPt.Y, S.MoveForm->GetWidth(), S.MoveForm->GetHeight());
        S.MoveForm->Show();
    } else if (S.MoveButton) {
        // The form takes the screen point as it is, while the button needs client coordinates.
        const plat::TPoint P = FGrid.ScreenToClient(ScreenPt);
        S.MoveButton->SetBounds(P.X, P.Y, S.MoveButton->GetWidth(), S.MoveButton->GetHeight());
    }
}

bool TMouseMoveHostAdapter::MoveButtonVisible() const
{
    // A missing button counts as not visible.
    return FState.MoveButton && FState.MoveButton->GetVisible();
}

void TMouseMoveHostAdapter::ShowMoveButton()
{
    THeaderDragButton* Button = FState.MoveButton;
    if (!Button)
        return;
    // With ShowCells on the form is the visible image, so the button is only enabled, not shown.
    if (!FState.DragDropSettings->GetShowCells())
        Button->SetVisible(true);
    Button->SetEnabled(true);
}

bool TMouseMoveHostAdapter::StartBlockFocus()
{
    return FGrid.FireAlive([&] { FGrid.StartBlockFocus(); });
}

bool TMouseMoveHostAdapter::ColumnMove(std::optional<TShownCol> ACol, bool& Allow)
{
    // Allow is reset to true first, so a handler that leaves it alone permits the move, and with
    // no handler the result is true with Allow true. ColumnMoving and RowMoving do not reset it
    // and keep the caller's value.
    Allow = true;
    return !FGrid.OnColumnMove || FGrid.FireAlive([&] { FGrid.OnColumnMove(&FGrid, IndexOrNone(ACol), Allow); });
}

bool TMouseMoveHostAdapter::RowMove(std::optional<TShownRow> ARow, bool& Allow)
{
    Allow = true;
    return !FGrid.OnRowMove || FGrid.FireAlive([&] { FGrid.OnRowMove(&FGrid, IndexOrNone(ARow), Allow); });
}

bool TMouseMoveHostAdapter::ColumnMoving(std::optional<TShownCol> ACol, bool& Allow)
{
    return !FGrid.OnColumnMoving || FGrid.FireAlive([&] { FGrid.OnColumnMoving(&FGrid, IndexOrNone(ACol), Allow); });
}

bool TMouseMoveHostAdapter::RowMoving(std::optional<TShownRow> ARow, bool& Allow)
{
    return !FGrid.OnRowMoving || FGrid.FireAlive([&] { FGrid.OnRowMoving(&FGrid, IndexOrNone(ARow), Allow); });
}

bool TMouseMoveHostAdapter::ColumnSizing(std::optional<TShownCol> ACol, int SizePx)
{
    // Sizing events report nothing back; the result is true with no handler, else FireAlive's.
    return !FGrid.OnColumnSizing || FGrid.FireAlive([&] { FGrid.OnColumnSizing(&FGrid, IndexOrNone(ACol), SizePx); });
}

bool TMouseMoveHostAdapter::RowSizing(std::optional<TShownRow> ARow, int SizePx)
{
    return !FGrid.OnRowSizing || FGrid.FireAlive([&] { FGrid.OnRowSizing(&FGrid, IndexOrNone(ARow), SizePx); });
}

bool TMouseMoveHostAdapter::AnchorEnter(TShownRow ARow, TShownCol ACol, const std::string& Anchor)
{
    // Anchor events pass the row before the column, in the handler's parameter order.
    return !FGrid.OnAnchorEnter ||
           FGrid.FireAlive([&] { FGrid.OnAnchorEnter(&FGrid, ARow.Index(), ACol.Index(), Anchor); });
}

bool TMouseMoveHostAdapter::AnchorExit(TShownRow ARow, TShownCol ACol, const std::string& Anchor)
{
    return !FGrid.OnAnchorExit ||
           FGrid.FireAlive([&] { FGrid.OnAnchorExit(&FGrid, ARow.Index(), ACol.Index(), Anchor); });
}

bool TMouseMoveHostAdapter::AnchorHint(TShownRow ARow, TShownCol ACol, std::string& Hint)
{
    // Hint is a reference, so the text the caller gets is whatever it holds after the handler;
    // with no handler it stays as given.
    return !FGrid.OnAnchorHint ||
           FGrid.FireAlive([&] { FGrid.OnAnchorHint(&FGrid, ARow.Index(), ACol.Index(), Hint); });
}

bool TMouseMoveHostAdapter::OleDrag(TShownRow ARow, TRealCol ACol, const std::string& Data, bool& Allow)
{
    // OLE drag events take a shown row with a real column.
    return !FGrid.OnOleDrag ||
           FGrid.FireAlive([&] { FGrid.OnOleDrag(&FGrid, ARow.Index(), ACol.Index(), Data, Allow); });
}

bool TMouseMoveHostAdapter::OleDragStart(TShownRow ARow, TRealCol ACol)
{
    return !FGrid.OnOleDragStart || FGrid.FireAlive([&] { FGrid.OnOleDragStart(&FGrid, ARow.Index(), ACol.Index()); });
}

bool TMouseMoveHostAdapter::OleDragStop(int Effect)
{
    return !FGrid.OnOleDragStop || FGrid.FireAlive([&] { FGrid.OnOleDragStop(&FGrid, Effect); });
}

bool TMouseMoveHostAdapter::SelectionChanged(const plat::TGridRect& Cells)
{
    // The rectangle is passed as its four edges, left, top, right, bottom.
    return FGrid.FireAlive([&] { FGrid.SelectionChangedNotify(Cells.Left, Cells.Top, Cells.Right, Cells.Bottom); });
}

bool TMouseMoveHostAdapter::InheritedMouseMove(plat::TShiftState Shift, int X, int Y)
{
    // The qualified call runs TBaseGrid's MouseMove directly, so no override of it in the grid is
    // called.
    return FGrid.FireAlive([&] { FGrid.TBaseGrid::MouseMove(Shift, X, Y); });
}

}  // namespace skelda::grid
