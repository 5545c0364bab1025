#pragma once

#include "grid/editing/celleditors/TCellEditor.h"
#include "platform/controls/standard/TCheckBox.h"

#include <optional>

namespace skelda::grid {

// The grid's check box editor (edCheckBox). Space and a press of the left button toggle the box
// (the press replaces the box's own click, so that one click toggles once); Enter, Page Up,
// Page Down, End and the arrows go back to the grid, Enter advancing and Up and Down moving the
// row; Escape puts the box back as it was shown and goes back to the grid. GetToggled tells the
// grid whether the user changed the box since it was last shown.
class TGridCheckBox : public TCellEditor<plat::TCheckBox> {
public:
    explicit TGridCheckBox(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridCheckBox"; }

    // Re-creates the window; the grid calls it before each show.
    void ReCreate();
    // The user changed the box since it was last shown: the grid then writes its check text.
    bool GetToggled() const;

    void Dispatch(plat::TMessage& Message) override;
    void DefaultHandler(plat::TMessage& Message) override;

protected:
    void DoExit() override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void Toggle() override;

private:
    // The state before the first toggle by the user since the box was shown.
    std::optional<plat::TCheckBoxState> FShownState;
    // A press toggled the box; the box's own click on that press stays away.
    bool FPressToggled = false;
};

}  // namespace skelda::grid
