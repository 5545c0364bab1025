#pragma once

#include "grid/model/scrolling/ScrollThumbs.h"
#include "grid/model/scrolling/TDragScroller.h"
#include "grid/model/scrolling/TFlatScrollBars.h"
#include "grid/model/scrolling/TProportionalBars.h"

namespace skelda::grid {

// The scroll bars of one grid: the flat bars, the proportional thumbs and drag scrolling, all on
// the grid's host.
struct TGridScrolling {
    explicit TGridScrolling(TScrollingHost& AHost) : Flat(AHost), Proportional(AHost, Flat), DragScroll(AHost) {}

    TFlatScrollBars Flat;
    TProportionalBars Proportional;
    TDragScroller DragScroll;
};

}  // namespace skelda::grid
