/*
 * Answers the grouping part's questions by forwarding to the grid and its state, turning typed
 * real and shown indices into the grid's ints. Beside the one-to-one calls it moves whole columns
 * of cells out and back in: TakeColumnCells hands each real row's text and record to a callback,
 * and PutColumnCells writes runs of text and a list of records back. Both take one pass over the
 * cell store when real rows are stored rows, and otherwise walk the real rows, reaching hidden
 * rows through their own string lists. Node calls go through the grid's outline, which keys nodes
 * by real row.
 */
#include "grid/model/hosts/TGroupingHostAdapter.h"

#include "grid/controls/TSearchPanel.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/hosts/TCellSlotAnswers.h"
#include "grid/model/outline/TOutline.h"
#include "grid/model/outline/TOutlineNodes.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TGrouping.h"
#include "grid/settings/TSearchFooter.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TCellGraphic.h"
#include "platform/core/TStrings.h"
#include "platform/grids/TGridCellStore.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace skelda::grid {

void TGroupingHostAdapter::SetCurrentCol(TShownCol ACol) { FGrid.SetCol(ACol.Index()); }

void TGroupingHostAdapter::SetCurrentRow(TShownRow ARow) { FGrid.SetRow(ARow.Index()); }

// The width is asked for by real column, so a hidden column is still answered; setting a width,
// below, goes by shown column.
int TGroupingHostAdapter::ColWidth(TRealCol ACol) const { return FGrid.RealColWidthPx(ACol); }

void TGroupingHostAdapter::SetColWidth(TShownCol ACol, int AWidth) { FGrid.SetColWidths(ACol.Index(), AWidth); }

void TGroupingHostAdapter::HideColumn(TRealCol ACol) { FGrid.HideColumn(ACol.Index()); }

void TGroupingHostAdapter::BeginUpdate() { FGrid.BeginUpdate(); }

void TGroupingHostAdapter::EndUpdate() { FGrid.EndUpdate(); }

void TGroupingHostAdapter::RepaintGrid() { FGrid.Invalidate(); }

const std::string& TGroupingHostAdapter::RawText(TRealCol ACol, TShownRow ARow) const
{
    return FGrid.GetRawCell(ACol.Index(), ARow.Index());
}

std::string TGroupingHostAdapter::CellText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellText(ACol.Index(), ARow.Index());
}

void TGroupingHostAdapter::SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value)
{
    FGrid.SetCellText(ACol.Index(), ARow.Index(), Value);
}

void TGroupingHostAdapter::OpenRowsAt(std::span<const TShownRow> AFinalRows)
{
    FGrid.OpenRowsInOnePass(AFinalRows);
}

void TGroupingHostAdapter::CloseRows(std::span<const TShownRow> ASortedRows)
{
    // front() and back() further down need at least one row.
    if (ASortedRows.empty())
        return;
    // The real indices are taken before any line goes, while the shown rows still map to them; the
    // hidden-line bookkeeping is then told in real rows.
    std::vector<TRealRow> RealRows;
    for (const TShownRow Row : ASortedRows)
        RealRows.push_back(ToReal(Row));
    // Removing the lines and updating the hidden lines share one update bracket.
    FGrid.BeginUpdate();
    FGrid.RemoveRowLines({ASortedRows.begin(), ASortedRows.end()}, true);
    FGrid.FHidden->RowsRemoved(RealRows);
    FGrid.EndUpdate();
    // The rows are sorted, so front and back bound them: shown rows 3, 5 and 9 repaint columns 0
    // to ColCount-1 over rows 3 to 9.
    FGrid.CellsChanged({0, ASortedRows.front().Index(), FGrid.GetColCount() - 1, ASortedRows.back().Index()});
}

void TGroupingHostAdapter::InsertCols(TRealCol ACol, int ACount) { FGrid.InsertCols(ACol.Index(), ACount); }

void TGroupingHostAdapter::RemoveCols(TRealCol ACol, int ACount) { FGrid.RemoveCols(ACol.Index(), ACount); }

