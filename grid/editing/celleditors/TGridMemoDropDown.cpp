/*
 * Maps a cell's text to the memo's lines and back; ShowCellValue must run first, so that CellValue
 * can tell untouched lines from edits.
 */
#include "grid/editing/celleditors/TGridMemoDropDown.h"

#include "platform/core/TStrings.h"

namespace skelda::grid {

TGridMemoDropDown::TGridMemoDropDown(plat::TComponent* AOwner)
    : TDropDownCellEditor<dropdowns::TVezMemoDropDown>(AOwner)
{
}

std::string TGridMemoDropDown::CellValue()
{
    std::string Lines = GetMemoText().GetText();
    // Untouched lines return the cell's own text, so "a" does not come back with a line break
    // added.
    return Lines == FShownLines ? FShownValue : Lines;
}

void TGridMemoDropDown::ShowCellValue(const std::string& Value)
{
    GetMemoText().SetText(Value);
    FShownValue = Value;
    FShownLines = GetMemoText().GetText();
}

}  // namespace skelda::grid
