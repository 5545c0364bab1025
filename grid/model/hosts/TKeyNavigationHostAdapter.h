#pragma once

// How the grid answers the keys (TKeyNavigationHost, grid/editing/keyboard/) beyond the questions
// every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/cells/TBaseGrid.h"
#include "grid/editing/keyboard/TKeyNavigationHost.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"
#include "platform/system/Clipboard.h"

#include <string>
#include <vector>

namespace skelda::grid {

class TKeyNavigationHostAdapter final : public TKeyNavigationHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    bool UseEnabledRows() const override { return FGrid.GetUseEnabledRows(); }
    bool FormKeyPreview() const override;
    int SearchPanelHeightPx() const override;
    bool HasControlTag(int ACol, int ARow) override;
    bool MoveToBaseCell() override { return FGrid.FireAlive([&] { FGrid.MoveToBaseCell(); }); }
    void FocusSearchEdit() override;
    bool LibraryKeyDown(unsigned Key) override;
    bool BaseKeyDown(unsigned& Key, plat::TShiftState Shift) override
    {
        return FGrid.FireAlive([&] { FGrid.TBaseGrid::KeyDown(Key, Shift); });
    }
    bool BaseKeyUp(unsigned& Key, plat::TShiftState Shift) override
    {
        return FGrid.FireAlive([&] { FGrid.TBaseGrid::KeyUp(Key, Shift); });
    }
    bool FireKeyDown(unsigned Key, plat::TShiftState Shift) override;
    bool SelectionChangedNotify(const plat::TGridRect& Rect) override
    {
        return FGrid.FireAlive([&] { FGrid.SelectionChangedNotify(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom); });
    }
    void SetRowModified(int ARow) override { FGrid.SetRowModified(ARow, true); }
    bool NextRadio(int ACol, int ARow) override;
    void ContractNode(int ARealRow) override { FGrid.ContractNode(ARealRow); }
    bool FocusNextCellControl() override { return FGrid.FireAlive([&] { FGrid.FocusNextCellControl(); }); }
    bool F2KeyHook() override { return FGrid.FireAlive([&] { FGrid.F2KeyHook(); }); }
    bool Clipboard(TClipboardAction Action) override;
    void SelectionToRowSelect(bool All) override { FGrid.SelectionToRowSelect(All); }
    void SelectionToColSelect(bool All) override { FGrid.SelectionToColSelect(All); }
    void SetCellListed(int ACol, int ARow, bool Listed) override;
    void RepaintListedCells() override;
    void ClearListedCells() override { FGrid.ClearSelectedCells(); }
    bool CanInsertRow(int ARow, bool& CanInsert) override
    {
        return FGrid.FireAlive([&] { FGrid.CanInsertRow(ARow, CanInsert); });
    }
    bool CanDeleteRow(int ARealRow, bool& CanDelete) override;
    bool AutoInsertRow(int ARealRow) override;
    void IncRowCount() override { FGrid.IncRowCount(); }
    // The keys name rows by their real index, the grid opens and closes them at display rows:
    // with rows hidden above, the real index would name another row or none.
    void InsertRowAt(int ARealRow) override { FGrid.InsertRowAt(FGrid.DisplRowIndex(ARealRow)); }
    void RemoveRowAt(int ARealRow) override { FGrid.RemoveRowAt(FGrid.DisplRowIndex(ARealRow)); }
    std::vector<std::string> RowTexts(int ARow) override;
    void SetRowTexts(int ARow, const std::vector<std::string>& Texts) override;
    void ClearRow(int ARow) override;
    bool FilterActive() const override { return FGrid.GetFilterActive(); }
    void SetFilterActive(bool Value) override { FGrid.SetFilterActive(Value); }
    void SetGridModified() override { FGrid.SetModified(true); }
    void CalcFooters() override { FGrid.CalcFooter(-1); }
    void KeyDownHook(const plat::TGridRect& R) override { FGrid.KeyDownHook(R); }

