/*
 * Binds the date-and-time picker to the grid as a cell editor. Keys in both the date part and the
 * time part pass through TakeGridKey before the picker sees them, and the focus leaving the picker
 * ends the edit through ExitToGrid. Dispatch and TakeGridKey both test the host's WantTab, so a
 * Tab that Dispatch claims is one that the key step then takes.
 */
#include "grid/editing/celleditors/TGridDateTimePicker.h"

#include "platform/system/DateTimeFormat.h"

namespace skelda::grid {

TGridDateTimePicker::TGridDateTimePicker(plat::TComponent* AOwner) : TCellEditor<TVezDateTimePicker>(AOwner) {}

std::string TGridDateTimePicker::CellText()
{
    // With the check box shown and cleared the text is empty, so the cell is cleared.
    if (GetShowCheckbox() && !GetChecked())
        return {};
    return plat::FormatDateTime("ddddd tt", GetDateTime());
}

void TGridDateTimePicker::Dispatch(plat::TMessage& Message)
{
    // Asked before the message runs: a handler on its way may free the editor.
    const bool ClaimsTab = GetHost() && Message.Msg == plat::CM_WANTSPECIALKEY &&
                           plat::TWMKey(Message).CharCode() == plat::VK_TAB && Host().WantTab();
    TCellEditor<TVezDateTimePicker>::Dispatch(Message);
    // The result is set after the base dispatch, so this answer is the one that stands.
    if (ClaimsTab)
        Message.Result = 1;
}

void TGridDateTimePicker::DoExit()
{
    ExitToGrid();
}

void TGridDateTimePicker::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    // Without a host the editor acts as a bare picker.
    if (!GetHost() || !TakeGridKey(Key, Shift))
        TVezDateTimePicker::KeyDown(Key, Shift);
}

void TGridDateTimePicker::TimePickerKeyDown(unsigned& Key, plat::TShiftState Shift)
{
    if (!GetHost() || !TakeGridKey(Key, Shift))
        TVezDateTimePicker::TimePickerKeyDown(Key, Shift);
}

bool TGridDateTimePicker::TakeGridKey(unsigned& Key, plat::TShiftState Shift)
{
    switch (Key) {
    case plat::VK_ESCAPE:
        Key = 0;
        // The opening value goes back before the cancel, so the picker shows it as the edit ends.
        SetDateTime(Host().OriginalDateTime());
        (void)CancelToGrid();
        return true;
    case plat::VK_RETURN:
        Key = 0;
        // The grid advances only when LeaveToGrid succeeds.
        if (LeaveToGrid() && Host().Navigation().GetAdvanceOnEnter())
            (void)Host().AdvanceToNextCell(Host().CurrentCol(), Host().CurrentRow(), true, false, true, true,
                                     false);
        return true;
    case plat::VK_TAB:
        // An unclaimed Tab returns false, and the picker handles it.
        if (!Host().WantTab())
            return false;
        Key = 0;
        // The commit writes the whole value, date and time, when the user changed it.
        if (LeaveToGrid())
            (void)Host().TabNavigation(Shift.Contains(plat::ssShift));
        return true;
    default:
        return false;
    }
}

}  // namespace skelda::grid
