/*
 * Binds the colour picker to a grid cell through two colour and text pairs. The opened pair is
 * fixed by BindCell and brings the cell back on Escape. The shown pair is replaced whenever
 * validation settles a text. CellValue returns the shown text while the picker still holds the
 * shown colour, and the colour's own text otherwise. Every selection the editor makes itself goes
 * through SelectColor, which detaches OnSelect for the duration.
 */
#include "grid/editing/celleditors/TGridColorDropDown.h"

#include "grid/support/OnExit.h"

#include <utility>

namespace skelda::grid {

TGridColorDropDown::TGridColorDropDown(plat::TComponent* AOwner)
    : TDropDownCellEditor<dropdowns::TVezColorPickerDropDown>(AOwner)
{
}

void TGridColorDropDown::BindCell(plat::TColor Color, const std::string& Text)
{
    SelectColor(Color);
    // The colour is read back from the picker rather than taken from Color, so CellValue's later
    // comparison uses the value the picker actually holds.
    FOpenedColor = FShownColor = GetSelectedColor();
    FOpenedText = FShownText = Text;
}

void TGridColorDropDown::SelectColor(plat::TColor Color)
{
    // The handler is moved out, and TOnExit puts it back on any exit, including an exception. It
    // is not put back if the editor was destroyed meanwhile.
    plat::TNotifyEvent Select = std::move(OnSelect);
    const plat::TControlRef<> Alive(this);
    const TOnExit Restore([&] {
        if (Alive)
            OnSelect = std::move(Select);
    });
    SetSelectedColor(Color);
}

std::string TGridColorDropDown::CellValue()
{
    // For example, a cell opened as red with its own text "Red" keeps writing "Red" until another
    // colour is chosen, and writes "Red" again if the user returns to red.
    return GetSelectedColor() == FShownColor ? FShownText : SelectedColorText();
}

void TGridColorDropDown::ShowCellValue(const std::string& Value)
{
    FShownColor = GetSelectedColor();
    FShownText = Value;
}

bool TGridColorDropDown::IsGridKey(unsigned Key, plat::TShiftState Shift, bool Dropped) const
{
    switch (Key) {
    case plat::VK_HOME:
        return !Dropped;
    default:
        return TDropDownCellEditor::IsGridKey(Key, Shift, Dropped);
    }
}

bool TGridColorDropDown::BeforeEnter()
{
    if (!GetDroppedDown())
        return true;
    // The picker takes the entry under the mouse, or what the keys chose, and closes its popup
    // accepted, before that colour goes to the cell.
    const plat::TControlRef<> Alive(this);
    // A synthetic Enter is sent through the picker's own Dispatch. The result is false when that
    // destroyed the editor.
    plat::TMessage Enter{plat::WM_KEYDOWN, plat::VK_RETURN, 0, 0};
    dropdowns::TVezColorPickerDropDown::Dispatch(Enter);
    return static_cast<bool>(Alive);
}

void TGridColorDropDown::RestoreCellValue()
{
    SelectColor(FOpenedColor);
    FShownColor = FOpenedColor;
    FShownText = FOpenedText;
}

}  // namespace skelda::grid