    bool SearchFooterVisible() const override { return FState.SearchPanel && FState.SearchFooter->GetVisible(); }
    bool FloatingFooterVisible() const override { return FState.FloatingFooter->GetVisible(); }
    bool FixedRowAlways() const override { return FState.FixedRowAlways; }
    bool SelectionRectangle() const override { return FGrid.GetSelectionRectangle(); }
    bool ShowModifiedEnabled() const override { return FGrid.ModifiedMarksShown(); }
    int NumLeadingFixedCols() override { return FGrid.NumLeadingFixedCols(); }
    bool IsLastNormalRow() const override { return FGrid.IsLastNormalRow(); }
    bool IsNode(int ARow) override { return FGrid.IsNode(ARow); }
    bool RowEnabled(int ARow) const override { return FGrid.GetRowEnabled(ARow); }
    bool HasFormControls(int ACol, int ARow) override;
    bool IsControlCell(int ACol, int ARow) override { return FGrid.IsControlCell(FGrid.RealColIndex(ACol), ARow); }
    bool HasCheckBox(int ACol, int ARow) override { return FGrid.HasCheckBox(FGrid.RealColIndex(ACol), ARow); }
    bool IsRadio(int ACol, int ARow) override { return FGrid.IsRadio(ACol, ARow); }
    bool HasRadioButton(int ACol, int ARow) override { return FGrid.HasRadioButton(FGrid.RealColIndex(ACol), ARow); }
    bool HasButton(int ACol, int ARow) override { return FGrid.HasButton(FGrid.RealColIndex(ACol), ARow); }
    void BeginUpdate() override { FGrid.BeginUpdate(); }
    void EndUpdate() override { FGrid.EndUpdate(); }
    void ScrollAboveSearchFooter() override { FGrid.ScrollAboveSearchFooter(); }
    void InvalidateCellRange(const plat::TGridRect& Cells) override { FGrid.InvalidateShownCells(Cells); }
    void SyncGridTo(int ACol, int ARow) override { FGrid.SyncGridTo(TShownCol(ACol), TShownRow(ARow)); }
    bool TabNavigation(bool Backward) override
    {
        return FGrid.FireAlive([&] { FGrid.TabNavigation(Backward); });
    }
    bool SelectCell(int ACol, int ARow, bool& CanSelect) override;
    bool ToggleCheckBox(int ACol, int ARow) override;
    bool CheckBoxState(int ADisplCol, int ADisplRow) override;
    bool CheckBoxClick(int ACol, int ARow, bool State) override
    {
        return FGrid.FireAlive([&] { FGrid.CheckBoxClick(ACol, ARow, State); });
    }
    void SelectRadioButton(int ACol, int ARow) override;
    bool RadioButtonClick(int ACol, int ARow) override { return RadioButtonClickEvent(ACol, ARow); }
    bool ButtonClick(int ACol, int ARow) override;
    void ExpandNode(int ARealRow) override { FGrid.ExpandNode(ARealRow); }
    void SaveOldCellValue(int ACol, int ARow) override { FGrid.SaveOldCellValue(ACol, ARow); }
    void ClearRowSelect() override { FGrid.ClearRowSelect(); }
    bool RowSelected(int ARow) const override { return FGrid.FSelection->Rows().IsSelected(ARow); }
    void SetRowSelect(int ARow, bool Select) override { FGrid.SetRowSelect(ARow, Select); }
    void ClearColSelect() override { FGrid.ClearColSelect(); }
    bool ColSelected(int ACol) const override { return FGrid.FSelection->Cols().IsSelected(ACol); }
    void SetColSelect(int ACol, bool Value) override { FGrid.SetColSelect(ACol, Value); }
    bool CellListed(int ACol, int ARow) const override { return FGrid.FSelection->Cells().Contains(ACol, ARow); }
    bool CanAddRow(bool& CanAdd) override
    {
        return FGrid.FireAlive([&] { FGrid.CanAddRow(CanAdd); });
    }
    bool AutoAddRow(int ARow) override;
    void ClearSearchText() override { FState.SearchInc.clear(); }
};

}  // namespace skelda::grid
