#pragma once

// How the grid answers sorting (TSortHost, grid/data/sort/) beyond the answers several parts share
// (TGridAnswers.h).

#include "grid/data/sort/TSortHost.h"
#include "grid/model/TRowMarks.h"
#include "grid/model/hosts/TGridAnswers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace skelda::grid {

class TSortHostAdapter final : public TGridAnswers<TSortHost> {
public:
    using TGridAnswers::TGridAnswers;

    void OpenScratchRows(int ACount) override { FGrid.OpenSortScratchRows(ACount); }
    void CloseScratchRows(int ACount) override { FGrid.CloseSortScratchRows(ACount); }
    plat::TObject* RawObject(int ACol, int ARow) const override { return FGrid.GetRawObject(ACol, ARow); }
    void SetRawObject(int ACol, int ARow, plat::TObject* Value) override { FGrid.SetRawObject(ACol, ARow, Value); }
    void DetachFirstColumn() override { FGrid.MoveLevelsIntoRecords(); }
    bool HasMergedBlocks() const override { return FGrid.GetMergeCount() > 0; }
    std::vector<plat::TGridRect> MergedBlocks() const override { return FGrid.MergedCells().Blocks(); }
    std::string CellText(int ACol, int ARow) override { return FGrid.GetCellText(ACol, ARow); }
    // Check states are kept by real row.
    bool CellChecked(int ACol, int ADisplRow) override
    {
        bool Checked = false;
        return FGrid.GetCheckBoxState(ACol, FGrid.RealRowIndex(ADisplRow), Checked) && Checked;
    }
    std::intptr_t CellImageKey(int ACol, int ARow) override { return FGrid.GetCellImageKey(ACol, ARow); }
    bool RowHeightsDiffer() const override { return FGrid.RowAxis().HasOwnSizes(); }
    void ExchangeRowSelection(int ADisplRow1, int ADisplRow2) override;
    void ExchangeRowModified(int ARow1, int ARow2) override { FGrid.FRowMarks->ExchangeModified(ARow1, ARow2); }
    TIntList& SortXRef() override { return FGrid.SortXRef(); }
    void RowsReordered() override;
    void ExpectRawText(int ACol, int ARow) override;
    bool MoveRowOnSort() const override { return FState.Navigation->GetMoveRowOnSort(); }
    bool KeepScrollOnSort() const override { return FState.Navigation->GetKeepScrollOnSort(); }
    void CellFormat(int ACol, TSortStyle& AStyle, std::string& APrefix, std::string& ASuffix) override
    {
        FGrid.GetCellFormat(ACol, AStyle, APrefix, ASuffix);
    }
    bool HasCompareEvents() const override { return FGrid.OnGetFormat || FGrid.OnCustomCompare || FGrid.OnRawCompare; }
    void CustomCompare(const std::string& str1, const std::string& str2, int& Res) override
    {
        if (FGrid.OnCustomCompare)
            FGrid.OnCustomCompare(&FGrid, str1, str2, Res);
    }
    void RawCompare(int ACol, int ARow1, int ARow2, int& Res) override
    {
        if (FGrid.OnRawCompare)
            FGrid.OnRawCompare(&FGrid, ACol, ARow1, ARow2, Res);
    }
    void SortSwapRows(int ARow1, int ARow2) override { FGrid.SortSwapRows(ARow1, ARow2); }
    void RowChangedEvent(int AOldRow, int ANewRow) override
    {
        if (FGrid.OnRowChanged)
            FGrid.OnRowChanged(&FGrid, AOldRow, ANewRow);
    }
    void RepaintSearchPanel() override { FGrid.RepaintSearchFooter(); }
};

}  // namespace skelda::grid
