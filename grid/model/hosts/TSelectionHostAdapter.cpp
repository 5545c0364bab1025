// The grid's answers to cell selection, focus and cursor (TSelectionHost).

#include "grid/model/hosts/TSelectionHostAdapter.h"

#include "foundation/text/TextKinds.h"
#include "grid/cells/TBaseGrid.h"
#include "grid/editing/keyboard/TKeyboardState.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/ITVezEzuzorEvadSelect.h"
#include "grid/model/TDisjunctSelection.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/KeyboardAnswers.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TDragDropSettings.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TSearchFooter.h"
#include "platform/controls/core/TControl.h"
#include "platform/grids/TInplaceEdit.h"

#include <optional>
#include <string>

namespace skelda::grid {

using namespace foundation;

// The grid keeps a shown cell's text, objects and editor at its real column; a call by the
// owner's events names that column.

bool TSelectionHostAdapter::SetTopRow(TShownRow Value)
{
    // Runs through FireAlive and returns its result, as do the other calls below that run grid
    // code or events; the rest call the grid directly.
    return FGrid.FireAlive([&] { FGrid.SetTopRow(Value.Index()); });
}


int TSelectionHostAdapter::ClientHeight() const { return FGrid.GetClientHeight(); }

plat::TRect TSelectionHostAdapter::CellRect(TShownCol ACol, TShownRow ARow) const
{
    return FGrid.CellRect(ACol.Index(), ARow.Index());
}

// Text, control, checkbox, combo, editor and edit-check questions convert the shown column with
// ToReal; CellRect, SaveOldCellValue, moves and repaints pass the shown index unchanged.
std::string TSelectionHostAdapter::CellText(TShownCol ACol, TShownRow ARow)
{
    return FGrid.GetCellText(ToReal(ACol).Index(), ARow.Index());
}

bool TSelectionHostAdapter::HasNodes() { return FGrid.HasNodes(); }
bool TSelectionHostAdapter::RowEnabled(TShownRow ARow) const { return FGrid.GetRowEnabled(ARow.Index()); }

bool TSelectionHostAdapter::IsControlCell(TShownCol ACol, TShownRow ARow)
{
    return FGrid.IsControlCell(ToReal(ACol).Index(), ARow.Index());
}

bool TSelectionHostAdapter::HasCheckBox(TShownCol ACol, TShownRow ARow)
{
    return FGrid.HasCheckBox(ToReal(ACol).Index(), ARow.Index());
}

bool TSelectionHostAdapter::HasComboBox(TShownCol ACol, TShownRow ARow)
{
    return FGrid.HasComboBox(ToReal(ACol).Index(), ARow.Index());
}

// Starts from FState.DefaultEditor and lets GetCellEditor overwrite it, so a cell the grid sets no
// editor for reports the default.
TEditorType TSelectionHostAdapter::EditorKind(TShownCol ACol, TShownRow ARow)
{
    TEditorType Editor = FState.DefaultEditor;
    FGrid.GetCellEditor(ToReal(ACol).Index(), ARow.Index(), Editor);
    return Editor;
}

// True only when the raw stored cell, not its display text, is of kind tkPackedWide.
bool TSelectionHostAdapter::IsPackedWide(TShownCol ACol, TShownRow ARow)
{
    return GetTextKind(FGrid.GetRawCell(ToReal(ACol).Index(), ARow.Index()), false) == tkPackedWide;
}

plat::TGridState TSelectionHostAdapter::GridState() const { return FGrid.GetGridState(); }

// Gathers a fresh snapshot from grid options, mouse actions, navigation, control look, footer,
// search footer and drag-drop settings; each of those state pointers is dereferenced and so must
// be set. Example: with the search footer hidden, SearchPanelHeight is 0 whatever the panel's
// height, and FooterLastRow is true only for the fsFixedLastRow style.
TSelectingSettings TSelectionHostAdapter::Settings() const
{
    const plat::TGridOptions Options = FGrid.GetOptions();
    const TMouseActions& Mouse = *FState.MouseActions;
    TSelectingSettings S;
    S.Editing = Options.Contains(plat::goEditing);
    S.RangeSelect = Options.Contains(plat::goRangeSelect);
    S.RowSelect = Options.Contains(plat::goRowSelect);
    S.DirectEdit = Mouse.GetDirectEdit();
    S.EditOnDblClickOnly = Mouse.GetEditOnDblClickOnly();
    S.RangeSelectAndEdit = Mouse.GetRangeSelectAndEdit();
    S.DisjunctCellSelect = Mouse.GetDisjunctCellSelect();
    S.DisjunctRowSelect = Mouse.GetDisjunctRowSelect();
    S.DisjunctColSelect = Mouse.GetDisjunctColSelect();
    S.RowSelectPersistent = Mouse.GetRowSelectPersistent();
    S.AlwaysEdit = FState.Navigation->GetAlwaysEdit();
    S.SkipDisabledRows = FState.Navigation->GetSkipDisabledRows();
    S.UseEnabledRows = FGrid.GetUseEnabledRows();
    S.DropDownAlwaysVisible = FState.ControlLook->GetDropDownAlwaysVisible();
    S.FixedRowAlways = FState.FixedRowAlways;
    S.ActiveCellShow = FGrid.GetActiveCellShow();
    S.ActiveRowShow = FGrid.GetActiveRowShow();
    S.SelectionRectangle = FGrid.GetSelectionRectangle();
    S.FooterVisible = FState.FloatingFooter->GetVisible();
    S.FooterLastRow = FState.FloatingFooter->GetFooterStyle() == fsFixedLastRow;
    S.FooterHeight = FState.FloatingFooter->GetHeight();
    S.SearchPanelHeight = FState.SearchFooter->GetVisible() ? FGrid.SearchPanelHeight() : 0;
    S.OleEntireRows = FState.DragDropSettings->GetOleEntireRows();
    S.ExcelClipboardFormat = FState.ExcelClipboardFormat;
    S.Multilinecells = FGrid.GetMultilinecells();
    S.Loading = FGrid.IsLoading();
    S.ChangeEventsHeld = FGrid.FKeyboard->DisableChange;
    return S;
}

bool TSelectionHostAdapter::SetEditingOption(bool On)
{
    return FGrid.FireAlive([&] { SwitchGridOption(FGrid, plat::goEditing, On); });
}

bool TSelectionHostAdapter::SetRowSelectOption(bool On)
{
    return FGrid.FireAlive([&] { SwitchGridOption(FGrid, plat::goRowSelect, On); });
}

bool TSelectionHostAdapter::HasParent() const { return FGrid.GetParent() != nullptr; }

// Row and column flags are read from the grid's selection object by shown index; CellListed checks
// its explicit cell list instead.
bool TSelectionHostAdapter::RowSelected(TShownRow ARow) const
{
    return FGrid.FSelection->ShownRowFlagged(ARow);
}

bool TSelectionHostAdapter::ColSelected(TShownCol ACol) const
{
    return FGrid.FSelection->ShownColFlagged(ACol);
}

bool TSelectionHostAdapter::CellListed(TShownCol ACol, TShownRow ARow) const
{
    return FGrid.FSelection->Cells().Contains(ACol, ARow);
}

// EditMode and Validating are the adapters' shared edit flags, while LibraryEditorMode asks the
// grid, so the two edit modes are kept apart.
bool TSelectionHostAdapter::EditMode() const { return FState.Edit.EditMode; }
bool TSelectionHostAdapter::Validating() const { return FState.Edit.Validating; }
bool TSelectionHostAdapter::LibraryEditorMode() const { return FGrid.GetEditorMode(); }
bool TSelectionHostAdapter::EditorExists() const { return FGrid.InplaceEditor() != nullptr; }

// False when no inplace editor exists, checked before Focused is called on it.
bool TSelectionHostAdapter::EditorFocused() const
{
    const plat::TInplaceEdit* Editor = FGrid.InplaceEditor();
    return Editor && Editor->Focused();
}

bool TSelectionHostAdapter::ShowInplaceEdit()
{
    return FGrid.FireAlive([this] { FGrid.ShowInplaceEdit(); });
}

bool TSelectionHostAdapter::CloseInplaceEdit()
{
    return FGrid.FireAlive([this] { FGrid.HideInplaceEdit(); });
}

bool TSelectionHostAdapter::CanEditCellCheck(TShownCol ACol, TShownRow ARow, bool& CanEdit)
{
    return FGrid.FireAlive([&] { FGrid.CanEditCellCheck(ToReal(ACol).Index(), ARow.Index(), CanEdit); });
}

void TSelectionHostAdapter::SaveOldCellValue(TShownCol ACol, TShownRow ARow)
{
    FGrid.SaveOldCellValue(ACol.Index(), ARow.Index());
}

std::string TSelectionHostAdapter::CurrentCell() { return FGrid.GetCurrentCell(); }

// Reads the same current-cell string as CurrentCell and unpacks it into UTF-16.
std::u16string TSelectionHostAdapter::EditWideText()
{
    return UnpackWideText(FGrid.GetCurrentCell());
}

// Valid is set inside the FireAlive call; the returned bool is FireAlive's result, so callers must
// read Valid separately.
bool TSelectionHostAdapter::ValidateCell(const std::string& Value, bool& Valid)
{
    const bool Alive = FGrid.FireAlive([&] { Valid = FGrid.ValidateCell(Value); });
    // Also where an override of ValidateCell left the edit open, which would be validated again.
    if (Alive && Valid)
        FState.Edit.Editing = false;
    return Alive;
}

// Same as ValidateCell, for UTF-16 text through the grid's ValidateCellWide.
bool TSelectionHostAdapter::ValidateCellWide(const std::u16string& Value, bool& Valid)
{
    const bool Alive = FGrid.FireAlive([&] { Valid = FGrid.ValidateCellWide(Value); });
    if (Alive && Valid)
        FState.Edit.Editing = false;
    return Alive;
}

bool TSelectionHostAdapter::MoveCurrentCell(TShownCol ACol, TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.MoveColRow(ACol.Index(), ARow.Index(), true, true); });
}

