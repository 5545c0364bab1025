#pragma once

// A grid without a window for grouping: rows of texts and cell colours, a node table in the
// rows (span, level, contraction, node column, summary mark), merged blocks as rectangles,
// column widths; the calculations compute over the texts with the grouped counting rule and
// record the ranges they were asked for.

#include "grid/model/grouping/TGroupingHost.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TGrouping.h"
#include "platform/grids/GridTypes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace skelda::grid::testing {

struct TFakeRow {
    std::vector<std::string> Texts;
    std::vector<plat::TColor> Colors;
    std::vector<plat::TColor> ColorsTo;
    std::vector<plat::TColor> FontColors;
    bool Node = false;
    int Span = 0;
    int SubCount = 0;
    int Level = 0;
    bool Contracted = false;
    int NodeCol = -1;
    bool Summary = false;
};

class TFakeGroupingHost final : public TGroupingHost {
public:
    TFakeGroupingHost(int ACols, int ARows) : Cols(ACols), Widths(static_cast<std::size_t>(ACols), 64)
    {
        for (int R = 0; R < ARows; ++R)
            Rows.push_back(BlankRow());
    }

    TFakeRow BlankRow() const
    {
        const auto N = static_cast<std::size_t>(Cols);
        return {std::vector<std::string>(N), std::vector<plat::TColor>(N, plat::clNone),
                std::vector<plat::TColor>(N, plat::clNone), std::vector<plat::TColor>(N, plat::clNone)};
    }
    TFakeRow& Row(int R) { return Rows.at(static_cast<std::size_t>(R)); }
    // Fills column ACol from row AFrom on.
    void Column(int ACol, int AFrom, const std::vector<std::string>& ATexts)
    {
        for (std::size_t I = 0; I < ATexts.size(); ++I)
            Row(AFrom + static_cast<int>(I)).Texts.at(static_cast<std::size_t>(ACol)) = ATexts[I];
    }
    std::vector<std::string> ColumnTexts(int ACol)
    {
        std::vector<std::string> Result;
        for (const TFakeRow& R : Rows)
            Result.push_back(R.Texts.at(static_cast<std::size_t>(ACol)));
        return Result;
    }

    int FixedRows() const override { return FixedRowCount; }
    int FixedCols() const override { return FixedColCount; }
    int FixedFooters() const override { return Footers; }
    int RowCount() const override { return static_cast<int>(Rows.size()); }
    int ColCount() const override { return Cols; }
    int TotalColCount() const override { return Cols; }
    int CurrentCol() const override { return Col; }
    int CurrentRow() const override { return CurRow; }
    void SetCurrentCol(int ACol) override { Col = ACol; }
    void SetCurrentRow(int ARow) override { CurRow = ARow; }
    int RealRowIndex(int ARow) const override { return ARow; }
    int DisplRowIndex(int ARealRow) const override { return ARealRow; }
    int DisplColIndex(int ACol) const override { return ACol; }
    int ColWidth(int ADisplCol) const override { return Widths.at(static_cast<std::size_t>(ADisplCol)); }
    void SetColWidth(int ADisplCol, int AWidth) override { Widths.at(static_cast<std::size_t>(ADisplCol)) = AWidth; }
    void BeginUpdate() override { ++Updates; }
    void EndUpdate() override { --Updates; }
    void RepaintGrid() override {}

    const std::string& RawText(int ACol, int ARow) const override
    {
        return Rows.at(static_cast<std::size_t>(ARow)).Texts.at(static_cast<std::size_t>(ACol));
    }
    std::string CellText(int ACol, int ARow) override { return RawText(ACol, ARow); }
    void SetCellText(int ACol, int ARow, const std::string& Value) override
    {
        Row(ARow).Texts.at(static_cast<std::size_t>(ACol)) = Value;
    }