// Rows parked out of the store count in the total but not in the row count, so any difference
// means some are parked.
bool TGroupingHostAdapter::HasParkedRows() const { return FGrid.TotalRowCount() != FGrid.GetRowCount(); }

void TGroupingHostAdapter::TakeColumnCells(
    TRealCol ACol, const std::function<void(const std::string& AText, std::unique_ptr<plat::TObject> ARecord)>& AKeep)
{
    const int Col = ACol.Index();
    // The records leave with the cells, and a row's level goes as a record would.
    if (Col == 0)
        FGrid.MoveLevelsIntoRecords();
    // Without parked rows and merged blocks every real row is the store's row of that index:
    // one pass over the store reads the column without a lookup per cell, and empties it on the
    // way, so that removing it next needs no pass over the rows of its own.
    if (Col > 0 && RowsShownAsStored()) {
        // The callback is given ownership of each object the store hands over; the row index the
        // store passes is not used.
        FGrid.CellStore().EmptyColumn(Col, FGrid.TotalRowCount(),
                                      [&](int, const std::string& AText, plat::TObject* AObject) {
                                          AKeep(AText, std::unique_ptr<plat::TObject>(AObject));
                                      });
        return;
    }
    // A static string, so the reference passed to the callback for a short parked row outlives the
    // call.
    static const std::string Empty;
    // The callback is called exactly once per real row, in rising real-row order, so its position
    // in the calls tells the row: ten real rows give ten calls.
    for (TRealRow R(0); R.Index() < FGrid.TotalRowCount(); ++R) {
        if (plat::TStrings* Hidden = FGrid.GetHiddenRowStrings(R.Index())) {
            // A parked row holds no cells past the last one it reaches.
            if (Col >= Hidden->Count()) {
                AKeep(Empty, nullptr);
                continue;
            }
            // Only the record slot is cleared, so the record has one owner; the text is left in
            // place.
            std::unique_ptr<plat::TObject> Record(Hidden->GetObjects(Col));
            Hidden->SetObjects(Col, nullptr);
            AKeep(Hidden->GetStrings(Col), std::move(Record));
            continue;
        }
        // A row that is not parked is shown, so its real index maps to a shown row of the store.
        const int Row = ToShown(R).Index();
        // A merged block cannot keep a cell without its record, a block of one cell neither.
        // Most grids have no block at all, and then the count answers for every row without a
        // look at the row's records.
        if (FGrid.GetMergeCount() > 0)
            FGrid.SplitCells(Col, Row);
        std::unique_ptr<plat::TObject> Record(FGrid.GetRawObject(Col, Row));
        FGrid.SetRawObject(Col, Row, nullptr);
        AKeep(FGrid.GetRawCell(Col, Row), std::move(Record));
    }
}

// Answers whether the single-pass paths of the column moves may be taken.
bool TGroupingHostAdapter::RowsShownAsStored() const { return !HasParkedRows() && FGrid.GetMergeCount() == 0; }

std::unique_ptr<plat::TObject> TGroupingHostAdapter::TakeCellRecord(TRealCol ACol, TShownRow ARow)
{
    // The caller becomes the record's owner; the slot is cleared so that the grid holds no second
    // pointer to it.
    std::unique_ptr<plat::TObject> Record(FGrid.GetRawObject(ACol.Index(), ARow.Index()));
    FGrid.SetRawObject(ACol.Index(), ARow.Index(), nullptr);
    return Record;
}

