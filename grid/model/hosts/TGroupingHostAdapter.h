/*
 * Declares the grouping host adapter, which joins the grouping part's host interface with the
 * shared line answers and forwards each call to the grid through the grid and state references
 * those answers hold. It takes the inherited constructor, so it is built from the same grid and
 * state pair as any other adapter over the lines.
 */
#pragma once

// How the grid answers grouping (TGroupingHost, grid/model/grouping/).

#include "grid/model/grouping/TGroupingHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace skelda::grid {

// Only a pointer to it is needed here, for the node object of a node row.
class TCellGraphic;

// Final and not virtually based on the line answers, unlike the interaction answers, so it stands
// alone as the grouping part's host.
class TGroupingHostAdapter final : public TGroupingHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    // Moving the current cell goes by shown column and row, as the grid's own current cell does.
    void SetCurrentCol(TShownCol ACol) override;
    void SetCurrentRow(TShownRow ARow) override;
    int ColWidth(TRealCol ACol) const override;
    void SetColWidth(TShownCol ACol, int AWidth) override;
    void HideColumn(TRealCol ACol) override;
    void BeginUpdate() override;
    void EndUpdate() override;
    void RepaintGrid() override;

    // Answers a reference to the grid's stored text rather than a copy.
    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override;
    std::string CellText(TRealCol ACol, TShownRow ARow) override;
    void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) override;

    void OpenRowsAt(std::span<const TShownRow> AFinalRows) override;
    // The rows must be sorted, since the first and last bound the range repainted after they go.
    void CloseRows(std::span<const TShownRow> ASortedRows) override;
    void InsertCols(TRealCol ACol, int ACount) override;
    void RemoveCols(TRealCol ACol, int ACount) override;
    // The callback is called once for each real row, in order, and owns each record it is given.
    void TakeColumnCells(TRealCol ACol, const std::function<void(const std::string& AText,
                                                               std::unique_ptr<plat::TObject> ARecord)>& AKeep) override;
    bool RowsShownAsStored() const override;
    std::unique_ptr<plat::TObject> TakeCellRecord(TRealCol ACol, TShownRow ARow) override;
    // The runs cover real rows from 0 on, and the records must be in rising real-row order.
    void PutColumnCells(TRealCol ACol, std::span<const TGroupTextRun> ARuns, std::vector<TGroupRecord> ARecords) override;
    bool MergeCells(TRealCol ACol, TShownRow ARow, int SpanX, int SpanY) override;
    bool SplitCells(TRealCol ACol, TShownRow ARow) override;
    void SetRowColor(TShownRow ARow, plat::TColor AColor) override;
    void SetRowColorTo(TShownRow ARow, plat::TColor AColor) override;
    void SetRowFontColor(TShownRow ARow, plat::TColor AColor) override;
    void SetCellColor(TRealCol ACol, TShownRow ARow, plat::TColor AColor) override;
    void SetCellColorTo(TRealCol ACol, TShownRow ARow, plat::TColor AColor) override;
    void SetCellFontColor(TRealCol ACol, TShownRow ARow, plat::TColor AColor) override;

    [[nodiscard]] bool IsNode(TShownRow ARow) override;
    std::vector<TShownRow> NodeRows() override;
    [[nodiscard]] bool IsSummary(TShownRow ARow) override;
    void MarkSummary(TShownRow ARow) override;
    void AddNode(TRealRow ARow, int ASpan) override;
    void AddNodes(std::span<const TGroupNode> ANodes) override;
    void RemoveAllNodes() override;
    void RemoveNode(TRealRow ARow) override;
    int NodeSpan(TShownRow ARow) override;
    int NodeLevel(TShownRow ARow) override;
    void GrowNode(TShownRow ARow, int ADelta) override;
    // The level is set by real row, while NodeLevel reads it by shown row.
    void SetRowLevel(TRealRow ARow, int ALevel) override;
    [[nodiscard]] bool NodeContracted(TShownRow ARow) override;
    // Answers nullopt for a row that is not a node or whose node holds no column.
    std::optional<TRealCol> NodeColumn(TShownRow ARow) override;
    void SetNodeColumn(TShownRow ARow, TRealCol ACol) override;
    // The mapping answers nullopt to leave a column as it is.
    void RenameNodeColumns(const std::function<std::optional<TRealCol>(TRealCol)>& ANewIndex) override;
    void ExpandNode(TRealRow ARow) override;
    void ExpandAll() override;
    TCellNode& NodeSettings() override;

    TGrouping& Grouping() override;
    bool AutoSortForGrouping() const override;
    void SetSortColumn(TRealCol ACol) override;
    void QSort() override;
    std::optional<TRealCol> GroupColumn() const override;
    void StoreGroupColumn(std::optional<TRealCol> ACol) override;

    double ColumnSum(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) override;
    double ColumnAvg(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) override;
    double ColumnMin(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) override;
    double ColumnMax(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) override;
    double ColumnDistinct(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) override;
    double ColumnStdDev(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) override;
    double GroupCustomCalc(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) override;
    std::string CellFloatFormat() const override;
    bool FloatingFooterVisible() const override;
    void SetFooterCalcType(TRealCol ACol, TColumnCalcType AType) override;
    void LayOutSearchPanelAnew() override;

private:
    // Hidden rows sit outside the store, so that real and shown rows part.
    bool HasParkedRows() const;
    // The node object in the node column of a node row; nullptr for other rows.
    TCellGraphic* NodeObject(TShownRow ARow);
};

}  // namespace skelda::grid
