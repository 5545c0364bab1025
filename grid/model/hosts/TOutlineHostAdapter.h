#pragma once

// How the grid answers the outline (TOutlineHost, grid/model/outline/) beyond the answers several
// parts share (TGridAnswers.h).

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

    TCellGraphic* RowObject(int ARealRow) const override { return SlotGraphic(RowSlot(ARealRow)); }
    void SetRowObject(int ARealRow, std::unique_ptr<TCellGraphic> Value) override
    {
        SetSlotGraphic(RowSlot(ARealRow), std::move(Value));
    }
    bool HasLevelRecord(int ARealRow) const override { return SlotLevel(RowSlot(ARealRow)) >= 0; }
    int RowLevel(int ARealRow) const override { return std::max(SlotLevel(RowSlot(ARealRow)), 0); }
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
    // The level of column 0's record, else the one the row keeps without a record.
    int SlotLevel(const TCellSlot& ASlot) const
    {
        if (!ASlot.Parked)
            return FGrid.GetRowLevel(ASlot.Row);
        if (const TCellProperties* Record = SlotRecord(ASlot))
            return Record->GetNodeLevel();
        return FGrid.FHidden->HiddenRowItem(ASlot.Row)->GetRowLevel();
    }
};

}  // namespace skelda::grid