// Each run gives one text to its count of consecutive real rows from real row 0 on, and the
// records must come in rising real-row order for the single cursor to meet them: runs
// {2,"A"},{1,""} with a record at real row 2 put "A" in rows 0 and 1 and the record with empty
// text in row 2.
void TGroupingHostAdapter::PutColumnCells(TRealCol ACol, std::span<const TGroupTextRun> ARuns,
                                          std::vector<TGroupRecord> ARecords)
{
    const int Col = ACol.Index();
    if (Col > 0 && !HasParkedRows()) {
        // Every real row is the store's row of that index: the texts go in one pass over the
        // store's rows, the records, few as a rule, one by one.
        std::vector<plat::TGridCellStore::TTextRun> Runs;
        Runs.reserve(ARuns.size());
        for (const TGroupTextRun& Run : ARuns)
            Runs.push_back({Run.Rows, Run.Text});
        plat::TGridCellStore& Store = FGrid.CellStore();
        Store.PutColumnTexts(Col, Runs);
        // release() passes each record's ownership to the store.
        for (TGroupRecord& Kept : ARecords)
            Store.SetObject(Col, Kept.Row.Index(), Kept.Record.release());
        return;
    }
    // A cursor over the sorted records, moved on only when its row comes up.
    auto Record = ARecords.begin();
    TRealRow R(0);
    for (const TGroupTextRun& Run : ARuns)
        for (int InRun = 0; InRun < Run.Rows; ++InRun, ++R) {
            std::unique_ptr<plat::TObject> Object;
            if (Record != ARecords.end() && Record->Row == R)
                Object = std::move((Record++)->Record);
            // A row with empty text and no record is left as it is, so only cells with something
            // to put are written.
            if (Run.Text.empty() && !Object)
                continue;
            const std::string Text(Run.Text);
            // A parked row takes its text and record in its own string list.
            if (plat::TStrings* Hidden = FGrid.GetHiddenRowStrings(R.Index())) {
                Hidden->SetStrings(Col, Text);
                Hidden->SetObjects(Col, Object.release());
                continue;
            }
            const int Row = ToShown(R).Index();
            FGrid.SetRawCell(Col, Row, Text);
            FGrid.SetRawObject(Col, Row, Object.release());
        }
}

bool TGroupingHostAdapter::MergeCells(TRealCol ACol, TShownRow ARow, int SpanX, int SpanY)
{
    return FGrid.MergeCells(ACol.Index(), ARow.Index(), SpanX, SpanY);
}

bool TGroupingHostAdapter::SplitCells(TRealCol ACol, TShownRow ARow)
{
    return FGrid.SplitCells(ACol.Index(), ARow.Index());
}

void TGroupingHostAdapter::SetRowColor(TShownRow ARow, plat::TColor AColor) { FGrid.SetRowColor(ARow.Index(), AColor); }

void TGroupingHostAdapter::SetRowColorTo(TShownRow ARow, plat::TColor AColor)
{
    FGrid.SetRowColorTo(ARow.Index(), AColor);
}

void TGroupingHostAdapter::SetRowFontColor(TShownRow ARow, plat::TColor AColor)
{
    FGrid.SetRowFontColor(ARow.Index(), AColor);
}

void TGroupingHostAdapter::SetCellColor(TRealCol ACol, TShownRow ARow, plat::TColor AColor)
{
    FGrid.SetCellColor(ACol.Index(), ARow.Index(), AColor);
}

void TGroupingHostAdapter::SetCellColorTo(TRealCol ACol, TShownRow ARow, plat::TColor AColor)
{
    FGrid.SetCellColorTo(ACol.Index(), ARow.Index(), AColor);
}

void TGroupingHostAdapter::SetCellFontColor(TRealCol ACol, TShownRow ARow, plat::TColor AColor)
{
    FGrid.SetCellFontColor(ACol.Index(), ARow.Index(), AColor);
}

bool TGroupingHostAdapter::IsNode(TShownRow ARow) { return FGrid.IsNode(ARow.Index()); }

std::vector<TShownRow> TGroupingHostAdapter::NodeRows()
{
    // The outline keeps its node rows by real index; real order is shown order for shown rows.
    std::vector<TShownRow> Rows;
    // Nodes on hidden rows are left out, as they have no shown row to answer with.
    for (const TRealRow Real : FGrid.FOutline->Nodes.Index().Rows())
        if (!IsHidden(Real))
            Rows.push_back(ToShown(Real));
    return Rows;
}

bool TGroupingHostAdapter::IsSummary(TShownRow ARow) { return FGrid.IsSummary(ARow.Index()); }

// The summary mark lives in the node column, real column 0.
void TGroupingHostAdapter::MarkSummary(TShownRow ARow)
{
    FGrid.CreateCellGraphic(0, ARow.Index())->SetCellType(ctSummary);
}