bool TSelectionHostAdapter::RowColChanging(TShownCol NewCol, TShownRow NewRow, bool& Allow)
{
    return FGrid.FireAlive([&] { FGrid.RowColChanging(NewCol.Index(), NewRow.Index(), Allow); });
}

// The qualified call runs TBaseGrid's SelectCell and skips any override in the grid class, whereas
// SelectCurrentCell below calls it unqualified at the grid's current column and row.
bool TSelectionHostAdapter::BaseSelectCell(TShownCol ACol, TShownRow ARow, bool& Allowed)
{
    return FGrid.FireAlive([&] { Allowed = FGrid.TBaseGrid::SelectCell(ACol.Index(), ARow.Index()); });
}

bool TSelectionHostAdapter::SelectCurrentCell()
{
    return FGrid.FireAlive([&] { FGrid.SelectCell(FGrid.GetCol(), FGrid.GetRow()); });
}

// With no listener it returns true without calling anything.
bool TSelectionHostAdapter::NotifySelListener(TShownCol ACol, TShownRow ARow)
{
    ITVezEzuzorEvadSelect* Listener = FGrid.SelListener();
    return !Listener || FGrid.FireAlive([&] { Listener->SelectCell(ACol.Index(), ARow.Index()); });
}

bool TSelectionHostAdapter::HasRowChangedHandler() const { return static_cast<bool>(FGrid.OnRowChanged); }

