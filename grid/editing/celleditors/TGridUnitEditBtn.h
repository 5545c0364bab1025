#pragma once

#include "grid/editing/celleditors/TCellEditor.h"
#include "grid/editing/controls/TVeeUnitEditBtn.h"

namespace skelda::grid {

// The grid's value-and-unit editor (edUnitEditBtn, and edNumericUnitEditBtn and
// edFloatUnitEditBtn, which filter typed characters by their kind). Tab, Enter, Up and Down
// write the value joined with its unit into the cell and validate it before they go back to the
// grid, and show the cell's value split again; Escape shows the cell's value as it is. The
// button runs the grid's ellipsis click (OnEllipsClick) before the units menu.
class TGridUnitEditBtn : public TCellEditor<TVeeUnitEditBtn> {
public:
    explicit TGridUnitEditBtn(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridUnitEditBtn"; }

    // Re-creates the window; the grid calls it before each show.
    void ReCreate();
    // Value split at the first unit of the list it ends with; without one the whole value is the
    // text and the unit is empty, so that nothing of it is lost.
    void LoadTextAndUnit(const std::string& Value);

    void ClickBtn(plat::TObject* Sender) override;

    void Dispatch(plat::TMessage& Message) override;

protected:
    void DoExit() override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
};

}  // namespace skelda::grid
