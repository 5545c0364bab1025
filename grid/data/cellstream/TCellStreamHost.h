#pragma once

#include "grid/support/GridLines.h"
#include "grid/support/TGridExportState.h"
#include "grid/support/TGridLines.h"
#include "grid/support/TIntList.h"

#include <cstdint>
#include <string>

namespace skelda::grid {

class TCellGraphic;
class TCellProperties;

// What the grid's binary cell stream asks of its grid besides its lines: the sizes of the lines,
// the save range, the cells with their records and objects, merged blocks, the outline's node
// index and the notices. A stream carries cells where the store keeps them: real columns, hidden
// ones among them, and shown rows.
class TCellStreamHost : public virtual TGridLines {
public:
    // ---- Lines ----------------------------------------------------------------------------------
    // The shown columns: the hidden ones come on top.
    virtual void SetColCount(int AShownCount) = 0;
    virtual void SetRowCount(int Value) = 0;
    // A hidden column's width is the one it was hidden with; setting it leaves that width.
    virtual int ColWidthPx(TRealCol ACol) const = 0;
    virtual void SetColWidthPx(TRealCol ACol, int WidthPx) = 0;
    virtual int RowHeightPx(TShownRow ARow) const = 0;
    virtual void SetRowHeightPx(TShownRow ARow, int HeightPx) = 0;

    // ---- Save range -----------------------------------------------------------------------------
    virtual TShownCol SaveStartCol() const = 0;
    virtual TShownCol SaveEndCol() const = 0;
    virtual TShownRow SaveStartRow() const = 0;
    virtual TShownRow SaveEndRow() const = 0;
    virtual bool SaveFixedCells() const = 0;
    // What tells this grid apart from others in the same program (a stream's ID).
    virtual std::int64_t GridID() const = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    // The cell's display text (the base cell's for a merged cell).
    virtual std::string CellDisplayText(TRealCol ACol, TShownRow ARow) = 0;
    // Stores into the base cell of the block holding the cell, runs the after-set hook, repaints.
    virtual void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    // The cell's record; nullptr outside the grid or when the cell has none. A row's outline
    // level is seen in column 0's record, made for the question where the row keeps only its
    // level; the answer is valid until the next question.
    virtual const TCellProperties* FindCellRecord(TRealCol ACol, TShownRow ARow) const = 0;
    // The cell's record, made with the grid's look on first need (the cell lies in the grid).
    virtual TCellProperties& CellRecord(TRealCol ACol, TShownRow ARow) = 0;
    virtual const TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) const = 0;
    // A new empty cell object replacing any former one (the cell lies in the grid).
    virtual TCellGraphic& NewCellGraphic(TRealCol ACol, TShownRow ARow) = 0;
    // What an image-index list of a cell reports its changes to.
    virtual TImageChangeEvent ImageChangeHandler() = 0;
    // SpanX columns by SpanY rows from the cell made one cell, cut to the grid; false when
    // refused.
    virtual bool MergeCells(TRealCol ACol, TShownRow ARow, int SpanX, int SpanY) = 0;
    // Outline nodes removed, every cell emptied.
    virtual void Clear() = 0;
    // Node rows may have come or gone without the outline's operations: the grid counts them anew.
    virtual void NodesChanged() = 0;
    virtual void RepaintCol(TShownCol ACol) = 0;

    // ---- Notices --------------------------------------------------------------------------------
    // The grid's notice hook takes the row as its owner reads it: the shown row written, or -1
    // where the notice names none.
    virtual void ExportNotification(TGridExportState AState, int ARow) = 0;
    // OnFileProgress, when assigned.
    virtual void FileProgress(short Percent) = 0;

protected:
    ~TCellStreamHost() = default;
};

}  // namespace skelda::grid
