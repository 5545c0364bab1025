/*
 * Stands in for the grid behind the cell stream. It keeps texts, cell records and cell objects in
 * maps keyed by (column, row) and pixel line sizes in vectors. It also logs each merge, clear,
 * node recount, column repaint, export notice and progress step the stream sends. Because no
 * column is hidden, every real or shown index is used directly as a map key or vector slot. Tests
 * size it, fill it through Record, Object and the text cells, run the stream, then read the maps
 * and logs.
 */
#pragma once

#include "grid/cells/TCellProperties.h"
#include "grid/data/cellstream/TCellStreamHost.h"
#include "grid/support/TCellGraphic.h"
#include "tests/grid/data/FakeTextCells.h"
#include "tests/grid/support/FakeGridLines.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace skelda::grid::testing {

// A grid of texts, records and cell objects by (column, row) behind the cell stream's host, with
// line sizes, and a record of what it is told: merges, clearing, node counts, repaints, notices
// and progress. It hides no column (the string grid's tests cover hidden ones): its columns and
// rows are the same in both spaces.
class FakeCellStreamGrid final : public TCellStreamHost, public TFakeGridLines, public FakeTextCells {
public:
    using TMerge = std::tuple<int, int, int, int>;

    // The line base starts with all its counts at zero, and Size then sets the counts and the
    // default line sizes.
    FakeCellStreamGrid(int ACols, int ARows) : TFakeGridLines(0, 0, 0, 0) { Size(ACols, ARows); }

    // Growing appends 64-pixel widths and 22-pixel heights and keeps the sizes already set.
    // Shrinking drops trailing sizes but leaves texts, records and objects beyond the new bounds
    // in their maps.
    void Size(int ACols, int ARows)
    {
        Cols = ACols;
        Rows = ARows;
        HiddenCols.resize(static_cast<std::size_t>(ACols));
        HiddenRows.resize(static_cast<std::size_t>(ARows));
        Widths.resize(static_cast<std::size_t>(ACols), 64);
        Heights.resize(static_cast<std::size_t>(ARows), 22);
    }
    TCellProperties& Record(int ACol, int ARow)
    {
        // operator[] inserts an empty slot, so the first call for a cell creates its record and
        // later calls return that same record.
        auto& Slot = Records[{ACol, ARow}];
        if (!Slot)
            Slot = std::make_unique<TCellProperties>(nullptr, ACol, ARow);
        return *Slot;
    }
    // A cell object, with the record it needs.
    TCellGraphic& Object(int ACol, int ARow)
    {
        // The record is made before the object, so a stream that finds an object at a cell also
        // finds a record there.
        Record(ACol, ARow);
        auto& Slot = Objects[{ACol, ARow}];
        if (!Slot)
            Slot = std::make_unique<TCellGraphic>();
        return *Slot;
    }
    const TCellGraphic* ObjectAt(int ACol, int ARow) const
    {
        const auto It = Objects.find({ACol, ARow});
        return It == Objects.end() ? nullptr : It->second.get();
    }
    const TCellProperties* RecordAt(int ACol, int ARow) const
    {
        const auto It = Records.find({ACol, ARow});
        return It == Records.end() ? nullptr : It->second.get();
    }

    void SetColCount(int AShownCount) override { Size(AShownCount, Rows); }
    void SetRowCount(int Value) override { Size(Cols, Value); }
    // at() throws std::out_of_range for an index past the sized count, so a stream reading beyond
    // the grid fails instead of reading junk.
    int ColWidthPx(TRealCol ACol) const override { return Widths.at(static_cast<std::size_t>(ACol.Index())); }
    int RowHeightPx(TShownRow ARow) const override { return Heights.at(static_cast<std::size_t>(ARow.Index())); }
    void SetColWidthPx(TRealCol ACol, int WidthPx) override { Widths.at(static_cast<std::size_t>(ACol.Index())) = WidthPx; }
    void SetRowHeightPx(TShownRow ARow, int HeightPx) override
    {
        Heights.at(static_cast<std::size_t>(ARow.Index())) = HeightPx;
    }

    // With FixedCells on, the save range starts at 0 so fixed lines are written with the data;
    // off, it starts after the fixed lines.
    TShownCol SaveStartCol() const override { return TShownCol(FixedCells ? 0 : FixedCols()); }
    TShownCol SaveEndCol() const override { return TShownCol(Cols - 1); }
    TShownRow SaveStartRow() const override { return TShownRow(FixedCells ? 0 : FixedRows()); }
    TShownRow SaveEndRow() const override { return TShownRow(Rows - 1); }
    bool SaveFixedCells() const override { return FixedCells; }
    // The same id is returned on every call.
    std::int64_t GridID() const override { return 4711; }

    std::string CellDisplayText(TRealCol ACol, TShownRow ARow) override { return Text(ACol.Index(), ARow.Index()); }
    void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        Texts[{ACol.Index(), ARow.Index()}] = Value;
    }
    const TCellProperties* FindCellRecord(TRealCol ACol, TShownRow ARow) const override
    {
        return RecordAt(ACol.Index(), ARow.Index());
    }
    TCellProperties& CellRecord(TRealCol ACol, TShownRow ARow) override { return Record(ACol.Index(), ARow.Index()); }
    const TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) const override
    {
        return ObjectAt(ACol.Index(), ARow.Index());
    }
    TCellGraphic& NewCellGraphic(TRealCol ACol, TShownRow ARow) override
    {
        // Dropping the old object first makes Object build a fresh one, so nothing from an earlier
        // object carries over.
        Objects[{ACol.Index(), ARow.Index()}].reset();
        return Object(ACol.Index(), ARow.Index());
    }
    TImageChangeEvent ImageChangeHandler() override
    {
        // The lambda captures this, so it must not be called after the fake is destroyed; each
        // call appends the cell to ImageChanges.
        return [this](plat::TObject*, int ACol, int ARow) { ImageChanges.push_back({ACol, ARow}); };
    }
    bool MergeCells(TRealCol ACol, TShownRow ARow, int SpanX, int SpanY) override
    {
        Merges.emplace_back(ACol.Index(), ARow.Index(), SpanX, SpanY);
        // Every merge is accepted, whatever its span.
        return true;
    }
    void Clear() override
    {
        // Only cell contents are emptied; line sizes, Merges and the other logs survive the call.
        ++Clears;
        Texts.clear();
        Records.clear();
        Objects.clear();
    }
    void NodesChanged() override { ++NodeRecounts; }
    void RepaintCol(TShownCol ACol) override { RepaintedCols.push_back(ACol.Index()); }
    void ExportNotification(TGridExportState AState, int ARow) override { Notices.push_back({AState, ARow}); }
    void FileProgress(short Percent) override { Progress.push_back(Percent); }

    bool FixedCells = true;
    std::vector<int> Widths;
    std::vector<int> Heights;
    std::map<TCell, std::unique_ptr<TCellProperties>> Records;
    std::map<TCell, std::unique_ptr<TCellGraphic>> Objects;
    std::vector<TMerge> Merges;
    std::vector<TCell> ImageChanges;
    int Clears = 0;
    int NodeRecounts = 0;
    std::vector<int> RepaintedCols;
    std::vector<std::pair<TGridExportState, int>> Notices;
    std::vector<short> Progress;
};

}  // namespace skelda::grid::testing
