#pragma once

#include "grid/settings/TSortSettings.h"
#include "grid/support/GridLines.h"

namespace skelda::grid {

class TCalcHost;

// Consecutive numbers written into the data rows of a column (above the footer rows) or the
// shown non-fixed columns of a row: the line at position i (counted from the first one, from 1) gets
// i + Offset; lines before Start stay as they are. Descending writes the same numbers from the
// far end, so the first line gets the largest. A negative Start counts as 0: fixed lines are
// never written.
class TAutoNumbering {
public:
    explicit TAutoNumbering(TCalcHost& AHost) : FHost(AHost) {}

    void AutoNumberCol(TRealCol ACol);
    // A hidden column keeps its text: the numbers run over the columns as they show.
    void AutoNumberRow(TShownRow ARow);

    int GetStart() const { return FStart; }
    void SetStart(int Value) { FStart = Value; }
    int GetOffset() const { return FOffset; }
    void SetOffset(int Value) { FOffset = Value; }
    TSortDirection GetDirection() const { return FDirection; }
    void SetDirection(TSortDirection Value) { FDirection = Value; }

private:
    // Calls AWrite(line, number) for the lines First .. Last.
    template <typename F>
    void Number(int First, int Last, F AWrite) const;

    TCalcHost& FHost;
    int FStart = 0;
    int FOffset = 0;
    TSortDirection FDirection = sdAscending;
};

}  // namespace skelda::grid
