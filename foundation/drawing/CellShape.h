#pragma once

namespace skelda::foundation {

// The figures a shape cell draws. The ordinal is kept in the cell object (and so in saved
// grids): append, never reorder.
enum TCellShape {
    csRectangle,
    csCircle,
    csTriangleLeft,
    csTriangleRight,
    csTriangleUp,
    csTriangleDown,
    csDiamond,
    csLineVert,
    csLineHorz,
    csRoundRect,
    csEllips,
    csSquare,
    csRoundSquare,
    csStar,
    csArrowUp,
    csArrowDown,
    csArrowLeft,
    csArrowRight,
    csHalfStar,
};

}  // namespace skelda::foundation
