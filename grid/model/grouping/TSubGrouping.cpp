/*
 * Adds and removes a second grouping level inside an already grouped grid, working only through
 * the host. SubGroup walks the shown body rows once, collecting each run of equal texts in a
 * column together with the nodes around it. OpenHeaders then inserts one header node per run,
 * grows the enclosing nodes, and the column is blanked in the runs' rows. SubUnGroup walks again
 * to write each header's value back, then removes the headers' nodes and rows. FLevels records
 * each level's two columns so that column edits can renumber the levels or undo them.
 */
#include "grid/model/grouping/TSubGrouping.h"

#include "grid/model/grouping/GroupRows.h"
#include "grid/model/grouping/TGroupingHost.h"
#include "grid/settings/TGrouping.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace skelda::grid {

namespace {

// The nodes around the row a walk stands on, innermost last: each with its end row.
class TEnclosingNodes {
public:
    void Reach(TShownRow ARow)
    {
        // End rows are exclusive: a node whose end is at or before ARow is left behind.
        while (!FNodes.empty() && FNodes.back().second <= ARow)
            FNodes.pop_back();
    }
    void Enter(TShownRow ARow, TShownRow AEnd) { FNodes.emplace_back(ARow, AEnd); }
    // The header rows of the enclosing nodes, outermost first.
    std::vector<TShownRow> Rows() const
    {
        std::vector<TShownRow> Result;
        for (const auto& Node : FNodes)
            Result.push_back(Node.first);
        return Result;
    }

private:
    std::vector<std::pair<TShownRow, TShownRow>> FNodes;
};

}  // namespace

// Where a row of the walk lands once the headers are open: below every header opened before
// it or at its place.
TShownRow TSubGrouping::Moved(const std::vector<TSubHeader>& AHeaders, TShownRow ARow)
{
    // Counts the headers placed at or before ARow: with headers before rows 5 and 9, row 9 lands
    // at 11 and row 4 stays at 4.
    const auto Above = std::upper_bound(AHeaders.begin(), AHeaders.end(), ARow,
                                        [](TShownRow Row, const TSubHeader& H) { return Row < H.Before; });
    return ARow + static_cast<int>(Above - AHeaders.begin());
}

void TSubGrouping::SubGroup(TRealCol ACol)
{
    const std::optional<TRealCol> GroupCol = FHost.GroupColumn();
    // Fixed columns, the last column (which has no column to its right for the header text) and a
    // grid without a group column past index 0 are left alone.
    if (ACol.Index() < FHost.FixedCols() || ACol.Index() + 1 >= FHost.TotalColCount() || !GroupCol ||
        GroupCol->Index() <= 0)
        return;
    const TGroupUpdate Update(FHost);
    const TShownRow First(FHost.FixedRows());
    const TShownRow End(FHost.RowCount() - FHost.FixedFooters());
    std::vector<TSubHeader> Headers;
    std::vector<TShownRow> Emptied;
    TEnclosingNodes Enclosing;
    std::optional<std::string> Previous;
    bool Open = false;
    // The first row is the first group's header: the runs start below it.
    for (TShownRow R = First; R < End; ++R) {
        Enclosing.Reach(R);
        const bool Node = FHost.IsNode(R);
        const bool Marked = Node || FHost.IsSummary(R);
        // The first body row is neither compared nor blanked.
        if (R > First) {
            std::string Text = FHost.CellText(ACol, R);
            // A marked row or a change of text ends the open run; after a marked row Previous is
            // empty, so the next plain row always starts a run.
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
                // Rows inside runs are blanked once the headers are in, as their value moves to
                // the header.
                Emptied.push_back(R);
            }
        }
        // A node joins the enclosing stack after its own row is handled, so it is a parent of the
        // rows below it but not of itself.
        if (Node)
            Enclosing.Enter(R, NodeEnd(FHost, R));
    }
    if (Headers.empty())
        return;
    if (Open)
        Headers.back().Span = End - Headers.back().Before + 1;
    // A summary row is added only when the last run reaches the body's end and the settings ask
    // for summaries.
    OpenHeaders(ACol, Headers, Open && FHost.Grouping().GetSummary());
    // Forgetting first keeps one level entry when a column is sub-grouped again.
    Forget(ACol);
    FLevels.push_back({ACol, ACol + 1});
    // Blanked rows are found at their places after the header rows went in.
    for (const TShownRow Row : Emptied)
        FHost.SetCellText(ACol, Moved(Headers, Row), "");
    FHost.SetCurrentRow(First);
}

