#pragma once

#include "grid/editing/keyboard/TKeyNavigationHost.h"

namespace skelda::grid {

// The rows the keyboard adds, inserts and deletes, and the select-all of Ctrl+A. The filter is
// off while a row goes in or out, and comes back also when an owner's handler raises; after an
// event that freed the grid nothing more is touched.
class TKeyboardRows {
public:
    explicit TKeyboardRows(TKeyNavigationHost& AHost)
        : FHost(AHost)
    {
    }

    // A row at the end for Down on the last normal row; the floating footer keeps its row last.
    // Each answers whether the grid is still alive.
    [[nodiscard]] bool AppendRow();
    [[nodiscard]] bool InsertRow();
    [[nodiscard]] bool DeleteRow();
    [[nodiscard]] bool SelectAll();

private:
    TKeyNavigationHost& FHost;
};

}  // namespace skelda::grid
