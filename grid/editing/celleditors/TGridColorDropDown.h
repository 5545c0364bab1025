#pragma once

#include "dropdowns/colorpicker/TVezColorPickerDropDown.h"
#include "grid/editing/celleditors/TDropDownCellEditor.h"

#include <string>

namespace skelda::grid {

// The grid's colour editor (edColorPickerDropDown): the colour picker bound to its grid. Its
// value is the colour picked; the text the cell takes with it is the colour's text
// (SelectedColorText) once the user chose another colour, and the cell's own text while the
// colour is the one the cell opened with, so that a visit writes nothing.
//
// Its keys differ from the family's: Home goes back to the grid too while the popup is closed;
// Up and Down leave the cell without validating, only Enter validates; Enter with the popup open
// first lets the picker take the entry under the mouse and close. Escape selects the colour of
// the opening again, with the popup open or closed, and that selection is no pick.
class TGridColorDropDown : public TDropDownCellEditor<dropdowns::TVezColorPickerDropDown> {
public:
    explicit TGridColorDropDown(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridColorDropDown"; }

    // Set by the rows as the editor opens: the cell's colour (clNone for none), selected without
    // firing OnSelect, and the cell's text, which stands for it.
    void BindCell(plat::TColor Color, const std::string& Text);
    plat::TColor GetOpenedColor() const { return FOpenedColor; }

    std::string CellValue() override;
    // Value is the text the validation settled on: it stands for the colour shown now.
    void ShowCellValue(const std::string& Value) override;

protected:
    bool ClaimsEnterAndEscape() const override { return true; }
    bool IsGridKey(unsigned Key, plat::TShiftState Shift, bool Dropped) const override;
    bool ValidatesKey(unsigned Key) const override { return Key == plat::VK_RETURN; }
    [[nodiscard]] bool BeforeEnter() override;
    void RestoreCellValue() override;

private:
    // Selects Color as the editor's own move, which OnSelect does not hear of.
    void SelectColor(plat::TColor Color);

    plat::TColor FOpenedColor = plat::clNone;
    std::string FOpenedText;
    // The colour the text FShownText stands for.
    plat::TColor FShownColor = plat::clNone;
    std::string FShownText;
};

}  // namespace skelda::grid
