#pragma once

// How the grid answers the outline (TOutlineHost, grid/model/outline/) beyond the answers several
// parts share (TGridAnswers.h).

#include "grid/model/hosts/TCellSlotAnswers.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/model/outline/TOutlineHost.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid {

class TOutlineHostAdapter final : public TGridAnswers<TOutlineHost> {
public:
    using TGridAnswers::TGridAnswers;

    TCellGraphic* RowObject(int ARealRow) const override
    {
        return Slots().Graphic(Slots().RowSlot(TRealRow(ARealRow)));
    }
    void SetRowObject(int ARealRow, std::unique_ptr<TCellGraphic> Value) override
    {
        Slots().SetGraphic(Slots().RowSlot(TRealRow(ARealRow)), std::move(Value));
    }
    bool HasLevelRecord(int ARealRow) const override { return Slots().RowLevel(TRealRow(ARealRow)) >= 0; }
    int RowLevel(int ARealRow) const override { return std::max(Slots().RowLevel(TRealRow(ARealRow)), 0); }
    void SetRowLevel(int ARealRow, int ALevel) override { Slots().SetRowLevel(TRealRow(ARealRow), ALevel); }
    void HideRealRows(const std::vector<int>& ASortedRealRows) override;
    void ShowRealRows(const std::vector<int>& ASortedRealRows) override;
    void InsertRows(int ARow, int ACount) override { FGrid.InsertRows(ARow, ACount, true); }
    void DeleteRows(int ARow, int ACount) override { FGrid.RemoveRows(ARow, ACount); }
    std::string StoredText(int ACol, int ARow) override { return FGrid.GetRawCell(ACol, ARow); }
    void SetStoredText(int ACol, int ARow, const std::string& Value) override { FGrid.SetCellText(ACol, ARow, Value); }
    int CellTag(int ACol, int ARow) override { return FGrid.GetCellObject(ACol, ARow); }
    void SetCellTag(int ACol, int ARow, int ATag) override { FGrid.SetCellObject(ACol, ARow, ATag); }
    TCellGraphic* CellObject(int ACol, int ARow) const override
    {
        return dynamic_cast<TCellGraphic*>(FGrid.GetGraphicObject(ACol, ARow));
    }
    TCellGraphic* CreateCellObject(int ACol, int ARow) override { return FGrid.CreateCellGraphic(ACol, ARow); }
    void RemoveCellObject(int ACol, int ARow) override { FGrid.RemoveCellGraphic(ACol, ARow); }
    plat::TRect NodeCellRect(int ADisplRow) const override { return FGrid.CellRect(0, ADisplRow); }

private:
    TCellSlotAnswers Slots() const { return {FGrid, *FGrid.FHidden}; }
};

}  // namespace skelda::grid
