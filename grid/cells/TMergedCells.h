#pragma once

#include "grid/support/GridLines.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <cstdint>
#include <map>
#include <vector>

namespace skelda::grid {

class TCellGridHost;
class TCellProperties;

enum class TLineAxis { Columns, Rows };

// The merged blocks of a grid. The records of the block's cells say where the base is (an O(1)
// step from any covered cell, see TCellProperties); an index of the blocks by base cell serves
// validation, splitting and structure changes. A block joins cells as the store keeps them, at
// real columns and shown rows; a rectangle of cells (FullCell, Blocks) names the same indexes.
//
// Every query takes any coordinates: a cell outside the grid, or without a record, answers as
// an ordinary unmerged cell.
class TMergedCells {
public:
    explicit TMergedCells(TCellGridHost& AHost) : FHost(AHost) {}

    // Makes the block of SpanX columns and SpanY rows whose top-left cell is ABase one cell, cut
    // to the grid; blocks it overlaps are split first. Refused (false, nothing changed) for spans
    // below 1 or a top-left cell outside the grid. Cell texts are kept.
    bool MergeCells(TStoredCell ABase, int SpanX, int SpanY);
    // Undoes the block holding the cell; the records stay with their looks. False, nothing
    // changed, for a cell in no block.
    bool SplitCells(TStoredCell ACell);
    // Blocks made minus blocks split (or gone with their base): positive while the grid may
    // have merged cells.
    int MergeCount() const { return FMergeCount; }

    TStoredCell BaseCell(TStoredCell ACell) const;
    // True with the cell itself when it has no record or is a base cell; else false with the base.
    bool FindBaseCell(TStoredCell ACell, TStoredCell& ABase) const;
    bool IsBaseCell(TStoredCell ACell) const;
    // Any cell of a block larger than one cell.
    bool IsMergedCell(TStoredCell ACell) const;
    bool IsMergedNonBaseCell(TStoredCell ACell) const;
    bool IsXMergedCell(TStoredCell ACell) const;
    bool IsYMergedCell(TStoredCell ACell) const;
    // Block width - 1 and height - 1; (0, 0) for an unmerged cell.
    plat::TPoint CellSpan(TStoredCell ACell) const;
    // From the cell to the block's far edge; (0, 0) for an unmerged cell.
    plat::TPoint CellExt(TStoredCell ACell) const;
    // The block as cell indexes (the cell alone when unmerged).
    plat::TGridRect FullCell(TStoredCell ACell) const;
    // Smallest positive vertical span in the row; RowCount when none.
    int MinRowSpan(TShownRow ARow) const;
    // Largest vertical span in the row; 0 when none.
    int MaxRowSpan(TShownRow ARow) const;
    // The vertically merged cells the two rows share lie in the same blocks, and there is one.
    bool RowSpanIdentical(TShownRow ARow1, TShownRow ARow2) const;
    // The two columns lie in the same horizontal blocks wherever either is merged horizontally,
    // and do so in at least one row.
    bool ColSpanIdentical(TRealCol ACol1, TRealCol ACol2) const;

    // The blocks, each as the cell indexes it covers, in row-then-column order of their bases.
    std::vector<plat::TGridRect> Blocks() const;
    // Told before a record still in its slot is freed: a base that goes splits its block.
    void RecordFreed(TStoredCell ACell, const TCellProperties& Record);
    // Forgets every block (all records are gone).
    void Clear();
    // The counts are about to shrink, every line still there: blocks reaching past the new counts
    // are cut to what stays (a block left with one cell is split), blocks wholly past them are
    // split, so that no block covers a line the grid does not hold.
    void CountsShrinking(int NewRealColCount, int NewRowCount);

