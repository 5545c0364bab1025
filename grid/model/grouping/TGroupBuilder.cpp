#include "grid/model/grouping/TGroupBuilder.h"

#include "grid/model/grouping/GroupRows.h"
#include "grid/model/grouping/TGroupingHost.h"
#include "grid/model/grouping/TSubGrouping.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TGrouping.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid {

void TGroupBuilder::SetGroupColumn(int Value)
{
    if (Value == -1)
        UnGroup();
    else if (Value > 0)
        Group(Value);
}

void TGroupBuilder::Group(int ACol)
{
    if (ACol <= 0 || ACol < FHost.FixedCols() || ACol >= FHost.TotalColCount())
        return;
    if (FHost.GroupColumn() >= 0)
        UnGroup();
    const int First = FHost.FixedRows();
    if (FHost.RowCount() - FHost.FixedFooters() <= First)
        return;
    {
        const TGroupUpdate Update(FHost);
        FHost.StoreGroupColumn(ACol);
        FGroupWidth = FHost.ColWidth(FHost.DisplColIndex(ACol));
        FGroupCaption = First > 0 ? FHost.RawText(ACol, 0) : std::string();
        FGroupFooter = FHost.FixedFooters() > 0 ? FHost.RawText(ACol, FHost.RowCount() - 1) : std::string();
        if (FHost.AutoSortForGrouping()) {
            FHost.SetSortColumn(ACol);
            FHost.QSort();
        }
        BuildGroups(ACol);
        FGroupCells = FHost.TakeColumnCells(ACol);
        FHost.RemoveCols(ACol, 1);
        MergeGroupRows();
        if (FHost.NodeSettings().GetExpandOne())
            FHost.ExpandNode(FHost.RealRowIndex(First));
        if (FHost.CurrentCol() >= FHost.ColCount() || FHost.CurrentRow() >= FHost.RowCount())
            FHost.SetCurrentCol(FHost.FixedCols());
        FHost.SetCurrentRow(First);
    }
    // The rows and columns grouping added and took away may have brought a scroll bar or sent
    // one away, which the panel along the bottom does not see by itself.
    FHost.LayOutSearchPanelAnew();
}

void TGroupBuilder::BuildGroups(int ACol)
{
    const TGrouping& Settings = FHost.Grouping();
    const int First = FHost.FixedRows();
    const int End = FHost.RowCount() - FHost.FixedFooters();
    // Runs of equal stored text; the first data row always opens one.
    std::vector<int> Starts;
    std::vector<std::string> Values;
    for (int R = First; R < End; ++R)
        if (R == First || FHost.RawText(ACol, R) != Values.back()) {
            Starts.push_back(R);
            Values.push_back(FHost.RawText(ACol, R));
        }
    Starts.push_back(End);
    const bool Summary = Settings.GetSummary();
    const int Added = Summary ? 2 : 1;
    std::vector<int> Opened;
    for (std::size_t K = 0; K + 1 < Starts.size(); ++K) {
        const int Header = Starts[K] + static_cast<int>(K) * Added;
        Opened.push_back(Header);
        if (Summary)
            Opened.push_back(Header + Starts[K + 1] - Starts[K] + 1);
    }
    FHost.OpenRowsAt(Opened);
    // The header text lands in column 1 once the group column is gone.
    const int TextCol = ACol == 1 ? 2 : 1;
    const TGroupLook HeaderLook = TGroupLook::Header(Settings);
    const TGroupLook SummaryLook = TGroupLook::Summary(Settings);
    for (std::size_t K = 0; K + 1 < Starts.size(); ++K) {
        const int Header = Opened[K * static_cast<std::size_t>(Added)];
        FHost.SetCellText(TextCol, Header, Values[K]);
        if (!Settings.GetMergeHeader())
            HeaderLook.ToRow(FHost, Header);
        FHost.AddNode(FHost.RealRowIndex(Header), Starts[K + 1] - Starts[K] + 1);
        if (!Summary)
            continue;
        const int SummaryRow = Opened[K * 2 + 1];
        FHost.MarkSummary(SummaryRow);
        if (!Settings.GetMergeSummary())
            SummaryLook.ToRow(FHost, SummaryRow);
    }
}

