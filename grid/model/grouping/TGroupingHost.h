#pragma once

#include "grid/cells/CellPropertyTypes.h"
#include "platform/core/TObject.h"
#include "platform/graphics/Colors.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace skelda::grid {

class TCellNode;
class TGrouping;

// A cell of the group column kept aside while the grid is grouped: its stored text and its
// record (colours, cell object), which it owns until the cell is given back.
struct TGroupCell {
    std::string Text;
    std::unique_ptr<plat::TObject> Record;
};

// What grouping asks of its grid: the lines and their texts, the two bulk row primitives (blank
// rows opened at many places and rows closed, each in one pass), columns, colours and merges,
// the outline nodes grouping builds on, the sort, the column calculations and the footer.
// Rows are display rows unless named real.
class TGroupingHost {
public:
    virtual int FixedRows() const = 0;
    virtual int FixedCols() const = 0;
    virtual int FixedFooters() const = 0;
    virtual int RowCount() const = 0;
    virtual int ColCount() const = 0;
    // The real columns, hidden ones included: the columns grouped by and calculated are real.
    virtual int TotalColCount() const = 0;
    virtual int CurrentCol() const = 0;
    virtual int CurrentRow() const = 0;
    virtual void SetCurrentCol(int ACol) = 0;
    virtual void SetCurrentRow(int ARow) = 0;
    virtual int RealRowIndex(int ARow) const = 0;
    // The display row a real row shows at; a hidden row, the place it would take.
    virtual int DisplRowIndex(int ARealRow) const = 0;
    virtual int DisplColIndex(int ACol) const = 0;
    virtual int ColWidth(int ADisplCol) const = 0;
    virtual void SetColWidth(int ADisplCol, int AWidth) = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual void RepaintGrid() = 0;

    // The stored text, without display hooks, and the display text.
    virtual const std::string& RawText(int ACol, int ARow) const = 0;
    virtual std::string CellText(int ACol, int ARow) = 0;
    virtual void SetCellText(int ACol, int ARow, const std::string& Value) = 0;

    // After OpenRowsAt the rows at AFinalRows (strictly ascending) are new blank rows and the
    // rows that were there fill the other places in their order. CloseRows removes the listed
    // rows (strictly ascending) with their records.
    virtual void OpenRowsAt(std::span<const int> AFinalRows) = 0;
    virtual void CloseRows(std::span<const int> ASortedRows) = 0;
    virtual void InsertCols(int ACol, int ACount) = 0;
    virtual void RemoveCols(int ACol, int ACount) = 0;
    // Shown and hidden rows.
    virtual int TotalRowCount() const = 0;
    // The column's cell of every real row, shown or hidden, in real order. The records leave
    // the cells, so that removing the column frees none of them.
    virtual std::vector<TGroupCell> TakeColumnCells(int ACol) = 0;
    // One cell for every real row, in real order, written back into the column with its record.
    virtual void PutColumnCells(int ACol, std::vector<TGroupCell> ACells) = 0;
    virtual bool MergeCells(int ACol, int ARow, int SpanX, int SpanY) = 0;
    virtual bool SplitCells(int ACol, int ARow) = 0;
    // clNone clears the colour.
    virtual void SetRowColor(int ARow, plat::TColor AColor) = 0;
    virtual void SetRowColorTo(int ARow, plat::TColor AColor) = 0;
    virtual void SetRowFontColor(int ARow, plat::TColor AColor) = 0;
    virtual void SetCellColor(int ACol, int ARow, plat::TColor AColor) = 0;
    virtual void SetCellColorTo(int ACol, int ARow, plat::TColor AColor) = 0;
    virtual void SetCellFontColor(int ACol, int ARow, plat::TColor AColor) = 0;

    // ---- Outline nodes --------------------------------------------------------------------------
    virtual bool IsNode(int ARow) = 0;
    // The shown node rows, ascending: the rows for which IsNode holds, found without a walk over
    // every row.
    virtual std::vector<int> NodeRows() = 0;
    virtual bool IsSummary(int ARow) = 0;
    // Column 0 of the row becomes a summary row's cell object.
    virtual void MarkSummary(int ARow) = 0;
    virtual void AddNode(int ARealRow, int ASpan) = 0;
    virtual void RemoveNode(int ARealRow) = 0;
    // The stored span: 0 means up to the next node row or the end.
    virtual int NodeSpan(int ARow) = 0;
    // The number of nodes over the row, its own included.
    virtual int NodeLevel(int ARow) = 0;
    // Rows opened inside a node's span join it: its span and sub-node count grow by ADelta.
    virtual void GrowNode(int ARow, int ADelta) = 0;
    // The level of a row that is no node.
    virtual void SetRowLevel(int ARealRow, int ALevel) = 0;
    virtual bool NodeContracted(int ARow) = 0;
    // The column a sub-group header stands for; -1 for the headers of the grouping itself.
    virtual int NodeColumn(int ARow) = 0;
    virtual void SetNodeColumn(int ARow, int ACol) = 0;
    virtual void ExpandNode(int ARealRow) = 0;
    virtual void ExpandAll() = 0;
    virtual TCellNode& NodeSettings() = 0;

    // ---- Settings, sort and the group column ----------------------------------------------------
    virtual TGrouping& Grouping() = 0;
    virtual bool AutoSortForGrouping() const = 0;
    virtual void SetSortColumn(int ACol) = 0;
    virtual void QSort() = 0;
    // -1 while the grid is not grouped; kept by the grid, which other parts ask.
    virtual int GroupColumn() const = 0;
    virtual void StoreGroupColumn(int ACol) = 0;

    // ---- Calculations and the footer ------------------------------------------------------------
    virtual double ColumnSum(int ACol, int FromRow, int ToRow) = 0;
    virtual double ColumnAvg(int ACol, int FromRow, int ToRow) = 0;
    virtual double ColumnMin(int ACol, int FromRow, int ToRow) = 0;
    virtual double ColumnMax(int ACol, int FromRow, int ToRow) = 0;
    virtual double ColumnDistinct(int ACol, int FromRow, int ToRow) = 0;
    virtual double ColumnStdDev(int ACol, int FromRow, int ToRow) = 0;
    // OnGroupCalc with its result preset to 0.
    virtual double GroupCustomCalc(int ACol, int FromRow, int ToRow) = 0;
    virtual std::string CellFloatFormat() const = 0;
    virtual bool FloatingFooterVisible() const = 0;
    virtual void SetFooterCalcType(int ACol, TColumnCalcType AType) = 0;
    // The search footer's panel, while it shows, is widened by one pixel and narrowed again,
    // which lays it out anew for the grid as it now is.
    virtual void LayOutSearchPanelAnew() = 0;

protected:
    ~TGroupingHost() = default;
};

}  // namespace skelda::grid
