#pragma once

#include "grid/support/GridLines.h"
#include "platform/grids/GridTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

namespace skelda::grid {

// The disjunct cell selection of a grid: cells where the grid shows them (their shown column
// and shown row), in the order they were selected, each once. Cells are keyed by their whole
// row and column, so no row or column, however high, stands in for another.
//
// A rectangle can stand for its cells (AssignRect) without listing them: a select-all over a
// million rows costs nothing until a single cell is added or removed.
class TCellSelection {
public:
    // Where a line goes when lines open, close or move; none for a line that went.
    template <class TLine>
    using TLineWhere = std::function<std::optional<TLine>(TLine)>;

    bool Contains(TShownCol ACol, TShownRow ARow) const;
    // False, nothing changed, for a cell already listed.
    bool Add(TShownCol ACol, TShownRow ARow);
    // False when the cell was not listed.
    bool Remove(TShownCol ACol, TShownRow ARow);
    // Counts above the integer range read as its maximum.
    int Count() const;
    // The cell at Index (0 .. Count - 1); rectangle cells go row by row.
    TShownCell Item(int Index) const;
    void Clear();
    // The cells of Rect (shown columns and rows), Left .. Right and Top .. Bottom, replace the
    // list.
    void AssignRect(const plat::TGridRect& Rect);
    // Lines opened, closed or moved: each cell goes to the column NewCol and the row NewRow give
    // it, keeping its place in the order; a cell whose column or row went goes with it. A
    // rectangle that stays whole moves as one; one the lines break apart is listed first.
    void Follow(const TLineWhere<TShownCol>& NewCol, const TLineWhere<TShownRow>& NewRow);
    // The lines of one axis follow; the other stays.
    void FollowCols(const TLineWhere<TShownCol>& NewCol);
    void FollowRows(const TLineWhere<TShownRow>& NewRow);

private:
    static std::uint64_t Key(TShownCol ACol, TShownRow ARow);
    void ListRect();

    std::vector<TShownCell> FOrder;
    std::unordered_set<std::uint64_t> FKeys;
    std::optional<plat::TGridRect> FRect;
};

}  // namespace skelda::grid
