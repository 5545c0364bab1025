#pragma once

#include "grid/data/office/TOfficeExchange.h"
#include "grid/data/office/TOfficeHost.h"
#include "tests/grid/data/FakeTextCells.h"
#include "tests/grid/data/office/RecordingOfficeServers.h"
#include "tests/grid/support/FakeGridLines.h"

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

// A grid of texts by (column, row) behind the office exchange's host, without hidden lines, so
// that its columns and rows are the same in both spaces, with recording office programs; it
// keeps what it is told and the cursors it shows. Its fixed lines are the lines'
// (TFakeGridLines), none to begin with.
class FakeOfficeGrid final : public TOfficeHost, public TFakeGridLines, public FakeTextCells {
public:
    IOfficeServers& OfficeServers() override { return Programs ? *Programs : Servers; }

    FakeOfficeGrid() : TFakeGridLines(0, 0, 0, 0)
    {
        Cols = 1;
        Rows = 1;
    }

    // The counts are the texts' (FakeTextCells), which the tests set.
    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    int TotalColCount() const override { return Cols; }
    int TotalRowCount() const override { return Rows; }
    int NumHiddenColumns() const override { return 0; }
    int NumHiddenRows() const override { return 0; }
    // As the grid does, a count at or below the fixed lines takes them down to one less.
    void SetColCount(int AShownCount) override
    {
        Cols = AShownCount;
        if (Fixed.X >= Cols)
            Fixed.X = Cols - 1;
    }
    void SetRowCount(int Value) override
    {
        Rows = Value;
        if (Fixed.Y >= Rows)
            Fixed.Y = Rows - 1;
    }
    void SetFixedCols(int Value) override { Fixed.X = Value; }
    void SetFixedRows(int Value) override { Fixed.Y = Value; }
    void KeepForLoad() override
    {
        KeepCells();
        KeptFixed.push_back(Fixed);
    }
    void LoadCompleted() override
    {
        DropKeptCells();
        KeptFixed.pop_back();
    }
    void LoadFailed() override
    {
        PutKeptCellsBack();
        Fixed = KeptFixed.back();
        KeptFixed.pop_back();
    }
    std::vector<plat::TGridCoord> KeptFixed;

    TShownCol SaveStartCol() const override { return TShownCol(FixedCells || FixedColsToo ? 0 : Fixed.X); }
    TShownRow SaveStartRow() const override { return TShownRow(FixedCells || FixedRowsToo ? 0 : Fixed.Y); }
    bool SaveFixedCells() const override { return FixedCells; }
    bool SaveFixedCols() const override { return FixedColsToo; }
    bool SaveFixedRows() const override { return FixedRowsToo; }

    void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        Texts[{ACol.Index(), ARow.Index()}] = Value;
    }
    // The fake hides no column: shown columns are real ones. Only the texts kept are visited.
    void ClearTexts(TShownCell ATopLeft, TShownCell ABottomRight) override
    {
        for (auto It = Texts.lower_bound({ATopLeft.Col.Index(), ATopLeft.Row.Index()});
             It != Texts.end() && It->first.first <= ABottomRight.Col.Index();) {
            if (It->first.second > ABottomRight.Row.Index())
                It = Texts.lower_bound({It->first.first + 1, ATopLeft.Row.Index()});
            else if (It->first.second < ATopLeft.Row.Index())
                It = Texts.lower_bound({It->first.first, ATopLeft.Row.Index()});
            else
                It = Texts.erase(It);
        }
    }
    void SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value) override { Value = Text(ACol.Index(), ARow.Index()); }
    void LoadCell(TRealCol ACol, TShownRow ARow, std::string Value) override
    {
        if (ACol.Index() < 0 || ACol.Index() >= Cols || ARow.Index() < 0 || ARow.Index() >= Rows)
            throw TOfficeGridError("a cell stored outside the grid");
        // An empty text is kept as none, as a large sheet's empty cells are many.
        if (Value.empty())
            Texts.erase({ACol.Index(), ARow.Index()});
        else
            Texts[{ACol.Index(), ARow.Index()}] = std::move(Value);
    }
    bool LoadCellHooked() const override { return Hooked; }
    void ExportNotification(TGridExportState AState, int ARow) override { Exports.emplace_back(AState, ARow); }
    plat::TAlignment CellHAlignment(TRealCol ACol, TShownRow /*ARow*/) override
    {
        const auto It = Alignments.find(ACol.Index());
        return It == Alignments.end() ? plat::taLeftJustify : It->second;
    }
    std::string WindowText() const override { return Caption; }

    void CellsChanged(const plat::TRect& R) override { Changed.push_back(R); }
    void CalcFooterColumns() override { ++FooterCalcs; }
    plat::TCursor ScreenCursor() const override { return Cursor; }
    void SetScreenCursor(plat::TCursor Value) override
    {
        Cursor = Value;
        Cursors.push_back(Value);
    }
    [[noreturn]] void RaiseGridError(const std::string& Message) override { throw TOfficeGridError(Message); }

    bool FixedCells = true;
    bool FixedColsToo = false;
    bool FixedRowsToo = false;
    bool Hooked = false;  // whether the grid's LoadCell runs more than the store
    std::string Caption;
    std::map<int, plat::TAlignment> Alignments;  // by real column
    // Something other than crDefault, so that a cursor put back is told from one reset.
    plat::TCursor Cursor = plat::crCross;

    std::vector<std::pair<TGridExportState, int>> Exports;
    std::vector<plat::TCursor> Cursors;
    std::vector<plat::TRect> Changed;
    int FooterCalcs = 0;

    TRecordingOfficeServers Servers;
    // Other office programs than the recording ones, when set (files, for a load's memory).
    IOfficeServers* Programs = nullptr;
    TOfficeExchange Office{*this};
};

}  // namespace skelda::grid::testing