void TSubGrouping::OpenHeaders(TRealCol ACol, const std::vector<TSubHeader>& AHeaders, bool AEndSummary)
{
    const TGrouping& Settings = FHost.Grouping();
    const TShownRow End(FHost.RowCount() - FHost.FixedFooters());
    std::vector<TShownRow> Opened;
    std::map<TShownRow, int> Grown;
    for (std::size_t K = 0; K < AHeaders.size(); ++K) {
        // Each header lands below the K headers inserted before it: headers before rows 5 and 9
        // open at 5 and 10.
        Opened.push_back(AHeaders[K].Before + static_cast<int>(K));
        // Each enclosing node grows by one row per header inside it.
        for (const TShownRow Parent : AHeaders[K].Parents)
            ++Grown[Parent];
    }
    // The summary goes below the body's end, shifted by every header inserted.
    if (AEndSummary)
        Opened.push_back(End + static_cast<int>(AHeaders.size()));
    FHost.OpenRowsAt(Opened);
    for (const auto& [Parent, Rows] : Grown)
        FHost.GrowNode(Moved(AHeaders, Parent), Rows);
    const TGroupLook HeaderLook = TGroupLook::Header(Settings);
    // The header's value stands in the column after the sub-group's.
    const TRealCol TextCol = ACol + 1;
    const int Cols = ColumnsToTheEnd(FHost, TextCol);
    for (std::size_t K = 0; K < AHeaders.size(); ++K) {
        const TSubHeader& Header = AHeaders[K];
        const TShownRow Row = Opened[K];
        // A header inside nodes takes the level of its innermost parent.
        if (!Header.Parents.empty())
            FHost.SetRowLevel(FHost.ToReal(Row), FHost.NodeLevel(Moved(AHeaders, Header.Parents.back())));
        FHost.SetCellText(TextCol, Row, Header.Value);
        if (Settings.GetMergeHeader()) {
            FHost.MergeCells(TextCol, Row, Cols, 1);
            HeaderLook.ToCell(FHost, TextCol, Row);
        } else {
            HeaderLook.ToRow(FHost, Row);
        }
        // The node spans its own header row and the run below it.
        FHost.AddNode(FHost.ToReal(Row), Header.Span);
        FHost.SetNodeColumn(Row, ACol);
    }
    if (!AEndSummary)
        return;
    const TShownRow SummaryRow = Opened.back();
    FHost.MarkSummary(SummaryRow);
    const TGroupLook SummaryLook = TGroupLook::Summary(Settings);
    if (Settings.GetMergeSummary()) {
        FHost.MergeCells(TextCol, SummaryRow, Cols, 1);
        SummaryLook.ToCell(FHost, TextCol, SummaryRow);
    } else {
        SummaryLook.ToRow(FHost, SummaryRow);
    }
}

