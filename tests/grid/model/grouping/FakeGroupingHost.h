/*
 * Stands in for a grid during grouping tests. It implements TGroupingHost over a plain vector of
 * TFakeRow, where each row carries its texts, three colour lists and its node fields. Row and
 * column changes, merges, node edits, sorting and the column calculations all work on that vector
 * directly. Merges and node levels are kept in step as rows are opened and closed. Counters and
 * logs such as RowPasses, Updates, Asked, Expanded and ColumnsHidden let tests check which calls
 * the grouping code made, besides the state it left.
 */
#pragma once

// A grid without a window for grouping: rows of texts and cell colours, a node table in the
// rows (span, level, contraction, node column, summary mark), merged blocks as rectangles,
// column widths; the calculations compute over the texts with the grouped counting rule and
// record the ranges they were asked for. No line is hidden: the rows and columns come and go,
// so the fake counts them itself, and a line's real and shown index are one.

#include "grid/model/grouping/TGroupingHost.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TGrouping.h"
#include "platform/grids/GridTypes.h"
#include "tests/grid/support/FakeGridLines.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace skelda::grid::testing {

// One stored row. Texts and the three colour vectors hold one entry per column, and the node
// fields mean something only while Node is set.
struct TFakeRow {
    std::vector<std::string> Texts;
    std::vector<plat::TColor> Colors;
    std::vector<plat::TColor> ColorsTo;
    std::vector<plat::TColor> FontColors;
    bool Node = false;
    // The number of rows a node covers. Levels treats a span of 0 or less as covering the node row
    // alone.
    int Span = 0;
    // Grows together with Span through GrowNode, but AddNode never sets it.
    int SubCount = 0;
    // Nesting depth. Each node covering a row, including a node's own row, adds 1.
    int Level = 0;
    bool Contracted = false;
    // The column the node is shown in, or -1 for none, which NodeColumn reports as nullopt.
    int NodeCol = -1;
    bool Summary = false;
};

// Also derives from TFakeGridLines, which it builds with (0, 0). The line counts come from its own
// overrides, which follow the rows and columns it holds.
class TFakeGroupingHost final : public TGroupingHost, public TFakeGridLines {
public:
    // Starts with ARows blank rows, every column 64 wide, one fixed row and one fixed column.
    TFakeGroupingHost(int ACols, int ARows)
        : TFakeGridLines(0, 0)
        , Cols(ACols)
        , Widths(static_cast<std::size_t>(ACols), 64)
    {
        for (int R = 0; R < ARows; ++R)
            Rows.push_back(BlankRow());
    }

    // Empty texts and clNone colours, one entry per current column. Rows inserted after column
    // changes therefore match the other rows' width.
    TFakeRow BlankRow() const
    {
        const auto N = static_cast<std::size_t>(Cols);
        return {std::vector<std::string>(N), std::vector<plat::TColor>(N, plat::clNone),
                std::vector<plat::TColor>(N, plat::clNone), std::vector<plat::TColor>(N, plat::clNone)};
    }
    // at() makes an out-of-range row throw, so a wrong index fails the test at once instead of
    // corrupting memory.
    TFakeRow& Row(int R) { return Rows.at(static_cast<std::size_t>(R)); }
    const TFakeRow& Row(int R) const { return Rows.at(static_cast<std::size_t>(R)); }
    const std::string& Text(int ACol, int ARow) const { return Row(ARow).Texts.at(static_cast<std::size_t>(ACol)); }
    // Fills column ACol from row AFrom on.
    void Column(int ACol, int AFrom, const std::vector<std::string>& ATexts)
    {
        // The rows from AFrom to AFrom + size - 1 must already exist; Row's at() throws past the
        // end.
        for (std::size_t I = 0; I < ATexts.size(); ++I)
            Row(AFrom + static_cast<int>(I)).Texts.at(static_cast<std::size_t>(ACol)) = ATexts[I];
    }
    // Includes fixed and footer rows, in stored order.
    std::vector<std::string> ColumnTexts(int ACol)
    {
        std::vector<std::string> Result;
        for (const TFakeRow& R : Rows)
            Result.push_back(R.Texts.at(static_cast<std::size_t>(ACol)));
        return Result;
    }

