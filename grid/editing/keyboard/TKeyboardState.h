#pragma once

#include "grid/support/GridLines.h"
#include "platform/grids/GridTypes.h"

#include <optional>

namespace skelda::grid {

// What the key handling, the Tab and Enter walks and the character input share between one key
// and the next. Cells are shown cells.
struct TKeyboardState {
    // ---- A key going down -------------------------------------------------------------------
    // The selection when the key went down, compared afterwards for the selection-changed notice.
    plat::TGridRect MoveSelection{};
    // The current cell when the key went down, which the wrapping rules test.
    std::optional<TShownCell> LastKeyCell;

    // ---- Tab and Enter walks ------------------------------------------------------------------
    // Where the running Tab step started; none between steps.
    std::optional<TShownCell> TabStart;
    // Where the last Enter advance started; the old cell OnAutoAdvance is told.
    std::optional<TShownCell> AdvanceStart;
    // Set while an advance moves the current cell itself.
    bool DisableChange = false;

    // ---- Characters ---------------------------------------------------------------------------
    // The character that opened the in-place editor; the editor starts with it.
    char32_t StartEditChar = 0;
};

}  // namespace skelda::grid
