#pragma once

#include "grid/model/scrolling/TFlatScrollBars.h"
#include "grid/model/scrolling/TScrollingHost.h"

namespace skelda::grid {

// Thumbs sized in proportion to the visible part (ScrollProportional), computed from the line
// positions: nothing while loading, designing or locked by a zoom, nor while everything fits.
class TProportionalBars {
public:
    TProportionalBars(TScrollingHost& AHost, TFlatScrollBars& AFlat) : FHost(AHost), FFlat(AFlat) {}

    void UpdateVertical();
    // Afterwards the horizontal window bar hides when the columns' widths stay below the
    // control's, unless ScrollBarAlways asks for it.
    void UpdateHorizontal();

private:
    bool Active() const;

    TScrollingHost& FHost;
    TFlatScrollBars& FFlat;
};

}  // namespace skelda::grid