// Calls OnRowChanged without checking it, so callers test HasRowChangedHandler first.
bool TSelectionHostAdapter::RowChanged(TShownRow OldRow, TShownRow NewRow)
{
    return FGrid.FireAlive([&] { FGrid.OnRowChanged(&FGrid, OldRow.Index(), NewRow.Index()); });
}

// The row last stored by SetReportedRow; empty when none is held.
std::optional<TShownRow> TSelectionHostAdapter::ReportedRow() const { return FState.ReportedRow; }

void TSelectionHostAdapter::SetReportedRow(TShownRow ARow) { FState.ReportedRow = ARow; }

// BaseEnter and BaseExit likewise call TBaseGrid's versions directly, past any override in the
// grid class.
bool TSelectionHostAdapter::BaseEnter()
{
    return FGrid.FireAlive([&] { FGrid.TBaseGrid::DoEnter(); });
}

bool TSelectionHostAdapter::BaseExit()
{
    return FGrid.FireAlive([&] { FGrid.TBaseGrid::DoExit(); });
}

void TSelectionHostAdapter::RepaintCell(TShownCol ACol, TShownRow ARow) { FGrid.RepaintCell(ACol.Index(), ARow.Index()); }
void TSelectionHostAdapter::RepaintRow(TShownRow ARow) { FGrid.RepaintRow(ARow.Index()); }

// Copies the rectangle's edges in Left, Top, Right, Bottom order into the grid's repaint call.
void TSelectionHostAdapter::RepaintCells(const plat::TGridRect& R)
{
    FGrid.RepaintRect({R.Left, R.Top, R.Right, R.Bottom});
}

// Repaints column 0 of the row only when there is a fixed column and the row indicator is not
// empty; with no fixed columns nothing is drawn.
void TSelectionHostAdapter::RepaintRowIndicator(TShownRow ARow)
{
    if (FGrid.GetFixedCols() > 0 && !FGrid.RowIndicator().GetEmpty())
        FGrid.RepaintCell(0, ARow.Index());
}

// Repaints the header cells that line up with the active cell. Example: with 1 fixed row and 2
// fixed columns it repaints (ACol,0), (0,ARow) and (1,ARow).
void TSelectionHostAdapter::RepaintActiveHeaders(TShownCol ACol, TShownRow ARow)
{
    for (int Row = 0; Row < FGrid.GetFixedRows(); ++Row)
        FGrid.RepaintCell(ACol.Index(), Row);
    for (int Col = 0; Col < FGrid.GetFixedCols(); ++Col)
        FGrid.RepaintCell(Col, ARow.Index());
}

void TSelectionHostAdapter::RepaintFooter() { FGrid.RepaintFooter(); }
bool TSelectionHostAdapter::HasCustomBorders() { return FGrid.HasCustomBorders(); }

// Does nothing unless a cell control is held down; then it clears the flag before repainting that
// cell at CtrlXY, so the repaint runs with CtrlDown already false.
void TSelectionHostAdapter::ReleaseCellControl()
{
    TMouseState& Mouse = *FGrid.FMouse;
    if (!Mouse.CtrlDown)
        return;
    Mouse.CtrlDown = false;
    FGrid.RepaintCell(Mouse.CtrlXY.X, Mouse.CtrlXY.Y);
}

}  // namespace skelda::grid
