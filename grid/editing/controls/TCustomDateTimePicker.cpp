#include "grid/editing/controls/TCustomDateTimePicker.h"

#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"

namespace skelda::grid {

unsigned ShiftFocusMessage()
{
    static const unsigned Id = plat::RegisterWindowMessage("DTPShiftFocus");
    return Id;
}

TCustomDateTimePicker::TCustomDateTimePicker(plat::TComponent* AOwner) : TFramedDateTimePicker(AOwner, 0, false)
{
}

void TCustomDateTimePicker::SetAutoTab(bool Value)
{
    FAutoTab = Value;
}

void TCustomDateTimePicker::RememberBeforeDigit()
{
    if (GetKind() != plat::dtkTime)
        return;
    const plat::TDateTimeParts now = plat::DecodeDateTime(DateTime());
    Fh = static_cast<std::uint16_t>(now.Hour);
    Fm = static_cast<std::uint16_t>(now.Min);
    Fs = static_cast<std::uint16_t>(now.Sec);
    Fms = static_cast<std::uint16_t>(now.MSec);
}

bool TCustomDateTimePicker::TimeChangedSinceDigit()
{
    const plat::TDateTimeParts now = plat::DecodeDateTime(DateTime());
    return now.Hour != Fh || now.Min != Fm || now.Sec != Fs;
}

void TCustomDateTimePicker::KeyPress(char32_t& Key)
{
    const bool digit = FAutoTab && Key >= U'0' && Key <= U'9';
    if (digit)
        RememberBeforeDigit();
    const plat::TControlRef<> alive(this);
    TFramedDateTimePicker::KeyPress(Key);
    // The step follows the digit at once, not through the queue: the next digits typed fast (a
    // scanner, a tool that types a paste) may already wait there, and would land in the field
    // this one should have left.
    if (digit && alive)
        DoShiftFocus();
}

void TCustomDateTimePicker::NextField()
{
    // Right on the last field has nowhere to go: it would only end the number typed there.
    if (CurrentField() < FieldCount() - 1)
        Perform(plat::WM_KEYDOWN, plat::VK_RIGHT);
}

void TCustomDateTimePicker::DoShiftFocus()
{
    if (GetKind() == plat::dtkTime && TimeChangedSinceDigit())
        NextField();
}

void TCustomDateTimePicker::Dispatch(plat::TMessage& Message)
{
    if (Message.Msg == ShiftFocusMessage()) {
        const plat::TControlRef<> alive(this);
        DoShiftFocus();
        if (!alive)
            return;
    }
    TFramedDateTimePicker::Dispatch(Message);
}

}  // namespace skelda::grid
