#pragma once

#include "grid/editing/celleditors/TCellEditor.h"
#include "grid/editing/controls/TVeeSpinEdit.h"

namespace skelda::grid {

// The grid's spin editor (edSpinEdit, edFloatSpinEdit, edTimeSpinEdit, edDateSpinEdit). Tab,
// Enter, Up and Down write the value into the cell and validate it before they go back to the
// grid; Escape puts the cell's first value back. Page Up and Page Down step an integer or float
// by the increment only while the result stays within the limits, End sets the minimum and Home
// the maximum, and each of them tells the owner (OnSpinClick). The spin buttons tell the owner
// of each step by the spin type.
class TGridSpin : public TCellEditor<TVeeSpinEdit> {
public:
    explicit TGridSpin(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridSpin"; }

    // Re-creates the window; the grid calls it before each show.
    void ReCreate();
    // An emptied text clears the cell instead of writing the type's empty value (0, for one).
    bool GetAllowEmptyValue() const { return FAllowEmptyValue; }
    void SetAllowEmptyValue(bool Value) { FAllowEmptyValue = Value; }

    void UpClick(plat::TObject* Sender) override;
    void DownClick(plat::TObject* Sender) override;

    void Dispatch(plat::TMessage& Message) override;

protected:
    void DoExit() override;
    void Change() override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;

private:
    // Page Up, Page Down, End or Home on the value, then OnSpinClick.
    void SpinKey(unsigned Key);
    [[nodiscard]] bool TellStep(bool Up);

    bool FAllowEmptyValue = false;
};

}  // namespace skelda::grid
