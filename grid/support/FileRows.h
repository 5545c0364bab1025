#pragma once

#include "grid/support/GridLines.h"

namespace skelda::grid {

class TGridLines;

// The rows a file writer walks, from a first shown row to a last: the shown rows, or, where the
// file holds the hidden rows too (SaveHiddenCells), every real row from the first one's index to
// the last one's beyond it as many as are hidden, the hidden ones among them. As with the
// columns (TFileColumns), the hidden rows are taken to lie within the range, so that one among
// the fixed rows a range leaves out is not told apart. A shown row is written through the grid's
// hooks and notices, which name shown rows; a hidden one as the grid keeps it, without them.
class TFileRows {
public:
    TFileRows(const TGridLines& ALines, TShownRow AFirst, TShownRow ALast, bool AWithHidden);

    struct TRow {
        // Where the row shows; for a hidden row, the shown place it would take.
        TShownRow Shown;
        TRealRow Real;
        bool Hidden = false;
    };

    int Count() const { return FCount; }
    // The file's row AFileRow (from 0).
    TRow Row(int AFileRow) const;

private:
    const TGridLines& FLines;
    TShownRow FFirst;
    bool FWithHidden;
    int FCount;
};

}  // namespace skelda::grid
