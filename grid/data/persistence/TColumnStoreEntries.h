#pragma once

namespace skelda::grid {

class TColumnStore;
class TPersistenceHost;

// The column widths and positions as entries of a column store: "Col<p>" holds the width of
// shown column p, "Pos<p>" the column order's entry p (TColumnArrangement), for every
// column, hidden ones included.
//
// Loading reads every entry it needs and checks them before the grid changes; a store that does
// not fit the grid (a width that is no integer of 0 or more; positions missing, left over from
// more columns, or no permutation) changes nothing. A store without "Pos0" holds no positions.
class TColumnStoreEntries {
public:
    explicit TColumnStoreEntries(TPersistenceHost& AHost) : FHost(AHost) {}

    void SaveSizes(TColumnStore& Store) const;
    // Widths of the shown columns 0 .. ColCount - 1 that the store holds; the others keep
    // theirs.
    void LoadSizes(TColumnStore& Store);
    // The present order (0, 1, ... when none is recorded), and the entries of columns no longer
    // there removed.
    void SavePositions(TColumnStore& Store) const;
    // The stored order, with the columns hidden now hidden again where they go.
    void LoadPositions(TColumnStore& Store);

private:
    TPersistenceHost& FHost;
};

}  // namespace skelda::grid
