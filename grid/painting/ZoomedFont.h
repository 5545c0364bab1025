#pragma once

namespace plat {
class TFont;
}  // namespace plat

namespace skelda::grid {

// The size a cell's font takes at the grid's zoom step. A small font zoomed far out would reach
// 0 points or less, which no canvas can draw, so it stays at 1 point.
int ZoomedFontSize(int SizePt, int ZoomFactor);
// Puts the zoom on a font that painting or measuring is about to use.
void ZoomFont(plat::TFont& Font, int ZoomFactor);

}  // namespace skelda::grid
