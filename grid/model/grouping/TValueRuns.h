#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace skelda::grid {

// Rows paired with the index of a value, kept as runs of consecutive rows of one value: the rows
// of a group, however many, cost one run. Rows are added ascending and asked ascending.
class TValueRuns {
public:
    void Add(int ARow, std::size_t AValue);
    std::optional<std::size_t> ValueAt(int ARow);

private:
    struct TRun {
        int From = 0;
        int End = 0;
        std::size_t Value = 0;
    };

    std::vector<TRun> FRuns;
    std::size_t FAsked = 0;
};

}  // namespace skelda::grid
