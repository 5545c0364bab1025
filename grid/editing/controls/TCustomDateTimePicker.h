#pragma once

#include "grid/editing/controls/TFramedDateTimePicker.h"

#include <cstdint>

namespace skelda::grid {

// The number of the registered message "DTPShiftFocus", which has a picker take the step that
// follows a digit typed with AutoTab.
unsigned ShiftFocusMessage();

// The picker with AutoTab: after a digit that completed a time field (changed the hour, minute
// or second) the caret moves on to the next field. The date-time picker embeds one of time
// kind for its time part; that one draws none of the own look.
class TCustomDateTimePicker : public TFramedDateTimePicker {
public:
    explicit TCustomDateTimePicker(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TCustomDateTimePicker"; }

    bool GetAutoTab() const { return FAutoTab; }
    virtual void SetAutoTab(bool Value);

    void Dispatch(plat::TMessage& Message) override;

protected:
    // After a digit typed with AutoTab (or a "DTPShiftFocus" sent to the picker): moves on when
    // the digit changed a field.
    virtual void DoShiftFocus();
    bool SuppressCustomLook() const override { return true; }
    int OverpaintIndentPx() const override { return 4; }
    bool FramesWindowWithoutCtl3D() const override { return true; }
    void KeyPress(char32_t& Key) override;
    // What a digit is compared with: hour, minute, second and milliseconds of a time.
    virtual void RememberBeforeDigit();
    // Has the native field handling move the caret to the next field, when there is one.
    void NextField();
    bool TimeChangedSinceDigit();

private:
    bool FAutoTab = false;
    std::uint16_t Fh = 0;
    std::uint16_t Fm = 0;
    std::uint16_t Fs = 0;
    std::uint16_t Fms = 0;
};

}  // namespace skelda::grid
