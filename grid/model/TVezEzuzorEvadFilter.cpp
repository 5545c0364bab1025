// Filtering: the grid's filter operations forward to its part (grid/data/filter), which asks the
// grid for rows and events through hosts/TFilterHostAdapter.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/controls/TDropCheckList.h"
#include "grid/data/filter/TGridFilter.h"
#include "grid/editing/mouse/FilterListLayout.h"
#include "grid/editing/mouse/TMouseState.h"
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

}  // namespace skelda::grid
