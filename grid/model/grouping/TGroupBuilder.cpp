#include "grid/model/grouping/TGroupBuilder.h"

#include "grid/model/grouping/GroupRows.h"
#include "grid/model/grouping/TGroupingHost.h"
#include "grid/model/grouping/TSubGrouping.h"
#include "grid/model/grouping/TValueRuns.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TGrouping.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid {

TShownRow TGroupBuilder::LastRow() const { return TShownRow(FHost.RowCount() - 1); }

void TGroupBuilder::SetGroupColumn(int Value)
{
    if (Value == -1)
        UnGroup();
    else if (Value > 0)
        Group(TRealCol(Value));
}

void TGroupBuilder::Group(TRealCol ACol)
{
    if (ACol.Index() <= 0 || ACol.Index() < FHost.FixedCols() || ACol.Index() >= FHost.TotalColCount())
        return;
    if (FHost.GroupColumn())
        UnGroup();
    const TShownRow First(FHost.FixedRows());
    if (FHost.RowCount() - FHost.FixedFooters() <= First.Index())
        return;
    {
        const TGroupUpdate Update(FHost);
        // The groups make the outline: one the grid had goes first, its rows shown. Ungrouping
        // takes every node row among the normal rows for a header of its own, and a contracted
        // node would lose the rows it hides to the rows the groups open and reorder.
        FHost.RemoveAllNodes();
        FHost.StoreGroupColumn(ACol);
        FGroupWidth = FHost.ColWidth(ACol);
        FGroupHidden = FHost.IsHidden(ACol);
        FGroupCaption = First.Index() > 0 ? FHost.RawText(ACol, TShownRow(0)) : std::string();
        FGroupFooter = FHost.FixedFooters() > 0 ? FHost.RawText(ACol, LastRow()) : std::string();
        if (FHost.AutoSortForGrouping()) {
            FHost.SetSortColumn(ACol);
            FHost.QSort();
        }
        FKept = FHost.RowsShownAsStored() ? KeepThenBuild(ACol) : BuildThenKeep(ACol);
        const bool OnlyShown = FHost.ColCount() == 1 && !FHost.IsHidden(ACol);
        const TRealCol TextCol = HeaderTextColumn(ACol);
        FHost.RemoveCols(ACol, 1);
        // The headers' column shifts left with the group column gone from before it.
        FColumns.Follow(ACol, TextCol > ACol ? TextCol - 1 : TextCol);
        FStandIn = OnlyShown ? std::optional(FHost.ToReal(TShownCol(0))) : std::nullopt;
        MergeGroupRows();
        if (FHost.NodeSettings().GetExpandOne())
            FHost.ExpandNode(FHost.ToReal(First));
        if (FHost.CurrentCol().Index() >= FHost.ColCount() || FHost.CurrentRow().Index() >= FHost.RowCount())
            FHost.SetCurrentCol(TShownCol(FHost.FixedCols()));
        FHost.SetCurrentRow(First);
    }
    // The rows and columns grouping added and took away may have brought a scroll bar or sent
    // one away, which the panel along the bottom does not see by itself.
    FHost.LayOutSearchPanelAnew();
}

// Every shown row is the real row of its index: the column taken first gives the runs without a
// pass over the rows' texts, and the rows grouping opens join it with what their cells hold.
TKeptColumn TGroupBuilder::KeepThenBuild(TRealCol ACol)
{
    TKeptColumn Kept = TakeColumn(ACol);
    const std::vector<TShownRow> Opened = BuildGroups(ACol, KeptRuns(Kept));
    std::vector<TOpenedCell> Cells;
    Cells.reserve(Opened.size());
    for (const TShownRow Row : Opened)
        Cells.push_back({FHost.ToReal(Row), FHost.RawText(ACol, Row), FHost.TakeCellRecord(ACol, Row)});
    Kept.OpenRows(std::move(Cells));
    return Kept;
}

TKeptColumn TGroupBuilder::BuildThenKeep(TRealCol ACol)
{
    BuildGroups(ACol, ScanRuns(ACol));
    return TakeColumn(ACol);
}

TKeptColumn TGroupBuilder::TakeColumn(TRealCol ACol)
{
    TKeptColumn Kept;
    FHost.TakeColumnCells(ACol, [&](const std::string& AText, std::unique_ptr<plat::TObject> ARecord) {
        Kept.Keep(AText, std::move(ARecord));
    });
    return Kept;
}

TGroupBuilder::TGroupRuns TGroupBuilder::ScanRuns(TRealCol ACol) const
{
    const TShownRow First(FHost.FixedRows());
    const TShownRow End(FHost.RowCount() - FHost.FixedFooters());
    // The first normal row always opens a run.
    TGroupRuns Runs;
    for (TShownRow R = First; R < End; ++R)
        if (R == First || FHost.RawText(ACol, R) != Runs.Values.back()) {
            Runs.Starts.push_back(R);
            Runs.Values.push_back(FHost.RawText(ACol, R));
        }
    Runs.Starts.push_back(End);
    return Runs;
}