    // ---- The lines of TGridLines ----------------------------------------------------------------
    int FixedRows() const override { return FixedRowCount; }
    int FixedCols() const override { return FixedColCount; }
    int FixedFooters() const override { return Footers; }
    // The row count is the vector's size, so it changes as rows are opened and closed. No rows are
    // hidden, so the total equals it.
    int RowCount() const override { return static_cast<int>(Rows.size()); }
    int TotalRowCount() const override { return RowCount(); }
    int ColCount() const override { return Cols; }
    int TotalColCount() const override { return Cols; }

    // ---- TGroupingHost --------------------------------------------------------------------------
    void SetCurrentCol(TShownCol ACol) override { Current.X = ACol.Index(); }
    // Only the coordinates are recorded; the fake does no scrolling or selection.
    void SetCurrentRow(TShownRow ARow) override { Current.Y = ARow.Index(); }
    int ColWidth(TRealCol ACol) const override { return Widths.at(static_cast<std::size_t>(ACol.Index())); }
    void SetColWidth(TShownCol ACol, int AWidth) override
    {
        Widths.at(static_cast<std::size_t>(ACol.Index())) = AWidth;
    }
    // Only logs the column; widths and texts stay as they are.
    void HideColumn(TRealCol ACol) override { ColumnsHidden.push_back(ACol.Index()); }
    // A nesting counter: a balanced set of calls leaves it at 0.
    void BeginUpdate() override { ++Updates; }
    void EndUpdate() override { --Updates; }
    void RepaintGrid() override {}

