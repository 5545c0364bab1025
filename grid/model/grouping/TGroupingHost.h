#pragma once

#include "grid/cells/CellPropertyTypes.h"
#include "grid/support/GridLines.h"
#include "grid/support/TGridLines.h"
#include "platform/core/TObject.h"
#include "platform/graphics/Colors.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

class TCellNode;
class TGrouping;

// Consecutive real rows whose cells of the group column come back with one text.
struct TGroupTextRun {
    int Rows = 0;
    std::string_view Text;
};

// A record (colours, cell object) of the group column kept aside while the grid is grouped, with
// its real row; it owns the record until the cell is given back.
struct TGroupRecord {
    TRealRow Row;
    std::unique_ptr<plat::TObject> Record;
};

// A node grouping makes: its real row and the real rows it spans, its own included.
struct TGroupNode {
    TRealRow Row;
    int Span = 0;
};

// What grouping asks of its grid besides its lines: the texts, the two bulk row primitives
// (blank rows opened at many places and rows closed, each in one pass), columns, colours and
// merges, the outline nodes grouping builds on, the sort, the column calculations and the
// footer. The columns grouped by and calculated are real columns, hidden ones among them.
class TGroupingHost : public virtual TGridLines {
public:
    virtual void SetCurrentCol(TShownCol ACol) = 0;
    virtual void SetCurrentRow(TShownRow ARow) = 0;
    // The width of a real column, a hidden one's the width it was hidden with.
    virtual int ColWidth(TRealCol ACol) const = 0;
    virtual void SetColWidth(TShownCol ACol, int AWidth) = 0;
    // The column leaves the screen and keeps its width.
    virtual void HideColumn(TRealCol ACol) = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual void RepaintGrid() = 0;

    // The stored text, without display hooks, and the display text.
    virtual const std::string& RawText(TRealCol ACol, TShownRow ARow) const = 0;
    virtual std::string CellText(TRealCol ACol, TShownRow ARow) = 0;
    virtual void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;

    // After OpenRowsAt the rows at AFinalRows (strictly ascending) are new blank rows and the
    // rows that were there fill the other places in their order. CloseRows removes the listed
    // rows (strictly ascending) with their records.
    virtual void OpenRowsAt(std::span<const TShownRow> AFinalRows) = 0;
    virtual void CloseRows(std::span<const TShownRow> ASortedRows) = 0;
    virtual void InsertCols(TRealCol ACol, int ACount) = 0;
    virtual void RemoveCols(TRealCol ACol, int ACount) = 0;
    // Hands AKeep the column's cell of every real row, shown or hidden, in real order. The
    // records leave the cells, so that removing the column frees none of them; the texts may
    // leave too, where that spares removing the column a pass over the rows: the column is
    // removed next, and no one reads its cells in between.
    virtual void TakeColumnCells(TRealCol ACol, const std::function<void(const std::string& AText,
                                                                         std::unique_ptr<plat::TObject> ARecord)>& AKeep) = 0;
    // Whether every real row is shown at its own index and no cells are merged: then
    // TakeColumnCells hands the cells over in the order of the shown rows, and takes nothing
    // else with them.
    virtual bool RowsShownAsStored() const = 0;
    // Takes the record out of one cell, as TakeColumnCells does for a column.
    virtual std::unique_ptr<plat::TObject> TakeCellRecord(TRealCol ACol, TShownRow ARow) = 0;
    // Writes the runs' texts into the column's real rows from the first on, in real order, in one
    // pass, then each record (real rows ascending) into its row's cell; a row whose text is
    // empty and that takes no record is left as it is.
    virtual void PutColumnCells(TRealCol ACol, std::span<const TGroupTextRun> ARuns,
                                std::vector<TGroupRecord> ARecords) = 0;
    // A block of SpanX real columns and SpanY rows from the cell.
    virtual bool MergeCells(TRealCol ACol, TShownRow ARow, int SpanX, int SpanY) = 0;
    virtual bool SplitCells(TRealCol ACol, TShownRow ARow) = 0;
    // clNone clears the colour.
    virtual void SetRowColor(TShownRow ARow, plat::TColor AColor) = 0;
    virtual void SetRowColorTo(TShownRow ARow, plat::TColor AColor) = 0;
    virtual void SetRowFontColor(TShownRow ARow, plat::TColor AColor) = 0;
    virtual void SetCellColor(TRealCol ACol, TShownRow ARow, plat::TColor AColor) = 0;
    virtual void SetCellColorTo(TRealCol ACol, TShownRow ARow, plat::TColor AColor) = 0;
    virtual void SetCellFontColor(TRealCol ACol, TShownRow ARow, plat::TColor AColor) = 0;

