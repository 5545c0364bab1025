#pragma once

#include "grid/support/GridLines.h"

#include <optional>

namespace skelda::grid {

// What the mouse leaves behind when the user sizes a column or a row by dragging its border:
// the line clicked and its size before the drag, and whether the drag has just ended. The
// notices of new widths and heights read it to size the other lines in proportion and to tell
// the owner.
struct TSizingDrag {
    std::optional<TShownCol> ClickedCol{};
    std::optional<TShownRow> ClickedRow{};
    int ColWidthBefore = 0;
    int RowHeightBefore = 0;
    bool ColSized = false;
    bool RowSized = false;
    // The press that started sizing lay in a fixed cell.
    bool FixedCellSizing = false;
};

}  // namespace skelda::grid