void TSubGrouping::SubUnGroup(TRealCol ACol)
{
    const TGroupUpdate Update(FHost);
    FHost.ExpandAll();
    const TShownRow End(FHost.RowCount() - FHost.FixedFooters());
    std::vector<TShownRow> Headers;
    std::map<TShownRow, int> Shrunk;
    TEnclosingNodes Enclosing;
    std::optional<std::string> Value;
    // The header column is read before Forget drops the level.
    const TRealCol TextCol = HeaderTextOf(ACol);
    Forget(ACol);
    for (TShownRow R(FHost.FixedRows()); R < End; ++R) {
        Enclosing.Reach(R);
        if (FHost.IsNode(R)) {
            const bool Own = FHost.NodeColumn(R) == ACol;
            // Any node or summary row stops the writing; rows after one of this column's headers
            // get its value until then.
            Value.reset();
            if (Own) {
                Headers.push_back(R);
                Value = FHost.CellText(TextCol, R);
                // Each enclosing node loses one row per header removed from it.
                for (const TShownRow Parent : Enclosing.Rows())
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
    // Nodes are removed and parents shrunk before the header rows close, while the collected shown
    // rows still name the same rows.
    for (const TShownRow Header : Headers)
        FHost.RemoveNode(FHost.ToReal(Header));
    for (const auto& [Parent, Rows] : Shrunk)
        FHost.GrowNode(Parent, -Rows);
    FHost.CloseRows(Headers);
}

void TSubGrouping::SubUnGroupAll()
{
    SubUnGroupWhere([](TRealCol) { return true; });
    // Levels whose headers were not found on the body rows are dropped as well.
    FLevels.clear();
}

void TSubGrouping::BeforeColumnsRemoved(std::span<const TRealCol> ASortedCols)
{
    // The binary search needs ASortedCols ascending.
    const auto Removed = [&](TRealCol ACol) { return std::binary_search(ASortedCols.begin(), ASortedCols.end(), ACol); };
    std::vector<TRealCol> Undone;
    for (const TLevelColumns& Level : FLevels)
        if (Removed(Level.Sub) || Removed(Level.HeaderText))
            Undone.push_back(Level.Sub);
    if (Undone.empty())
        return;
    // Headers inside contracted groups are hidden rows, which the walk for levels does not see.
    FHost.ExpandAll();
    SubUnGroupWhere([&](TRealCol ACol) { return std::ranges::find(Undone, ACol) != Undone.end(); });
}

void TSubGrouping::ColumnsRenumbered(const std::function<std::optional<TRealCol>(TRealCol)>& ANewIndex)
{
    if (FLevels.empty())
        return;
    // Only the sub-group headers' nodes name a level's column: the owner's own nodes keep
    // whatever their CellVar holds.
    std::vector<std::pair<TRealCol, TRealCol>> Renamed;
    // A level is dropped when either of its columns was removed; otherwise both follow their new
    // indexes and the move is noted for its nodes.
    std::erase_if(FLevels, [&](TLevelColumns& Level) {
        const std::optional<TRealCol> Sub = ANewIndex(Level.Sub);
        const std::optional<TRealCol> HeaderText = ANewIndex(Level.HeaderText);
        if (!Sub || !HeaderText)
            return true;
        Renamed.emplace_back(Level.Sub, *Sub);
        Level = {*Sub, *HeaderText};
        return false;
    });
    // Only the columns of renamed levels get a new column; any other column is answered with none.
    FHost.RenameNodeColumns([&](TRealCol ACol) -> std::optional<TRealCol> {
        const auto Level = std::ranges::find(Renamed, ACol, &std::pair<TRealCol, TRealCol>::first);
        return Level != Renamed.end() ? std::optional(Level->second) : std::nullopt;
    });
}

TRealCol TSubGrouping::HeaderTextOf(TRealCol ACol) const
{
    const auto Level = std::ranges::find(FLevels, ACol, &TLevelColumns::Sub);
    // Without a recorded level, the column right of ACol is taken.
    return Level != FLevels.end() ? Level->HeaderText : ACol + 1;
}

void TSubGrouping::Forget(TRealCol ACol) { std::erase_if(FLevels, [&](const TLevelColumns& L) { return L.Sub == ACol; }); }

void TSubGrouping::SubUnGroupWhere(const std::function<bool(TRealCol ACol)>& AUndo)
{
    // Each turn undoes the level of the deepest matching node in the body rows, so inner levels go
    // before those around them; the loop ends when no node of a matching column is left.
    for (;;) {
        std::optional<TRealCol> Column;
        int Level = -1;
        const TShownRow First(FHost.FixedRows());
        const TShownRow End(FHost.RowCount() - FHost.FixedFooters());
        for (const TShownRow R : FHost.NodeRows())
            if (const std::optional<TRealCol> Own = FHost.NodeColumn(R);
                R >= First && R < End && Own && AUndo(*Own) && FHost.NodeLevel(R) > Level) {
                Column = Own;
                Level = FHost.NodeLevel(R);
            }
        if (!Column)
            return;
        SubUnGroup(*Column);
    }
}

}  // namespace skelda::grid
