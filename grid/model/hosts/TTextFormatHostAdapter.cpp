// The grid's answers to the save range, the cell hooks and the text format (TTextFormatHost) that
// take more than a line.

#include "grid/model/hosts/TTextFormatHostAdapter.h"

#include "platform/grids/TGridCellStore.h"
#include "platform/grids/TGridRow.h"

#include <algorithm>
#include <string>

namespace skelda::grid {

void TTextFormatHostAdapter::ClearTexts(const plat::TGridRect& ADisplRange)
{
    ClearStoredTexts(ADisplRange, [this](int ADisplCol) { return FGrid.RealColIndex(ADisplCol); });
}

void TTextFormatHostAdapter::ClearRealTexts(const plat::TGridRect& ARealRange)
{
    ClearStoredTexts(ARealRange, [](int ARealCol) { return ARealCol; });
}

// Only what the store holds is visited: rows it never reached and columns beyond its extent
// hold nothing to empty.
template <typename TToRealCol>
void TTextFormatHostAdapter::ClearStoredTexts(const plat::TGridRect& ARange, TToRealCol ToRealCol)
{
    const plat::TGridCellStore& Store = FGrid.CellStore();
    const int LastRow = std::min(ARange.Bottom, Store.RowExtent() - 1);
    for (int R = std::max(ARange.Top, 0); R <= LastRow; ++R) {
        const plat::TGridRow* Row = Store.FindRow(R);
        if (!Row)
            continue;
        for (int RangeCol = std::max(ARange.Left, 0); RangeCol <= ARange.Right; ++RangeCol) {
            const int RealCol = ToRealCol(RangeCol);
            if (RealCol >= Store.ColExtent())
                break;
            if (const plat::TGridCell* Cell = Store.FindCell(*Row, RealCol); Cell && !Cell->Text.empty())
                FGrid.SetRawCell(RealCol, R, std::string());
        }
    }
}

}  // namespace skelda::grid
