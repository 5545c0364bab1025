#pragma once

#include "platform/controls/core/ControlTypes.h"

#include <optional>

namespace skelda::grid {

// What a mouse drag over the grid selects, as far as the cursor shows it.
enum TSelectDrag { sdNone, sdColumns, sdRows, sdAll, sdResize, sdURL };

// What the cursor depends on when the window asks for one.
struct TCursorInputs {
    TSelectDrag Drag = sdNone;
    // The library is sizing a column or row.
    bool LineSizing = false;
    bool CellSelectorMode = false;
    // The mouse is over, or drags, the sizing border of a fixed column or of a fixed row.
    bool FixedColSizing = false;
    bool FixedRowSizing = false;
};

struct TCursorChoice {
    // The grid's own cursor, set in place of the library's choice.
    std::optional<plat::TCursor> Cursor;
    // The library chooses, then the cell under the mouse may ask for its own.
    bool Library = false;
    // Set last, over whatever was chosen before.
    std::optional<plat::TCursor> Split;
};

// Which cursor the grid shows: a selection drag's arrow or cross, the cell selector, else the
// library's and the cell's choice; a fixed line's sizing border shows the split cursor over all.
class TGridCursorChoice {
public:
    static TCursorChoice Choose(const TCursorInputs& In);
};

}  // namespace skelda::grid
