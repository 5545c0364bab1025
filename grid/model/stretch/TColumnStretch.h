#pragma once

#include "grid/support/GridLines.h"

namespace skelda::grid {

class TStretchHost;

// The stretch column: the one column that takes up the width the others leave free in the
// client area, so that the columns end at its right edge.
class TColumnStretch {
public:
    explicit TColumnStretch(TStretchHost& AHost)
        : FHost(AHost)
    {
    }

    // A column outside the grid raises EInvalidGridOperation "Stretch column index out of range"
    // and changes nothing, also while ColumnSize.Stretch is off. Nothing happens while loading or
    // destroying, when the application ends, without columns, with Stretch off, or inside a
    // stretch. The column gets client width - the others' widths - 1 when that leaves it room;
    // otherwise the default width while the grid shows its first scrolled column, and keeps its
    // own when scrolled.
    void Apply(TShownCol ACol);
    void StretchRightColumn();
    // The column as ColumnSize.StretchColumn and the grid's ApplyColumnStretch name it: a shown
    // column, or -1 for the last one.
    void ApplyNamed(int ACol);

    // Set once a stretch completed: later width changes stretch again.
    bool Pending() const { return FPending; }

private:
    bool Answers() const;
    void Stretch(TShownCol ACol);
    // The column's new width set; whether the grid lives after the owner heard of it.
    [[nodiscard]] bool Widen(TShownCol ACol, int Count);

    TStretchHost& FHost;
    bool FStretching = false;
    bool FPending = false;
};

}  // namespace skelda::grid
