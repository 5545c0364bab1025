// The grid's answers to filtering (TFilterHost) that take more than a line.

#include "grid/model/hosts/TFilterHostAdapter.h"


#include <string>

namespace skelda::grid {

void TFilterHostAdapter::SetFixedRowAlways(bool Value) { FGrid.SetFixedRowAlways(Value); }

void TFilterHostAdapter::FocusCell(int ADisplCol, int ARow) { FGrid.FocusCell(ADisplCol, ARow); }

std::string TFilterHostAdapter::CalculatedCellText(int ACol, int ARow)
{
    std::string Value;
    FGrid.ReadCellText(ACol, ARow, Value);
    return Value;
}

bool TFilterHostAdapter::MatchFilter(int ARow) { return FGrid.MatchFilter(ARow); }

void TFilterHostAdapter::HideRow(int ARealRow) { FGrid.HideRow(ARealRow); }

void TFilterHostAdapter::HideRowList(const TIntList& ADisplRows) { FGrid.HideRowList(ADisplRows); }

void TFilterHostAdapter::UnHideRowList() { FGrid.UnHideRowList(); }

int TFilterHostAdapter::FilterLevel() const { return FGrid.GetFilterLevel(); }

void TFilterHostAdapter::UnHideSelection() { FGrid.UnHideSelection(); }

void TFilterHostAdapter::CalcFooter(int ACol) { FGrid.CalcFooter(ACol); }

TFilter& TFilterHostAdapter::Filter() { return FGrid.Filter(); }

TFilterSettings TFilterHostAdapter::FilterSettings() const
{
    return {FState.FilterNormalCellsOnly, FState.AutoFilterUpdate,      FState.FilterDropDownAuto,
            FState.FilterDropDownColumns == fdAll, FState.FilterDropDownClear, FState.FilterIncremental};
}

plat::TStringList& TFilterHostAdapter::FilterList() { return FGrid.FilterList(); }

int TFilterHostAdapter::FilterColumn() const { return FGrid.FMouse->FilterCol; }

void TFilterHostAdapter::SetFilterColumn(int ACol) { FGrid.FMouse->FilterCol = ACol; }

void TFilterHostAdapter::CustomFilter(int ARow, bool& AcceptRow)
{
    if (FGrid.OnCustomFilter)
        FGrid.OnCustomFilter(&FGrid, ARow, AcceptRow);
}

void TFilterHostAdapter::FilterProgress(short Percent)
{
    if (FGrid.OnFilterProgress)
        FGrid.OnFilterProgress(&FGrid, Percent);
}

void TFilterHostAdapter::FilterDone() { FGrid.FilterDone(); }

void TFilterHostAdapter::GetColumnFilter(int ACol, plat::TStrings& AFilter)
{
    if (FGrid.OnGetColumnFilter)
        FGrid.OnGetColumnFilter(&FGrid, ACol, AFilter);
}

void TFilterHostAdapter::FilterSelect(int ACol, int AItemIndex, const std::string& FriendlyName,
                                      std::string& Condition)
{
    if (FGrid.OnFilterSelect)
        FGrid.OnFilterSelect(&FGrid, ACol, AItemIndex, FriendlyName, Condition);
}

void TFilterHostAdapter::FilterCheck(int ACol, int AItemIndex, const std::string& FriendlyName,
                                     std::string& Condition, TDropCheckList& CheckList)
{
    if (FGrid.OnFilterCheck)
        FGrid.OnFilterCheck(&FGrid, ACol, AItemIndex, FriendlyName, Condition, CheckList);
}

TDropCheckList* TFilterHostAdapter::FilterCheckList() { return FState.DropCheckList; }

}  // namespace skelda::grid
