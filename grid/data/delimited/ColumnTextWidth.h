#pragma once

#include "grid/support/GridLines.h"

#include <string>
#include <vector>

namespace skelda::grid {

class TDelimitedHost;

// The characters the widest text of a real column needs: the longest line among the grid's
// SaveCell texts of the column over all rows (each text's first line unless Multilinecells).
// Reads every row of the column once.
int MaxColumnTextLength(TDelimitedHost& AHost, TRealCol ACol);

// The grid's SaveCell texts of a row in the columns ACols, one a column, into Texts (as many).
void ReadSavedRow(TDelimitedHost& AHost, const std::vector<TRealCol>& ACols, TShownRow ARow,
                  std::vector<std::string>& Texts);

}  // namespace skelda::grid
