#pragma once

#include "grid/editing/keyboard/TKeyNavigationHost.h"

namespace skelda::grid {

// Home and End without Ctrl by Navigation.HomeEndKey: to the first or last cell, row or column,
// Shift selecting from the cell at the key press. Some cases leave the key to the library.
class THomeEndKeys {
public:
    // The state at the key press that the keys measure from.
    struct TPress {
        TShownRow Row;
        TShownCol LeftCol;
        // Rows selected whole with KeepHorizScroll: the view keeps its left column.
        bool KeepLeftCol;
    };

    explicit THomeEndKeys(TKeyNavigationHost& AHost)
        : FHost(AHost)
    {
    }

    enum class TOutcome { Done, Library, Dead };
    TOutcome Handle(unsigned Key, plat::TShiftState Shift, const TPress& Press);

private:
    TOutcome ToRow(TShownRow NewRow, bool Shift, const TPress& Press, bool End);

    TKeyNavigationHost& FHost;
};

// Scroll-only navigation: the paging and vertical keys move the view, never the current cell.
// Whether the key was one of them.
[[nodiscard]] bool ScrollOnlyKey(TKeyNavigationHost& Host, unsigned Key);

}  // namespace skelda::grid
