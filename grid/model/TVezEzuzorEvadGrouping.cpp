// Grouping: groups, sub-groups and the values written per group forward to TRowGrouping
// (grid/model/grouping).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/grouping/TRowGrouping.h"

namespace skelda::grid {

// Each method wraps the plain int as a TRealCol and forwards to one of FGrouping's parts:
// SubGroups, Groups or Calculations. The column is therefore a real index, not a shown one.
void TVezEzuzorEvad::SubGroup(int ARealCol) { FGrouping->SubGroups.SubGroup(TRealCol(ARealCol)); }
void TVezEzuzorEvad::SubUnGroup(int ARealCol) { FGrouping->SubGroups.SubUnGroup(TRealCol(ARealCol)); }
void TVezEzuzorEvad::Group(int ARealCol) { FGrouping->Groups.Group(TRealCol(ARealCol)); }
void TVezEzuzorEvad::UnGroup() { FGrouping->Groups.UnGroup(); }
// Method is passed through unchanged. What each value selects is decided by TRowGrouping's
// Calculations part.
void TVezEzuzorEvad::GroupCalc(int ARealCol, int Method)
{
    FGrouping->Calculations.GroupCalc(TRealCol(ARealCol), Method);
}
// From GroupSum through GroupStdDev, each method asks Calculations for one fixed kind of per-group
// value on a single real column.
void TVezEzuzorEvad::GroupSum(int ARealCol) { FGrouping->Calculations.GroupSum(TRealCol(ARealCol)); }
void TVezEzuzorEvad::GroupAvg(int ARealCol) { FGrouping->Calculations.GroupAvg(TRealCol(ARealCol)); }
void TVezEzuzorEvad::GroupMin(int ARealCol) { FGrouping->Calculations.GroupMin(TRealCol(ARealCol)); }
void TVezEzuzorEvad::GroupMax(int ARealCol) { FGrouping->Calculations.GroupMax(TRealCol(ARealCol)); }
void TVezEzuzorEvad::GroupCount(int ARealCol) { FGrouping->Calculations.GroupCount(TRealCol(ARealCol)); }
void TVezEzuzorEvad::GroupCustomCalc(int ARealCol) { FGrouping->Calculations.GroupCustomCalc(TRealCol(ARealCol)); }
void TVezEzuzorEvad::GroupDistinct(int ARealCol) { FGrouping->Calculations.GroupDistinct(TRealCol(ARealCol)); }
void TVezEzuzorEvad::GroupStdDev(int ARealCol) { FGrouping->Calculations.GroupStdDev(TRealCol(ARealCol)); }

}  // namespace skelda::grid