    // ---- Outline nodes --------------------------------------------------------------------------
    [[nodiscard]] virtual bool IsNode(TShownRow ARow) = 0;
    // The shown node rows, ascending: the rows for which IsNode holds, found without a walk over
    // every row.
    virtual std::vector<TShownRow> NodeRows() = 0;
    [[nodiscard]] virtual bool IsSummary(TShownRow ARow) = 0;
    // The node column of the row becomes a summary row's cell object.
    virtual void MarkSummary(TShownRow ARow) = 0;
    virtual void AddNode(TRealRow ARow, int ASpan) = 0;
    // As AddNode for each, rows ascending, in one go: the rows between the nodes are visited
    // once, not once per node and record.
    virtual void AddNodes(std::span<const TGroupNode> ANodes) = 0;
    virtual void RemoveNode(TRealRow ARow) = 0;
    // Every node of the outline goes, its rows shown first.
    virtual void RemoveAllNodes() = 0;
    // The stored span: 0 means up to the next node row or the end.
    virtual int NodeSpan(TShownRow ARow) = 0;
    // The number of nodes over the row, its own included.
    virtual int NodeLevel(TShownRow ARow) = 0;
    // Rows opened inside a node's span join it: its span and sub-node count grow by ADelta.
    virtual void GrowNode(TShownRow ARow, int ADelta) = 0;
    // The level of a row that is no node.
    virtual void SetRowLevel(TRealRow ARow, int ALevel) = 0;
    [[nodiscard]] virtual bool NodeContracted(TShownRow ARow) = 0;
    // The column a sub-group header stands for; none for the headers of the grouping itself.
    virtual std::optional<TRealCol> NodeColumn(TShownRow ARow) = 0;
    virtual void SetNodeColumn(TShownRow ARow, TRealCol ACol) = 0;
    // Every node that names a column, hidden ones too, names the one ANewIndex gives for it; a
    // node keeps its column where ANewIndex gives none.
    virtual void RenameNodeColumns(const std::function<std::optional<TRealCol>(TRealCol)>& ANewIndex) = 0;
    virtual void ExpandNode(TRealRow ARow) = 0;
    virtual void ExpandAll() = 0;
    virtual TCellNode& NodeSettings() = 0;

    // ---- Settings, sort and the group column ----------------------------------------------------
    virtual TGrouping& Grouping() = 0;
    virtual bool AutoSortForGrouping() const = 0;
    virtual void SetSortColumn(TRealCol ACol) = 0;
    virtual void QSort() = 0;
    // None while the grid is not grouped; kept by the grid, which other parts ask.
    virtual std::optional<TRealCol> GroupColumn() const = 0;
    virtual void StoreGroupColumn(std::optional<TRealCol> ACol) = 0;

    // ---- Calculations and the footer ------------------------------------------------------------
    virtual double ColumnSum(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) = 0;
    virtual double ColumnAvg(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) = 0;
    virtual double ColumnMin(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) = 0;
    virtual double ColumnMax(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) = 0;
    virtual double ColumnDistinct(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) = 0;
    virtual double ColumnStdDev(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) = 0;
    // OnGroupCalc with its result preset to 0.
    virtual double GroupCustomCalc(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) = 0;
    virtual std::string CellFloatFormat() const = 0;
    virtual bool FloatingFooterVisible() const = 0;
    virtual void SetFooterCalcType(TRealCol ACol, TColumnCalcType AType) = 0;
    // The search footer's panel, while it shows, is widened by one pixel and narrowed again,
    // which lays it out anew for the grid as it now is.
    virtual void LayOutSearchPanelAnew() = 0;

protected:
    ~TGroupingHost() = default;
};

}  // namespace skelda::grid