    // The store moves its line From to To on the axis (the lines between shift by one), and the
    // records move with their cells. A block the move would tear apart is split before; a block
    // that lies wholly in the moved line, or wholly among the shifting lines, keeps its shape and
    // moves after.
    void LineMoving(TRealCol From, TRealCol To) { LineMoving(TLineAxis::Columns, From.Index(), To.Index()); }
    void LineMoving(TShownRow From, TShownRow To) { LineMoving(TLineAxis::Rows, From.Index(), To.Index()); }
    void LineMoved(TRealCol From, TRealCol To) { LineMoved(TLineAxis::Columns, From.Index(), To.Index()); }
    void LineMoved(TShownRow From, TShownRow To) { LineMoved(TLineAxis::Rows, From.Index(), To.Index()); }
    // The store deletes a line: blocks holding it are split before, blocks past it move after.
    void LineDeleting(TRealCol ACol) { LineDeleting(TLineAxis::Columns, ACol.Index()); }
    void LineDeleting(TShownRow ARow) { LineDeleting(TLineAxis::Rows, ARow.Index()); }
    void LineDeleted(TRealCol ACol) { LineDeleted(TLineAxis::Columns, ACol.Index()); }
    void LineDeleted(TShownRow ARow) { LineDeleted(TLineAxis::Rows, ARow.Index()); }
    // The store exchanges two whole rows, the records going with their cells (a sort): a block
    // within one of the rows goes along with it; a block holding either row and reaching beyond
    // it would be torn apart and is split before.
    void RowsExchanging(TShownRow ARow1, TShownRow ARow2);
    void RowsExchanged(TShownRow ARow1, TShownRow ARow2);
    // The same for two whole columns: a block within one of them goes along with it.
    void ColumnsExchanging(TRealCol ACol1, TRealCol ACol2);
    void ColumnsExchanged(TRealCol ACol1, TRealCol ACol2);

private:
    // The axis-blind steps of the moves and deletions above, on plain indexes of the axis.
    void LineMoving(TLineAxis Axis, int From, int To);
    void LineMoved(TLineAxis Axis, int From, int To);
    void LineDeleting(TLineAxis Axis, int Index);
    void LineDeleted(TLineAxis Axis, int Index);
    static TStoredCell StoredAt(plat::TPoint ACell);
    static std::uint64_t Key(int ACol, int ARow);
    // The cell's record when the cell lies inside the grid.
    TCellProperties* Record(int ACol, int ARow) const;
    // The record of the base of a block holding the cell, nullptr when the cell is in no block.
    TCellProperties* BlockBase(int ACol, int ARow, plat::TPoint& Base) const;
    void SplitBlock(plat::TPoint Base, const TCellProperties& BaseRecord);
    // Splits an indexed block, or forgets it when its records no longer hold it.
    void SplitIndexed(const plat::TGridRect& Block);
    void RepaintBlock(const plat::TGridRect& Block);
    // Splits every indexed block that ShouldSplit picks.
    template <typename Pred>
    void SplitBlocksWhere(Pred ShouldSplit);
    // Moves every indexed block whose lines on the axis all lie in First .. Last by Delta lines.
    void ShiftBlocks(TLineAxis Axis, int First, int Last, int Delta);
    // The indexed blocks holding the row: their bases lie at most FTallest rows above it.
    std::vector<plat::TGridRect> BlocksHoldingRow(int ARow) const;
    // Takes the indexed blocks based in the row out of the index.
    std::vector<plat::TGridRect> TakeRowBlocks(int ARow);
    // Takes the indexed blocks lying wholly in the line out of the index.
    std::vector<plat::TGridRect> TakeBlocksWithin(TLineAxis Axis, int ALine);
    // Indexes the blocks again in the line ALine of the axis.
    void IndexInLine(const std::vector<plat::TGridRect>& ABlocks, TLineAxis Axis, int ALine);
    void Index(const plat::TGridRect& Block);

    TCellGridHost& FHost;
    int FMergeCount = 0;
    std::map<std::uint64_t, plat::TGridRect> FBlocks;
    // At least the height - 1 of every indexed block (it is not lowered when a tall block goes
    // while others stay): how far above a row the bases of the blocks holding it may lie.
    int FTallest = 0;
};

}  // namespace skelda::grid
