/*
 * A test double of the delimited-file host: cell texts live in FakeTextCells' map keyed by
 * (column, row), TDelimitedHost's queries are answered from plain public fields the tests set, and
 * every resize, load, notification, progress report and changed rectangle is counted or recorded.
 * With no hidden lines, shown, real and total counts are equal, so TShownRow and TRealCol indices
 * go straight to map keys. Tests call through Files, the TDelimitedText under test, and then read
 * the recorders; a load's keep, drop and restore of cells goes to FakeTextCells' KeepCells,
 * DropKeptCells and PutKeptCellsBack.
 */
#pragma once

#include "grid/data/delimited/TDelimitedHost.h"
#include "grid/data/delimited/TDelimitedText.h"
#include "tests/grid/data/FakeTextCells.h"
#include "tests/grid/support/FakeGridLines.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

// The grid's own error as the fake raises it.
struct TDelimitedGridError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A grid of texts by (column, row) behind the delimited files' host, without hidden lines, so
// that its columns and rows are the same in both spaces, which records how often it is resized
// and what it is told. Its fixed lines are the lines' (TFakeGridLines), none to begin with.
class FakeDelimitedGrid final : public TDelimitedHost, public TFakeGridLines, public FakeTextCells {
public:
    // No fixed lines at first; tests raise them afterwards through TFakeGridLines' fields such as
    // Fixed.X, Fixed.Y and Footers.
    FakeDelimitedGrid() : TFakeGridLines(0, 0, 0, 0) {}

    // The counts are the texts' (FakeTextCells), which the tests set.
    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    int TotalColCount() const override { return Cols; }
    int TotalRowCount() const override { return Rows; }
    int NumHiddenColumns() const override { return 0; }
    int NumHiddenRows() const override { return 0; }
    void SetColCount(int AShownCount) override
    {
        // Counted so that tests can check the columns were never resized.
        ++ColCountSets;
        Cols = AShownCount;
    }
    // As the grid does, a shown floating footer's row stays the last.
    void SetRowCount(int Value) override
    {
        ++RowCountSets;
        // The last row's index before resizing; growing from 4 rows to 6 with a floating footer
        // swaps rows 3 and 5, so the footer ends last. With no rows before (OldLast -1) or the
        // last row unchanged, nothing is swapped.
        const int OldLast = Rows - 1;
        Rows = Value;
        if (FooterShown && OldLast >= 0 && OldLast != Rows - 1)
            ExchangeStoredRows(TShownRow(OldLast), TShownRow(Rows - 1));
    }
    void ExchangeStoredRows(TShownRow ARow1, TShownRow ARow2) override
    {
        const int Row1 = ARow1.Index();
        const int Row2 = ARow2.Index();
        // The swap runs in three steps: both rows' texts move into Moved under the other row,
        // every entry left in either row is erased, then Moved is merged back. Writing straight
        // into Texts would overwrite one row before it was read. A cell present in one row only
        // ends up in the other row alone.
        std::map<TCell, std::string> Moved;
        for (auto& [Cell, Text] : Texts)
            if (Cell.second == Row1 || Cell.second == Row2)
                Moved[{Cell.first, Cell.second == Row1 ? Row2 : Row1}] = std::move(Text);
        std::erase_if(Texts, [&](const auto& Item) { return Item.first.second == Row1 || Item.first.second == Row2; });
        // Every key of Moved is gone from Texts after the erase, so merge moves all of them over.
        Texts.merge(Moved);
    }
    bool FloatingFooterVisible() const override { return FooterShown; }

