/*
 * Fills the floating footer's cells with their aggregates. CalcFooter and CalcFooters either call
 * the host's footer calculation at once or, inside an update block, record the column or an
 * all-columns flag for RunPending. CalcFooterColumn(s) check CanCalculate and hold FCalculating
 * while CalcColumn reads the footer cell's calculation type and writes the aggregate back.
 */
#include "grid/model/calc/TFooterCalc.h"

#include "grid/model/calc/TCalcHost.h"
#include "grid/model/calc/TColumnCalcs.h"
#include "platform/core/ScopedRestore.h"

#include <algorithm>
#include <string>

namespace skelda::grid {

void TFooterCalc::CalcFooter(TRealCol ACol)
{
    if (FUpdateCount == 0)
        FHost.CalcFooterColumn(ACol);
    else
        FPending.insert(ACol);
}

void TFooterCalc::CalcFooters()
{
    if (FUpdateCount == 0)
        FHost.CalcFooterColumns();
    else
        FAllPending = true;
}

void TFooterCalc::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate leaves the count at 0 and still runs what is
    // pending.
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
    // Taking and clearing the pending state first leaves the fields empty while the host
    // calculates.
    const std::set<TRealCol> Pending = std::move(FPending);
    FAllPending = false;
    FPending.clear();
    // A pending all-columns request covers any single pending columns.
    if (All) {
        FHost.CalcFooterColumns();
        return;
    }
    for (const TRealCol Col : Pending)
        FHost.CalcFooterColumn(Col);
}

bool TFooterCalc::CanCalculate() const
{
    // A grid of headers only has no footer row of its own.
    return !FCalculating && FHost.FloatingFooterVisible() && FHost.FooterIsLastRow() && FHost.EnableCalculation() &&
           FHost.RowCount() - 1 >= FHost.FixedRows();
}

void TFooterCalc::CalcFooterColumn(TRealCol ACol)
{
    if (!CanCalculate())
        return;
    // FCalculating is restored when the scope ends, so a nested request made while a footer cell
    // is written returns at once.
    const plat::TScopedRestore Calculating(FCalculating, true);
    CalcColumn(ACol);
}

void TFooterCalc::CalcFooterColumns()
{
    if (!CanCalculate())
        return;
    const plat::TScopedRestore Calculating(FCalculating, true);
    for (TRealCol Col(0); Col.Index() < FHost.TotalColCount(); ++Col)
        CalcColumn(Col);
}

TCalcRange TFooterCalc::DataRange(TShownRow AFooterRow, int AHiddenRows) const
{
    // Real range example: footer shown row 9 with 3 hidden rows above it is real row 12, so the
    // data are real rows up to 11.
    if (AHiddenRows == 0)
        return {FHost.FixedRows(), AFooterRow.Index() - 1, false};
    return {FHost.FixedRows(), FHost.ToReal(AFooterRow).Index() - 1, true};
}

void TFooterCalc::CalcColumn(TRealCol ACol)
{
    const TShownRow FooterRow(FHost.RowCount() - 1);
    const int HiddenRows = FHost.CalculateHiddenRows() ? FHost.NumHiddenRows() : 0;
    TColumnCalcType Type = acNONE;
    // A footer cell with no properties record is left as it is.
    if (!FHost.CellCalcType(ACol, FooterRow, Type))
        return;
    const TCalcRange Rows = DataRange(FooterRow, HiddenRows);
    switch (Type) {
    case acNONE:
    case acSPREAD:
        return;
    case acSUM:
        FHost.SetCellFloat(ACol, FooterRow, FColumns.Sum(ACol, Rows));
        return;
    case acAVG:
        FHost.SetCellFloat(ACol, FooterRow, FColumns.Avg(ACol, Rows));
        return;
    case acCOUNT:
        FHost.SetCellInt(ACol, FooterRow, FColumns.CountedRows(ACol, Rows));
        return;
    case acMIN:
    case acMAX: {
        // A footer cannot show an error: a first cell that is no number leaves it empty.
        double Value = 0;
        if (FColumns.TryExtreme(ACol, Rows, Type == acMAX, Value))
            FHost.SetCellFloat(ACol, FooterRow, Value);
        else
            FHost.SetCellText(ACol, FooterRow, "");
        return;
    }
    case acCUSTOM: {
        std::string Value;
        // The event gets the shown index plus the counted hidden rows; Value starts empty and is
        // written back either way.
        FHost.FooterCalcEvent(ACol, FooterRow.Index() + HiddenRows, Value);
        FHost.SetCellText(ACol, FooterRow, Value);
        return;
    }
    case acDISTINCT:
        FHost.SetCellFloat(ACol, FooterRow, FColumns.Distinct(ACol, Rows));
        return;
    case acSTDDEV:
        FHost.SetCellFloat(ACol, FooterRow, FColumns.StdDev(ACol, Rows));
        return;
    }
}

}  // namespace skelda::grid