TGroupBuilder::TGroupRuns TGroupBuilder::KeptRuns(const TKeptColumn& AKept) const
{
    const TShownRow First(FHost.FixedRows());
    const TShownRow End(FHost.RowCount() - FHost.FixedFooters());
    TGroupRuns Runs;
    TShownRow Start = First;
    for (const TGroupTextRun& Run : AKept.RunsBetween(First.Index(), End.Index())) {
        Runs.Starts.push_back(Start);
        Runs.Values.emplace_back(Run.Text);
        Start += Run.Rows;
    }
    Runs.Starts.push_back(End);
    return Runs;
}

std::vector<TShownRow> TGroupBuilder::BuildGroups(TRealCol ACol, const TGroupRuns& ARuns)
{
    const TGrouping& Settings = FHost.Grouping();
    const std::vector<TShownRow>& Starts = ARuns.Starts;
    const std::vector<std::string>& Values = ARuns.Values;
    const bool Summary = Settings.GetSummary();
    const int Added = Summary ? 2 : 1;
    std::vector<TShownRow> Opened;
    for (std::size_t K = 0; K + 1 < Starts.size(); ++K) {
        const TShownRow Header = Starts[K] + static_cast<int>(K) * Added;
        Opened.push_back(Header);
        if (Summary)
            Opened.push_back(Header + (Starts[K + 1] - Starts[K] + 1));
    }
    FHost.OpenRowsAt(Opened);
    // The nodes first, while the node column holds none of the looks and marks given below. A
    // node spans real rows, up to its group's last shown row: a row hidden between two of its
    // rows is inside it, so that the group ends at its summary or the next header, where sums
    // and ungrouping look; a row hidden between two groups stays outside both.
    std::vector<TGroupNode> Nodes;
    Nodes.reserve(Starts.size() - 1);
    for (std::size_t K = 0; K + 1 < Starts.size(); ++K) {
        const TShownRow Header = Opened[K * static_cast<std::size_t>(Added)];
        const TShownRow LastRow = Header + (Starts[K + 1] - Starts[K]);
        Nodes.push_back({FHost.ToReal(Header), FHost.ToReal(LastRow).Index() + 1 - FHost.ToReal(Header).Index()});
    }
    FHost.AddNodes(Nodes);
    const TRealCol TextCol = HeaderTextColumn(ACol);
    const TGroupLook HeaderLook = TGroupLook::Header(Settings);
    const TGroupLook SummaryLook = TGroupLook::Summary(Settings);
    // With the node column alone left there is nothing to merge: the rows take the looks.
    const bool Mergeable = TextCol != TRealCol(0);
    for (std::size_t K = 0; K + 1 < Starts.size(); ++K) {
        const TShownRow Header = Opened[K * static_cast<std::size_t>(Added)];
        FHost.SetCellText(TextCol, Header, Values[K]);
        if (!Settings.GetMergeHeader() || !Mergeable)
            HeaderLook.ToRow(FHost, Header);
        if (!Summary)
            continue;
        const TShownRow SummaryRow = Opened[K * 2 + 1];
        FHost.MarkSummary(SummaryRow);
        if (!Settings.GetMergeSummary() || !Mergeable)
            SummaryLook.ToRow(FHost, SummaryRow);
    }
    return Opened;
}

// The header's value lands in column 1 once the group column is gone, in column 2 while the group
// column is 1. A grid of the node column and the group column alone has no such column left: the
// value stands in column 0 beside the header's glyph, where UnGroup finds it to give it back.
TRealCol TGroupBuilder::HeaderTextColumn(TRealCol AGroupCol) const
{
    const TRealCol Text(AGroupCol == TRealCol(1) ? 2 : 1);
    return Text.Index() < FHost.TotalColCount() ? Text : TRealCol(0);
}

void TGroupBuilder::MergeGroupRows()
{
    const TGrouping& Settings = FHost.Grouping();
    const bool Headers = Settings.GetMergeHeader();
    const bool Summaries = Settings.GetMergeSummary() && Settings.GetSummary();
    const TRealCol TextCol(1);
    if ((!Headers && !Summaries) || TextCol.Index() >= FHost.TotalColCount())
        return;
    const int Cols = ColumnsToTheEnd(FHost, TextCol);
    const TGroupLook HeaderLook = TGroupLook::Header(Settings);
    const TGroupLook SummaryLook = TGroupLook::Summary(Settings);
    for (TShownRow R(FHost.FixedRows()); R.Index() < FHost.RowCount() - FHost.FixedFooters(); ++R) {
        if (Headers && FHost.IsNode(R)) {
            FHost.MergeCells(TextCol, R, Cols, 1);
            HeaderLook.ToCell(FHost, TextCol, R);
        } else if (Summaries && FHost.IsSummary(R)) {
            FHost.MergeCells(TextCol, R, Cols, 1);
            SummaryLook.ToCell(FHost, TextCol, R);
        }
    }
}

