#pragma once

#include "grid/support/GridLines.h"

#include <string>

namespace skelda::grid {

class TVezEzuzorEvad;

// The text the file writers give a cell of a hidden row, which the grid keeps apart by its real
// row: the stored text, mini-HTML and RTF treated as SaveCell treats them (SavedTextOfKind),
// without the hooks, which name shown rows.
std::string HiddenRowSaveText(const TVezEzuzorEvad& AGrid, TRealCol ACol, TRealRow ARow);

}  // namespace skelda::grid
