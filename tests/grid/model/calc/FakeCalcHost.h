/*
 * Implements TCalcHost over texts stored per real row, with TFakeGridLines deciding which rows and
 * columns are hidden and mapping shown rows to real ones. Reads of shown rows go through CellText
 * and reads of hidden rows through GetAllCellText, and each throws when used on the wrong kind of
 * row. Writes go back into the same texts: floats are formatted with two decimals. Footer requests
 * are logged and then forwarded to Footer when it is set, and progress notices are logged in
 * order.
 */
#pragma once

// A grid for the calculations: texts kept by real row, with some rows hidden, node and summary
// rows, merged cells, the footer's settings and its cells' calculation types, the events and a
// log of progress notices.

#include "grid/model/calc/TCalcHost.h"
#include "grid/model/calc/TCalculations.h"
#include "platform/core/Format.h"
#include "tests/grid/support/FakeGridLines.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

// Carries the message given to RaiseGridError, so tests can compare what().
struct TGridError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FakeCalcHost final : public TCalcHost, public TFakeGridLines {
public:
    FakeCalcHost() : TFakeGridLines(0, 0, 1, 1) {}

    // RealRows texts per real row; the shown rows are those the lines do not hide.
    std::vector<std::vector<std::string>> RealRows;
    std::set<int> GroupRows;  // real rows holding a node or a summary
    bool IsGrouped = false;
    std::vector<TParkedBlock> Parked;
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
        // ACols must be at least 2, because each row's text is placed in column 1. Every row and
        // column starts shown again.
        RealRows.assign(AColumn1.size(), std::vector<std::string>(static_cast<std::size_t>(ACols)));
        for (std::size_t R = 0; R < AColumn1.size(); ++R)
            RealRows[R][1] = AColumn1[R];
        HiddenRows.assign(AColumn1.size(), false);
        HiddenCols.assign(static_cast<std::size_t>(ACols), false);
    }
    std::string& At(TRealCol ACol, TShownRow ARow)
    {
        // Maps the shown row to its real row through ToReal, with no bounds check.
        return RealRows[static_cast<std::size_t>(ToReal(ARow).Index())][static_cast<std::size_t>(ACol.Index())];
    }
    std::string& At(int ACol, int ARow) { return At(TRealCol(ACol), TShownRow(ARow)); }

    std::vector<TRealRow> HiddenRealRows() const override
    {
        std::vector<TRealRow> Rows;
        for (std::size_t R = 0; R < HiddenRows.size(); ++R)
            if (HiddenRows[R])
                Rows.emplace_back(static_cast<int>(R));
        return Rows;
    }
    std::string CellText(TRealCol ACol, TShownRow ARow) override
    {
        // A shown row outside the grid throws, so a walk past the shown rows has to read hidden
        // rows some other way.
        if (ARow.Index() < 0 || ARow.Index() >= RowCount())
            throw TGridError("display row outside the grid");
        return At(ACol, ARow);
    }
    std::string GetAllCellText(TRealCol ACol, TRealRow ARow) override
    {
        // Throws for a shown row, so the calculation can reach this text only for rows that are
        // hidden.
        if (!IsHidden(ARow))
            throw TGridError("parked read of a shown row");
        return RealRows.at(static_cast<std::size_t>(ARow.Index())).at(static_cast<std::size_t>(ACol.Index()));
    }
    // A grid's texts reach the walk in place only where no block maps a cell to another.
    bool DisplayTextIsStored() const override { return Blocks.empty(); }
    void ForEachStoredText(TRealCol ACol, TShownRow FromRow, TShownRow ToRow, const TStoredTextVisit& AVisit) override
    {
        // Visits every shown row from FromRow to ToRow inclusive, passing along whether it is a
        // group row.
        for (TShownRow R = FromRow; R <= ToRow; ++R)
            AVisit(R, IsGroupRow(R), CellText(ACol, R));
    }
    std::vector<TParkedBlock> ParkedBlocks() const override { return Parked; }
    // A shown row is first mapped to its real row, while the hidden-row overload takes the index
    // as real.
    bool IsGroupRow(TShownRow ARow) override { return GroupRows.contains(ToReal(ARow).Index()); }
    bool IsGroupRow(TRealRow AHiddenRow) override { return GroupRows.contains(AHiddenRow.Index()); }
    bool Grouped() const override { return IsGrouped; }
    void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) override { At(ACol, ARow) = Value; }
    void SetCellFloat(TRealCol ACol, TShownRow ARow, double Value) override
    {
        // Formats with two decimals, which is why sums read as "40.00".
        At(ACol, ARow) = plat::Format("%.2f", {Value});
    }
    void SetCellInt(TRealCol ACol, TShownRow ARow, int Value) override { At(ACol, ARow) = std::to_string(Value); }
    [[noreturn]] void RaiseGridError(const std::string& Message) override { throw TGridError(Message); }
    bool FloatingFooterVisible() const override { return FooterVisible; }
    bool FooterIsLastRow() const override { return LastRowStyle; }
    bool EnableCalculation() const override { return Enabled; }
    bool CalculateHiddenRows() const override { return CountHidden; }
    bool CellCalcType(TRealCol ACol, TShownRow ARow, TColumnCalcType& Value) const override
    {
        const auto It = CalcTypes.find(ACol.Index());
        // Only the last shown row has calculation types. Any other row, or a column without an
        // entry, reports none.
        if (ARow.Index() != RowCount() - 1 || It == CalcTypes.end())
            return false;
        Value = It->second;
        return true;
    }
    // The log names every column as -1.
    void CalcFooterColumn(TRealCol ACol) override
    {
        // Logs before forwarding, so the log shows exactly which requests left an update block.
        FooterCalcs.push_back(ACol.Index());
        if (Footer)
            Footer->CalcFooterColumn(ACol);
    }
    void CalcFooterColumns() override
    {
        FooterCalcs.push_back(-1);
        if (Footer)
            Footer->CalcFooterColumns();
    }
    bool ColumnCalcEvent(TRealCol ACol, int FromRow, int ToRow, double& Res) override
    {
        // Returning false tells the caller that no handler ran.
        if (!OnColumnCalc)
            return false;
        OnColumnCalc(ACol.Index(), FromRow, ToRow, Res);
        return true;
    }
    bool FooterCalcEvent(TRealCol ACol, int ARow, std::string& Value) override
    {
        if (!OnFooterCalc)
            return false;
        OnFooterCalc(ACol.Index(), ARow, Value);
        return true;
    }
    void ExportNotification(TGridExportState AState, int ARow) override { Progress.emplace_back(AState, ARow); }
};

}  // namespace skelda::grid::testing
