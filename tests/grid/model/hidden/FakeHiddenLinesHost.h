#pragma once

// A grid of labelled rows without a window for the hidden rows and columns: shown rows are
// row objects of a cell store with their heights, column widths a list, the row selection a
// set; every take and put is recorded. The hidden lines map the two spaces themselves: the
// fake's lines are the shown ones its store and widths hold.

#include "grid/model/hidden/THiddenLinesHost.h"
#include "grid/model/hidden/TParkedRows.h"
#include "tests/grid/support/FakeGridLines.h"
#include "platform/grids/BatchLines.h"
#include "platform/grids/TGridCellStore.h"

#include <set>
#include <string>
#include <vector>

namespace skelda::grid::testing {

class TFakeHiddenLinesHost final : public THiddenLinesHost, public TFakeGridLines {
public:
    // Rows "r0" .. in column 0, each as high as 10 + its number; columns 60 + their number wide.
    TFakeHiddenLinesHost(int ACols, int ARows) : TFakeGridLines(0, 0)
    {
        for (int C = 0; C < ACols; ++C)
            Widths.push_back(60 + C);
        for (int R = 0; R < ARows; ++R) {
            Store.SetText(0, R, "r" + std::to_string(R));
            Heights.push_back(10 + R);
        }
    }

    int RowCount() const override { return static_cast<int>(Heights.size()); }
    int ColCount() const override { return static_cast<int>(Widths.size()); }
    int FixedRows() const override { return Fixed; }
    int FixedCols() const override { return FixedColumns; }
    bool FixedRowAlways() const override { return RowAlways; }
    bool FixedColAlways() const override { return ColAlways; }
    TShownCol CurrentCol() const override { return TShownCol(Current.Right); }
    TShownRow CurrentRow() const override { return TShownRow(Current.Bottom); }
    plat::TGridRect Selection() const override { return Current; }
    void SetSelection(const plat::TGridRect& Value) override { Current = Value; }
    int ColWidth(TShownCol ACol) const override { return Widths.at(static_cast<std::size_t>(ACol.Index())); }
    void SetColWidth(TShownCol ACol, int AWidthPx) override
    {
        Widths.at(static_cast<std::size_t>(ACol.Index())) = AWidthPx;
    }
    void SetColCount(int ACount) override { Widths.resize(static_cast<std::size_t>(ACount), 64); }
    void HideEditor() override {}
    void RepaintGrid() override {}
    bool RowSelected(TShownRow ARow) const override { return Selected.count(Label(ARow.Index())) > 0; }
    bool TakeRowsOut(const std::vector<TShownRow>& AShownRows, TParkedRows& Parked) override
    {
        ++Takes;
        const std::vector<int> ARows = Indexes(AShownRows);
        Parked = TParkedRows(Store.TakeRows(ARows), plat::TakeLines(Heights, ARows));
        return true;
    }
    bool PutRowsBack(const std::vector<TShownRow>& AFinalRows, TParkedRows AParked) override
    {
        ++Puts;
        const std::vector<int> AFinal = Indexes(AFinalRows);
        std::vector<int> HeightsPx = AParked.HeightsPx;
        for (int& HeightPx : HeightsPx)
            HeightPx = HeightPx < 0 ? 24 : HeightPx;
        Store.PutRows(AFinal, std::move(AParked.Cells));
        plat::PutLines(Heights, AFinal, std::move(HeightsPx));
        return true;
    }
    void CellControlsUpdate() override {}
    void BeginUpdate() override {}
    void EndUpdate() override {}

    static std::vector<int> Indexes(const std::vector<TShownRow>& ARows)
    {
        std::vector<int> Result;
        for (const TShownRow Row : ARows)
            Result.push_back(Row.Index());
        return Result;
    }
    std::string Label(int ADisplRow) const { return Store.GetText(0, ADisplRow); }
    // The labels of the display rows.
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> Result;
        for (int R = 0; R < RowCount(); ++R)
            Result.push_back(Label(R));
        return Result;
    }

    plat::TGridCellStore Store;
    std::vector<int> Heights;
    std::vector<int> Widths;
    std::set<std::string> Selected;
    int Fixed = 1;
    int FixedColumns = 1;
    bool RowAlways = false;
    bool ColAlways = false;
    // The current cell is the selection's bottom right.
    plat::TGridRect Current{1, 1, 1, 1};
    int Takes = 0;
    int Puts = 0;
};

}  // namespace skelda::grid::testing
