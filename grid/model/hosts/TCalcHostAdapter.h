/*
 * Declares the adapter through which the grid answers TCalcHost: cell texts and writes, group
 * rows, hidden rows and their parked blocks, footer settings and the calculation events.
 */
#pragma once

// How the grid answers the calculations (TCalcHost, grid/model/calc/).

#include "grid/model/calc/TCalcHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <string>
#include <vector>

namespace skelda::grid {

class TCalcHostAdapter final : public TCalcHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    std::vector<TRealRow> HiddenRealRows() const override;
    std::string CellText(TRealCol ACol, TShownRow ARow) override;
    std::string GetAllCellText(TRealCol ACol, TRealRow ARow) override;
    bool DisplayTextIsStored() const override;
    // Reads the column's texts and column 0's records 512 rows at a time. Whenever a visit changes
    // the store, it reads again from the next row.
    void ForEachStoredText(TRealCol ACol, TShownRow FromRow, TShownRow ToRow, const TStoredTextVisit& AVisit) override;
    std::vector<TParkedBlock> ParkedBlocks() const override;
    [[nodiscard]] bool IsGroupRow(TShownRow ARow) override;
    // Looks at column 0 of the hidden row's parked strings; false when the row has none.
    [[nodiscard]] bool IsGroupRow(TRealRow AHiddenRow) override;
    bool Grouped() const override;
    void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) override;
    void SetCellFloat(TRealCol ACol, TShownRow ARow, double Value) override;
    void SetCellInt(TRealCol ACol, TShownRow ARow, int Value) override;
    // Always throws ZOdeVuzeViriz with the message.
    [[noreturn]] void RaiseGridError(const std::string& Message) override;
    bool FloatingFooterVisible() const override;
    bool FooterIsLastRow() const override;
    bool EnableCalculation() const override;
    bool CalculateHiddenRows() const override;
    bool CellCalcType(TRealCol ACol, TShownRow ARow, TColumnCalcType& Value) const override;
    void CalcFooterColumn(TRealCol ACol) override;
    // Asks the grid for every footer column at once by passing -1.
    void CalcFooterColumns() override;
    bool ColumnCalcEvent(TRealCol ACol, int FromRow, int ToRow, double& Res) override;
    // Uses the grid's OnFooterCalc, or else the floating footer's OnCalcFooter; false when neither
    // is set, as ColumnCalcEvent returns false without OnColumnCalc.
    bool FooterCalcEvent(TRealCol ACol, int ARow, std::string& Value) override;
    void ExportNotification(TGridExportState AState, int ARow) override;
};

}  // namespace skelda::grid
