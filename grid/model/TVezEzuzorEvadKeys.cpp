// The grid's keys: the key table, the wrapping rules and the key release, rows inserted,
// deleted and appended from the keyboard.

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TFloatingFooter.h"

#include <algorithm>

namespace skelda::grid {

int TVezEzuzorEvad::NumLeadingFixedCols()
{
    // Without fixed columns, column 0 of an outline holds the node glyphs.
    if (GetFixedCols() == 0 && HasNodes())
        return 1;
    return GetFixedCols();
}

int TVezEzuzorEvad::NumVisibleFixedRightCols() const
{
    const int All = GetAllColCount();
    int Visible = GetFixedRightCols();
    for (int RealC = std::max(0, All - GetFixedRightCols()); RealC < All; ++RealC)
        if (IsHiddenColumn(RealC))
            --Visible;
    return Visible;
}

bool TVezEzuzorEvad::IsLastNormalRow() const
{
    return GetRow() == GetRowCount() - GetFixedFooters() - 1
           || (FState->FloatingFooter->GetVisible() && GetRow() == GetRowCount() - 2);
}

void TVezEzuzorEvad::GotoFirstRow()
{
    SetRow(GetFixedRows());
}

}  // namespace skelda::grid
