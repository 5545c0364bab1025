#pragma once

#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

namespace skelda::grid {

// What the key handling, the Tab and Enter walks and the character input share between one key
// and the next. Cells are display indexes; -1 means none.
struct TKeyboardState {
    // ---- A key going down -------------------------------------------------------------------
    // The selection when the key went down, compared afterwards for the selection-changed notice.
    plat::TGridRect MoveSelection{};
    // The current cell when the key went down, which the wrapping rules test.
    plat::TPoint LastKeyCell{-1, -1};

    // ---- Tab and Enter walks ------------------------------------------------------------------
    // Where the running Tab step started; -1 between steps.
    int LastTabCol = -1;
    int LastTabRow = -1;
    // Where the last Enter advance started; the old cell OnAutoAdvance is told.
    int AECol = -1;
    int AERow = -1;
    // Set while an advance moves the current cell itself.
    bool DisableChange = false;

    // ---- Characters ---------------------------------------------------------------------------
    // The character that opened the in-place editor; the editor starts with it.
    char32_t StartEditChar = 0;
};

}  // namespace skelda::grid
