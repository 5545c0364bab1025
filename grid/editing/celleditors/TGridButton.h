#pragma once

#include "grid/editing/celleditors/TCellEditor.h"
#include "platform/controls/standard/TButton.h"

namespace skelda::grid {

// The grid's push button editor (edButton). Releasing Space or the left button on it runs the
// grid's ellipsis click (OnEllipsClick), whose text becomes the caption and the cell's value. The
// arrows hand their key to the grid after the button leaves; Escape leaves it with the cell's
// first value written back and hands Escape to the grid.
class TGridButton : public TCellEditor<plat::TButton> {
public:
    explicit TGridButton(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridButton"; }

    // Re-creates the window; the grid calls it before each show.
    void ReCreate();

    void Dispatch(plat::TMessage& Message) override;

protected:
    void DoExit() override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void KeyUp(unsigned& Key, plat::TShiftState Shift) override;
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;

private:
    // Hidden, disabled, out of edit mode, the grid focused.
    [[nodiscard]] bool LeaveButton();
    void EllipsisClick();
};

}  // namespace skelda::grid
