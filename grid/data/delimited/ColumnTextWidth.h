#pragma once

#include "grid/support/GridLines.h"


namespace skelda::grid {

class TDelimitedHost;

// The characters the widest text of a real column needs: the longest line among the grid's
// SaveCell texts of the column over all rows, with SaveHiddenCells the hidden rows' too (each
// text's first line unless Multilinecells). Reads every row of the column once.
int MaxColumnTextLength(TDelimitedHost& AHost, TRealCol ACol);

}  // namespace skelda::grid
