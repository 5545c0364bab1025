#pragma once

#include "platform/core/Types.h"

namespace skelda::grid {

// The cells a find visits, inclusive: FirstCol .. LastCol by FirstRow .. LastRow.
struct TFindRange {
    int FirstCol = 0;
    int LastCol = -1;
    int FirstRow = 0;
    int LastRow = -1;

    bool Empty() const { return FirstCol > LastCol || FirstRow > LastRow; }
    bool operator==(const TFindRange&) const = default;
};

// The order in which a find visits its range: row by row (left to right inside a row) or
// column by column (top to bottom inside a column), forwards or backwards. A walk never wraps
// around: it ends at the range's end.
class TFindWalk {
public:
    TFindWalk(const TFindRange& ARange, bool ByRows, bool Backward)
        : FRange(ARange), FByRows(ByRows), FBackward(Backward)
    {
    }

    // The first cell to test: the one after AStart in the walk's order, or the range's first
    // cell (its last backwards) for (-1, -1). A start that lies wholly past the range's end
    // (its row, by rows, or its column, by columns) begins again at the first cell when
    // Restart is set and visits nothing otherwise; one before the range's start begins at its
    // first cell. False when nothing is left to visit.
    bool Start(plat::TPoint AStart, bool Restart, plat::TPoint& Cell) const;
    // The next cell in the walk's order; false at the range's end.
    bool Next(plat::TPoint& Cell) const
    {
        int& Inner = FByRows ? Cell.X : Cell.Y;
        int& Outer = FByRows ? Cell.Y : Cell.X;
        return Step(Inner, Outer);
    }

private:
    int InnerFirst() const { return FByRows ? FRange.FirstCol : FRange.FirstRow; }
    int InnerLast() const { return FByRows ? FRange.LastCol : FRange.LastRow; }
    int OuterFirst() const { return FByRows ? FRange.FirstRow : FRange.FirstCol; }
    int OuterLast() const { return FByRows ? FRange.LastRow : FRange.LastCol; }
    bool Step(int& Inner, int& Outer) const
    {
        if (!FBackward) {
            if (++Inner <= InnerLast())
                return true;
            Inner = InnerFirst();
            return ++Outer <= OuterLast();
        }
        if (--Inner >= InnerFirst())
            return true;
        Inner = InnerLast();
        return --Outer >= OuterFirst();
    }
    plat::TPoint FirstCell() const;

    TFindRange FRange;
    bool FByRows;
    bool FBackward;
};

}  // namespace skelda::grid
