#pragma once

#include "grid/cells/TEditorType.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace skelda::grid {

// One special editor kind: how it opens over a cell and how its value goes back. Cells are
// (display column, row) for Show and (real column, row) for Commit. Both answer whether the grid
// is still alive: filling an editor and writing its value fire the owner's events.
struct TSpecialEditorRow {
    std::function<bool(int ACol, int ARow)> Show;
    std::function<bool(int ARealCol, int ARow)> Commit;
    // The control's present text, for writing each change into the cell as it is typed; empty
    // for kinds whose changes wait for the commit.
    std::function<std::string()> LiveText;
    // Whether the kind has its editor now, asked at each look-up; empty for always. A kind whose
    // editor is made through a creator registered later opens from the moment it is there.
    std::function<bool()> Available = {};
    // Puts back what the last Commit wrote besides the cell's text (the colour picker's colour),
    // for a value validation refused after the commit; answers whether the grid is still alive.
    // Empty for kinds whose commit writes nothing but the text.
    std::function<bool()> TakeBack = {};
};

// The special editors a grid knows, by kind. A kind gets its editor by one registration; a
// kind without a row, or whose row is not available, opens nothing and commits nothing.
class TSpecialEditorTable {
public:
    // Replaces an earlier row of the kind.
    void Register(TEditorType Kind, TSpecialEditorRow Row);
    const TSpecialEditorRow* Find(TEditorType Kind) const;

private:
    std::array<std::optional<TSpecialEditorRow>, edFloatUnitEditBtn + 1> FRows;
};

}  // namespace skelda::grid
