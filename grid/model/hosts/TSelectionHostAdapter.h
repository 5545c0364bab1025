/*
 * Declares the adapter through which the selection code asks the grid about cells, focus, the
 * cursor and the in-place editor. It implements TSelectionHost and inherits its constructors from
 * TGridLinesAnswers, whose state it reads: UnvalidatedEdit answers from FState, which this class
 * does not declare itself. Its members fall into queries about rows, columns and cells, settings
 * and options, editor steps, cursor moves with their change notices, and repaint requests.
 */
#pragma once

// How the grid answers cell selection, focus and cursor (TSelectionHost, grid/editing/selection/).

#include "grid/editing/selection/TSelectionHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <optional>
#include <string>

namespace skelda::grid {

// Marked final, so nothing can derive from it and replace these answers.
class TSelectionHostAdapter final : public TSelectionHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    // Each [[nodiscard]] bool in this class must be used by its caller; the compiler warns when
    // one is dropped.
    [[nodiscard]] bool SetTopRow(TShownRow Value) override;
    int ClientHeight() const override;
    plat::TRect CellRect(TShownCol ACol, TShownRow ARow) const override;
    std::string CellText(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool HasNodes() override;
    bool RowEnabled(TShownRow ARow) const override;
    [[nodiscard]] bool IsControlCell(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool HasCheckBox(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool HasComboBox(TShownCol ACol, TShownRow ARow) override;
    TEditorType EditorKind(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool IsPackedWide(TShownCol ACol, TShownRow ARow) override;

    plat::TGridState GridState() const override;
    TSelectingSettings Settings() const override;
    [[nodiscard]] bool SetEditingOption(bool On) override;
    [[nodiscard]] bool SetRowSelectOption(bool On) override;
    bool HasParent() const override;
    bool RowSelected(TShownRow ARow) const override;
    bool ColSelected(TShownCol ACol) const override;
    bool CellListed(TShownCol ACol, TShownRow ARow) const override;

    bool EditMode() const override;
    bool Validating() const override;
    bool LibraryEditorMode() const override;
    // Reports FState's edit flag, read straight from the shared state rather than asked of the
    // grid.
    bool UnvalidatedEdit() const override { return FState.Edit.Editing; }
    bool EditorExists() const override;
    bool EditorFocused() const override;
    [[nodiscard]] bool ShowInplaceEdit() override;
    [[nodiscard]] bool CloseInplaceEdit() override;
    // The in-place rich edit arrives with the special editors.
    bool RichEditShowing() const override { return false; }
    // Two answers come back: CanEdit carries whether the cell may be edited, apart from the
    // returned bool, so a caller checks both.
    [[nodiscard]] bool CanEditCellCheck(TShownCol ACol, TShownRow ARow, bool& CanEdit) override;
    void SaveOldCellValue(TShownCol ACol, TShownRow ARow) override;
    std::string CurrentCell() override;
    std::u16string EditWideText() override;
    // The narrow form takes std::string and the wide form std::u16string, matching CurrentCell and
    // EditWideText; Valid receives the outcome.
    [[nodiscard]] bool ValidateCell(const std::string& Value, bool& Valid) override;
    [[nodiscard]] bool ValidateCellWide(const std::u16string& Value, bool& Valid) override;

    [[nodiscard]] bool MoveCurrentCell(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool RowColChanging(TShownCol NewCol, TShownRow NewRow, bool& Allow) override;
    [[nodiscard]] bool BaseSelectCell(TShownCol ACol, TShownRow ARow, bool& Allowed) override;
    [[nodiscard]] bool SelectCurrentCell() override;
    [[nodiscard]] bool NotifySelListener(TShownCol ACol, TShownRow ARow) override;
    bool HasRowChangedHandler() const override;
    [[nodiscard]] bool RowChanged(TShownRow OldRow, TShownRow NewRow) override;
    // An empty optional is a possible answer, so callers must handle having no reported row.
    std::optional<TShownRow> ReportedRow() const override;
    void SetReportedRow(TShownRow ARow) override;
    [[nodiscard]] bool BaseEnter() override;
    [[nodiscard]] bool BaseExit() override;

    void RepaintCell(TShownCol ACol, TShownRow ARow) override;
    void RepaintRow(TShownRow ARow) override;
    void RepaintCells(const plat::TGridRect& R) override;
    void RepaintRowIndicator(TShownRow ARow) override;
    void RepaintActiveHeaders(TShownCol ACol, TShownRow ARow) override;
    void RepaintFooter() override;
    [[nodiscard]] bool HasCustomBorders() override;
    void ReleaseCellControl() override;
};

}  // namespace skelda::grid