    // Saving fixed cells or fixed columns starts at column 0, otherwise just past the fixed
    // columns.
    TShownCol SaveStartCol() const override { return TShownCol(FixedCells || FixedColsToo ? 0 : FixedCols()); }
    TShownCol SaveEndCol() const override { return TShownCol(Cols - 1); }
    TShownRow SaveStartRow() const override { return TShownRow(FixedCells || FixedRowsToo ? 0 : FixedRows()); }
    // Footer rows are left out unless fixed cells or fixed rows are saved: 10 rows with one footer
    // and FixedCells false end at row 8.
    TShownRow SaveEndRow() const override { return TShownRow(Rows - 1 - (FixedCells || FixedRowsToo ? 0 : Footers)); }
    bool SaveFixedCells() const override { return FixedCells; }
    bool SaveFixedCols() const override { return FixedColsToo; }
    bool SaveFixedRows() const override { return FixedRowsToo; }
    bool SaveHiddenCells() const override { return false; }
    bool Multilinecells() const override { return MultiLine; }
    char Delimiter() const override { return Delim; }
    bool QuoteEmptyCells() const override { return QuoteEmpty; }
    bool AlwaysQuotes() const override { return Always; }
    bool JavaCSV() const override { return Java; }
    bool OemConvert() const override { return Oem; }
    bool LoadFirstRow() const override { return FirstRow; }

    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override { return Text(ACol.Index(), ARow.Index()); }
    // The fake hides no row.
    void SetHiddenRowText(TRealCol, TRealRow, std::string) override {}
    // KeepForLoad keeps the texts; LoadCompleted drops that copy and LoadFailed puts it back.
    void KeepForLoad() override { KeepCells(); }
    void LoadCompleted() override { DropKeptCells(); }
    void LoadFailed() override { PutKeptCellsBack(); }
    void SetRawText(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        Texts[{ACol.Index(), ARow.Index()}] = Value;
    }
    plat::TAlignment CellHAlignment(TRealCol ACol, TShownRow /*ARow*/) override
    {
        // Alignment is by column alone; a column missing from Alignments is left-justified.
        const auto It = Alignments.find(ACol.Index());
        return It == Alignments.end() ? plat::taLeftJustify : It->second;
    }

    void SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value) override
    {
        // OnSave runs before the text is taken, so a handler that throws stops the save at a
        // chosen cell.
        if (OnSave)
            OnSave(ACol.Index(), ARow.Index());
        Value = RawText(ACol, ARow);
    }
    void SaveRowCells(std::span<const TRealCol> ACols, TShownRow ARow, std::span<std::string> Texts) override
    {
        // ACols and Texts pair by index; the loop's length comes from ACols.
        for (std::size_t I = 0; I < ACols.size(); ++I)
            SaveCell(ACols[I], ARow, Texts[I]);
    }
    // The fake hides no row.
    std::string HiddenRowSaveText(TRealCol, TRealRow) override { throw std::logic_error("no hidden rows"); }
    void LoadCell(TRealCol ACol, TShownRow ARow, std::string Value) override
    {
        // A cell outside the current Cols by Rows raises TDelimitedGridError, so a load that
        // stores past the size it set fails the test; CellsLoaded counts only cells that were
        // stored.
        if (ACol.Index() < 0 || ACol.Index() >= Cols || ARow.Index() < 0 || ARow.Index() >= Rows)
            throw TDelimitedGridError("a cell stored outside the grid");
        ++CellsLoaded;
        Texts[{ACol.Index(), ARow.Index()}] = std::move(Value);
    }
    bool LoadCellHooked() const override { return true; }
    void StoreLoadedText(TRealCol ACol, TShownRow ARow, std::string_view Text) override
    {
        // Stores with no bounds check, unlike LoadCell.
        Texts[{ACol.Index(), ARow.Index()}] = Text;
    }
    // The row argument is dropped; tests compare the sequence of states alone.
    void ExportNotification(TGridExportState AState, int /*ARow*/) override { Exports.push_back(AState); }
    void ImportNotification(TGridImportState AState, int /*ARow*/) override { Imports.push_back(AState); }

    void FileProgress(short Percent) override { Progress.push_back(Percent); }
    void CellsChanged(const plat::TRect& R) override { Changed.push_back(R); }
    void CalcFooterColumns() override { ++FooterCalcs; }
    // Grid errors come out as TDelimitedGridError, whose message the tests compare.
    [[noreturn]] void RaiseGridError(const std::string& Message) override { throw TDelimitedGridError(Message); }

    // Settings the host getters return; tests set them before calling through Files.
    bool FooterShown = false;
    bool FixedCells = true;
    bool FixedColsToo = false;
    bool FixedRowsToo = false;
    bool MultiLine = false;
    char Delim = 0;
    bool QuoteEmpty = true;
    bool Always = false;
    bool Java = false;
    bool Oem = false;
    bool FirstRow = true;
    // By real column.
    std::map<int, plat::TAlignment> Alignments;
    // By real column and shown row.
    std::function<void(int ACol, int ARow)> OnSave;

    // Recorders, all zero or empty at construction, read by the tests after a call.
    int ColCountSets = 0;
    int RowCountSets = 0;
    int CellsLoaded = 0;
    int FooterCalcs = 0;
    std::vector<TGridExportState> Exports;
    std::vector<TGridImportState> Imports;
    std::vector<short> Progress;
    std::vector<plat::TRect> Changed;

    // Declared last, so it is built over *this after every field above it.
    TDelimitedText Files{*this};
};

}  // namespace skelda::grid::testing
