/*
 * Declares the filter's host over the grid: it implements TFilterHost and takes its grid, state
 * and line answers from TGridLinesAnswers, whose constructor it reuses. Most members forward one
 * call; those marked [[nodiscard]] return a bool the filter must check, in most cases FireAlive's.
 * Columns arrive as TRealCol while rows are mostly TShownRow, except HideRow and GetAllCellText,
 * which take real rows.
 */
#pragma once

// How the grid answers filtering (TFilterHost, grid/data/filter/).

#include "grid/data/filter/TFilterHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <optional>
#include <string>
#include <vector>

namespace plat {
// Declared here only as a name, enough for StoredCell to return a pointer to it.
struct TGridCell;
}  // namespace plat

namespace skelda::grid {

class TFilterHostAdapter final : public TFilterHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    void SetFixedRows(int Value) override;
    bool FixedRowAlways() const override;
    void SetFixedRowAlways(bool Value) override;
    [[nodiscard]] bool SetCurrentRow(TShownRow ARow) override;
    void FocusCell(TShownCol ACol, TShownRow ARow) override;
    void SetTopRow(TShownRow ARow) override;
    void BeginUpdate() override;
    void EndUpdate() override;
    [[nodiscard]] bool FocusGrid() override;
    std::string CellText(TRealCol ACol, TShownRow ARow) override;
    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override;
    std::string CellPlainText(TRealCol ACol, TShownRow ARow) override;
    std::string CalculatedCellText(TRealCol ACol, TShownRow ARow) override;
    bool ShowsStoredTexts(TRealCol ACol) const override;
    // Returns a pointer to an empty text for an unwritten cell, nullptr for a cell with a record,
    // and otherwise a pointer into the cell store.
    const std::string* StoredTextInPlace(TRealCol ACol, TShownRow ARow) const override;
    void StoredTexts(TRealCol ACol, TShownRow AFirst, std::span<const std::string*> ATexts,
                     std::span<bool> AWithRecord) const override;
    std::uint64_t CellChanges() const override;
    bool QuietPass() const override;
    [[nodiscard]] bool IsNodeOrSummary(TShownRow ARow) override;
    [[nodiscard]] bool MatchFilter(TShownRow ARow, bool& Accept) override;
    bool PrepareFilterItems(TRealCol ACol) override;
    void HideRow(TRealRow ARow) override;
    [[nodiscard]] bool HideRowList(const std::vector<TShownRow>& ARows) override;
    [[nodiscard]] bool UnHideRowList() override;
    int FilterLevel() const override;
    std::vector<TRealRow> HiddenRealRows() const override;
    std::string GetAllCellText(TRealCol ACol, TRealRow ARow) override;
    void UnHideSelection() override;
    void CalcFooters() override;
    TFilter& Filter() override;
    TFilterSettings FilterSettings() const override;
    plat::TStringList& FilterList() override;
    // nullopt while no filter list is open.
    std::optional<TRealCol> FilterColumn() const override;
    void SetFilterColumn(std::optional<TRealCol> ACol) override;
    [[nodiscard]] bool CustomFilter(TShownRow ARow, bool& AcceptRow) override;
    [[nodiscard]] bool FilterProgress(short Percent) override;
    [[nodiscard]] bool FilterDone() override;
    void GetColumnFilter(TRealCol ACol, plat::TStrings& AFilter) override;
    bool HasColumnFilterEvent() const override;
    [[nodiscard]] bool FilterSelect(TRealCol ACol, int AItemIndex, const std::string& FriendlyName,
                                    std::string& Condition) override;
    [[nodiscard]] bool FilterCheck(TRealCol ACol, int AItemIndex, const std::string& FriendlyName,
                                   std::string& Condition,
                     TDropCheckList& CheckList) override;
    TDropCheckList* FilterCheckList() override;

private:
    // Finds a cell by row and then column in the store; StoredTextInPlace and IsNodeOrSummary both
    // use it.
    const plat::TGridCell* StoredCell(TRealCol ACol, TShownRow ARow) const;
};

}  // namespace skelda::grid
