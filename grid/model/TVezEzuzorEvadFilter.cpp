// Filtering: the grid's filter operations forward to its part (grid/data/filter), and the row
// work and events the part asks of the grid through its host.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/controls/TDropCheckList.h"
#include "grid/data/filter/TGridFilter.h"
#include "grid/editing/mouse/FilterListLayout.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/TVezEzuzorEvadHost.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TFilter.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/core/TStringList.h"

namespace skelda::grid {

bool TVezEzuzorEvad::MatchFilter(int ARow) { return FFiltering->Passes.MatchFilter(ARow); }
void TVezEzuzorEvad::FilterRow(int ARow) { FFiltering->Passes.FilterRow(ARow); }
void TVezEzuzorEvad::ApplyFilter() { FFiltering->Passes.ApplyFilter(); }
bool TVezEzuzorEvad::GetFilterActive() const { return FFiltering->Passes.GetFilterActive(); }
void TVezEzuzorEvad::SetFilterActive(bool Value) { FFiltering->Passes.SetFilterActive(Value); }
bool TVezEzuzorEvad::RemoveLastFilter() { return FFiltering->Passes.RemoveLastFilter(); }
void TVezEzuzorEvad::RemoveAllFilters() { FFiltering->Passes.RemoveAllFilters(); }
void TVezEzuzorEvad::NarrowDown(const std::string& ACondition, int AColumn)
{
    FFiltering->Narrowing.NarrowDown(ACondition, AColumn);
}
void TVezEzuzorEvad::FilterListSelect(plat::TObject*, int ItemIndex)
{
    FFiltering->Choices.FilterListSelect(ItemIndex);
}
void TVezEzuzorEvad::FilterCheckSelect(plat::TObject*, int) { FFiltering->Choices.FilterCheckSelect(); }
bool TVezEzuzorEvad::GetFilterItems(int ACol) { return FFiltering->Values.Prepare(ACol); }
bool TVezEzuzorEvad::HasFilterItems(int ACol) { return FFiltering->Values.Available(ACol); }

void TVezEzuzorEvad::FilterListCancelled()
{
    // A press on the open column's own glyph leaves the column: the release that follows closes
    // the list rather than opening it again. Any other press forgets it.
    const plat::TPoint P = ScreenToClient(plat::GetCursorPos());
    const plat::TGridCoord Cell = MouseCoord(P.X, P.Y);
    if (Cell.X >= 0 && Cell.Y >= 0 && Cell.Y == GetFilterDropDownRow() && RealColIndex(Cell.X) == FMouse->FilterCol &&
        OnFilterGlyph(CellRect(Cell.X, Cell.Y), P.X, P.Y))
        return;
    FMouse->FilterCol = -1;
}

// ---- TFilterHost ------------------------------------------------------------------------------

void TVezEzuzorEvad::THost::SetFixedRows(int Value) { FGrid.SetFixedRows(Value); }
void TVezEzuzorEvad::THost::SetFixedRowAlways(bool Value) { FGrid.SetFixedRowAlways(Value); }
void TVezEzuzorEvad::THost::FocusCell(int ADisplCol, int ARow) { FGrid.FocusCell(ADisplCol, ARow); }

void TVezEzuzorEvad::THost::FocusGrid()
{
    if (FGrid.CanFocus())
        FGrid.SetFocus();
}

std::string TVezEzuzorEvad::THost::CalculatedCellText(int ACol, int ARow)
{
    std::string Value;
    FGrid.ReadCellText(ACol, ARow, Value);
    return Value;
}

bool TVezEzuzorEvad::THost::MatchFilter(int ARow) { return FGrid.MatchFilter(ARow); }
void TVezEzuzorEvad::THost::HideRow(int ARealRow) { FGrid.HideRow(ARealRow); }
void TVezEzuzorEvad::THost::HideRowList(const TIntList& ADisplRows) { FGrid.HideRowList(ADisplRows); }
void TVezEzuzorEvad::THost::UnHideRowList() { FGrid.UnHideRowList(); }
int TVezEzuzorEvad::THost::FilterLevel() const { return FGrid.GetFilterLevel(); }
void TVezEzuzorEvad::THost::UnHideSelection() { FGrid.UnHideSelection(); }
void TVezEzuzorEvad::THost::CalcFooter(int ACol) { FGrid.CalcFooter(ACol); }
TFilter& TVezEzuzorEvad::THost::Filter() { return FGrid.Filter(); }

TFilterSettings TVezEzuzorEvad::THost::FilterSettings() const
{
    const TVezEzuzorEvadState& State = *FGrid.FState;
    return {State.FilterNormalCellsOnly, State.AutoFilterUpdate,      State.FilterDropDownAuto,
            State.FilterDropDownColumns == fdAll, State.FilterDropDownClear, State.FilterIncremental};
}

plat::TStringList& TVezEzuzorEvad::THost::FilterList() { return FGrid.FilterList(); }
int TVezEzuzorEvad::THost::FilterColumn() const { return FGrid.FMouse->FilterCol; }
void TVezEzuzorEvad::THost::SetFilterColumn(int ACol) { FGrid.FMouse->FilterCol = ACol; }

void TVezEzuzorEvad::THost::CustomFilter(int ARow, bool& AcceptRow)
{
    if (FGrid.OnCustomFilter)
        FGrid.OnCustomFilter(&FGrid, ARow, AcceptRow);
}

void TVezEzuzorEvad::THost::FilterProgress(short Percent)
{
    if (FGrid.OnFilterProgress)
        FGrid.OnFilterProgress(&FGrid, Percent);
}

void TVezEzuzorEvad::THost::FilterDone() { FGrid.FilterDone(); }

void TVezEzuzorEvad::THost::GetColumnFilter(int ACol, plat::TStrings& AFilter)
{
    if (FGrid.OnGetColumnFilter)
        FGrid.OnGetColumnFilter(&FGrid, ACol, AFilter);
}

void TVezEzuzorEvad::THost::FilterSelect(int ACol, int AItemIndex, const std::string& FriendlyName,
                                         std::string& Condition)
{
    if (FGrid.OnFilterSelect)
        FGrid.OnFilterSelect(&FGrid, ACol, AItemIndex, FriendlyName, Condition);
}

void TVezEzuzorEvad::THost::FilterCheck(int ACol, int AItemIndex, const std::string& FriendlyName,
                                        std::string& Condition, TDropCheckList& CheckList)
{
    if (FGrid.OnFilterCheck)
        FGrid.OnFilterCheck(&FGrid, ACol, AItemIndex, FriendlyName, Condition, CheckList);
}

TDropCheckList* TVezEzuzorEvad::THost::FilterCheckList() { return FGrid.FState->DropCheckList; }

}  // namespace skelda::grid
