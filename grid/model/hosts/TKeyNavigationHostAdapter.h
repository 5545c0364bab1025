/*
 * Answers the keyboard navigation's questions about the grid by forwarding to FGrid and reading
 * FState. Shown columns become real ones through ToReal for the grid's tag, control and cell-kind
 * tests. Real rows become shown ones where the grid inserts or removes rows. Calls that run grid
 * code or user handlers go through FGrid.FireAlive and return its bool as nodiscard. The base
 * grid's key handling is reached with qualified TBaseGrid calls, and selection flags are read from
 * FGrid.FSelection by shown index.
 */
#pragma once

// How the grid answers the keys (TKeyNavigationHost, grid/editing/keyboard/) beyond the questions
// every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/cells/TBaseGrid.h"
#include "grid/editing/keyboard/TKeyNavigationHost.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/KeyboardAnswers.h"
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
    [[nodiscard]] bool HasControlTag(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool MoveToBaseCell() override { return FGrid.FireAlive([&] { FGrid.MoveToBaseCell(); }); }
    [[nodiscard]] bool FocusSearchEdit() override;
    [[nodiscard]] bool LibraryKeyDown(unsigned Key) override;
    // A qualified TBaseGrid::KeyDown is a non-virtual call to the base class, skipping the grid's
    // own KeyDown. Key is by reference, so the base can change it. BaseKeyUp works the same way.
    [[nodiscard]] bool BaseKeyDown(unsigned& Key, plat::TShiftState Shift) override
    {
        return FGrid.FireAlive([&] { FGrid.TBaseGrid::KeyDown(Key, Shift); });
    }
    [[nodiscard]] bool BaseKeyUp(unsigned& Key, plat::TShiftState Shift) override
    {
        return FGrid.FireAlive([&] { FGrid.TBaseGrid::KeyUp(Key, Shift); });
    }
    [[nodiscard]] bool FireKeyDown(unsigned Key, plat::TShiftState Shift) override;
    [[nodiscard]] bool SelectionChangedNotify(const plat::TGridRect& Rect) override
    {
        // The rectangle reaches the grid as its four edges, in Left, Top, Right, Bottom order.
        return FGrid.FireAlive([&] { FGrid.SelectionChangedNotify(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom); });
    }
    void SetRowModified(TShownRow ARow) override { FGrid.SetRowModified(ARow.Index(), true); }
    [[nodiscard]] bool NextRadio(TShownCol ACol, TShownRow ARow) override;
    // Tree nodes are named by their real row index, as ExpandNode below is.
    [[nodiscard]] bool ContractNode(TRealRow ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.ContractNode(ARow.Index()); });
    }
    [[nodiscard]] bool FocusNextCellControl() override
    {
        return FGrid.FireAlive([&] { FGrid.FocusNextCellControl(); });
    }
    [[nodiscard]] bool F2KeyHook() override { return FGrid.FireAlive([&] { FGrid.F2KeyHook(); }); }
    [[nodiscard]] bool Clipboard(TClipboardAction Action) override;
    void SelectionToRowSelect(bool All) override { FGrid.SelectionToRowSelect(All); }
    void SelectionToColSelect(bool All) override { FGrid.SelectionToColSelect(All); }
    void SetCellListed(TShownCol ACol, TShownRow ARow, bool Listed) override;
    void RepaintListedCells() override;
    void ClearListedCells() override { FGrid.ClearSelectedCells(); }
    [[nodiscard]] bool CanInsertRow(TShownRow ARow, bool& CanInsert) override
    {
        return FGrid.FireAlive([&] { FGrid.CanInsertRow(ARow.Index(), CanInsert); });
    }
    [[nodiscard]] bool CanDeleteRow(TRealRow ARow, bool& CanDelete) override;
    [[nodiscard]] bool AutoInsertRow(TRealRow ARow) override;
    // Only this is captured, since the call needs nothing else; CalcFooters and
    // ScrollAboveSearchFooter do the same.
    [[nodiscard]] bool IncRowCount() override { return FGrid.FireAlive([this] { FGrid.IncRowCount(); }); }
    // The grid opens and closes rows at shown rows: with rows hidden above, the real index would
    // name another row or none.
    [[nodiscard]] bool InsertRowAt(TRealRow ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.InsertRowAt(ToShown(ARow).Index()); });
    }
    [[nodiscard]] bool RemoveRowAt(TRealRow ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.RemoveRowAt(ToShown(ARow).Index()); });
    }
    std::vector<std::string> RowTexts(TShownRow ARow) override;
    void SetRowTexts(TShownRow ARow, const std::vector<std::string>& Texts) override;
    void ClearRow(TShownRow ARow) override;
    bool FilterActive() const override { return FGrid.GetFilterActive(); }
    [[nodiscard]] bool SetFilterActive(bool Value) override
    {
        return FGrid.FireAlive([&] { FGrid.SetFilterActive(Value); });
    }
    void SetGridModified() override { FGrid.SetModified(true); }
    [[nodiscard]] bool CalcFooters() override { return FGrid.FireAlive([this] { FGrid.CalcFooter(-1); }); }
    void KeyDownHook(const plat::TGridRect& R) override { FGrid.KeyDownHook(R); }

    // The && tests FState.SearchPanel first, so SearchFooter is read only when that is true.
    bool SearchFooterVisible() const override { return FState.SearchPanel && FState.SearchFooter->GetVisible(); }
    bool FloatingFooterVisible() const override { return FState.FloatingFooter->GetVisible(); }
    bool FixedRowAlways() const override { return FState.FixedRowAlways; }
    bool SelectionRectangle() const override { return FGrid.GetSelectionRectangle(); }
    bool ShowModifiedEnabled() const override { return FGrid.ModifiedMarksShown(); }
    int NumLeadingFixedCols() override { return FGrid.NumLeadingFixedCols(); }
    bool IsLastNormalRow() const override { return FGrid.IsLastNormalRow(); }
    [[nodiscard]] bool IsNode(TShownRow ARow) override { return FGrid.IsNode(ARow.Index()); }
    bool RowEnabled(TShownRow ARow) const override { return FGrid.GetRowEnabled(ARow.Index()); }
    // Form controls are looked up at the real column behind the shown one, through the shared
    // HoldsFormControls.
    [[nodiscard]] bool HasFormControls(TShownCol ACol, TShownRow ARow) override { return HoldsFormControls(FGrid,
                                       ToReal(ACol), ARow); }
    [[nodiscard]] bool IsControlCell(TShownCol ACol, TShownRow ARow) override
    {
        return FGrid.IsControlCell(ToReal(ACol).Index(), ARow.Index());
    }
    [[nodiscard]] bool HasCheckBox(TShownCol ACol, TShownRow ARow) override
    {
        return FGrid.HasCheckBox(ToReal(ACol).Index(), ARow.Index());
    }
    // IsRadio already receives a real column, so nothing is converted.
    [[nodiscard]] bool IsRadio(TRealCol ACol, TShownRow ARow) override { return FGrid.IsRadio(ACol.Index(),
                               ARow.Index()); }
    [[nodiscard]] bool HasRadioButton(TShownCol ACol, TShownRow ARow) override
    {
        return FGrid.HasRadioButton(ToReal(ACol).Index(), ARow.Index());
    }
    [[nodiscard]] bool HasButton(TShownCol ACol,
                                 TShownRow ARow) override { return FGrid.HasButton(ToReal(ACol).Index(),
                                 ARow.Index()); }
    // BeginUpdate and EndUpdate go straight to the grid, so the caller must pair them.
    void BeginUpdate() override { FGrid.BeginUpdate(); }
    void EndUpdate() override { FGrid.EndUpdate(); }
    [[nodiscard]] bool ScrollAboveSearchFooter() override
    {
        return FGrid.FireAlive([this] { FGrid.ScrollAboveSearchFooter(); });
    }
    // Cells is a rectangle of shown indexes, repainted through InvalidateShownCells.
    void InvalidateCellRange(const plat::TGridRect& Cells) override { FGrid.InvalidateShownCells(Cells); }
    [[nodiscard]] bool SyncGridTo(TShownCol ACol, TShownRow ARow) override
    {
        // SyncGridTo takes the typed shown column and row as they are.
        return FGrid.FireAlive([&] { FGrid.SyncGridTo(ACol, ARow); });
    }
    [[nodiscard]] bool TabNavigation(bool Backward) override
    {
        return FGrid.FireAlive([&] { FGrid.TabNavigation(Backward); });
    }
    [[nodiscard]] bool SelectCell(TShownCol ACol, TShownRow ARow, bool& CanSelect) override;
    [[nodiscard]] bool ToggleCheckBox(TShownCol ACol, TShownRow ARow, bool& Toggled) override;
    // CheckBoxState takes the typed column and row unchanged, unlike HasCheckBox, which converts
    // to the real column.
    [[nodiscard]] bool CheckBoxState(TShownCol ACol, TShownRow ARow) override { return FGrid.CheckBoxState(ACol,
                                     ARow); }
    [[nodiscard]] bool CheckBoxClick(TShownCol ACol, TShownRow ARow, bool State) override
    {
        // CheckBoxClick gets the shown column index, not the real one.
        return FGrid.FireAlive([&] { FGrid.CheckBoxClick(ACol.Index(), ARow.Index(), State); });
    }
    void SelectRadioButton(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool RadioButtonClick(TRealCol ACol, TShownRow ARow) override
    {
        // Goes through RadioButtonClickEvent from the base answers with the real column index.
        return RadioButtonClickEvent(ACol.Index(), ARow.Index());
    }
    [[nodiscard]] bool ButtonClick(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool ExpandNode(TRealRow ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.ExpandNode(ARow.Index()); });
    }
    void SaveOldCellValue(TShownCol ACol, TShownRow ARow) override { FGrid.SaveOldCellValue(ACol.Index(), ARow.Index()); }
    void ClearRowSelect() override { FGrid.ClearRowSelect(); }
    // Row and column selection flags are read from FGrid.FSelection by shown index.
    bool RowSelected(TShownRow ARow) const override
    {
        return FGrid.FSelection->ShownRowFlagged(ARow);
    }
    [[nodiscard]] bool SetRowSelect(TShownRow ARow, bool Select) override
    {
        // Returns PickShownRow's own result, not one from FireAlive.
        return FGrid.FSelection->PickShownRow(ARow, Select);
    }
    void ClearColSelect() override { FGrid.ClearColSelect(); }
    bool ColSelected(TShownCol ACol) const override { return FGrid.FSelection->ShownColFlagged(ACol); }
    void SetColSelect(TShownCol ACol, bool Value) override { FGrid.SetColSelect(ACol.Index(), Value); }
    bool CellListed(TShownCol ACol, TShownRow ARow) const override
    {
        // Reads FSelection's cell list, while SetCellListed and RepaintListedCells work on
        // FGrid.SelectedCells().
        return FGrid.FSelection->Cells().Contains(ACol, ARow);
    }
    [[nodiscard]] bool CanAddRow(bool& CanAdd) override
    {
        return FGrid.FireAlive([&] { FGrid.CanAddRow(CanAdd); });
    }
    [[nodiscard]] bool AutoAddRow(TShownRow ARow) override;
    // Clears the search text kept in FState.SearchInc.
    void ClearSearchText() override { FState.SearchInc.clear(); }
};

}  // namespace skelda::grid
