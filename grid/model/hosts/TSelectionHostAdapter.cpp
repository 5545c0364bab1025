// The grid's answers to cell selection, focus and cursor (TSelectionHost) that take more than a
// line.

#include "grid/model/hosts/TSelectionHostAdapter.h"

#include "grid/cells/TBaseGrid.h"
#include "grid/settings/TControlLook.h"
#include "platform/grids/TInplaceEdit.h"

#include <string>

namespace skelda::grid {

TEditorType TSelectionHostAdapter::EditorKind(int ACol, int ARow)
{
    TEditorType Editor = FState.DefaultEditor;
    FGrid.GetCellEditor(FGrid.RealColIndex(ACol), ARow, Editor);
    return Editor;
}

bool TSelectionHostAdapter::IsPackedWide(int ACol, int ARow)
{
    return GetTextKind(FGrid.GetRawCell(FGrid.RealColIndex(ACol), ARow), false) == tkPackedWide;
}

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

void TSelectionHostAdapter::SetRowSelectOption(bool On)
{
    SwitchOption(plat::goRowSelect, On);
}

bool TSelectionHostAdapter::EditorFocused() const
{
    const plat::TInplaceEdit* Editor = FGrid.InplaceEditor();
    return Editor && Editor->Focused();
}

std::u16string TSelectionHostAdapter::EditWideText()
{
    return UnpackWideText(FGrid.GetCurrentCell());
}

bool TSelectionHostAdapter::ValidateCell(const std::string& Value, bool& Valid)
{
    const plat::TControlRef<TVezEzuzorEvad> Alive(&FGrid);
    Valid = FGrid.ValidateCell(Value);
    return static_cast<bool>(Alive);
}

bool TSelectionHostAdapter::ValidateCellWide(const std::u16string& Value, bool& Valid)
{
    const plat::TControlRef<TVezEzuzorEvad> Alive(&FGrid);
    Valid = FGrid.ValidateCellWide(Value);
    return static_cast<bool>(Alive);
}

bool TSelectionHostAdapter::BaseSelectCell(int ACol, int ARow, bool& Allowed)
{
    const plat::TControlRef<TVezEzuzorEvad> Alive(&FGrid);
    Allowed = FGrid.TBaseGrid::SelectCell(ACol, ARow);
    return static_cast<bool>(Alive);
}

bool TSelectionHostAdapter::SelectCurrentCell()
{
    const plat::TControlRef<TVezEzuzorEvad> Alive(&FGrid);
    FGrid.SelectCell(FGrid.GetCol(), FGrid.GetRow());
    return static_cast<bool>(Alive);
}

bool TSelectionHostAdapter::RowChanged(int OldRow, int NewRow)
{
    const plat::TControlRef<TVezEzuzorEvad> Alive(&FGrid);
    FGrid.OnRowChanged(&FGrid, OldRow, NewRow);
    return static_cast<bool>(Alive);
}

bool TSelectionHostAdapter::BaseEnter()
{
    const plat::TControlRef<TVezEzuzorEvad> Alive(&FGrid);
    FGrid.TBaseGrid::DoEnter();
    return static_cast<bool>(Alive);
}

bool TSelectionHostAdapter::BaseExit()
{
    const plat::TControlRef<TVezEzuzorEvad> Alive(&FGrid);
    FGrid.TBaseGrid::DoExit();
    return static_cast<bool>(Alive);
}

void TSelectionHostAdapter::RepaintCells(const plat::TGridRect& R)
{
    FGrid.RepaintRect({R.Left, R.Top, R.Right, R.Bottom});
}

void TSelectionHostAdapter::RepaintRowIndicator(int ARow)
{
    if (FGrid.GetFixedCols() > 0 && !FGrid.RowIndicator().GetEmpty())
        FGrid.RepaintCell(0, ARow);
}

void TSelectionHostAdapter::RepaintActiveHeaders(int ACol, int ARow)
{
    for (int Row = 0; Row < FGrid.GetFixedRows(); ++Row)
        FGrid.RepaintCell(ACol, Row);
    for (int Col = 0; Col < FGrid.GetFixedCols(); ++Col)
        FGrid.RepaintCell(Col, ARow);
}

void TSelectionHostAdapter::ReleaseCellControl()
{
    TMouseState& Mouse = *FGrid.FMouse;
    if (!Mouse.CtrlDown)
        return;
    Mouse.CtrlDown = false;
    FGrid.RepaintCell(Mouse.CtrlXY.X, Mouse.CtrlXY.Y);
}

}  // namespace skelda::grid
