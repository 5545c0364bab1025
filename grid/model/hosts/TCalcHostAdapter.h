#pragma once

// How the grid answers the calculations (TCalcHost, grid/model/calc/) beyond the answers several
// parts share (TGridAnswers.h).

#include "grid/model/calc/TCalcHost.h"
#include "grid/model/hosts/TGridAnswers.h"

#include <string>
#include <vector>

namespace skelda::grid {

class TCalcHostAdapter final : public TGridAnswers<TCalcHost> {
public:
    using TGridAnswers::TGridAnswers;

    std::string CellText(int ACol, int ARow) override { return FGrid.GetCellText(ACol, ARow); }
    std::vector<plat::TGridRect> ParkedBlocks() const override;
    void ForEachStoredText(int ACol, int FromRow, int ToRow, const TStoredTextVisit& AVisit) override;
    // Headers and summaries are marked in the same column-0 record, so one look answers for both.
    bool IsGroupRow(int ARow) override
    {
        const TCellGraphic* Graphic = SlotGraphic({0, ARow, false});
        return Graphic && (Graphic->GetCellType() == ctNode || Graphic->GetCellType() == ctSummary);
    }
    bool IsParkedGroupRow(int ARealRow) override
    {
        const TCellGraphic* Graphic = SlotGraphic({0, ARealRow, true});
        return Graphic && (Graphic->GetCellType() == ctNode || Graphic->GetCellType() == ctSummary);
    }
    void SetCellInt(int ACol, int ARow, int Value) override { FGrid.SetCellInt(ACol, ARow, Value); }
    bool EnableCalculation() const override { return FState.FloatingFooter->GetEnableCalculation(); }
    bool CalculateHiddenRows() const override { return FState.FloatingFooter->GetCalculateHiddenRows(); }
    bool CellCalcType(int ACol, int ARow, TColumnCalcType& Value) const override
    {
        const TCellProperties* Record = ShownRecord(ACol, ARow);
        if (Record)
            Value = Record->GetCalcType();
        return Record != nullptr;
    }
    bool ColumnCalcEvent(int ACol, int FromRow, int ToRow, double& Res) override
    {
        if (!FGrid.OnColumnCalc)
            return false;
        FGrid.OnColumnCalc(&FGrid, ACol, FromRow, ToRow, Res);
        return true;
    }
    bool FooterCalcEvent(int ACol, int ARow, std::string& Value) override
    {
        const TCalcFooterEvent& Event =
            FGrid.OnFooterCalc ? FGrid.OnFooterCalc : FState.FloatingFooter->OnCalcFooter;
        if (!Event)
            return false;
        Event(&FGrid, ACol, ARow, Value);
        return true;
    }
};

}  // namespace skelda::grid
