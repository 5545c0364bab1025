#pragma once

#include "grid/settings/FindTypes.h"
#include "grid/support/GridLines.h"

#include <optional>

namespace skelda::grid {

class TSearchFooter;

// Which of the footer's searches runs: the one as the text changes, find next, find previous.
enum class TFooterSearch { First, Next, Previous };

// What the footer's bar shows at the moment of a search.
struct TFooterSearchState {
    bool HighlightDown = false;
    bool MatchCase = false;
    // The grid's ColCount, against which SearchColumn is checked.
    int ColCount = 0;
};

// The find parameters of one of the footer's searches, and the column fnFindInPresetCol then
// searches (none when every column is searched).
struct TFooterFind {
    TFindParams Params;
    std::optional<TShownCol> PresetCol;
};

// Every search goes to the cell it finds and leaves out the highlight tags while highlights
// show. All three read range and order alike (fixed cells, hidden rows, row by row), so that
// the cell one search ends on is where the next one, either way, goes on from; only find previous
// runs backwards. SearchColumn names a shown column; one outside the grid's columns searches every
// column.
TFooterFind FooterFindParams(TFooterSearch Search, const TSearchFooter& Footer, const TFooterSearchState& State);

}  // namespace skelda::grid
