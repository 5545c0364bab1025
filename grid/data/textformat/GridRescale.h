#pragma once

namespace skelda::grid {

class TTextFormatHost;

// The grid's part of a change of scale by M / D: FixedFont and ActiveCellFont take size × M / D
// (plat::MulDiv). Nothing changes while the grid is being designed, for M = D, or for a factor
// that is no scale (M or D not above 0).
void RescaleGridFonts(TTextFormatHost& AHost, int M, int D);

}  // namespace skelda::grid