void TGroupingHostAdapter::AddNode(TRealRow ARow, int ASpan) { FGrid.AddNode(ARow.Index(), ASpan); }

void TGroupingHostAdapter::AddNodes(std::span<const TGroupNode> ANodes)
{
    // The whole batch goes to the outline in one call rather than one AddNode call per node.
    std::vector<TNodePlace> Places;
    Places.reserve(ANodes.size());
    for (const TGroupNode& Node : ANodes)
        Places.push_back({Node.Row, Node.Span});
    FGrid.FOutline->Nodes.AddNodes(Places);
}

void TGroupingHostAdapter::RemoveNode(TRealRow ARow) { FGrid.RemoveNode(ARow.Index()); }

void TGroupingHostAdapter::RemoveAllNodes() { FGrid.RemoveAllNodes(); }

int TGroupingHostAdapter::NodeSpan(TShownRow ARow) { return FGrid.GetNodeSpan(ARow.Index()); }

// A negative level is answered as 0: a row at level -1 reports level 0.
int TGroupingHostAdapter::NodeLevel(TShownRow ARow) { return std::max(FGrid.GetRowLevel(ARow.Index()), 0); }

void TGroupingHostAdapter::GrowNode(TShownRow ARow, int ADelta)
{
    // The span and the sub-node count move by the same delta, so a node grown by 3 rows counts 3
    // more of each.
    FGrid.UpdateNodeSpan(ARow.Index(), ADelta);
    FGrid.UpdateSubNodeCount(ARow.Index(), ADelta);
}

void TGroupingHostAdapter::SetRowLevel(TRealRow ARow, int ALevel)
{
    // A short-lived slot host over the grid and its hidden lines sets the level, so the level goes
    // the same way as it does through that host.
    TCellSlotAnswers(FGrid, *FGrid.FHidden).SetRowLevel(ARow, ALevel);
}

bool TGroupingHostAdapter::NodeContracted(TShownRow ARow) { return FGrid.GetNodeState(ARow.Index()); }

TCellGraphic* TGroupingHostAdapter::NodeObject(TShownRow ARow)
{
    // Answers nullptr for a row that is not a node, which the node-column calls below rely on.
    return FGrid.IsNode(ARow.Index()) ? FGrid.GetCellGraphic(0, ARow.Index()) : nullptr;
}

// A node keeps the column it stands for in its CellVar, -1 for none.
std::optional<TRealCol> TGroupingHostAdapter::NodeColumn(TShownRow ARow)
{
    const TCellGraphic* Node = NodeObject(ARow);
    // A CellVar that holds something other than an int, or a negative int, gives no column: 3
    // answers real column 3, -1 answers nullopt.
    const int* Column = Node ? std::get_if<int>(&Node->GetCellVar()) : nullptr;
    return Column && *Column >= 0 ? std::optional(TRealCol(*Column)) : std::nullopt;
}

void TGroupingHostAdapter::SetNodeColumn(TShownRow ARow, TRealCol ACol)
{
    // On a row that is not a node nothing is stored.
    if (TCellGraphic* Node = NodeObject(ARow))
        Node->SetCellVar(ACol.Index());
}

// Unlike NodeRows, this walks the nodes of hidden rows too.
void TGroupingHostAdapter::RenameNodeColumns(const std::function<std::optional<TRealCol>(TRealCol)>& ANewIndex)
{
    for (const TRealRow Real : FGrid.FOutline->Nodes.Index().Rows()) {
        // A real row may have no node object; it and any node without a column are skipped.
        TCellGraphic* Node = FGrid.FOutline->Nodes.NodeAt(Real);
        const int* Column = Node ? std::get_if<int>(&Node->GetCellVar()) : nullptr;
        if (!Column || *Column < 0)
            continue;
        // A column the mapping answers with nullopt keeps its old index; one it maps, say 4 to 3,
        // is renamed.
        if (const std::optional<TRealCol> NewIndex = ANewIndex(TRealCol(*Column)))
            Node->SetCellVar(NewIndex->Index());
    }
}

void TGroupingHostAdapter::ExpandNode(TRealRow ARow) { FGrid.ExpandNode(ARow.Index()); }

