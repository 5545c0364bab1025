#pragma once

// How the grid answers grouping (TGroupingHost, grid/model/grouping/) beyond the answers several
// parts share (TGridAnswers.h).

#include "grid/model/grouping/TGroupingHost.h"
#include "grid/model/hosts/TCellSlotAnswers.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/settings/TGrouping.h"

#include <span>
#include <string>
#include <variant>
#include <vector>

namespace skelda::grid {

class TGroupingHostAdapter final : public TGridAnswers<TGroupingHost> {
public:
    using TGridAnswers::TGridAnswers;

    std::string CellText(int ACol, int ARow) override { return FGrid.GetCellText(ACol, ARow); }
    void OpenRowsAt(std::span<const int> AFinalRows) override { FGrid.OpenRowsInOnePass(AFinalRows); }
    void CloseRows(std::span<const int> ASortedRows) override;
    void InsertCols(int ACol, int ACount) override { FGrid.InsertCols(ACol, ACount); }
    void RemoveCols(int ACol, int ACount) override { FGrid.RemoveCols(ACol, ACount); }
    int TotalRowCount() const override { return FGrid.TotalRowCount(); }
    std::vector<TGroupCell> TakeColumnCells(int ACol) override;
    void PutColumnCells(int ACol, std::vector<TGroupCell> ACells) override;
    void SetRowColor(int ARow, plat::TColor AColor) override { FGrid.SetRowColor(ARow, AColor); }
    void SetRowColorTo(int ARow, plat::TColor AColor) override { FGrid.SetRowColorTo(ARow, AColor); }
    void SetRowFontColor(int ARow, plat::TColor AColor) override { FGrid.SetRowFontColor(ARow, AColor); }
    void SetCellColorTo(int ACol, int ARow, plat::TColor AColor) override { FGrid.SetCellColorTo(ACol, ARow, AColor); }
    void SetCellFontColor(int ACol, int ARow, plat::TColor AColor) override
    {
        FGrid.SetCellFontColor(ACol, ARow, AColor);
    }
    void MarkSummary(int ARow) override { FGrid.CreateCellGraphic(0, ARow)->SetCellType(ctSummary); }
    std::vector<int> NodeRows() override;
    void SetRowLevel(int ARealRow, int ALevel) override
    {
        TCellSlotAnswers(FGrid, *FGrid.FHidden).SetRowLevel(TRealRow(ARealRow), ALevel);
    }
    void AddNode(int ARealRow, int ASpan) override { FGrid.AddNode(ARealRow, ASpan); }
    void RemoveNode(int ARealRow) override { FGrid.RemoveNode(ARealRow); }
    void GrowNode(int ARow, int ADelta) override
    {
        FGrid.UpdateNodeSpan(ARow, ADelta);
        FGrid.UpdateSubNodeCount(ARow, ADelta);
    }
    int NodeColumn(int ARow) override
    {
        const TCellGraphic* Node = FGrid.IsNode(ARow) ? FGrid.GetCellGraphic(0, ARow) : nullptr;
        const int* Column = Node ? std::get_if<int>(&Node->GetCellVar()) : nullptr;
        return Column ? *Column : -1;
    }
    void SetNodeColumn(int ARow, int ACol) override
    {
        if (TCellGraphic* Node = FGrid.IsNode(ARow) ? FGrid.GetCellGraphic(0, ARow) : nullptr)
            Node->SetCellVar(ACol);
    }
    TGrouping& Grouping() override { return FGrid.Grouping(); }
    bool AutoSortForGrouping() const override { return FState.SortSettings->GetAutoSortForGrouping(); }
    void StoreGroupColumn(int ACol) override { FState.GroupColumn = ACol; }
    double ColumnSum(int ACol, int FromRow, int ToRow) override { return FGrid.ColumnSum(ACol, FromRow, ToRow); }
    double ColumnAvg(int ACol, int FromRow, int ToRow) override { return FGrid.ColumnAvg(ACol, FromRow, ToRow); }
    double ColumnMin(int ACol, int FromRow, int ToRow) override { return FGrid.ColumnMin(ACol, FromRow, ToRow); }
    double ColumnMax(int ACol, int FromRow, int ToRow) override { return FGrid.ColumnMax(ACol, FromRow, ToRow); }
    double ColumnDistinct(int ACol, int FromRow, int ToRow) override
    {
        return FGrid.ColumnDistinct(ACol, FromRow, ToRow);
    }
    double ColumnStdDev(int ACol, int FromRow, int ToRow) override { return FGrid.ColumnStdDev(ACol, FromRow, ToRow); }
    double GroupCustomCalc(int ACol, int FromRow, int ToRow) override
    {
        double Res = 0;
        if (FGrid.OnGroupCalc)
            FGrid.OnGroupCalc(&FGrid, ACol, FromRow, ToRow, Res);
        return Res;
    }
    void SetFooterCalcType(int ACol, TColumnCalcType AType) override
    {
        FGrid.GetCellProperties(ACol, FGrid.GetRowCount() - 1).SetCalcType(AType);
    }
    void LayOutSearchPanelAnew() override;

private:
    // Hidden rows sit outside the store, so that real and display rows part.
    bool HasParkedRows() const;
};

}  // namespace skelda::grid