    void OpenRowsAt(std::span<const int> AFinalRows) override
    {
        ++RowPasses;
        for (const int R : AFinalRows) {
            Rows.insert(Rows.begin() + R, BlankRow());
            for (plat::TGridRect& M : Merges)
                if (M.Top >= R) {
                    ++M.Top;
                    ++M.Bottom;
                }
        }
    }
    void CloseRows(std::span<const int> ASortedRows) override
    {
        ++RowPasses;
        for (auto It = ASortedRows.rbegin(); It != ASortedRows.rend(); ++It) {
            const int R = *It;
            std::erase_if(Merges, [R](const plat::TGridRect& M) { return M.Top <= R && M.Bottom >= R; });
            for (plat::TGridRect& M : Merges)
                if (M.Top > R) {
                    --M.Top;
                    --M.Bottom;
                }
            Rows.erase(Rows.begin() + R);
        }
    }
    void InsertCols(int ACol, int ACount) override
    {
        for (int I = 0; I < ACount; ++I) {
            for (TFakeRow& R : Rows) {
                R.Texts.insert(R.Texts.begin() + ACol, "");
                for (auto* Colors : {&R.Colors, &R.ColorsTo, &R.FontColors})
                    Colors->insert(Colors->begin() + ACol, plat::clNone);
            }
            Widths.insert(Widths.begin() + ACol, 64);
            ++Cols;
            for (plat::TGridRect& M : Merges)
                if (M.Left >= ACol) {
                    ++M.Left;
                    ++M.Right;
                }
        }
    }
    void RemoveCols(int ACol, int ACount) override
    {
        for (int I = 0; I < ACount; ++I) {
            for (TFakeRow& R : Rows) {
                R.Texts.erase(R.Texts.begin() + ACol);
                for (auto* Colors : {&R.Colors, &R.ColorsTo, &R.FontColors})
                    Colors->erase(Colors->begin() + ACol);
            }
            Widths.erase(Widths.begin() + ACol);
            --Cols;
        }
    }
    int TotalRowCount() const override { return RowCount(); }
    std::vector<TGroupCell> TakeColumnCells(int ACol) override
    {
        std::vector<TGroupCell> Cells;
        for (const TFakeRow& R : Rows)
            Cells.push_back({R.Texts.at(static_cast<std::size_t>(ACol)), nullptr});
        return Cells;
    }
    void PutColumnCells(int ACol, std::vector<TGroupCell> ACells) override
    {
        for (std::size_t R = 0; R < ACells.size(); ++R)
            Rows.at(R).Texts.at(static_cast<std::size_t>(ACol)) = ACells[R].Text;
    }
    bool MergeCells(int ACol, int ARow, int SpanX, int SpanY) override
    {
        Merges.push_back({ACol, ARow, ACol + SpanX - 1, ARow + SpanY - 1});
        return true;
    }
    bool SplitCells(int ACol, int ARow) override
    {
        return std::erase_if(Merges, [&](const plat::TGridRect& M) { return M.Left == ACol && M.Top == ARow; }) > 0;
    }
    void SetRowColor(int ARow, plat::TColor AColor) override { RowColors(ARow, &TFakeRow::Colors, AColor); }
    void SetRowColorTo(int ARow, plat::TColor AColor) override { RowColors(ARow, &TFakeRow::ColorsTo, AColor); }
    void SetRowFontColor(int ARow, plat::TColor AColor) override { RowColors(ARow, &TFakeRow::FontColors, AColor); }
    void SetCellColor(int ACol, int ARow, plat::TColor AColor) override { Row(ARow).Colors.at(ACol) = AColor; }
    void SetCellColorTo(int ACol, int ARow, plat::TColor AColor) override { Row(ARow).ColorsTo.at(ACol) = AColor; }
    void SetCellFontColor(int ACol, int ARow, plat::TColor AColor) override
    {
        Row(ARow).FontColors.at(ACol) = AColor;
    }

    bool IsNode(int ARow) override { return Row(ARow).Node; }
    std::vector<int> NodeRows() override
    {
        std::vector<int> Nodes;
        for (int R = 0; R < RowCount(); ++R)
            if (Row(R).Node)
                Nodes.push_back(R);
        return Nodes;
    }
    bool IsSummary(int ARow) override { return Row(ARow).Summary; }
    void MarkSummary(int ARow) override { Row(ARow).Summary = true; }
    void AddNode(int ARealRow, int ASpan) override
    {
        TFakeRow& Node = Row(ARealRow);
        Node.Node = true;
        Node.Span = ASpan;
        Node.Contracted = false;
        Node.NodeCol = -1;
        Levels(ARealRow, ASpan, 1);
    }
    void RemoveNode(int ARealRow) override
    {
        TFakeRow& Node = Row(ARealRow);
        Levels(ARealRow, Node.Span, -1);
        Node = TFakeRow{Node.Texts, Node.Colors, Node.ColorsTo, Node.FontColors};
    }
    int NodeSpan(int ARow) override { return Row(ARow).Node ? Row(ARow).Span : -1; }
    int NodeLevel(int ARow) override { return Row(ARow).Node ? Row(ARow).Level : -1; }
    void GrowNode(int ARow, int ADelta) override
    {
        Row(ARow).Span += ADelta;
        Row(ARow).SubCount += ADelta;
    }
    void SetRowLevel(int ARealRow, int ALevel) override { Row(ARealRow).Level = ALevel; }
    bool NodeContracted(int ARow) override { return Row(ARow).Contracted; }
    int NodeColumn(int ARow) override { return Row(ARow).NodeCol; }
    void SetNodeColumn(int ARow, int ACol) override { Row(ARow).NodeCol = ACol; }
    void ExpandNode(int ARealRow) override { Expanded.push_back(ARealRow); }
    void ExpandAll() override
    {
        for (TFakeRow& R : Rows)
            R.Contracted = false;
    }
    TCellNode& NodeSettings() override { return Nodes; }