void TGroupBuilder::UnGroup()
{
    // A grid grouped by column 0 stays grouped.
    const std::optional<TRealCol> GroupCol = FHost.GroupColumn();
    if (!GroupCol || GroupCol->Index() <= 0)
        return;
    TCellNode& Nodes = FHost.NodeSettings();
    const bool ExpandOne = Nodes.GetExpandOne();
    Nodes.SetExpandOne(false);
    {
        const TGroupUpdate Update(FHost);
        FHost.ExpandAll();
        FSubGroups.SubUnGroupAll();
        Restore();
        FHost.StoreGroupColumn(std::nullopt);
    }
    Nodes.SetExpandOne(ExpandOne);
    FHost.RepaintGrid();
}

void TGroupBuilder::Restore()
{
    // The grid may have lost columns the edits did not tell of: the column then comes back after
    // the last one.
    const TRealCol GroupCol(std::min(FColumns.ReturnAt().Index(), FHost.TotalColCount()));
    const std::optional<TRealCol> StandIn = std::exchange(FStandIn, std::nullopt);
    const bool StandInLeft = StandIn && FHost.ColCount() == 1 && FHost.ToReal(TShownCol(0)) == *StandIn;
    // The headers' column follows the column put back and the stand-in taken away too.
    FHost.InsertCols(GroupCol, 1);
    if (StandInLeft)
        FHost.RemoveCols(*StandIn < GroupCol ? *StandIn : *StandIn + 1, 1);
    std::optional<TRealCol> TextCol = FColumns.HeaderText();
    FColumns.Stop();
    if (TextCol && TextCol->Index() >= FHost.TotalColCount())
        TextCol.reset();
    FHost.SetColWidth(FHost.ToShown(GroupCol), FGroupWidth);
    // The rows are those grouping left once sub-groups and contracted groups are undone.
    TKeptColumn Kept = std::exchange(FKept, {});
    const bool Matched = Kept.RowCount() == FHost.TotalRowCount();
    const TShownRow End(FHost.RowCount() - FHost.FixedFooters());
    const TShownRow Current = FHost.CurrentRow();
    const TShownRow Last = LastRow();
    std::vector<TShownRow> Headers;
    std::vector<TShownRow> Summaries;
    // Each header's value, kept until the texts are written.
    std::vector<std::string> Values;
    // The real rows whose kept text gives way to their header's value, as ascending runs.
    TValueRuns Fills;
    // The rows written through the grid after the column is back, with the index of their value.
    std::vector<std::pair<TShownRow, std::size_t>> Written;
    // The rows between one header and the next take the header's value, its summary aside; the
    // node rows come from the outline, so that only those rows are visited. A kept cell without a
    // record takes its value as the column is written back, so that the column is written
    // once; the rows where writing a text does more than store it (a cell with a record, the
    // current row, the last row) and every row of an unmatched column take it afterwards.
    const std::vector<TShownRow> Nodes = FHost.NodeRows();
    auto Node = std::lower_bound(Nodes.begin(), Nodes.end(), TShownRow(FHost.FixedRows()));
    for (; Node != Nodes.end() && *Node < End; ++Node) {
        const TShownRow Header = *Node;
        Headers.push_back(Header);
        const TShownRow After = NodeEnd(FHost, Header);
        if (After < End && FHost.IsSummary(After))
            Summaries.push_back(After);
        // With the headers' column removed no value overrides a row's own.
        if (!TextCol)
            continue;
        Values.push_back(FHost.RawText(*TextCol, Header));
        const TShownRow Next = std::next(Node) != Nodes.end() ? std::min(*std::next(Node), End) : End;
        for (TShownRow R = Header + 1; R < Next; ++R) {
            if (!Summaries.empty() && Summaries.back() == R)
                continue;
            const std::size_t Value = Values.size() - 1;
            const int Real = Matched ? FHost.ToReal(R).Index() : -1;
            const bool Record = Matched && Kept.HasRecord(Real);
            if (Matched && !Record)
                Fills.Add(Real, Value);
            if (!Matched || Record || R == Current || R == Last)
                Written.emplace_back(R, Value);
        }
    }
    if (Matched)
        FHost.PutColumnCells(GroupCol, Kept.TextRuns(Fills, Values), Kept.TakeRecords());
    if (FHost.FixedRows() > 0)
        FHost.SetCellText(GroupCol, TShownRow(0), FGroupCaption);
    if (FHost.FixedFooters() > 0)
        FHost.SetCellText(GroupCol, LastRow(), FGroupFooter);
    for (const auto& [Row, Value] : Written)
        FHost.SetCellText(GroupCol, Row, Values[Value]);
    for (const TShownRow Header : Headers)
        FHost.RemoveNode(FHost.ToReal(Header));
    std::vector<TShownRow> Closing;
    std::merge(Headers.begin(), Headers.end(), Summaries.begin(), Summaries.end(), std::back_inserter(Closing));
    FHost.CloseRows(Closing);
    // The column came back shown, with its width; one hidden when grouped by is hidden again.
    if (FGroupHidden)
        FHost.HideColumn(GroupCol);
}

}  // namespace skelda::grid
