// Grouping: groups, sub-groups and the values written per group forward to TRowGrouping
// (grid/model/grouping).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/grouping/TRowGrouping.h"

namespace skelda::grid {

void TVezEzuzorEvad::SubGroup(int Colindex) { FGrouping->SubGroups.SubGroup(Colindex); }
void TVezEzuzorEvad::SubUnGroup(int Colindex) { FGrouping->SubGroups.SubUnGroup(Colindex); }
void TVezEzuzorEvad::Group(int Colindex) { FGrouping->Groups.Group(Colindex); }
void TVezEzuzorEvad::UnGroup() { FGrouping->Groups.UnGroup(); }
void TVezEzuzorEvad::GroupCalc(int Colindex, int Method) { FGrouping->Calculations.GroupCalc(Colindex, Method); }
void TVezEzuzorEvad::GroupSum(int Colindex) { FGrouping->Calculations.GroupSum(Colindex); }
void TVezEzuzorEvad::GroupAvg(int Colindex) { FGrouping->Calculations.GroupAvg(Colindex); }
void TVezEzuzorEvad::GroupMin(int Colindex) { FGrouping->Calculations.GroupMin(Colindex); }
void TVezEzuzorEvad::GroupMax(int Colindex) { FGrouping->Calculations.GroupMax(Colindex); }
void TVezEzuzorEvad::GroupCount(int Colindex) { FGrouping->Calculations.GroupCount(Colindex); }
void TVezEzuzorEvad::GroupCustomCalc(int Colindex) { FGrouping->Calculations.GroupCustomCalc(Colindex); }
void TVezEzuzorEvad::GroupDistinct(int Colindex) { FGrouping->Calculations.GroupDistinct(Colindex); }
void TVezEzuzorEvad::GroupStdDev(int Colindex) { FGrouping->Calculations.GroupStdDev(Colindex); }

}  // namespace skelda::grid