void TGroupBuilder::MergeGroupRows()
{
    const TGrouping& Settings = FHost.Grouping();
    const bool Headers = Settings.GetMergeHeader();
    const bool Summaries = Settings.GetMergeSummary() && Settings.GetSummary();
    if (!Headers && !Summaries)
        return;
    const int Cols = FHost.ColCount() - 1;
    const TGroupLook HeaderLook = TGroupLook::Header(Settings);
    const TGroupLook SummaryLook = TGroupLook::Summary(Settings);
    for (int R = FHost.FixedRows(); R < FHost.RowCount() - FHost.FixedFooters(); ++R) {
        if (Headers && FHost.IsNode(R)) {
            FHost.MergeCells(1, R, Cols, 1);
            HeaderLook.ToCell(FHost, 1, R);
        } else if (Summaries && FHost.IsSummary(R)) {
            FHost.MergeCells(1, R, Cols, 1);
            SummaryLook.ToCell(FHost, 1, R);
        }
    }
}

void TGroupBuilder::UnGroup()
{
    const int GroupCol = FHost.GroupColumn();
    if (GroupCol <= 0)
        return;
    TCellNode& Nodes = FHost.NodeSettings();
    const bool ExpandOne = Nodes.GetExpandOne();
    Nodes.SetExpandOne(false);
    {
        const TGroupUpdate Update(FHost);
        FSubGroups.SubUnGroupAll();
        FHost.ExpandAll();
        Restore(GroupCol);
        FHost.StoreGroupColumn(-1);
    }
    Nodes.SetExpandOne(ExpandOne);
    FHost.RepaintGrid();
}

void TGroupBuilder::Restore(int AGroupCol)
{
    FHost.InsertCols(AGroupCol, 1);
    FHost.SetColWidth(FHost.DisplColIndex(AGroupCol), FGroupWidth);
    // The rows are those grouping left once sub-groups and contracted groups are undone.
    std::vector<TGroupCell> Cells = std::exchange(FGroupCells, {});
    const bool Matched = static_cast<int>(Cells.size()) == FHost.TotalRowCount();
    const int TextCol = AGroupCol == 1 ? 2 : 1;
    const int End = FHost.RowCount() - FHost.FixedFooters();
    const int Current = FHost.CurrentRow();
    const int Last = FHost.RowCount() - 1;
    std::vector<int> Headers;
    std::vector<int> Summaries;
    // Each header's value, kept until the texts are written.
    std::vector<std::string> Values;
    // The rows written through the grid after the column is back, with the index of their value.
    std::vector<std::pair<int, std::size_t>> Written;
    // The rows between one header and the next take the header's value, its summary aside; the
    // node rows come from the outline, so that only those rows are visited. A kept cell without a
    // record takes its value before the column is written back, so that the column is written
    // once; the rows where writing a text does more than store it (a cell with a record, the
    // current row, the last row) and every row of an unmatched column take it afterwards.
    const std::vector<int> Nodes = FHost.NodeRows();
    auto Node = std::lower_bound(Nodes.begin(), Nodes.end(), FHost.FixedRows());
    for (; Node != Nodes.end() && *Node < End; ++Node) {
        const int Header = *Node;
        Headers.push_back(Header);
        Values.push_back(FHost.RawText(TextCol, Header));
        const int After = NodeEnd(FHost, Header);
        if (After < End && FHost.IsSummary(After))
            Summaries.push_back(After);
        const int Next = std::next(Node) != Nodes.end() ? std::min(*std::next(Node), End) : End;
        for (int R = Header + 1; R < Next; ++R) {
            if (!Summaries.empty() && Summaries.back() == R)
                continue;
            TGroupCell* Kept = Matched ? &Cells[static_cast<std::size_t>(FHost.RealRowIndex(R))] : nullptr;
            if (Kept && !Kept->Record)
                Kept->Text = Values.back();
            if (!Kept || Kept->Record || R == Current || R == Last)
                Written.emplace_back(R, Values.size() - 1);
        }
    }
    if (Matched)
        FHost.PutColumnCells(AGroupCol, std::move(Cells));
    if (FHost.FixedRows() > 0)
        FHost.SetCellText(AGroupCol, 0, FGroupCaption);
    if (FHost.FixedFooters() > 0)
        FHost.SetCellText(AGroupCol, FHost.RowCount() - 1, FGroupFooter);
    for (const auto& [Row, Value] : Written)
        FHost.SetCellText(AGroupCol, Row, Values[Value]);
    for (const int Header : Headers)
        FHost.RemoveNode(FHost.RealRowIndex(Header));
    std::vector<int> Closing;
    std::merge(Headers.begin(), Headers.end(), Summaries.begin(), Summaries.end(), std::back_inserter(Closing));
    FHost.CloseRows(Closing);
}

}  // namespace skelda::grid