    TGrouping& Grouping() override { return Settings; }
    bool AutoSortForGrouping() const override { return AutoSort; }
    void SetSortColumn(int ACol) override { SortColumn = ACol; }
    void QSort() override
    {
        const auto Key = static_cast<std::size_t>(SortColumn);
        std::stable_sort(Rows.begin() + FixedRowCount, Rows.end() - Footers,
                         [Key](const TFakeRow& A, const TFakeRow& B) { return A.Texts[Key] < B.Texts[Key]; });
    }
    int GroupColumn() const override { return Grouped; }
    void StoreGroupColumn(int ACol) override { Grouped = ACol; }

    // Values of the counted rows: no header or summary while grouped; words are passed over.
    std::vector<double> Counted(int ACol, int FromRow, int ToRow)
    {
        Asked.emplace_back(ACol, FromRow, ToRow);
        std::vector<double> Values;
        for (int R = FromRow; R <= ToRow; ++R) {
            if (Grouped >= 0 && (Row(R).Node || Row(R).Summary))
                continue;
            try {
                Values.push_back(RawText(ACol, R).empty() ? 0 : std::stod(RawText(ACol, R)));
            } catch (const std::exception&) {
            }
        }
        return Values;
    }
    double ColumnSum(int ACol, int FromRow, int ToRow) override
    {
        double Sum = 0;
        for (const double V : Counted(ACol, FromRow, ToRow))
            Sum += V;
        return Sum;
    }
    double ColumnAvg(int ACol, int FromRow, int ToRow) override
    {
        const std::vector<double> Values = Counted(ACol, FromRow, ToRow);
        double Sum = 0;
        for (const double V : Values)
            Sum += V;
        return Values.empty() ? 0 : Sum / static_cast<double>(Values.size());
    }
    double ColumnMin(int ACol, int FromRow, int ToRow) override
    {
        const std::vector<double> Values = Counted(ACol, FromRow, ToRow);
        return Values.empty() ? 0 : *std::min_element(Values.begin(), Values.end());
    }
    double ColumnMax(int ACol, int FromRow, int ToRow) override
    {
        const std::vector<double> Values = Counted(ACol, FromRow, ToRow);
        return Values.empty() ? 0 : *std::max_element(Values.begin(), Values.end());
    }
    double ColumnDistinct(int ACol, int FromRow, int ToRow) override
    {
        Asked.emplace_back(ACol, FromRow, ToRow);
        std::set<std::string> Texts;
        for (int R = FromRow; R <= ToRow; ++R)
            Texts.insert(RawText(ACol, R));
        return static_cast<double>(Texts.size());
    }
    double ColumnStdDev(int ACol, int FromRow, int ToRow) override
    {
        const double Avg = ColumnAvg(ACol, FromRow, ToRow);
        const std::vector<double> Values = Counted(ACol, FromRow, ToRow);
        double Sum = 0;
        for (const double V : Values)
            Sum += (V - Avg) * (V - Avg);
        return Values.empty() ? 0 : std::sqrt(Sum / static_cast<double>(Values.size()));
    }
    double GroupCustomCalc(int ACol, int FromRow, int ToRow) override
    {
        double Res = 0;
        if (OnGroupCalc)
            OnGroupCalc(ACol, FromRow, ToRow, Res);
        return Res;
    }
    std::string CellFloatFormat() const override { return FloatFormat; }
    bool FloatingFooterVisible() const override { return FooterVisible; }
    void SetFooterCalcType(int ACol, TColumnCalcType AType) override { FooterTypes[ACol] = AType; }
    void LayOutSearchPanelAnew() override {}

    std::vector<TFakeRow> Rows;
    int Cols;
    std::vector<int> Widths;
    std::vector<plat::TGridRect> Merges;
    int FixedRowCount = 1;
    int FixedColCount = 1;
    int Footers = 0;
    int Col = 1;
    int CurRow = 1;
    int Updates = 0;
    int RowPasses = 0;
    TCellNode Nodes;
    TGrouping Settings;
    bool AutoSort = true;
    int SortColumn = -1;
    int Grouped = -1;
    std::vector<int> Expanded;
    std::vector<std::tuple<int, int, int>> Asked;
    std::function<void(int, int, int, double&)> OnGroupCalc;
    std::string FloatFormat = "%.2f";
    bool FooterVisible = false;
    std::map<int, TColumnCalcType> FooterTypes;

private:
    void RowColors(int ARow, std::vector<plat::TColor> TFakeRow::*AColors, plat::TColor AColor)
    {
        auto& Colors = Row(ARow).*AColors;
        for (int C = FixedColCount; C < Cols; ++C)
            Colors.at(static_cast<std::size_t>(C)) = AColor;
    }
    void Levels(int ARow, int ASpan, int ADelta)
    {
        for (int R = ARow; R < std::min(ARow + std::max(ASpan, 1), RowCount()); ++R)
            Row(R).Level += ADelta;
    }
};

}  // namespace skelda::grid::testing
