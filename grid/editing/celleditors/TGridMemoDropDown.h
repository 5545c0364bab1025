#pragma once

#include "dropdowns/memo/TVezMemoDropDown.h"
#include "grid/editing/celleditors/TDropDownCellEditor.h"

namespace skelda::grid {

// The grid's memo editor (edMemoDropDown): the memo drop-down bound to its grid. Its value is
// the memo's lines, each followed by a line break, not the one line the edit shows; a cell's
// text goes into the memo line by line. Lines the user left as the cell gave them stand for the
// cell's text as it was, so that Enter on an untouched memo does not add a line break to it. A
// click that opened it leaves the caret under the mouse.
class TGridMemoDropDown : public TDropDownCellEditor<dropdowns::TVezMemoDropDown> {
public:
    explicit TGridMemoDropDown(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridMemoDropDown"; }

    std::string CellValue() override;
    void ShowCellValue(const std::string& Value) override;

protected:
    bool CaretFollowsClick() const override { return true; }

private:
    // The cell's text last shown, and the memo's lines as it gave them.
    std::string FShownValue;
    std::string FShownLines;
};

}  // namespace skelda::grid
