#pragma once

#include "grid/support/TGridLines.h"
#include "platform/grids/GridTypes.h"

#include <vector>

namespace skelda::grid {

class TParkedRows;

// What the hidden rows and columns ask of their grid besides its lines: the shown column widths,
// the editor and repaints, the selection to set and the row selection, and the grid's two row
// primitives, which take shown rows out (parked with their cells, records, height and
// marks) and put parked rows back at final shown rows, each in one pass with one cells-changed
// notice. The hidden lines answer the maps between the two spaces themselves: they are where
// the grid's answers come from.
class THiddenLinesHost : public virtual TGridLines {
public:
    virtual bool FixedRowAlways() const = 0;
    virtual bool FixedColAlways() const = 0;
    virtual int ColWidth(TShownCol ACol) const = 0;
    virtual void SetColWidth(TShownCol ACol, int AWidthPx) = 0;
    // The shown columns.
    virtual void SetColCount(int ACount) = 0;
    virtual void HideEditor() = 0;
    virtual void RepaintGrid() = 0;
    // Any rectangle of shown lines, one outside the grid too.
    virtual void SetSelection(const plat::TGridRect& Value) = 0;
    // Whether the disjunct selection picks the row shown there, wherever it keeps the pick.
    virtual bool RowSelected(TShownRow ARow) const = 0;
    // The row primitives answer whether the grid lives: the owner's handler of the cells-changed
    // notice may free it.
    [[nodiscard]] virtual bool TakeRowsOut(const std::vector<TShownRow>& ASortedRows,
                                           TParkedRows& AParked) = 0;
    [[nodiscard]] virtual bool PutRowsBack(const std::vector<TShownRow>& AFinalRows,
                                           TParkedRows AParked) = 0;
    virtual void CellControlsUpdate() = 0;
    // An update block around a hide, so that the footer is calculated once the rows are parked.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;

protected:
    ~THiddenLinesHost() = default;
};

}  // namespace skelda::grid
