#include "grid/model/grouping/TSubGrouping.h"

#include "grid/model/grouping/GroupRows.h"
#include "grid/model/grouping/TGroupingHost.h"
#include "grid/settings/TGrouping.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace skelda::grid {

namespace {

// The nodes around the row a walk stands on, innermost last: each with its end row.
class TEnclosingNodes {
public:
    void Reach(int ARow)
    {
        while (!FNodes.empty() && FNodes.back().second <= ARow)
            FNodes.pop_back();
    }
    void Enter(int ARow, int AEnd) { FNodes.emplace_back(ARow, AEnd); }
    std::vector<int> Rows() const
    {
        std::vector<int> Result;
        for (const auto& Node : FNodes)
            Result.push_back(Node.first);
        return Result;
    }

private:
    std::vector<std::pair<int, int>> FNodes;
};

}  // namespace

// Where a row of the walk lands once the headers are open: below every header opened before
// it or at its place.
int TSubGrouping::Moved(const std::vector<TSubHeader>& AHeaders, int ARow)
{
    const auto Above = std::upper_bound(AHeaders.begin(), AHeaders.end(), ARow,
                                        [](int Row, const TSubHeader& H) { return Row < H.Before; });
    return ARow + static_cast<int>(Above - AHeaders.begin());
}

void TSubGrouping::SubGroup(int ACol)
{
    if (ACol < FHost.FixedCols() || ACol + 1 >= FHost.TotalColCount() || FHost.GroupColumn() <= 0)
        return;
    const TGroupUpdate Update(FHost);
    const int First = FHost.FixedRows();
    const int End = FHost.RowCount() - FHost.FixedFooters();
    std::vector<TSubHeader> Headers;
    std::vector<int> Emptied;
    TEnclosingNodes Enclosing;
    std::optional<std::string> Previous;
    bool Open = false;
    // The first row is the first group's header: the runs start below it.
    for (int R = First; R < End; ++R) {
        Enclosing.Reach(R);
        const bool Node = FHost.IsNode(R);
        const bool Marked = Node || FHost.IsSummary(R);
        if (R > First) {
            std::string Text = FHost.CellText(ACol, R);
            if (Marked || !Previous || Text != *Previous) {
                if (Open)
                    Headers.back().Span = R - Headers.back().Before + 1;
                Open = !Marked;
                if (Open)
                    Headers.push_back({R, Text, Enclosing.Rows(), 0});
            }
            if (Marked) {
                Previous.reset();
            } else {
                Previous = std::move(Text);
                Emptied.push_back(R);
            }
        }
        if (Node)
            Enclosing.Enter(R, NodeEnd(FHost, R));
    }
    if (Headers.empty())
        return;
    if (Open)
        Headers.back().Span = End - Headers.back().Before + 1;
    OpenHeaders(ACol, Headers, Open && FHost.Grouping().GetSummary());
    for (const int Row : Emptied)
        FHost.SetCellText(ACol, Moved(Headers, Row), "");
    FHost.SetCurrentRow(First);
}

void TSubGrouping::OpenHeaders(int ACol, const std::vector<TSubHeader>& AHeaders, bool AEndSummary)
{
    const TGrouping& Settings = FHost.Grouping();
    const int End = FHost.RowCount() - FHost.FixedFooters();
    std::vector<int> Opened;
    std::map<int, int> Grown;
    for (std::size_t K = 0; K < AHeaders.size(); ++K) {
        Opened.push_back(AHeaders[K].Before + static_cast<int>(K));
        for (const int Parent : AHeaders[K].Parents)
            ++Grown[Parent];
    }
    if (AEndSummary)
        Opened.push_back(End + static_cast<int>(AHeaders.size()));
    FHost.OpenRowsAt(Opened);
    for (const auto& [Parent, Rows] : Grown)
        FHost.GrowNode(Moved(AHeaders, Parent), Rows);
    const TGroupLook HeaderLook = TGroupLook::Header(Settings);
    const int Cols = FHost.ColCount() - ACol - 1;
    for (std::size_t K = 0; K < AHeaders.size(); ++K) {
        const TSubHeader& Header = AHeaders[K];
        const int Row = Opened[K];
        if (!Header.Parents.empty())
            FHost.SetRowLevel(FHost.RealRowIndex(Row), FHost.NodeLevel(Moved(AHeaders, Header.Parents.back())));
        FHost.SetCellText(ACol + 1, Row, Header.Value);
        if (Settings.GetMergeHeader()) {
            FHost.MergeCells(ACol + 1, Row, Cols, 1);
            HeaderLook.ToCell(FHost, ACol + 1, Row);
        } else {
            HeaderLook.ToRow(FHost, Row);
        }
        FHost.AddNode(FHost.RealRowIndex(Row), Header.Span);
        FHost.SetNodeColumn(Row, ACol);
    }
    if (!AEndSummary)
        return;
    const int SummaryRow = Opened.back();
    FHost.MarkSummary(SummaryRow);
    const TGroupLook SummaryLook = TGroupLook::Summary(Settings);
    if (Settings.GetMergeSummary()) {
        FHost.MergeCells(ACol + 1, SummaryRow, Cols, 1);
        SummaryLook.ToCell(FHost, ACol + 1, SummaryRow);
    } else {
        SummaryLook.ToRow(FHost, SummaryRow);
    }
}

void TSubGrouping::SubUnGroup(int ACol)
{
    const TGroupUpdate Update(FHost);
    FHost.ExpandAll();
    const int End = FHost.RowCount() - FHost.FixedFooters();
    std::vector<int> Headers;
    std::map<int, int> Shrunk;
    TEnclosingNodes Enclosing;
    std::optional<std::string> Value;
    for (int R = FHost.FixedRows(); R < End; ++R) {
        Enclosing.Reach(R);
        if (FHost.IsNode(R)) {
            const bool Own = FHost.NodeColumn(R) == ACol;
            Value.reset();
            if (Own) {
                Headers.push_back(R);
                Value = FHost.CellText(ACol + 1, R);
                for (const int Parent : Enclosing.Rows())
                    ++Shrunk[Parent];
            }
            Enclosing.Enter(R, NodeEnd(FHost, R));
        } else if (FHost.IsSummary(R)) {
            Value.reset();
        } else if (Value) {
            FHost.SetCellText(ACol, R, *Value);
        }
    }
    if (Headers.empty())
        return;
    for (const int Header : Headers)
        FHost.RemoveNode(FHost.RealRowIndex(Header));
    for (const auto& [Parent, Rows] : Shrunk)
        FHost.GrowNode(Parent, -Rows);
    FHost.CloseRows(Headers);
}

void TSubGrouping::SubUnGroupAll()
{
    for (;;) {
        int Column = -1;
        int Level = -1;
        const int First = FHost.FixedRows();
        const int End = FHost.RowCount() - FHost.FixedFooters();
        for (const int R : FHost.NodeRows())
            if (R >= First && R < End && FHost.NodeColumn(R) >= 0 && FHost.NodeLevel(R) > Level) {
                Column = FHost.NodeColumn(R);
                Level = FHost.NodeLevel(R);
            }
        if (Column < 0)
            return;
        SubUnGroup(Column);
    }
}

}  // namespace skelda::grid
