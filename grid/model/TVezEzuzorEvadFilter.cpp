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

#include <optional>

namespace skelda::grid {

bool TVezEzuzorEvad::MatchFilter(int ADisplRow) { return FFiltering->Passes.MatchFilter(TShownRow(ADisplRow)); }
void TVezEzuzorEvad::FilterRow(int ADisplRow) { FFiltering->Passes.FilterRow(TShownRow(ADisplRow)); }
void TVezEzuzorEvad::ApplyFilter() { (void)FFiltering->Passes.ApplyFilter(); }
bool TVezEzuzorEvad::GetFilterActive() const { return FFiltering->Passes.GetFilterActive(); }
void TVezEzuzorEvad::SetFilterActive(bool Value) { (void)FFiltering->Passes.SetFilterActive(Value); }
bool TVezEzuzorEvad::RemoveLastFilter() { return FFiltering->Passes.RemoveLastFilter(); }
void TVezEzuzorEvad::RemoveAllFilters() { (void)FFiltering->Passes.RemoveAllFilters(); }
// -1 narrows over whole rows.
void TVezEzuzorEvad::NarrowDown(const std::string& ACondition, int ARealCol)
{
    FFiltering->Narrowing.NarrowDown(ACondition,
                                     ARealCol == -1 ? std::nullopt : std::optional<TRealCol>(TRealCol(ARealCol)));
}
void TVezEzuzorEvad::FilterListSelect(plat::TObject*, int ItemIndex)
{
    FFiltering->Choices.FilterListSelect(ItemIndex);
}
void TVezEzuzorEvad::FilterCheckSelect(plat::TObject*, int) { FFiltering->Choices.FilterCheckSelect(); }
bool TVezEzuzorEvad::GetFilterItems(int ARealCol) { return FFiltering->Values.Prepare(TRealCol(ARealCol)); }
bool TVezEzuzorEvad::HasFilterItems(int ARealCol) { return FFiltering->Values.Available(TRealCol(ARealCol)); }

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
