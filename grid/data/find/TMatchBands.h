#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace skelda::grid {

// Which cells of a find's columns match, worked out a band of rows at a time and row by row.
// A walk by columns reads one cell of each row, and a row keeps its cells together apart from
// the other rows: down a long column every read waits on memory. Reading a band's rows whole,
// every column at once, reads memory in order; the walk then takes its answers from the bands.
// The bands answer while the cells they were read from stay as they were: their owner keeps
// them for the finds of one replace, which write only cells they have passed, and for the next
// find while the grid tells no change (TGridFind::TKeptBands).
class TMatchBands {
public:
    // Tests the cells of one row, Matched[Col] for each of the find's columns (counted from 0):
    // a row's cells lie together, so the grid is asked for them once.
    using TTest = std::function<void(int Row, std::span<std::uint8_t> Matched)>;

    TMatchBands(int FirstRow, int LastRow, int ColCount, TTest Test);

    // Whether the cell matches; its band is worked out the first time one of its cells is asked.
    [[nodiscard]] bool Matches(int Col, int Row);

private:
    static constexpr int BandRows = 512;

    void Fill(std::size_t Band);

    int FFirstRow;
    int FLastRow;
    int FColCount;
    TTest FTest;
    // Per band: whether it is worked out, and its cells row by row.
    std::vector<bool> FFilled;
    std::vector<std::vector<std::uint8_t>> FBands;
};

}  // namespace skelda::grid
