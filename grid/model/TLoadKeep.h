#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skelda::grid {

// What one load replaces, kept until it completes (TLoadKeeping): the grid as the load found it
// (its counts, fixed lines, largest counts, widths and the store's extent) and each step of the
// load that changed what the grid held then, in order. Lines are real lines, so that a step
// keeps its place whatever an owner's handler hides or shows meanwhile.
struct TLoadKeep {
    int RealCols = 0;
    int RealRows = 0;
    int FixedCols = 0;
    // The library grid's fixed rows, and those the grid keeps fixed while every normal row is
    // hidden (more than the library may hold).
    int FixedRows = 0;
    int ClampedFixedRows = 0;
    int MaxColCount = 0;
    int MaxRowCount = 0;
    // The width of each real column that showed, -1 for a hidden one.
    std::vector<int> WidthsPx;
    // The store held nothing at or past these (its rows and columns): a cell there was empty.
    int StoreRows = 0;
    int StoreCols = 0;

    struct TStep {
        enum class EKind : std::uint8_t {
            // The cell (Col, Row) held Text, in the store or in its hidden row.
            Text,
            // The rows Row and Row2 changed places.
            RowsExchanged,
        };
        EKind Kind;
        int Col = 0;
        int Row = 0;
        int Row2 = 0;
        std::string Text;
    };
    std::vector<TStep> Steps;
};

}  // namespace skelda::grid
