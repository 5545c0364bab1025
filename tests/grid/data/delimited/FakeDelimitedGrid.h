#pragma once

#include "grid/data/delimited/TDelimitedHost.h"
#include "grid/data/delimited/TDelimitedText.h"
#include "tests/grid/data/FakeTextCells.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

// The grid's own error as the fake raises it.
struct TDelimitedGridError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A grid of texts by (column, row) behind the delimited files' host, without hidden columns,
// which records how often it is resized and what it is told.
class FakeDelimitedGrid final : public TDelimitedHost, public FakeTextCells {
public:
    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    int FixedCols() const override { return FixedC; }
    int FixedRows() const override { return FixedR; }
    int FixedFooters() const override { return Footers; }
    int NumHiddenColumns() const override { return 0; }
    int RealColIndex(int ADisplCol) const override { return ADisplCol; }
    void SetColCount(int ACount) override
    {
        ++ColCountSets;
        Cols = ACount;
    }
    // As the grid does, a shown floating footer's row stays the last.
    void SetRowCount(int Value) override
    {
        ++RowCountSets;
        const int OldLast = Rows - 1;
        Rows = Value;
        if (FooterShown && OldLast >= 0 && OldLast != Rows - 1)
            ExchangeStoredRows(OldLast, Rows - 1);
    }
    void ExchangeStoredRows(int ARow1, int ARow2) override
    {
        std::map<TCell, std::string> Moved;
        for (auto& [Cell, Text] : Texts)
            if (Cell.second == ARow1 || Cell.second == ARow2)
                Moved[{Cell.first, Cell.second == ARow1 ? ARow2 : ARow1}] = std::move(Text);
        std::erase_if(
            Texts, [&](const auto& Item) { return Item.first.second == ARow1 || Item.first.second == ARow2; });
        Texts.merge(Moved);
    }
    bool FloatingFooterVisible() const override { return FooterShown; }

    int SaveStartCol() const override { return FixedCells || FixedColsToo ? 0 : FixedC; }
    int SaveEndCol() const override { return Cols - 1; }
    int SaveStartRow() const override { return FixedCells || FixedRowsToo ? 0 : FixedR; }
    int SaveEndRow() const override { return Rows - 1 - (FixedCells || FixedRowsToo ? 0 : Footers); }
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

    const std::string& RawText(int ACol, int ARow) const override { return Text(ACol, ARow); }
    void SetRawText(int ACol, int ARow, const std::string& Value) override { Texts[{ACol, ARow}] = Value; }
    plat::TAlignment CellHAlignment(int ACol, int /*ARow*/) override
    {
        const auto It = Alignments.find(ACol);
        return It == Alignments.end() ? plat::taLeftJustify : It->second;
    }

    void SaveCell(int ACol, int ARow, std::string& Value) override
    {
        if (OnSave)
            OnSave(ACol, ARow);
        Value = RawText(ACol, ARow);
    }
    void LoadCell(int ACol, int ARow, std::string Value) override
    {
        if (ACol < 0 || ACol >= Cols || ARow < 0 || ARow >= Rows)
            throw TDelimitedGridError("a cell stored outside the grid");
        ++CellsLoaded;
        Texts[{ACol, ARow}] = std::move(Value);
    }
    bool LoadCellHooked() const override { return true; }
    void StoreLoadedText(int ACol, int ARow, std::string_view Text) override { Texts[{ACol, ARow}] = Text; }
    void ExportNotification(TGridExportState AState, int /*ARow*/) override { Exports.push_back(AState); }
    void ImportNotification(TGridImportState AState, int /*ARow*/) override { Imports.push_back(AState); }

    void FileProgress(short Percent) override { Progress.push_back(Percent); }
    void CellsChanged(const plat::TRect& R) override { Changed.push_back(R); }
    void CalcFooterColumn(int /*ACol*/) override { ++FooterCalcs; }
    [[noreturn]] void RaiseGridError(const std::string& Message) override { throw TDelimitedGridError(Message); }

    int FixedC = 0;
    int FixedR = 0;
    int Footers = 0;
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
    std::map<int, plat::TAlignment> Alignments;
    std::function<void(int ACol, int ARow)> OnSave;

    int ColCountSets = 0;
    int RowCountSets = 0;
    int CellsLoaded = 0;
    int FooterCalcs = 0;
    std::vector<TGridExportState> Exports;
    std::vector<TGridImportState> Imports;
    std::vector<short> Progress;
    std::vector<plat::TRect> Changed;

    TDelimitedText Files{*this};
};

}  // namespace skelda::grid::testing
