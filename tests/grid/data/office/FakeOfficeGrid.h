#pragma once

#include "grid/data/office/TOfficeExchange.h"
#include "grid/data/office/TOfficeHost.h"
#include "tests/grid/data/FakeTextCells.h"
#include "tests/grid/data/office/RecordingOfficeServers.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

// The grid's own error as the fake raises it.
struct TOfficeGridError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A grid of texts by (column, row) behind the office exchange's host, without hidden columns,
// with recording office programs; it keeps what it is told and the cursors it shows.
class FakeOfficeGrid final : public TOfficeHost, public FakeTextCells {
public:
    IOfficeServers& OfficeServers() override { return Servers; }

    FakeOfficeGrid()
    {
        Cols = 1;
        Rows = 1;
    }

    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    int FixedCols() const override { return FixedC; }
    int FixedRows() const override { return FixedR; }
    // As the grid does, a count at or below the fixed lines takes them down to one less.
    void SetColCount(int ACount) override
    {
        Cols = ACount;
        if (FixedC >= Cols)
            FixedC = Cols - 1;
    }
    void SetRowCount(int Value) override
    {
        Rows = Value;
        if (FixedR >= Rows)
            FixedR = Rows - 1;
    }
    void SetFixedCols(int Value) override { FixedC = Value; }
    void SetFixedRows(int Value) override { FixedR = Value; }
    int RealColIndex(int ADisplCol) const override { return ADisplCol; }

    int SaveStartCol() const override { return FixedCells || FixedColsToo ? 0 : FixedC; }
    int SaveStartRow() const override { return FixedCells || FixedRowsToo ? 0 : FixedR; }
    bool SaveFixedCells() const override { return FixedCells; }
    bool SaveFixedCols() const override { return FixedColsToo; }
    bool SaveFixedRows() const override { return FixedRowsToo; }

    void SetCellText(int ACol, int ARow, const std::string& Value) override { Texts[{ACol, ARow}] = Value; }
    void SaveCell(int ACol, int ARow, std::string& Value) override { Value = Text(ACol, ARow); }
    void LoadCell(int ACol, int ARow, std::string Value) override
    {
        if (ACol < 0 || ACol >= Cols || ARow < 0 || ARow >= Rows)
            throw TOfficeGridError("a cell stored outside the grid");
        Texts[{ACol, ARow}] = std::move(Value);
    }
    void ExportNotification(TGridExportState AState, int ARow) override { Exports.emplace_back(AState, ARow); }
    plat::TAlignment CellHAlignment(int ACol, int /*ARow*/) override
    {
        const auto It = Alignments.find(ACol);
        return It == Alignments.end() ? plat::taLeftJustify : It->second;
    }
    std::string WindowText() const override { return Caption; }

    void CellsChanged(const plat::TRect& R) override { Changed.push_back(R); }
    void CalcFooterColumn(int /*ACol*/) override { ++FooterCalcs; }
    plat::TCursor ScreenCursor() const override { return Cursor; }
    void SetScreenCursor(plat::TCursor Value) override
    {
        Cursor = Value;
        Cursors.push_back(Value);
    }
    [[noreturn]] void RaiseGridError(const std::string& Message) override { throw TOfficeGridError(Message); }

    int FixedC = 0;
    int FixedR = 0;
    bool FixedCells = true;
    bool FixedColsToo = false;
    bool FixedRowsToo = false;
    std::string Caption;
    std::map<int, plat::TAlignment> Alignments;
    // Something other than crDefault, so that a cursor put back is told from one reset.
    plat::TCursor Cursor = plat::crCross;

    std::vector<std::pair<TGridExportState, int>> Exports;
    std::vector<plat::TCursor> Cursors;
    std::vector<plat::TRect> Changed;
    int FooterCalcs = 0;

    TRecordingOfficeServers Servers;
    TOfficeExchange Office{*this};
};

}  // namespace skelda::grid::testing
