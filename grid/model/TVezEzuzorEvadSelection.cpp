// Cell selection, focus and cursor; selection queries; the owner form's size.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/controls/TFooterPanel.h"
#include "grid/controls/TNoActiveForm.h"
#include "grid/editing/keyboard/TKeyboardState.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/editing/selection/TGridSelecting.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TDragDropSettings.h"
#include "grid/settings/TNavigation.h"
#include "foundation/text/TextKinds.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/WindowHost.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/qt/ControlRendering.h"
#include "platform/controls/standard/TImage.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TPicture.h"
#include "platform/grids/TInplaceEdit.h"

#include <algorithm>
#include <memory>

namespace skelda::grid {

using namespace foundation;

namespace {

// This maps the mouse select mode to the drag kind the cursor choice uses. Any mode not listed
// gives sdNone.
TSelectDrag SelectDragOf(TMouseSelectMode Mode)
{
    switch (Mode) {
    case msColumn:
        return sdColumns;
    case msRow:
        return sdRows;
    case msAll:
        return sdAll;
    case msResize:
        return sdResize;
    case msURL:
        return sdURL;
    default:
        return sdNone;
    }
}

}  // namespace

// ---- Selection queries -------------------------------------------------------------------------

bool TVezEzuzorEvad::IsSelected(int ADisplCol, int ADisplRow)
{
    return FSelecting->Queries.IsSelected(TShownCol(ADisplCol), TShownRow(ADisplRow));
}

std::string TVezEzuzorEvad::SelectedText()
{
    return FSelecting->Queries.SelectedText();
}

void TVezEzuzorEvad::SelectCells(int FromDisplCol, int FromDisplRow, int ToDisplCol, int ToDisplRow)
{
    // The four values are passed as Left, Top, Right and Bottom of the selection, in that order.
    SetSelection({FromDisplCol, FromDisplRow, ToDisplCol, ToDisplRow});
}

void TVezEzuzorEvad::InvalidateCellRange(const plat::TGridRect& R)
{
    // The area spans from the top-left cell's rect to the bottom-right cell's rect. It is
    // invalidated only when it is not empty and the window handle exists.
    const plat::TRect Area =
        TSelectionQueries::CellRangeRect(CellRect(R.Left, R.Top), CellRect(R.Right, R.Bottom));
    if (!Area.IsEmpty() && HandleAllocated())
        InvalidateRect(Area);
}

plat::TCustomForm* TVezEzuzorEvad::SelectionToForm(const plat::TGridRect& ARect)
{
    // The whole grid is painted into a bitmap. BlockPicture then gives the block's size and its
    // source rect in that bitmap, and the block is cut out of it.
    plat::TBitmap Whole;
    plat::PaintControlTo(*this, Whole);
    const TBlockPicture Block =
        TSelectionQueries::BlockPicture(CellRect(ARect.Left, ARect.Top), CellRect(ARect.Right, ARect.Bottom));
    auto Picture = std::make_unique<plat::TBitmap>();
    Picture->SetSize(Block.Size.cx, Block.Size.cy);
    const plat::TRect Target{0, 0, Block.Size.cx, Block.Size.cy};
    Picture->Canvas().CopyRect(Target, Whole.Canvas(), Block.Source);
    // The fixed lines' border where the block starts at the grid's edge, whichever corner of the
    // block was given first.
    plat::TCanvas& Canvas = Picture->Canvas();
    Canvas.Pen().SetColor(GetGridFixedLineColor());
    const plat::TGridOptions Options = GetOptions();
    if (std::min(ARect.Left, ARect.Right) == 0 && GetFixedCols() > 0 && Options.Contains(plat::goFixedHorzLine)) {
        Canvas.MoveTo(0, 0);
        Canvas.LineTo(0, Block.Size.cy);
    }
    if (std::min(ARect.Top, ARect.Bottom) == 0 && GetFixedRows() > 0 && Options.Contains(plat::goFixedVertLine)) {
        Canvas.MoveTo(0, 0);
        Canvas.LineTo(Block.Size.cx, 0);
    }

    // The form is owned by the grid, borderless and kept on top. It shows the picture through a
    // client-aligned image. An alpha of 192 out of 255 leaves it partly see-through. The caller
    // receives the form.
    auto* Form = new TNoActiveForm(this);
    Form->SetBorderStyle(plat::bsNone);
    Form->SetBounds(0, 0, Block.Size.cx, Block.Size.cy);
    Form->SetFormStyle(plat::fsStayOnTop);
    auto* Image = new plat::TImage(Form);
    Image->SetParent(Form);
    Image->SetAlign(plat::alClient);
    Image->Picture().Assign(*Picture);
    Form->SetAlphaBlendValue(192);
    Form->SetAlphaBlend(true);
    return Form;
}

plat::TCanvas* TVezEzuzorEvad::FooterCanvas()
{
    // This is null when the grid has no footer panel.
    return FState->FooterPanel ? &FState->FooterPanel->Canvas() : nullptr;
}

// ---- Editing switched by the selection ---------------------------------------------------------

bool TVezEzuzorEvad::IsEditable(int ADisplCol, int ADisplRow)
{
    // This returns false only when goEditing, range-select-and-edit and EditDisable are all off.
    // The checks below are made on the base cell of the given cell, so a cell inside a merged
    // block is judged by its base.
    if (!GetOptions().Contains(plat::goEditing) && !FState->MouseActions->GetRangeSelectAndEdit() &&
        !FSelecting->State.EditDisable)
        return false;
    const plat::TPoint RealBase = BaseCell(RealColIndex(ADisplCol), ADisplRow);
    bool CanEdit = true;
    CanEditCellCheck(RealBase.X, RealBase.Y, CanEdit);
    // The owner and the fixed columns count shown columns, as painting and drops ask them.
    bool Fixed = false;
    IsFixedCell(DisplColIndex(RealBase.X), RealBase.Y, Fixed);
    return CanEdit && !Fixed;
}

void TVezEzuzorEvad::EditingOff()
{
    // The options are changed on a copy and written back through SetOptions, so that the setter's
    // handling runs.
    plat::TGridOptions Options = GetOptions();
    Options.Exclude(plat::goEditing);
    SetOptions(Options);
}

void TVezEzuzorEvad::SetForceSel(bool Value)
{
    FSelecting->State.ForceSel = Value;
}

bool TVezEzuzorEvad::GetForceSel() const
{
    return FSelecting->State.ForceSel;
}

bool TVezEzuzorEvad::GetInvokedFocusChange() const
{
    return FSelecting->State.InvokedFocusChange;
}

void TVezEzuzorEvad::SetInvokedFocusChange(bool Value)
{
    FSelecting->State.InvokedFocusChange = Value;
}

bool TVezEzuzorEvad::GetCellSelectorMode() const
{
    return FSelecting->State.CellSelectorMode;
}

void TVezEzuzorEvad::SetCellSelectorMode(bool Value)
{
    FSelecting->State.CellSelectorMode = Value;
}

bool TVezEzuzorEvad::GetBlockFocus() const
{
    return FSelecting->State.BlockFocus;
}

void TVezEzuzorEvad::SetBlockFocus(bool Value)
{
    FSelecting->State.BlockFocus = Value;
}

bool TVezEzuzorEvad::GetBlockKill() const
{
    return FSelecting->State.BlockKill;
}

void TVezEzuzorEvad::SetBlockKill(bool Value)
{
    FSelecting->State.BlockKill = Value;
}

const std::string& TVezEzuzorEvad::GetOriginalCellValue() const
{
    return FSelecting->State.OriginalCellValue;
}

// ---- Event dispatchers -------------------------------------------------------------------------

void TVezEzuzorEvad::RowColChanging(int NewDisplCol, int NewDisplRow, bool& Allow)
{
    // The row handler runs first, then the column handler, then the cell handler. Each one runs
    // only when its part changed and a handler is set. Allow is passed through all of them, so a
    // later handler sees and may override an earlier one's answer. For example, moving from (2,5)
    // to (2,6) fires OnRowChanging and OnCellChanging only.
    const int OldCol = GetCol();
    const int OldRow = GetRow();
    if (NewDisplRow != OldRow && OnRowChanging && !FireAlive([&] { OnRowChanging(this, OldRow, NewDisplRow, Allow); }))
        return;
    if (NewDisplCol != OldCol && OnColChanging && !FireAlive([&] { OnColChanging(this, OldCol, NewDisplCol, Allow); }))
        return;
    if ((NewDisplCol != OldCol || NewDisplRow != OldRow) && OnCellChanging)
        OnCellChanging(this, OldRow, OldCol, NewDisplRow, NewDisplCol, Allow);
}

void TVezEzuzorEvad::ScrollCell(int ARealCol, int ADisplRow, int ScrollPosition, int ScrollMin, int ScrollMax)
{
    if (OnScrollCell)
        OnScrollCell(this, ARealCol, ADisplRow, ScrollPosition, ScrollMin, ScrollMax);
}

void TVezEzuzorEvad::StartBlockFocus()
{
    if (OnStartBlockFocus)
        OnStartBlockFocus(this);
}

void TVezEzuzorEvad::EndBlockFocus()
{
    if (OnEndBlockFocus)
        OnEndBlockFocus(this);
}

// ---- Selection check, focus and cursor ---------------------------------------------------------

bool TVezEzuzorEvad::SelectCell(int ADisplCol, int ADisplRow)
{
    return FSelecting->Check.SelectCell(TShownCol(ADisplCol), TShownRow(ADisplRow));
}

void TVezEzuzorEvad::DoEnter()
{
    FSelecting->Focus.Enter();
}

void TVezEzuzorEvad::DoExit()
{
    FSelecting->Focus.Exit();
}

void TVezEzuzorEvad::WMSetFocus(plat::TMessage& Message)
{
    // When focus arrival is ignored, the message does not even reach the base grid.
    if (FSelecting->Focus.IgnoresFocusArrival())
        return;
    // The grid is entered (DoEnter, which switches editing for the current cell) before an
    // editor opens over it, not afterwards, where entering would close that editor again.
    plat::TCustomForm* Form = plat::GetParentForm(this);
    if (Form && !FireAlive([&] { Form->SetFocusedControl(this); }))
        return;
    if (!FireAlive([&] { TBaseGrid::Dispatch(Message); }))
        return;
    // FocusedWnd is the control that lost focus. FocusArrived is told whether that control was the
    // in-place editor, and Result is set to 0 when it returns true.
    const plat::TWinControl* From = plat::TWMSetFocus(Message).FocusedWnd();
    const bool FromEditor = From && From == InplaceEditor();
    if (FSelecting->Focus.FocusArrived(FromEditor))
        Message.Result = 0;
}

void TVezEzuzorEvad::WMKillFocus(plat::TMessage& Message)
{
    // A blocked kill returns 1 and skips both the base grid and FocusLeft.
    if (FSelecting->Focus.KillBlocked()) {
        Message.Result = 1;
        return;
    }
    if (FireAlive([&] { TBaseGrid::Dispatch(Message); }))
        FSelecting->Focus.FocusLeft();
}

void TVezEzuzorEvad::WMSetCursor(plat::TMessage& Message)
{
    // The inputs gathered here are the mouse's select mode, whether a line is being sized, cell
    // selector mode and fixed-line sizing. Choose picks the cursor from them alone.
    const TMouseState& Mouse = *FMouse;
    const plat::TGridState State = GetGridState();
    TCursorInputs In;
    In.Drag = SelectDragOf(Mouse.MouseSelectMode);
    In.LineSizing = State == plat::gsColSizing || State == plat::gsRowSizing;
    In.CellSelectorMode = FSelecting->State.CellSelectorMode;
    In.FixedColSizing = Mouse.SizeFixed || Mouse.SizingFixed;
    In.FixedRowSizing = Mouse.SizeFixedR || Mouse.SizingFixedR;
    const TCursorChoice Choice = TGridCursorChoice::Choose(In);

    if (Choice.Library) {
        // The owner's cursor event may free the grid.
        if (!FireAlive([&] { TBaseGrid::Dispatch(Message); }))
            return;
        const plat::TPoint P = ScreenToClient(plat::GetCursorPos());
        const plat::TGridCoord Cell = MouseCoord(P.X, P.Y);
        // The library's sizing cursor stays over a border it may size.
        if (Cell.X >= 0 && Cell.Y >= 0 && !IsOnSizingBorder(P.X, P.Y) && OnGetCellCursor) {
            if (!FireAlive([&] { GetCellCursor(Cell.X, Cell.Y, P.X, P.Y); }))
                return;
            // Host can be null, so each use is guarded.
            if (Host())
                Host()->SetCursor(GetCursor());
        }
    }
    if (!Host())
        return;
    // When both a cursor and a split cursor are chosen, the split cursor is set last and wins.
    if (Choice.Cursor)
        Host()->SetCursor(*Choice.Cursor);
    if (Choice.Split)
        Host()->SetCursor(*Choice.Split);
    // Result is 1 on every path that reaches this line, including the library path.
    Message.Result = 1;
}

// ---- The owner form's size ---------------------------------------------------------------------

bool TVezEzuzorEvad::GetSizeWithForm() const
{
    return FState->SizeWithForm;
}

void TVezEzuzorEvad::SetSizeWithForm(bool Value)
{
    FState->SizeWithForm = Value;
}

void TVezEzuzorEvad::ObserveOwnerForm()
{
    // Observation needs the owner to be a form and the grid not to be at design time.
    auto* Form = dynamic_cast<plat::TCustomForm*>(Owner());
    if (!Form || ComponentState().Contains(plat::csDesigning))
        return;
    // The form's current size is remembered as the starting point that Follow compares later sizes
    // against.
    FSelecting->FormSizing.Remember({Form->GetWidth(), Form->GetHeight()});
    // The form's own OnResize stays the form's: the grid sizes itself before the form handles
    // the new size and stretches its column after.
    FState->OwnerFormBefore = Form->AddMessageObserverBefore([this](plat::TCustomForm&, const plat::TMessage& M) {
        // The two observers are stored in FState. WM_SIZE reaches OwnerFormSizing before the form
        // handles it and OwnerFormSized after.
        if (M.Msg == plat::WM_SIZE)
            OwnerFormSizing();
    });
    FState->OwnerFormAfter = Form->AddMessageObserver([this](plat::TCustomForm&, const plat::TMessage& M) {
        if (M.Msg == plat::WM_SIZE)
            OwnerFormSized();
    });
}

void TVezEzuzorEvad::OwnerFormSizing()
{
    // With SizeWithForm off, the grid keeps its size when the form resizes.
    if (ComponentState().Contains(plat::csDesigning) || IsDestroying() || !FState->SizeWithForm)
        return;
    const auto* Form = dynamic_cast<const plat::TCustomForm*>(Owner());
    if (!Form)
        return;
    // Follow gives a size only when the grid should change. Left and top are kept and only the
    // width and height are set.
    if (const auto Size = FSelecting->FormSizing.Follow({Form->GetWidth(), Form->GetHeight()},
                                                        {GetWidth(), GetHeight()}))
        SetBounds(GetLeft(), GetTop(), Size->cx, Size->cy);
}

void TVezEzuzorEvad::OwnerFormSized()
{
    if (ComponentState().Contains(plat::csDesigning) || IsDestroying())
        return;
    // Stretching runs after every form resize, whether or not SizeWithForm is on.
    if (FState->ColumnSize->GetStretch())
        ApplyColumnStretch(FState->ColumnSize->GetStretchColumn());
}

}  // namespace skelda::grid
