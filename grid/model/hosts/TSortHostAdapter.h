/*
 * Declares the adapter through which the sorting code reads and rearranges the grid's rows and
 * through which the sort settings reach the grid. It implements TSortHost, its members grouped
 * under TSortSettingsHost and TSortHost, and inherits its constructors from TGridLinesAnswers.
 * Texts, types, formats and objects are addressed by real column and shown row.
 */
#pragma once

// How the grid answers sorting (TSortHost, grid/data/sort/) and the sort settings
// (TSortSettingsHost).

#include "grid/data/sort/TSortHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace skelda::grid {

class TSortHostAdapter final : public TSortHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    // ---- TSortSettingsHost ----------------------------------------------------------------------
    void RepaintGrid() override;
    void RepaintRow(TShownRow ARow) override;
    TSortIndexList& SortIndexes() override;
    void QSort() override;
    void QSortIndexed() override;

    // ---- TSortHost ------------------------------------------------------------------------------
    void OpenScratchRows(int ACount) override;
    void CloseScratchRows(int ACount) override;
    void SetCurrentRow(TShownRow ARow) override;
    void SetTopRow(TShownRow ARow) override;
    void BeginUpdate() override;
    void EndUpdate() override;
    // A const reference into the grid's cell, not a copy.
    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override;
    void SetRawText(TRealCol ACol, TShownRow ARow, const std::string& Value) override;
    // ExpectRawText only prefetches and returns nothing; RawColumnTexts reads a run of a column
    // into pointers.
    void ExpectRawText(TRealCol ACol, TShownRow ARow) override;
    void RawColumnTexts(TRealCol ACol, TShownRow AFirstRow, std::span<const std::string*> ATexts) const override;
    plat::TObject* RawObject(TRealCol ACol, TShownRow ARow) const override;
    void SetRawObject(TRealCol ACol, TShownRow ARow, plat::TObject* Value) override;
    void DetachFirstColumn() override;
    std::string CellText(TRealCol ACol, TShownRow ARow) override;
    std::string CellPlainText(TRealCol ACol, TShownRow ARow) override;
    TCellType CellType(TRealCol ACol, TShownRow ARow) override;
    // True only for the plain grid class with no cell properties and no row check boxes in real
    // column 0; CellType then answers ctEmpty.
    bool ColumnCellsUntyped(TRealCol ACol) const override;
    [[nodiscard]] bool CellChecked(TRealCol ACol, TShownRow ARow) override;
    std::intptr_t CellImageKey(TRealCol ACol, TShownRow ARow) override;
    bool DisplayTextIsStored() const override;
    bool HasMergedBlocks() const override;
    std::vector<TStoredBlock> MergedBlocks() const override;
    bool SplitCells(TRealCol ACol, TShownRow ARow) override;
    void ExchangeStoredRows(TShownRow ARow1, TShownRow ARow2) override;
    // Rearranges all rows at once; false when the grid has merged cells or cell properties, in
    // which case nothing is moved.
    [[nodiscard]] bool PlaceStoredRows(TShownRow ALeft, std::span<const int> AOrigins) override;
    int RowHeight(TShownRow ARow) const override;
    bool RowHeightsDiffer() const override;
    void SetRowHeight(TShownRow ARow, int AHeight) override;
    void ExchangeRowSelection(TShownRow ARow1, TShownRow ARow2) override;
    void ExchangeRowMarks(TShownRow ARow1, TShownRow ARow2) override;
    TIntList& SortXRef() override;
    std::vector<TRealRow> HiddenRealRows() const override;
    void RowsReordered() override;
    [[nodiscard]] bool ExpandNodesOver(TShownRow AFirst, TShownRow ALast) override;
    bool ContractedNodesOver(TShownRow AFirst, TShownRow ALast) override;
    TSortSettings& SortSettings() override;
    bool IsIgnoredColumn(TRealCol ACol) const override;
    bool DisjunctRowSelect() const override;
    bool MoveRowOnSort() const override;
    bool KeepScrollOnSort() const override;
    bool RowsMayCarryMarks() const override;
    [[nodiscard]] bool IsNode(TShownRow ARow) override;
    int NodeLevel(TShownRow ARow) override;
    int NodeSpan(TShownRow ARow) override;
    [[nodiscard]] bool NodeContracted(TShownRow ARow) override;
    void CellFormat(TRealCol ACol, TSortStyle& AStyle, std::string& APrefix, std::string& ASuffix) override;
    // HasCompareEvents is true when any of the format, custom compare or raw compare handlers is
    // set; the two compare members do nothing without their handler.
    bool HasCompareEvents() const override;
    void CustomCompare(const std::string& str1, const std::string& str2, int& Res) override;
    void RawCompare(TRealCol ACol, TShownRow ARow1, TShownRow ARow2, int& Res) override;
    void SortSwapRows(TShownRow ARow1, TShownRow ARow2) override;
    // True only when the grid is exactly TVezEzuzorEvad, not a class derived from it.
    bool SortSwapRowsIsOwn() const override;
    // True when there is no row-changed handler; otherwise the result FireAlive gives.
    [[nodiscard]] bool RowChangedEvent(TShownRow AOldRow, TShownRow ANewRow) override;
    void RepaintFooterPanel() override;
    void RepaintSearchPanel() override;
    // Never returns: it always throws.
    [[noreturn]] void RaiseGridError(const std::string& Message) override;
};

}  // namespace skelda::grid
