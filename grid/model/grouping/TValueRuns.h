#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace skelda::grid {

// Rows paired with the index of a value, kept as runs of consecutive rows of one value: the rows
// of a group, however many, cost one run. Rows are added ascending.
class TValueRuns {
public:
    struct TRun {
        int From = 0;
        int End = 0;
        std::size_t Value = 0;
    };

    void Add(int ARow, std::size_t AValue);
    // The runs, rows ascending.
    std::span<const TRun> Runs() const { return FRuns; }

private:
    std::vector<TRun> FRuns;
};

}  // namespace skelda::grid
