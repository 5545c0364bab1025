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
//
// Its readers take the rows back so, by the file alone: into a grid that hides rows, with
// SaveHiddenCells, the file's rows are the real rows from the first one's index, and a hidden one
// among them takes the file's texts as the grid keeps it, without the hooks; the grid's hidden
// rows past the file's last go when the load cuts the grid to the file.
class TFileRows {
public:
    TFileRows(const TGridLines& ALines, TShownRow AFirst, TShownRow ALast, bool AWithHidden);
    // The rows a reader fills from AFirst on, as many as its file has.
    TFileRows(const TGridLines& ALines, TShownRow AFirst, bool AWithHidden);

    struct TRow {
        // Where the row shows; for a hidden row, the shown place it would take.
        TShownRow Shown;
        TRealRow Real;
        bool Hidden = false;
    };

    int Count() const { return FCount; }
    // The file's row AFileRow (from 0).
    TRow Row(int AFileRow) const;
    // The shown rows up to the file's row AFileRows (from 0), the first row's before it included:
    // the count a grid holding no more than those rows shows.
    int ShownEnd(int AFileRows) const;

private:
    const TGridLines& FLines;
    TShownRow FFirst;
    bool FWithHidden;
    int FCount;
};

}  // namespace skelda::grid
