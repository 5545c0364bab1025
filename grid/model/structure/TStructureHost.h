#pragma once

#include "grid/support/TGridLines.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/grids/GridTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace skelda::grid {

class TControlList;
class TIntList;
class TLineMoves;
class TSortIndexList;

// What the structure operations (insertion, removal, clearing, merging by content, moves and
// the column order) ask of their grid besides its lines. The line operations below
// (InsertRowLines ... ExchangeColLines) keep every list the grid holds per row or column in step
// (records, heights and widths, selection flags, row marks, cell controls); the notices tell the
// hidden lines what moved, so that the hidden store can shift its indexes.
class TStructureHost : public virtual TGridLines {
public:
    // ---- Sizes ----------------------------------------------------------------------------------
    virtual int ColWidth(TShownCol ACol) const = 0;
    virtual void SetColWidth(TShownCol ACol, int AWidth) = 0;
    virtual int RowHeight(TShownRow ARow) const = 0;
    virtual void SetRowHeight(TShownRow ARow, int AHeight) = 0;

    // ---- Cells --------------------------------------------------------------------------------
    // The stored text of exactly that cell, and the text the grid shows (display-text hooks).
    virtual const std::string& RawText(TRealCol ACol, TShownRow ARow) const = 0;
    virtual void SetRawText(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    // A cell of a merged block other than its base: it shows and takes the base's text, and
    // keeps its own beneath it.
    virtual bool IsCoveredCell(TRealCol ACol, TShownRow ARow) const = 0;
    virtual std::string CellText(TRealCol ACol, TShownRow ARow) = 0;
    virtual void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    // The cells of a hidden row, one for each real column, read and written in its parked row.
    virtual std::string HiddenCellText(TRealCol ACol, TRealRow ARow) = 0;
    virtual void SetHiddenCellText(TRealCol ACol, TRealRow ARow, const std::string& Value) = 0;
    virtual bool HasRecord(TRealCol ACol, TShownRow ARow) const = 0;
    // Frees the cell's record with the cell object it owns.
    virtual void FreeRecord(TRealCol ACol, TShownRow ARow) = 0;
    // Whether any cell holds a record: beyond the counts and in hidden columns too.
    virtual bool AnyRecordLeft() const = 0;
    // Tells the grid it holds no record, so that freeing them all may skip the walk.
    virtual void MarkRecordless() = 0;
    virtual void SetCellColor(TRealCol ACol, TShownRow ARow, plat::TColor AColor) = 0;
    virtual void RepaintCell(TShownCol ACol, TShownRow ARow) = 0;
    virtual void RepaintGrid() = 0;

    // ---- Merged blocks --------------------------------------------------------------------------
    virtual bool MergeCells(TRealCol ACol, TShownRow ARow, int SpanX, int SpanY) = 0;
    virtual bool SplitCells(TRealCol ACol, TShownRow ARow) = 0;
    virtual bool RowSpanIdentical(TShownRow ARow1, TShownRow ARow2) const = 0;
    virtual bool ColSpanIdentical(TRealCol ACol1, TRealCol ACol2) const = 0;

    // ---- Line operations --------------------------------------------------------------------------
    // ACount empty rows of default height open at ARow (0 .. RowCount); with AMoveControls the
    // controls in cells at or below them move down too.
    virtual void InsertRowLines(TShownRow ARow, int ACount, bool AMoveControls) = 0;
    // The rows (ascending, distinct, inside the grid) go in one pass; with AFreeRecords their
    // records are freed, else they stay with whoever else refers to them. The view may scroll
    // up as they go, which the owner hears of: whether the grid lives afterwards.
    [[nodiscard]] virtual bool RemoveRowLines(const std::vector<TShownRow>& ASortedRows, bool AFreeRecords) = 0;
    // ACount empty columns of default width open at real column ACol and show where it showed.
    virtual void InsertColLines(TRealCol ACol, int ACount) = 0;
    // Real columns ACol .. ACol + ACount - 1, shown or hidden, go with their records.
    virtual void RemoveColLines(TRealCol ACol, int ACount) = 0;
    // The library's move of a shown column or row: sizes, current cell and cells move and the
    // moved hook is told. Whether the grid lives after the owner's moved handler.
    [[nodiscard]] virtual bool MoveColLine(TShownCol AFrom, TShownCol ATo) = 0;
    [[nodiscard]] virtual bool MoveRowLine(TShownRow AFrom, TShownRow ATo) = 0;
    // Cells and records of two whole rows (hidden columns included), with their marks and
    // selection flags, or of two real columns (hidden rows included).
    virtual void ExchangeRowLines(TShownRow ARow1, TShownRow ARow2) = 0;
    virtual void ExchangeColLines(TRealCol ACol1, TRealCol ACol2) = 0;
    // True while the grid opens or closes lines by moving them: such a move is the store's
    // alone, not a column or row the user moved. A column moved so has its cells put by the
    // grid itself.
    virtual bool ShiftingLines() const = 0;
    // The class library's part of a column or row move: the cells and records. The library's
    // moved events are held back for ColumnMovedEvent and RowMovedEvent, which answer whether
    // the grid lives after the owner's handler.
    virtual void MoveColCells(TRealCol AFrom, TRealCol ATo) = 0;
    virtual void MoveRowCells(TShownRow AFrom, TShownRow ATo) = 0;
    [[nodiscard]] virtual bool ColumnMovedEvent(TRealCol AFrom, TRealCol ATo) = 0;
    [[nodiscard]] virtual bool RowMovedEvent(TShownRow AFrom, TShownRow ATo) = 0;
    // Told before real column ANext's cells take the place of column 0's, before anything moves:
    // the outline's nodes stay on their rows, and a node whose row's cell there holds an object
    // of its own makes way, its rows shown. Whether the grid lives: rows coming back may free it.
    [[nodiscard]] virtual bool NodeColumnGivesWayTo(TRealCol ANext) = 0;

    // ---- Notices for the hidden lines ---------------------------------------------------------
    virtual void RowsInserted(TRealRow ARow, int ACount) = 0;
    virtual void RowsRemoved(const std::vector<TRealRow>& ASortedRows) = 0;
    virtual void ColsInserted(TRealCol ACol, int ACount) = 0;
    virtual void ColsRemoved(TRealCol ACol, int ACount) = 0;
    virtual void ColumnMoved(TRealCol AFrom, TRealCol ATo) = 0;
    // A shown column (row) moved: the disjunct selection follows its lines.
    virtual void SelectedColsMoved(TShownCol AFrom, TShownCol ATo) = 0;
    virtual void SelectedRowsMoved(TShownRow AFrom, TShownRow ATo) = 0;
    // A shown row moved: its modified and disabled marks go with it.
    virtual void RowMarksMoved(TShownRow AFrom, TShownRow ATo) = 0;
    virtual void UnHideColumnsAll() = 0;
    // The cells parked with hidden rows are emptied.
    virtual void ClearHiddenRowCells() = 0;

    // ---- The outline's contracted nodes ---------------------------------------------------------
    // A contracted node parted from the rows it hides would leave them beyond reach: before rows go,
    // change places, open inside a node's span or have their node cell cleared, the nodes concerned
    // are expanded, their rows shown. The rows shown then lie among the rows named before, which
    // the caller names again by their real rows. Each answers whether the grid lives: the rows
    // coming back may free it.
    // Contracted nodes whose own row is one of the shown rows (ascending), which then name where
    // those rows show.
    [[nodiscard]] virtual bool ExpandNodesShownAt(std::vector<TShownRow>& ASortedRows) = 0;
    // The same for the rows AFirst .. ALast: ARowsNow is left empty while they stay where they
    // were, and names where each shows otherwise.
    [[nodiscard]] virtual bool ExpandNodesShownIn(TShownRow AFirst, TShownRow ALast,
                                                  std::vector<TShownRow>& ARowsNow) = 0;
    // Contracted nodes whose rows, their own and those they cover, reach into real rows AFirst ..
    // ALast.
    [[nodiscard]] virtual bool ExpandNodesOver(TRealRow AFirst, TRealRow ALast) = 0;
    // Contracted nodes covering real row ARow below their own row.
    [[nodiscard]] virtual bool ExpandNodesAround(TRealRow ARow) = 0;

    // ---- Settings -------------------------------------------------------------------------------
    virtual bool SaveHiddenCells() const = 0;
    virtual bool ClearTextOnly() const = 0;
    virtual bool EnhRowColMove() const = 0;
    virtual bool Destroying() const = 0;
    virtual bool FloatingFooterVisible() const = 0;
    // The floating footer shows the last row (fsFixedLastRow).
    virtual bool FooterIsLastRow() const = 0;
    virtual bool Grouped() const = 0;
    // The grouped column's initial index, which the recorded column order names.
    virtual int GroupColumn() const = 0;

    // ---- Selection, sorting, controls, order ------------------------------------------------------
    virtual bool DisjunctRowSelect() const = 0;
    virtual bool DisjunctColSelect() const = 0;
    virtual bool RowSelectPersistent() const = 0;
    // Whether the disjunct selection picks the row (column) shown there, wherever it keeps the
    // pick.
    virtual bool RowSelected(TShownRow ARow) const = 0;
    virtual bool ColSelected(TShownCol ACol) const = 0;
    // Picks the rows shown at ARow .. ARow + ACount - 1.
    virtual void SelectShownRows(TShownRow ARow, int ACount) = 0;
    virtual void ClearRowSelect() = 0;
    virtual void ClearColSelect() = 0;
    // The column the grid is sorted by; none before a sort.
    virtual std::optional<TRealCol> SortColumn() const = 0;
    virtual void SetSortColumn(TRealCol ACol) = 0;
    virtual bool SortIndexShow() const = 0;
    // Entries of real columns with the descending flag.
    virtual TSortIndexList& SortIndexes() = 0;
    // The controls placed in cells (real column, real row), and their placement after a change.
    virtual TControlList& CellControls() = 0;
    virtual void CellControlsUpdate() = 0;
    // The floating footer's panel paints again (its columns follow a moved column).
    virtual void RepaintFooterPanel() = 0;
    // Entry p holds the initial index of the column at real position p.
    virtual TIntList& ColumnOrder() = 0;

    // ---- Grid-wide --------------------------------------------------------------------------------
    virtual void RemoveAllNodes() = 0;
    virtual void ClearSearchText() = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    // The cells-changed notification: OnCellsChanged, the notifiers, the footer. Its rectangle
    // names the cells as the store keeps them: real columns, shown rows. Whether the grid lives
    // after the owner heard of it.
    [[nodiscard]] virtual bool CellsChanged(const plat::TRect& R) = 0;
    // The moves of the grid that follows this one's column (row) moves; nullptr for none.
    virtual TLineMoves* SyncedMoves(bool AColumns) = 0;

protected:
    ~TStructureHost() = default;
};

}  // namespace skelda::grid