void TGroupingHostAdapter::ExpandAll() { FGrid.ExpandAll(); }

TCellNode& TGroupingHostAdapter::NodeSettings() { return FGrid.CellNode(); }

TGrouping& TGroupingHostAdapter::Grouping() { return FGrid.Grouping(); }

bool TGroupingHostAdapter::AutoSortForGrouping() const { return FState.SortSettings->GetAutoSortForGrouping(); }

void TGroupingHostAdapter::SetSortColumn(TRealCol ACol) { FState.SortSettings->SetColumn(ACol.Index()); }

void TGroupingHostAdapter::QSort() { FGrid.QSort(); }

// The grid keeps -1 while it is not grouped.
std::optional<TRealCol> TGroupingHostAdapter::GroupColumn() const
{
    return FState.GroupColumn;
}

void TGroupingHostAdapter::StoreGroupColumn(std::optional<TRealCol> ACol)
{
    FState.GroupColumn = ACol;
}

double TGroupingHostAdapter::ColumnSum(TRealCol ACol, TShownRow FromRow, TShownRow ToRow)
{
    return FGrid.ColumnSum(ACol.Index(), FromRow.Index(), ToRow.Index());
}

double TGroupingHostAdapter::ColumnAvg(TRealCol ACol, TShownRow FromRow, TShownRow ToRow)
{
    return FGrid.ColumnAvg(ACol.Index(), FromRow.Index(), ToRow.Index());
}

double TGroupingHostAdapter::ColumnMin(TRealCol ACol, TShownRow FromRow, TShownRow ToRow)
{
    return FGrid.ColumnMin(ACol.Index(), FromRow.Index(), ToRow.Index());
}

double TGroupingHostAdapter::ColumnMax(TRealCol ACol, TShownRow FromRow, TShownRow ToRow)
{
    return FGrid.ColumnMax(ACol.Index(), FromRow.Index(), ToRow.Index());
}

double TGroupingHostAdapter::ColumnDistinct(TRealCol ACol, TShownRow FromRow, TShownRow ToRow)
{
    return FGrid.ColumnDistinct(ACol.Index(), FromRow.Index(), ToRow.Index());
}

double TGroupingHostAdapter::ColumnStdDev(TRealCol ACol, TShownRow FromRow, TShownRow ToRow)
{
    return FGrid.ColumnStdDev(ACol.Index(), FromRow.Index(), ToRow.Index());
}

double TGroupingHostAdapter::GroupCustomCalc(TRealCol ACol, TShownRow FromRow, TShownRow ToRow)
{
    // Res stays 0 when no handler is set; a handler gets the grid and the plain indices and writes
    // its result into Res.
    double Res = 0;
    if (FGrid.OnGroupCalc)
        FGrid.OnGroupCalc(&FGrid, ACol.Index(), FromRow.Index(), ToRow.Index(), Res);
    return Res;
}

std::string TGroupingHostAdapter::CellFloatFormat() const { return FGrid.GetFloatFormat(); }

bool TGroupingHostAdapter::FloatingFooterVisible() const { return FState.FloatingFooter->GetVisible(); }

// The footer's calculation is kept in the record of the column's last row.
void TGroupingHostAdapter::SetFooterCalcType(TRealCol ACol, TColumnCalcType AType)
{
    // The last row is GetRowCount()-1, so with 10 rows the calculation goes in row 9 of the
    // column.
    FGrid.GetCellProperties(ACol.Index(), FGrid.GetRowCount() - 1).SetCalcType(AType);
}

void TGroupingHostAdapter::LayOutSearchPanelAnew()
{
    // Nothing to do without a panel or while the search footer is hidden.
    if (!FState.SearchPanel || !FState.SearchFooter->GetVisible())
        return;
    TSearchPanel& Panel = *FState.SearchPanel;
    // The width ends as it began, for example 300 to 301 and back to 300; the two changes put the
    // panel through a resize without leaving a change of size.
    Panel.SetWidth(Panel.GetWidth() + 1);
    Panel.SetWidth(Panel.GetWidth() - 1);
}

}  // namespace skelda::grid
