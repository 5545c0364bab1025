#pragma once

#include <vector>

namespace skelda::grid {

class TPersistenceHost;

// The columns' order and hidden columns in the form the stored settings keep them: for each
// real position the first index of the column there (the grid's column order), and a flag for
// each real column. Every column counts, hidden ones included; a column's place in the vectors
// is its real index.
//
// Cost: Apply moves each column at most once into place and hides column by column, O(n) grid
// operations for n columns; the rest is O(n).
class TColumnArrangement {
public:
    explicit TColumnArrangement(TPersistenceHost& AHost) : FHost(AHost) {}

    int Count() const;
    // The recorded order when it is a permutation of 0 .. Count - 1; otherwise (never recorded,
    // or left behind by columns added or removed since) 0 .. Count - 1, the columns as they stand
    // taken as their first arrangement.
    std::vector<int> CurrentOrder() const;
    // Hidden flags by real position.
    std::vector<bool> HiddenColumns() const;
    // From the first arrangement, puts column Order[p] at real position p and hides the real
    // positions Hidden marks; the column order is Order afterwards. Order is a permutation of
    // 0 .. Count - 1 and Hidden has Count flags, not all set (checked by the callers, so that
    // nothing changes for a bad store).
    void Apply(const std::vector<int>& Order, const std::vector<bool>& Hidden);

private:
    void RestoreFirstArrangement();
    void SetRecordedOrder(const std::vector<int>& Order);

    TPersistenceHost& FHost;
};

// Whether Order holds each of 0 .. Count - 1 once.
[[nodiscard]] bool IsColumnPermutation(const std::vector<int>& Order, int Count);

}  // namespace skelda::grid
