#pragma once

#include "platform/core/Types.h"

namespace plat {

class TCanvas;

constexpr int kMinThumbPx = 8;

// A classic scroll bar's face painted on a canvas, for a picture of a scroll bar that is no
// control (a grid cell that shows one): arrow buttons at both ends, at most as long as the bar
// is thick and at most half its length each, the track between them in the scroll-bar colour,
// and a raised thumb on it.
// Position runs from Min to Max - PageSize + 1 (Max without a page) and is held there; the thumb
// is as long against the track as PageSize against the Max - Min + 1 values, but at least
// kMinThumbPx, and its place follows Position. There is no thumb when the range is empty
// (Max <= Min), when the page shows all of it (PageSize > Max - Min), when the track has no room
// for it, or when the bar is not Enabled; a disabled bar's arrows are greyed.
void DrawScrollBarFace(TCanvas& Canvas, const TRect& R, bool Vertical, int Min, int Max, int Position, int PageSize,
                       bool Enabled);

}  // namespace plat