    // Real and shown indices are the same here, so the shown row is used as the stored index
    // directly.
    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override
    {
        return Text(ACol.Index(), ARow.Index());
    }
    std::string CellText(TRealCol ACol, TShownRow ARow) override { return RawText(ACol, ARow); }
    void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        Row(ARow.Index()).Texts.at(static_cast<std::size_t>(ACol.Index())) = Value;
    }

    // Inserts one blank row at each final index in turn. Each index refers to the grid as it will
    // be after all insertions, so the indices must be ascending. Merges at or below an insertion
    // move down one row.
    void OpenRowsAt(std::span<const TShownRow> AFinalRows) override
    {
        ++RowPasses;
        for (const TShownRow Opened : AFinalRows) {
            const int R = Opened.Index();
            Rows.insert(Rows.begin() + R, BlankRow());
            for (plat::TGridRect& M : Merges)
                if (M.Top >= R) {
                    ++M.Top;
                    ++M.Bottom;
                }
        }
    }
    // ASortedRows must be ascending. Rows are removed from the back, so each later removal does
    // not shift the indices still waiting to be removed.
    void CloseRows(std::span<const TShownRow> ASortedRows) override
    {
        ++RowPasses;
        for (auto It = ASortedRows.rbegin(); It != ASortedRows.rend(); ++It) {
            const int R = It->Index();
            // A merge covering the closed row is dropped. Merges that start below it move up one,
            // so row 5 closed moves a 6..7 merge to 5..6.
            std::erase_if(Merges, [R](const plat::TGridRect& M) { return M.Top <= R && M.Bottom >= R; });
            for (plat::TGridRect& M : Merges)
                if (M.Top > R) {
                    --M.Top;
                    --M.Bottom;
                }
            Rows.erase(Rows.begin() + R);
        }
    }
    // Each pass inserts a blank column at the same index, so ACount passes leave ACount new
    // columns starting at ACol. Merges from that column on move right.
    void InsertCols(TRealCol ACol, int ACount) override
    {
        const int Col = ACol.Index();
        for (int I = 0; I < ACount; ++I) {
            for (TFakeRow& R : Rows) {
                R.Texts.insert(R.Texts.begin() + Col, "");
                for (auto* Colors : {&R.Colors, &R.ColorsTo, &R.FontColors})
                    Colors->insert(Colors->begin() + Col, plat::clNone);
            }
            Widths.insert(Widths.begin() + Col, 64);
            ++Cols;
            for (plat::TGridRect& M : Merges)
                if (M.Left >= Col) {
                    ++M.Left;
                    ++M.Right;
                }
        }
    }
    // Takes ACount columns starting at ACol out of every row, the widths and the count; merges are
    // left as stored.
    void RemoveCols(TRealCol ACol, int ACount) override
    {
        const int Col = ACol.Index();
        for (int I = 0; I < ACount; ++I) {
            for (TFakeRow& R : Rows) {
                R.Texts.erase(R.Texts.begin() + Col);
                for (auto* Colors : {&R.Colors, &R.ColorsTo, &R.FontColors})
                    Colors->erase(Colors->begin() + Col);
            }
            Widths.erase(Widths.begin() + Col);
            --Cols;
        }
    }
    // Passes each row's text of the column, including fixed rows, to AKeep with a null record,
    // since the fake keeps no cell objects.
    void TakeColumnCells(TRealCol ACol, const std::function<void(const std::string& AText,
                                                               std::unique_ptr<plat::TObject> ARecord)>& AKeep) override
    {
        for (const TFakeRow& R : Rows)
            AKeep(R.Texts.at(static_cast<std::size_t>(ACol.Index())), nullptr);
    }
    // Any merge is treated as a change to the row layout, so only a grid with no merges reports
    // its rows as stored.
    bool RowsShownAsStored() const override { return Merges.empty(); }
    std::unique_ptr<plat::TObject> TakeCellRecord(TRealCol, TShownRow) override { return nullptr; }
    // Expands the runs from row 0 downward. A run of 3 rows with text "A" writes "A" into three
    // consecutive rows. The records are ignored, and the runs must not add up to more rows than
    // exist.
    void PutColumnCells(TRealCol ACol, std::span<const TGroupTextRun> ARuns, std::vector<TGroupRecord>) override
    {
        std::size_t R = 0;
        for (const TGroupTextRun& Run : ARuns)
            for (int InRun = 0; InRun < Run.Rows; ++InRun)
                Rows.at(R++).Texts.at(static_cast<std::size_t>(ACol.Index())) = std::string(Run.Text);
    }
    // Records an inclusive rectangle: column 2, row 4, span 1 x 3 gives Left 2, Top 4, Right 2,
    // Bottom 6. It never refuses.
    bool MergeCells(TRealCol ACol, TShownRow ARow, int SpanX, int SpanY) override
    {
        const int Col = ACol.Index();
        const int Top = ARow.Index();
        Merges.push_back({Col, Top, Col + SpanX - 1, Top + SpanY - 1});
        return true;
    }
    // Removes every merge whose top-left is this cell and reports whether there was one.
    bool SplitCells(TRealCol ACol, TShownRow ARow) override
    {
        return std::erase_if(Merges, [&](const plat::TGridRect& M) {
                   return M.Left == ACol.Index() && M.Top == ARow.Index();
               }) > 0;
    }
    // The row-wide colour setters change only the non-fixed columns; see RowColors.
    void SetRowColor(TShownRow ARow, plat::TColor AColor) override { RowColors(ARow, &TFakeRow::Colors, AColor); }
    void SetRowColorTo(TShownRow ARow, plat::TColor AColor) override { RowColors(ARow, &TFakeRow::ColorsTo, AColor); }
    void SetRowFontColor(TShownRow ARow, plat::TColor AColor) override
    {
        RowColors(ARow, &TFakeRow::FontColors, AColor);
    }
    void SetCellColor(TRealCol ACol, TShownRow ARow, plat::TColor AColor) override
    {
        Row(ARow.Index()).Colors.at(static_cast<std::size_t>(ACol.Index())) = AColor;
    }
    void SetCellColorTo(TRealCol ACol, TShownRow ARow, plat::TColor AColor) override
    {
        Row(ARow.Index()).ColorsTo.at(static_cast<std::size_t>(ACol.Index())) = AColor;
    }
    void SetCellFontColor(TRealCol ACol, TShownRow ARow, plat::TColor AColor) override
    {
        Row(ARow.Index()).FontColors.at(static_cast<std::size_t>(ACol.Index())) = AColor;
    }

    // NodeRows scans every stored row, fixed and footer rows included, and returns the node rows
    // in ascending order.
    bool IsNode(TShownRow ARow) override { return Row(ARow.Index()).Node; }
    std::vector<TShownRow> NodeRows() override
    {
        std::vector<TShownRow> Nodes;
        for (TShownRow R(0); R.Index() < RowCount(); ++R)
            if (IsNode(R))
                Nodes.push_back(R);
        return Nodes;
    }
    bool IsSummary(TShownRow ARow) override { return Row(ARow.Index()).Summary; }
    void MarkSummary(TShownRow ARow) override { Row(ARow.Index()).Summary = true; }
    // Marks the row as an expanded node without a node column, then adds one level to each row it
    // covers.
    void AddNode(TRealRow ARow, int ASpan) override
    {
        TFakeRow& Node = Row(ARow.Index());
        Node.Node = true;
        Node.Span = ASpan;
        Node.Contracted = false;
        Node.NodeCol = -1;
        // Example: a node at row 3 with span 2 raises the levels of rows 3 and 4. With span 0 only
        // row 3 is raised.
        Levels(ARow.Index(), ASpan, 1);
    }
    void AddNodes(std::span<const TGroupNode> ANodes) override
    {
        for (const TGroupNode& Node : ANodes)
            AddNode(Node.Row, Node.Span);
    }
    // Removes the level the node added from the rows it covered, then resets the row.
    void RemoveNode(TRealRow ARow) override
    {
        TFakeRow& Node = Row(ARow.Index());
        Levels(ARow.Index(), Node.Span, -1);
        // Rebuilding from the texts and colours sets every other field, the row's own Level
        // included, back to its default.
        Node = TFakeRow{Node.Texts, Node.Colors, Node.ColorsTo, Node.FontColors};
    }
    // RemoveNode deletes no rows, so walking forward by index stays in step.
    void RemoveAllNodes() override
    {
        for (int R = 0; R < RowCount(); ++R)
            if (Row(R).Node)
                RemoveNode(TRealRow(R));
    }
    // -1 stands for "not a node" in both span and level.
    int NodeSpan(TShownRow ARow) override { return IsNode(ARow) ? Row(ARow.Index()).Span : -1; }
    int NodeLevel(TShownRow ARow) override { return IsNode(ARow) ? Row(ARow.Index()).Level : -1; }
    // The node's span and its sub-count change by the same delta; the levels of the rows are not
    // touched.
    void GrowNode(TShownRow ARow, int ADelta) override
    {
        Row(ARow.Index()).Span += ADelta;
        Row(ARow.Index()).SubCount += ADelta;
    }
    void SetRowLevel(TRealRow ARow, int ALevel) override { Row(ARow.Index()).Level = ALevel; }
    bool NodeContracted(TShownRow ARow) override { return Row(ARow.Index()).Contracted; }
    // -1 means no column and becomes nullopt.
    std::optional<TRealCol> NodeColumn(TShownRow ARow) override
    {
        const int Col = Row(ARow.Index()).NodeCol;
        return Col >= 0 ? std::optional(TRealCol(Col)) : std::nullopt;
    }
    void SetNodeColumn(TShownRow ARow, TRealCol ACol) override { Row(ARow.Index()).NodeCol = ACol.Index(); }
    // Each node column is mapped through ANewIndex. A nullopt answer leaves the stored column
    // unchanged.
    void RenameNodeColumns(const std::function<std::optional<TRealCol>(TRealCol)>& ANewIndex) override
    {
        for (TFakeRow& R : Rows)
            if (R.NodeCol >= 0)
                if (const std::optional<TRealCol> NewIndex = ANewIndex(TRealCol(R.NodeCol)))
                    R.NodeCol = NewIndex->Index();
    }
    // Only logs the row; the Contracted flag is left as it was.
    void ExpandNode(TRealRow ARow) override { Expanded.push_back(ARow.Index()); }
    // Clears Contracted on every row, but nothing is logged in Expanded.
    void ExpandAll() override
    {
        for (TFakeRow& R : Rows)
            R.Contracted = false;
    }
    TCellNode& NodeSettings() override { return Nodes; }

    TGrouping& Grouping() override { return Settings; }
    bool AutoSortForGrouping() const override { return AutoSort; }
    void SetSortColumn(TRealCol ACol) override { SortColumn = ACol.Index(); }
    // SetSortColumn must have been called first. The sort compares texts as strings, so "10" comes
    // before "9".
    void QSort() override
    {
        const auto Key = static_cast<std::size_t>(SortColumn);
        // Fixed rows at the top and footer rows at the bottom stay in place. stable_sort keeps
        // equal texts in their existing order.
        std::stable_sort(Rows.begin() + FixedRowCount, Rows.end() - Footers,
                         [Key](const TFakeRow& A, const TFakeRow& B) { return A.Texts[Key] < B.Texts[Key]; });
    }
    std::optional<TRealCol> GroupColumn() const override { return Grouped; }
    void StoreGroupColumn(std::optional<TRealCol> ACol) override { Grouped = ACol; }

    // Values of the counted rows: no header or summary while grouped; words are passed over.
    std::vector<double> Counted(TRealCol ACol, TShownRow FromRow, TShownRow ToRow)
    {
        // Every calculation logs (column, from row, to row) in Asked. The range is inclusive at
        // both ends.
        Asked.emplace_back(ACol.Index(), FromRow.Index(), ToRow.Index());
        std::vector<double> Values;
        for (TShownRow R = FromRow; R <= ToRow; ++R) {
            // Skipping node and summary rows applies only while a group column is stored, so the
            // header and summary rows are not counted into the totals they display.
            if (Grouped && (IsNode(R) || IsSummary(R)))
                continue;
            try {
                // An empty text counts as 0, and text that stod cannot parse is skipped. Texts
                // "3", "", "x" and "4" give 3, 0 and 4. stod also accepts a leading number
                // followed by other text.
                Values.push_back(RawText(ACol, R).empty() ? 0 : std::stod(RawText(ACol, R)));
            } catch (const std::exception&) {
            }
        }
        return Values;
    }
    double ColumnSum(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) override
    {
        double Sum = 0;
        for (const double V : Counted(ACol, FromRow, ToRow))
            Sum += V;
        return Sum;
    }
    // The average of the counted values, or 0 if there are none. Texts "3", "", "4" give 7 / 3.
    double ColumnAvg(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) override
    {
        const std::vector<double> Values = Counted(ACol, FromRow, ToRow);
        double Sum = 0;
        for (const double V : Values)
            Sum += V;
        // The empty check avoids dividing by zero.
        return Values.empty() ? 0 : Sum / static_cast<double>(Values.size());
    }
    double ColumnMin(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) override
    {
        const std::vector<double> Values = Counted(ACol, FromRow, ToRow);
        return Values.empty() ? 0 : *std::min_element(Values.begin(), Values.end());
    }
    double ColumnMax(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) override
    {
        const std::vector<double> Values = Counted(ACol, FromRow, ToRow);
        return Values.empty() ? 0 : *std::max_element(Values.begin(), Values.end());
    }
    // Counts distinct raw texts over the range, node rows, summary rows and empty texts included,
    // and logs the range the same way.
    double ColumnDistinct(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) override
    {
        Asked.emplace_back(ACol.Index(), FromRow.Index(), ToRow.Index());
        std::set<std::string> Texts;
        for (TShownRow R = FromRow; R <= ToRow; ++R)
            Texts.insert(RawText(ACol, R));
        return static_cast<double>(Texts.size());
    }
    // The population deviation, dividing by n. Counted runs twice here, once through ColumnAvg, so
    // Asked gets two entries per call.
    double ColumnStdDev(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) override
    {
        const double Avg = ColumnAvg(ACol, FromRow, ToRow);
        // Values 2 and 4 give an average of 3 and a deviation of sqrt((1 + 1) / 2) = 1.
        const std::vector<double> Values = Counted(ACol, FromRow, ToRow);
        double Sum = 0;
        for (const double V : Values)
            Sum += (V - Avg) * (V - Avg);
        return Values.empty() ? 0 : std::sqrt(Sum / static_cast<double>(Values.size()));
    }
    // Without an OnGroupCalc handler the result is 0. The handler gets the column, the two rows
    // and the result by reference.
    double GroupCustomCalc(TRealCol ACol, TShownRow FromRow, TShownRow ToRow) override
    {
        double Res = 0;
        if (OnGroupCalc)
            OnGroupCalc(ACol.Index(), FromRow.Index(), ToRow.Index(), Res);
        return Res;
    }
    std::string CellFloatFormat() const override { return FloatFormat; }
    bool FloatingFooterVisible() const override { return FooterVisible; }
    // Records the last calculation type set for each column.
    void SetFooterCalcType(TRealCol ACol, TColumnCalcType AType) override { FooterTypes[ACol.Index()] = AType; }
    void LayOutSearchPanelAnew() override {}

    std::vector<TFakeRow> Rows;
    int Cols;
    std::vector<int> Widths;
    // Columns hidden, in order; the fake shows every column still.
    std::vector<int> ColumnsHidden;
    // Merged blocks as inclusive column and row rectangles, kept in step with row insertions and
    // removals.
    std::vector<plat::TGridRect> Merges;
    int FixedRowCount = 1;
    int FixedColCount = 1;
    int Footers = 0;
    // Rises on BeginUpdate and falls on EndUpdate.
    int Updates = 0;
    // Counts each call to OpenRowsAt and CloseRows, so a test can see whether rows were changed in
    // one pass.
    int RowPasses = 0;
    TCellNode Nodes;
    TGrouping Settings;
    bool AutoSort = true;
    int SortColumn = -1;
    std::optional<TRealCol> Grouped;
    std::vector<int> Expanded;
    // Tuples of (column, from row, to row) for each calculation asked for.
    std::vector<std::tuple<int, int, int>> Asked;
    std::function<void(int, int, int, double&)> OnGroupCalc;
    // Returned by CellFloatFormat.
    std::string FloatFormat = "%.2f";
    bool FooterVisible = false;
    std::map<int, TColumnCalcType> FooterTypes;

private:
    // Sets a colour vector through a member pointer, for the columns from FixedColCount to the
    // last column. The fixed columns keep their own colours.
    void RowColors(TShownRow ARow, std::vector<plat::TColor> TFakeRow::*AColors, plat::TColor AColor)
    {
        auto& Colors = Row(ARow.Index()).*AColors;
        for (int C = FixedColCount; C < Cols; ++C)
            Colors.at(static_cast<std::size_t>(C)) = AColor;
    }
    // Adds ADelta to the Level of each row the node covers, at least its own row, clipped to the
    // rows that exist.
    void Levels(int ARow, int ASpan, int ADelta)
    {
        // Example: row 8 with span 5 in a 10-row grid touches rows 8 and 9 only, because min(13,
        // 10) = 10.
        for (int R = ARow; R < std::min(ARow + std::max(ASpan, 1), RowCount()); ++R)
            Row(R).Level += ADelta;
    }
};

}  // namespace skelda::grid::testing
