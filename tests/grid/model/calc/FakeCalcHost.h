#pragma once

// A grid for the calculations: texts kept by real row, with some rows hidden, node and summary
// rows, merged cells, the footer's settings and its cells' calculation types, the events and a
// log of progress notices.

#include "grid/model/calc/TCalcHost.h"
#include "grid/model/calc/TCalculations.h"
#include "platform/core/Format.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

struct TGridError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FakeCalcHost final : public TCalcHost {
public:
    // RealRows texts per real row; the shown rows are those not in Hidden.
    std::vector<std::vector<std::string>> RealRows;
    std::set<int> Hidden;
    std::set<int> GroupRows;  // real rows holding a node or a summary
    int Group = -1;
    int Fixed = 1;
    int Footers = 0;
    int FixedColumns = 1;
    int RightColumns = 0;
    // Display cell -> its block's base cell.
    std::map<std::pair<int, int>, plat::TPoint> Bases;
    std::vector<plat::TGridRect> Parked;
    bool FooterVisible = false;
    bool LastRowStyle = true;
    bool Enabled = true;
    bool CountHidden = true;
    // Calculation types of the cells of the last shown row.
    std::map<int, TColumnCalcType> CalcTypes;
    std::function<void(int, int, int, double&)> OnColumnCalc;
    std::function<void(int, int, std::string&)> OnFooterCalc;
    std::vector<std::pair<TGridExportState, int>> Progress;
    std::vector<int> FooterCalcs;
    TFooterCalc* Footer = nullptr;

    void Fill(int ACols, const std::vector<std::string>& AColumn1)
    {
        RealRows.assign(AColumn1.size(), std::vector<std::string>(static_cast<std::size_t>(ACols)));
        for (std::size_t R = 0; R < AColumn1.size(); ++R)
            RealRows[R][1] = AColumn1[R];
    }
    std::string& At(int ACol, int ARow) { return RealRows[static_cast<std::size_t>(RealRowIndex(ARow))][ACol]; }

    int RowCount() const override { return static_cast<int>(RealRows.size() - Hidden.size()); }
    int FixedRows() const override { return Fixed; }
    int FixedFooters() const override { return Footers; }
    int ColCount() const override { return RealRows.empty() ? 0 : static_cast<int>(RealRows[0].size()); }
    int FixedCols() const override { return FixedColumns; }
    int FixedRightCols() const override { return RightColumns; }
    int TotalColCount() const override { return ColCount(); }
    int NumHiddenRows() const override { return static_cast<int>(Hidden.size()); }
    int RealRowIndex(int ADisplRow) const override
    {
        int Shown = -1;
        for (int R = 0; R < static_cast<int>(RealRows.size()); ++R)
            if (!Hidden.contains(R) && ++Shown == ADisplRow)
                return R;
        return static_cast<int>(RealRows.size()) + ADisplRow - Shown - 1;
    }
    std::vector<int> HiddenRealRows() const override { return {Hidden.begin(), Hidden.end()}; }
    std::string CellText(int ACol, int ARow) override
    {
        if (ARow < 0 || ARow >= RowCount())
            throw TGridError("display row outside the grid");
        return At(ACol, ARow);
    }
    std::string GetAllCellText(int ACol, int ARealRow) override
    {
        if (!Hidden.contains(ARealRow))
            throw TGridError("parked read of a shown row");
        return RealRows.at(static_cast<std::size_t>(ARealRow)).at(static_cast<std::size_t>(ACol));
    }
    // A grid's texts reach the walk in place only where no block maps a cell to another.
    bool DisplayTextIsStored() const override { return Bases.empty(); }
    void ForEachStoredText(int ACol, int FromRow, int ToRow, const TStoredTextVisit& AVisit) override
    {
        for (int R = FromRow; R <= ToRow; ++R)
            AVisit(R, IsGroupRow(R), CellText(ACol, R));
    }
    plat::TPoint BaseCell(int ACol, int ARow) const override
    {
        const auto It = Bases.find({ACol, ARow});
        return It == Bases.end() ? plat::TPoint{ACol, ARow} : It->second;
    }
    std::vector<plat::TGridRect> ParkedBlocks() const override { return Parked; }
    bool IsGroupRow(int ARow) override { return GroupRows.contains(RealRowIndex(ARow)); }
    bool IsParkedGroupRow(int ARealRow) override { return GroupRows.contains(ARealRow); }
    int GroupColumn() const override { return Group; }
    void SetCellText(int ACol, int ARow, const std::string& Value) override { At(ACol, ARow) = Value; }
    void SetCellFloat(int ACol, int ARow, double Value) override { At(ACol, ARow) = plat::Format("%.2f", {Value}); }
    void SetCellInt(int ACol, int ARow, int Value) override { At(ACol, ARow) = std::to_string(Value); }
    [[noreturn]] void RaiseGridError(const std::string& Message) override { throw TGridError(Message); }
    bool FloatingFooterVisible() const override { return FooterVisible; }
    bool FooterIsLastRow() const override { return LastRowStyle; }
    bool EnableCalculation() const override { return Enabled; }
    bool CalculateHiddenRows() const override { return CountHidden; }
    bool CellCalcType(int ACol, int ARow, TColumnCalcType& Value) const override
    {
        const auto It = CalcTypes.find(ACol);
        if (ARow != RowCount() - 1 || It == CalcTypes.end())
            return false;
        Value = It->second;
        return true;
    }
    void CalcFooterColumn(int ACol) override
    {
        FooterCalcs.push_back(ACol);
        if (Footer)
            Footer->CalcFooterColumn(ACol);
    }
    bool ColumnCalcEvent(int ACol, int FromRow, int ToRow, double& Res) override
    {
        if (!OnColumnCalc)
            return false;
        OnColumnCalc(ACol, FromRow, ToRow, Res);
        return true;
    }
    bool FooterCalcEvent(int ACol, int ARow, std::string& Value) override
    {
        if (!OnFooterCalc)
            return false;
        OnFooterCalc(ACol, ARow, Value);
        return true;
    }
    void ExportNotification(TGridExportState AState, int ARow) override { Progress.emplace_back(AState, ARow); }
};

}  // namespace skelda::grid::testing
