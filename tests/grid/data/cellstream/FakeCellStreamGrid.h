#pragma once

#include "grid/cells/TCellProperties.h"
#include "grid/data/cellstream/TCellStreamHost.h"
#include "grid/support/TCellGraphic.h"
#include "tests/grid/data/FakeTextCells.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace skelda::grid::testing {

// A grid of texts, records and cell objects by (column, row) behind the cell stream's host, with
// line sizes, and a record of what it is told: merges, clearing, node counts, repaints, notices
// and progress. It hides no column (the string grid's tests cover hidden ones).
class FakeCellStreamGrid final : public TCellStreamHost, public FakeTextCells {
public:
    using TMerge = std::tuple<int, int, int, int>;

    FakeCellStreamGrid(int ACols, int ARows) { Size(ACols, ARows); }

    void Size(int ACols, int ARows)
    {
        Cols = ACols;
        Rows = ARows;
        Widths.resize(static_cast<std::size_t>(ACols), 64);
        Heights.resize(static_cast<std::size_t>(ARows), 22);
    }
    TCellProperties& Record(int ACol, int ARow)
    {
        auto& Slot = Records[{ACol, ARow}];
        if (!Slot)
            Slot = std::make_unique<TCellProperties>(nullptr, ACol, ARow);
        return *Slot;
    }
    // A cell object, with the record it needs.
    TCellGraphic& Object(int ACol, int ARow)
    {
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

    int ColCount() const override { return Cols; }
    int TotalColCount() const override { return Cols; }
    int RealColIndex(int ADisplCol) const override { return ADisplCol; }
    int RowCount() const override { return Rows; }
    int FixedCols() const override { return FixedC; }
    int FixedRows() const override { return FixedR; }
    void SetColCount(int ADisplCount) override { Size(ADisplCount, Rows); }
    void SetRowCount(int Value) override { Size(Cols, Value); }
    int RealColWidthPx(int ARealCol) const override { return Widths.at(static_cast<std::size_t>(ARealCol)); }
    int RowHeightPx(int ARow) const override { return Heights.at(static_cast<std::size_t>(ARow)); }
    void SetRealColWidthPx(int ARealCol, int WidthPx) override { Widths.at(static_cast<std::size_t>(ARealCol)) = WidthPx; }
    void SetRowHeightPx(int ARow, int HeightPx) override { Heights.at(static_cast<std::size_t>(ARow)) = HeightPx; }

    int SaveStartCol() const override { return FixedCells ? 0 : FixedC; }
    int SaveEndCol() const override { return Cols - 1; }
    int SaveStartRow() const override { return FixedCells ? 0 : FixedR; }
    int SaveEndRow() const override { return Rows - 1; }
    bool SaveFixedCells() const override { return FixedCells; }
    std::int64_t GridID() const override { return 4711; }

    std::string CellDisplayText(int ACol, int ARow) override { return Text(ACol, ARow); }
    void SetCellText(int ACol, int ARow, const std::string& Value) override { Texts[{ACol, ARow}] = Value; }
    const TCellProperties* FindCellRecord(int ACol, int ARow) const override { return RecordAt(ACol, ARow); }
    TCellProperties& CellRecord(int ACol, int ARow) override { return Record(ACol, ARow); }
    const TCellGraphic* CellGraphic(int ACol, int ARow) const override { return ObjectAt(ACol, ARow); }
    TCellGraphic& NewCellGraphic(int ACol, int ARow) override
    {
        Objects[{ACol, ARow}].reset();
        return Object(ACol, ARow);
    }
    TImageChangeEvent ImageChangeHandler() override
    {
        return [this](plat::TObject*, int ACol, int ARow) { ImageChanges.push_back({ACol, ARow}); };
    }
    bool MergeCells(int ACol, int ARow, int SpanX, int SpanY) override
    {
        Merges.emplace_back(ACol, ARow, SpanX, SpanY);
        return true;
    }
    void Clear() override
    {
        ++Clears;
        Texts.clear();
        Records.clear();
        Objects.clear();
    }
    void NodesChanged() override { ++NodeRecounts; }
    void RepaintCol(int ACol) override { RepaintedCols.push_back(ACol); }
    void ExportNotification(TGridExportState AState, int ARow) override { Notices.push_back({AState, ARow}); }
    void FileProgress(short Percent) override { Progress.push_back(Percent); }

    int FixedC = 0;
    int FixedR = 0;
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
