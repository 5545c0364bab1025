#pragma once

// A shown form holding a focused grid drop-down, a button to click outside it, and a log of the
// drop-down's events.

#include "grid/griddropdown/TCustomVezGridDropDown.h"
#include "grid/griddropdown/TVezColGrid.h"
#include "tests/dropdowns/multicolumn/ColumnDropDownFixture.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace skelda::grid::testing {

class GridDropDownFixture
    : public dropdowns::multicolumn::testing::ColumnDropDownFixture<TCustomVezGridDropDown, TVezColGrid> {
protected:
    GridDropDownFixture()
    {
        dropDown->OnDropUp = [this](plat::TObject*, bool Cancelled) { log.Add(Cancelled ? "up cancelled" : "up"); };
    }

    // The application's own rows: a header row and one row per entry, as SetItems would show.
    void FillGrid(std::initializer_list<std::string> Lookups)
    {
        dropDown->SetUseItems(false);
        TVezColGrid& grid = Grid();
        grid.SetColCount(2);
        grid.SetRowCount(static_cast<int>(Lookups.size()) + 1);
        grid.SetCells(0, 0, "Name");
        grid.SetCells(1, 0, "Length");
        int row = 1;
        for (const std::string& lookup : Lookups) {
            grid.SetCells(0, row, lookup);
            grid.SetCells(1, row, std::to_string(lookup.size()));
            ++row;
        }
    }

    TVezColGrid& Grid() const override { return *dropDown->GetGrid(); }
    // The lookup texts of the grid's rows below the header, top to bottom.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (int r = Grid().GetFixedRows(); r < Grid().GetRowCount(); ++r)
            rows.push_back(Grid().GetCells(0, r));
        return rows;
    }
};

}  // namespace skelda::grid::testing
