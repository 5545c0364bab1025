#include "grid/model/calc/TFooterCalc.h"

#include "grid/model/calc/TCalcHost.h"
#include "grid/model/calc/TColumnCalcs.h"
#include "platform/core/ScopedRestore.h"

#include <algorithm>
#include <string>

namespace skelda::grid {

void TFooterCalc::CalcFooter(int ACol)
{
    if (FUpdateCount == 0) {
        FHost.CalcFooterColumn(ACol);
        return;
    }
    if (ACol < 0)
        FAllPending = true;
    else
        FPending.insert(ACol);
}

void TFooterCalc::EndUpdate()
{
    if (FUpdateCount > 0)
        --FUpdateCount;
    if (FUpdateCount == 0)
        RunPending();
}

void TFooterCalc::ResetUpdate()
{
    FUpdateCount = 0;
    RunPending();
}

void TFooterCalc::RunPending()
{
    const bool All = FAllPending;
    const std::set<int> Pending = std::move(FPending);
    FAllPending = false;
    FPending.clear();
    if (All) {
        FHost.CalcFooterColumn(-1);
        return;
    }
    for (const int Col : Pending)
        FHost.CalcFooterColumn(Col);
}

void TFooterCalc::CalcFooterColumn(int ACol)
{
    if (FCalculating || !FHost.FloatingFooterVisible() || !FHost.FooterIsLastRow() || !FHost.EnableCalculation())
        return;
    const int FooterRow = FHost.RowCount() - 1;
    // A grid of headers only has no footer row of its own.
    if (FooterRow < FHost.FixedRows())
        return;
    const plat::TScopedRestore Calculating(FCalculating, true);
    const int HiddenRows = FHost.CalculateHiddenRows() ? FHost.NumHiddenRows() : 0;
    if (ACol >= 0) {
        CalcColumn(ACol, FooterRow, HiddenRows);
        return;
    }
    for (int Col = 0; Col < FHost.TotalColCount(); ++Col)
        CalcColumn(Col, FooterRow, HiddenRows);
}

TCalcRange TFooterCalc::DataRange(int AFooterRow, int AHiddenRows) const
{
    if (AHiddenRows == 0)
        return {FHost.FixedRows(), AFooterRow - 1, false};
    return {FHost.FixedRows(), FHost.RealRowIndex(AFooterRow) - 1, true};
}

void TFooterCalc::CalcColumn(int ACol, int AFooterRow, int AHiddenRows)
{
    TColumnCalcType Type = acNONE;
    if (!FHost.CellCalcType(ACol, AFooterRow, Type))
        return;
    const TCalcRange Rows = DataRange(AFooterRow, AHiddenRows);
    switch (Type) {
    case acNONE:
    case acSPREAD:
        return;
    case acSUM:
        FHost.SetCellFloat(ACol, AFooterRow, FColumns.Sum(ACol, Rows));
        return;
    case acAVG:
        FHost.SetCellFloat(ACol, AFooterRow, FColumns.Avg(ACol, Rows));
        return;
    case acCOUNT:
        FHost.SetCellInt(ACol, AFooterRow, FColumns.CountedRows(ACol, Rows));
        return;
    case acMIN:
    case acMAX: {
        // A footer cannot show an error: a first cell that is no number leaves it empty.
        double Value = 0;
        if (FColumns.TryExtreme(ACol, Rows, Type == acMAX, Value))
            FHost.SetCellFloat(ACol, AFooterRow, Value);
        else
            FHost.SetCellText(ACol, AFooterRow, "");
        return;
    }
    case acCUSTOM: {
        std::string Value;
        FHost.FooterCalcEvent(ACol, AFooterRow + AHiddenRows, Value);
        FHost.SetCellText(ACol, AFooterRow, Value);
        return;
    }
    case acDISTINCT:
        FHost.SetCellFloat(ACol, AFooterRow, FColumns.Distinct(ACol, Rows));
        return;
    case acSTDDEV:
        FHost.SetCellFloat(ACol, AFooterRow, FColumns.StdDev(ACol, Rows));
        return;
    }
}

}  // namespace skelda::grid
