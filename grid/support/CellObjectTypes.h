#pragma once

// Small value types that the grid's cell-object operations and the cell-object painter share
// (the shapes come from the drawing routines). Their ordinals are kept in a cell object's
// integer fields (and so in saved grids): append, never reorder.

#include "foundation/drawing/CellShape.h"

namespace skelda::grid {

using namespace foundation;

// How a picture fills its cell.
enum TStretchMode { noStretch, Stretch, StretchWithAspectRatio, Shrink, ShrinkWithAspectRatio };

// The page size and range of an in-cell scroll bar.
struct TScrollProp {
    int PageSize = 0;
    int Range = 0;
    friend bool operator==(const TScrollProp&, const TScrollProp&) = default;
};

}  // namespace skelda::grid
