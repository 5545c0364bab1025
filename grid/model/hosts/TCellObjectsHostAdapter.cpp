/*
 * Adapts the grid to the cell-objects host interface, through which cell graphics, text, check
 * states and images are read and written. A cell arrives as a TCellSlot variant: a TStoredCell
 * holds a real column and a shown row, and a TParkedCell holds a real column and a hidden row's
 * real index. Each slot method branches on which one it holds. Slot graphics go through a
 * TCellSlotAnswers built fresh per call from the grid and its hidden-row store. Undo records,
 * repaints, row selection and settings forward to the grid, its selection object and FState's
 * settings objects.
 */
#include "grid/model/hosts/TCellObjectsHostAdapter.h"

#include "grid/cells/TVezGridUndoRedo.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/ZOdeVuzeViriz.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TGrouping.h"
#include "grid/settings/TMouseActions.h"
#include "platform/core/TStrings.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"

#include <variant>

namespace skelda::grid {

namespace {

// The row the owner's check-text events (OnGetCheckTrue, OnGetCheckFalse) name a cell by: a
// stored cell by its shown row, a parked cell by its hidden row's real index, as it has no shown
// one and the owner reads it there (GetAllCellText).
TStoredCell CheckTextCell(const TCellSlot& ASlot)
{
    // A stored cell already has the right shape and is returned as is.
    if (const auto* Stored = std::get_if<TStoredCell>(&ASlot))
        return *Stored;
    const TParkedCell& Parked = std::get<TParkedCell>(ASlot);
    // The column is kept and the hidden row's real index is wrapped as a TShownRow. A parked cell
    // at real row 40 is named as row 40.
    return {Parked.Col, TShownRow(Parked.Row.Index())};
}

}  // namespace

// Built anew on each call from the grid and *FGrid.FHidden, so FHidden must be non-null.
TCellSlotAnswers TCellObjectsHostAdapter::Slots() const { return {FGrid, *FGrid.FHidden}; }

TCellGraphic* TCellObjectsHostAdapter::SlotGraphic(const TCellSlot& ASlot) const { return Slots().Graphic(ASlot); }

bool TCellObjectsHostAdapter::SetSlotGraphic(const TCellSlot& ASlot, std::unique_ptr<TCellGraphic> Value)
{
    // A stored cell's shown row is converted with ToReal; a parked cell already holds a real row.
    const TRealRow Row = std::holds_alternative<TStoredCell>(ASlot)
                             ? ToReal(std::get<TStoredCell>(ASlot).Row)
                             : std::get<TParkedCell>(ASlot).Row;
    const TRealCol Col = std::holds_alternative<TStoredCell>(ASlot) ? std::get<TStoredCell>(ASlot).Col
                                                                    : std::get<TParkedCell>(ASlot).Col;
    // Column 0 must pass NodeCellGivesWay for that real row. When it does not, false is returned
    // and the passed graphic is destroyed along with Value.
    if (Col == TRealCol(0) && !FGrid.NodeCellGivesWay(Row))
        return false;
    Slots().SetGraphic(ASlot, std::move(Value));
    return true;
}

std::string TCellObjectsHostAdapter::SlotText(const TCellSlot& ASlot)
{
    // A parked cell reads its text by real column and hidden real row through GetAllCellText.
    if (const auto* Parked = std::get_if<TParkedCell>(&ASlot))
        return FGrid.GetAllCellText(Parked->Col.Index(), Parked->Row.Index());
    const TStoredCell& Cell = std::get<TStoredCell>(ASlot);
    // Both indexes must fall inside the grid. Column -1, or a row equal to RowCount, yields an
    // empty string and never reaches GetCellText.
    const bool Inside = Cell.Col.Index() >= 0 && Cell.Row.Index() >= 0 && Cell.Col.Index() < TotalColCount() &&
                        Cell.Row.Index() < RowCount();
    return Inside ? FGrid.GetCellText(Cell.Col.Index(), Cell.Row.Index()) : std::string();
}

void TCellObjectsHostAdapter::SetSlotText(const TCellSlot& ASlot, const std::string& Value)
{
    if (const auto* Stored = std::get_if<TStoredCell>(&ASlot)) {
        // A stored cell goes to SetCellText with its real column and shown row.
        FGrid.SetCellText(Stored->Col.Index(), Stored->Row.Index(), Value);
        return;
    }
    const TParkedCell& Cell = std::get<TParkedCell>(ASlot);
    // A parked cell writes into its hidden row's string list. If that row has no list, or the
    // column is outside the list's count, nothing is written.
    plat::TStrings* Parked = FGrid.GetHiddenRowStrings(Cell.Row.Index());
    if (Parked && Cell.Col.Index() >= 0 && Cell.Col.Index() < Parked->Count())
        Parked->SetStrings(Cell.Col.Index(), Value);
}

TCellType TCellObjectsHostAdapter::CellType(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellType(ACol.Index(), ARow.Index());
}

TCellGraphic* TCellObjectsHostAdapter::ShownCellGraphic(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellGraphic(ACol.Index(), ARow.Index());
}

std::string TCellObjectsHostAdapter::CheckTrueText(const TCellSlot& ASlot)
{
    // Check-text lookups name parked cells by their real row, as CheckTextCell describes.
    const TStoredCell Cell = CheckTextCell(ASlot);
    return FGrid.CheckTrueText(Cell.Col, Cell.Row);
}

std::string TCellObjectsHostAdapter::CheckFalseText(const TCellSlot& ASlot)
{
    const TStoredCell Cell = CheckTextCell(ASlot);
    return FGrid.CheckFalseText(Cell.Col, Cell.Row);
}

bool TCellObjectsHostAdapter::CellEditable(TRealCol ACol, TShownRow ARow)
{
    // CanEdit starts true, so a CanEditCell that leaves it alone keeps the cell editable.
    bool CanEdit = true;
    FGrid.CanEditCell(ACol.Index(), ARow.Index(), CanEdit);
    return CanEdit;
}

plat::TImageList* TCellObjectsHostAdapter::CellImages(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetGridImages(ACol.Index(), ARow.Index());
}

TImageChangeEvent TCellObjectsHostAdapter::ImageChangeHandler() { return FGrid.ImageChangeHandler(); }

void TCellObjectsHostAdapter::CellTextChanged(TRealCol ACol, TShownRow ARow)
{
    FGrid.CellTextChanged(ACol.Index(), ARow.Index());
}

std::optional<TShownRow> TCellObjectsHostAdapter::ParentRow(TShownRow ARow)
{
    const int Parent = FGrid.GetParentRow(ARow.Index());
    // A negative parent index means no parent and becomes nullopt. Any index of 0 or more is
    // wrapped as a shown row.
    return Parent < 0 ? std::nullopt : std::optional(TShownRow(Parent));
}

bool TCellObjectsHostAdapter::AutoCheckGroup() const { return FState.Grouping->GetAutoCheckGroup(); }

plat::TRect TCellObjectsHostAdapter::CellRect(TShownCol ACol, TShownRow ARow) const
{
    return FGrid.CellRect(ACol.Index(), ARow.Index());
}

plat::TAlignment TCellObjectsHostAdapter::CellHAlignment(TRealCol ACol, TShownRow ARow)
{
    return FGrid.CellHAlignment(ACol, ARow);
}

int TCellObjectsHostAdapter::CellTextWidth(TRealCol ACol, TShownRow ARow, const std::string& AText)
{
    plat::TBrush Brush;
    plat::TCanvas& Canvas = FGrid.Canvas();
    // The cell's font properties are written into the canvas's own font before measuring, so the
    // canvas keeps that font afterwards. Brush is a local that is thrown away.
    FGrid.GetFontProperties(ToShown(ACol).Index(), ACol.Index(), ARow.Index(), Brush, Canvas.Font(), {});
    return Canvas.TextWidth(AText);
}

void TCellObjectsHostAdapter::RepaintCell(TShownCol ACol, TShownRow ARow)
{
    FGrid.RepaintCell(ACol.Index(), ARow.Index());
}

void TCellObjectsHostAdapter::RepaintRow(TShownRow ARow) { FGrid.RepaintRow(ARow.Index()); }

void TCellObjectsHostAdapter::RepaintCol(TShownCol ACol) { FGrid.RepaintCol(ACol.Index()); }

// Row-selection reads and writes go to the selection object by shown row. SetRowSelect below
// discards PickShownRow's result.
bool TCellObjectsHostAdapter::GetRowSelect(TShownRow ARow) const { return FGrid.FSelection->ShownRowPicked(ARow); }

void TCellObjectsHostAdapter::SetRowSelect(TShownRow ARow, bool Select)
{
    FGrid.FSelection->PickShownRow(ARow, Select);
}

int TCellObjectsHostAdapter::SelectedRowCount() const { return FGrid.RowSelectCount(); }

TVAlignment TCellObjectsHostAdapter::VAlignment() const { return FGrid.GetVAlignment(); }

bool TCellObjectsHostAdapter::HotmailRowSelect() const { return FState.MouseActions->GetHotmailRowSelect(); }

bool TCellObjectsHostAdapter::CheckAllCheck() const { return FState.MouseActions->GetCheckAllCheck(); }

bool TCellObjectsHostAdapter::PreciseCheckBoxCheck() const { return FState.MouseActions->GetPreciseCheckBoxCheck(); }

bool TCellObjectsHostAdapter::CheckAlwaysActive() const { return FState.ControlLook->GetCheckAlwaysActive(); }

bool TCellObjectsHostAdapter::RadioAlwaysActive() const { return FState.ControlLook->GetRadioAlwaysActive(); }

int TCellObjectsHostAdapter::CheckSize() const { return FState.ControlLook->GetCheckSize(); }

// True only for the csFlat control style.
bool TCellObjectsHostAdapter::FlatControls() const { return FState.ControlLook->GetControlStyle() == csFlat; }

plat::TColor TCellObjectsHostAdapter::CommentColor() const { return FState.ControlLook->GetCommentColor(); }

std::string TCellObjectsHostAdapter::CellFloatFormat() const { return FGrid.GetFloatFormat(); }

// Throws ZOdeVuzeViriz carrying the message, so this never returns normally.
void TCellObjectsHostAdapter::RaiseGridError(const std::string& Message) { throw ZOdeVuzeViriz(Message); }

bool TCellObjectsHostAdapter::CheckBoxChange(TRealCol ACol, TShownRow ARow, bool State)
{
    // State goes to the grid's CheckBoxChange, and FireAlive's bool is returned.
    return FGrid.FireAlive([&] { FGrid.CheckBoxChange(ACol.Index(), ARow.Index(), State); });
}

void TCellObjectsHostAdapter::RecordTextChange(TRealCol ACol, TShownRow ARow, const std::string& OldText,
                                               const std::string& NewText)
{
    // Text changes are recorded through the grid, while state changes below go straight to its
    // undo/redo object.
    FGrid.RecordTextChange(ACol, ARow, OldText, NewText);
}

void TCellObjectsHostAdapter::RecordStateChange(TRealCol ACol, TShownRow ARow, TCheckBoxState OldState,
                                                TCheckBoxState NewState)
{
    // With no undo/redo object, the state change is not recorded.
    if (TVezGridUndoRedo* Undo = FGrid.GetUndoRedo())
        Undo->RegisterStateChange(ACol.Index(), ARow.Index(), OldState, NewState);
}

}  // namespace skelda::grid
