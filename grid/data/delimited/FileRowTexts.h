#pragma once

#include "grid/support/FileRows.h"
#include "grid/support/GridLines.h"

#include <span>
#include <string>

namespace skelda::grid {

class TDelimitedHost;

// The texts of one of a file's rows in the columns ACols, one a column, into Texts (as many): a
// shown row's as the grid's SaveCell gives them (SaveRowCells), after the row's export notice; a
// hidden row's as the grid keeps them (HiddenRowSaveText), without a notice, as the notices name
// shown rows.
void SaveFileRowCells(TDelimitedHost& AHost, const TFileRows::TRow& ARow, std::span<const TRealCol> ACols,
                      std::span<std::string> Texts);

}  // namespace skelda::grid
