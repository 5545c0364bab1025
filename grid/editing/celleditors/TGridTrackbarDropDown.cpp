/*
 * Shows a cell's text on the track-bar drop-down, reading the text leniently as the bar's
 * position.
 */
#include "grid/editing/celleditors/TGridTrackbarDropDown.h"

#include "foundation/text/NumberTexts.h"

namespace skelda::grid {

using namespace foundation;

TGridTrackbarDropDown::TGridTrackbarDropDown(plat::TComponent* AOwner)
    : TDropDownCellEditor<dropdowns::TVezTrackBarDropDown>(AOwner)
{
}

void TGridTrackbarDropDown::ShowCellValue(const std::string& Value)
{
    int Position = 0;
    // Text that is no number, empty text included, sets position 0 rather than raising.
    SetPosition(TryCellTextToInt(Value, Position) ? Position : 0);
}

}  // namespace skelda::grid
