#pragma once

#include "grid/support/GridLines.h"

#include <optional>
#include <string>

namespace skelda::grid {

class TFilterHost;
class TFilterPasses;

// Type-ahead narrowing: the rows that hold the typed text stay. A text one character longer
// than the last adds a pass on top of the last, one character shorter takes the last pass back,
// any other text starts over with one pass, as does every text once the grid holds no pass (taken
// back by RemoveAllFilters or the like). In a column a row stays when the column's stored
// text contains the typed text as it stands, ignoring case (blanks, wildcards, operators and
// quotes are plain characters); without one when some cell of the row does.
class TNarrowDown {
public:
    TNarrowDown(TFilterHost& AHost, TFilterPasses& APasses) : FHost(AHost), FPasses(APasses) {}

    void NarrowDown(const std::string& ACondition, std::optional<TRealCol> AColumn);

private:
    // Filter becomes the one item that narrows to ACondition.
    void SetNarrowingItem(const std::string& ACondition, std::optional<TRealCol> AColumn);

    TFilterHost& FHost;
    TFilterPasses& FPasses;
    // The text of the last call.
    std::string FLastFilter;
};

}  // namespace skelda::grid
