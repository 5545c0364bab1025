// The grid's answers to the rich-text cells (TRichEditHost) that take more than a line.

#include "grid/model/hosts/TRichEditHostAdapter.h"

#include "grid/editing/selection/TGridSelecting.h"

#include <string>

namespace skelda::grid {

ZIzoZudiZiru& TRichEditHostAdapter::InplaceRichEditor()
{
    return FGrid.InplaceRichEdit();
}

const plat::TWinControl* TRichEditHostAdapter::InplaceRichEdit() const
{
    return FState.InplaceRichEdit;
}

bool TRichEditHostAdapter::FireEndRowSize(int ARow)
{
    return FGrid.FireAlive([&] { EndRowSize(ARow); });
}

bool TRichEditHostAdapter::InvokedFocusChange() const
{
    return FGrid.FSelecting->State.InvokedFocusChange;
}

bool TRichEditHostAdapter::WriteCellText(int ACol, int ARow, const std::string& Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCellText(FGrid.RealColIndex(ACol), ARow, Value); });
}

}  // namespace skelda::grid
