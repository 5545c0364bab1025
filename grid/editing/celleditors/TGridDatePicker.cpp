#include "grid/editing/celleditors/TGridDatePicker.h"

#include "grid/editing/celleditors/PickerDates.h"
#include "grid/editing/controls/TCustomDateTimePicker.h"
#include "platform/controls/core/ControlCanvas.h"
#include "platform/controls/core/Notifications.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/system/Clock.h"
#include "platform/system/Environment.h"

#include <cctype>

namespace skelda::grid {

namespace {

// The format's last letter, lower-cased; 0 without one.
char LastLetter(const std::string& Format)
{
    for (auto It = Format.rbegin(); It != Format.rend(); ++It)
        if (std::isalpha(static_cast<unsigned char>(*It)))
            return static_cast<char>(std::tolower(static_cast<unsigned char>(*It)));
    return 0;
}

}  // namespace

TGridDatePicker::TGridDatePicker(plat::TComponent* AOwner) : TCellEditor<TVeeDateTimePicker>(AOwner) {}

void TGridDatePicker::ReCreate()
{
    if (HandleAllocated())
        RecreateWnd();
}

void TGridDatePicker::KeepWithinLimits()
{
    const plat::TDateTime Value = DateTime();
    const plat::TDateTime Held = ClampPickerDate(Value, FMinDate, FMaxDate);
    if (Held != Value)
        SetDateTime(Held);
}

void TGridDatePicker::SetMinDate(plat::TDateTime Value)
{
    FMinDate = Value;
    KeepWithinLimits();
}

void TGridDatePicker::SetMaxDate(plat::TDateTime Value)
{
    FMaxDate = Value;
    KeepWithinLimits();
}

void TGridDatePicker::LoadCellText(const std::string& Text)
{
    SetDateTime(CellTextToPickerDate(Text, GetKind() == plat::dtkTime, plat::Env().Clock->Now(), FMinDate, FMaxDate));
}

std::string TGridDatePicker::CellText() const
{
    return GetShowCheckbox() && !GetChecked() ? std::string() : Text();
}

void TGridDatePicker::Change()
{
    KeepWithinLimits();
    TVeeDateTimePicker::Change();
}

void TGridDatePicker::DoExit()
{
    ExitToGrid();
}

bool TGridDatePicker::SettleValue(unsigned& Key)
{
    const std::string Written = CellText();
    const TVerdict Verdict = WriteAndValidate(Written);
    if (Verdict == TVerdict::Gone) {
        Key = 0;
        return false;
    }
    // Only a text other than the one written is read back: reading the picker's own text again
    // could miss it (another format than the short date format) and lose the value.
    const std::string Settled = Verdict == TVerdict::Refused ? Host().NewCellText() : Host().CurrentCell();
    if (Verdict != TVerdict::Kept && Settled != Written)
        LoadCellText(Settled);
    if (Verdict == TVerdict::Refused) {
        Key = 0;
        Invalidate();
        return false;
    }
    return true;
}

void TGridDatePicker::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    if (!GetHost()) {
        TVeeDateTimePicker::KeyDown(Key, Shift);
        return;
    }
    // Escape closes the open calendar first, and leaves the edit alone.
    if (Key == plat::VK_ESCAPE && FOldDropped) {
        Key = 0;
        CloseUp();
        return;
    }
    switch (Key) {
    case plat::VK_TAB:
    case plat::VK_RETURN:
    case plat::VK_ESCAPE:
    case plat::VK_PRIOR:
    case plat::VK_NEXT:
    case plat::VK_END:
        break;
    default:
        TVeeDateTimePicker::KeyDown(Key, Shift);
        return;
    }
    // A text the picker cannot read shows as the present moment, which moves on: read again it
    // would differ from what the picker opened with, so an untouched picker is left as it is.
    if (Key == plat::VK_ESCAPE && Host().ValueChanged(CellText()))
        LoadCellText(Host().CurrentCell());
    if (Key == plat::VK_RETURN && !SettleValue(Key))
        return;
    const bool TabOut = Key == plat::VK_TAB && Host().WantTab();
    if (TabOut) {
        if (!SettleValue(Key))
            return;
        if (Host().Options().Contains(plat::goTabs)) {
            Key = 0;
            (void)TabToNextCell(Shift);
            return;
        }
    }
    if (Key == plat::VK_RETURN && Host().Navigation().GetAdvanceOnEnter()) {
        Key = 0;
        (void)AdvanceFromCell();
        return;
    }
    // The grid keys are not the picker's own.
    unsigned Done = Key;
    Key = 0;
    if (!FOldDropped && !Host().DoneInplaceEdit(Done, Shift))
        return;
    // After the edit ended, the grid takes the Tab, which leaves it.
    if (TabOut)
        (void)Host().PassKeyToGrid(plat::VK_TAB);
}

void TGridDatePicker::RememberBeforeDigit()
{
    const plat::TDateTimeParts Now = plat::DecodeDateTime(DateTime());
    Fy = static_cast<std::uint16_t>(Now.Year);
    Fm = static_cast<std::uint16_t>(Now.Month);
    Fd = static_cast<std::uint16_t>(Now.Day);
    Fth = static_cast<std::uint16_t>(Now.Hour);
    Ftm = static_cast<std::uint16_t>(Now.Min);
    Fts = static_cast<std::uint16_t>(Now.Sec);
}

void TGridDatePicker::DoShiftFocus()
{
    const plat::TDateTimeParts Now = plat::DecodeDateTime(DateTime());
    const char Last = LastLetter(GetFormat());
    bool MovesOn = false;
    if (GetKind() == plat::dtkTime) {
        // Without a format only the hour and the minute lead on: the seconds end the long time.
        if (Last == 0)
            MovesOn = Now.Hour != Fth || Now.Min != Ftm;
        else
            MovesOn = (Now.Hour != Fth && Last != 'h') || (Now.Min != Ftm && Last != 'm') ||
                      (Now.Sec != Fts && Last != 's');
    } else if (Last == 0) {
        MovesOn = Now.Day != Fd || Now.Month != Fm;
    } else {
        MovesOn = (Now.Day != Fd && Last != 'd') || (Now.Month != Fm && Last != 'm') || (Now.Year != Fy && Last != 'y');
    }
    if (MovesOn)
        Perform(plat::WM_KEYDOWN, plat::VK_RIGHT);
}

void TGridDatePicker::KeyPress(char32_t& Key)
{
    if (!GetHost()) {
        TVeeDateTimePicker::KeyPress(Key);
        return;
    }
    const char32_t Typed = Key;
    const bool Digit = Key >= U'0' && Key <= U'9';
    if (Digit)
        RememberBeforeDigit();
    const plat::TControlRef<> Alive(this);
    TVeeDateTimePicker::KeyPress(Key);
    if (!Alive)
        return;
    // The owner hears of the key as it was typed, after the picker took it.
    char32_t Heard = Typed;
    if (!Host().KeyPressEvent(Owner(), Heard))
        return;
    // The step follows the digit at once, not through the queue: the next digits typed fast (a
    // scanner, a tool that types a paste) may already wait there, and would land in the field
    // this one should have left.
    if (Digit && Alive)
        DoShiftFocus();
}

void TGridDatePicker::PaintWindow(plat::TPaintContext& Context)
{
    TVeeDateTimePicker::PaintWindow(Context);
    if (!Context.Painter)
        return;
    plat::TCanvas Canvas(plat::MakeContextCanvasBackend(Context));
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(plat::clWindow);
    Canvas.FrameRect(plat::Rect(0, 0, GetWidth(), GetHeight()));
    Canvas.FrameRect(plat::Rect(1, 1, GetWidth() - 1, GetHeight() - 1));
}

void TGridDatePicker::Dispatch(plat::TMessage& Message)
{
    if (Message.Msg == plat::CN_NOTIFY) {
        const unsigned Code = plat::TWMNotify(Message).Header()->Code;
        if (Code == plat::DTN_DROPDOWN)
            FOldDropped = true;
        else if (Code == plat::DTN_CLOSEUP)
            FOldDropped = false;
    }
    if (GetHost()) {
        if (Message.Msg == plat::CM_WANTSPECIALKEY) {
            ClaimSpecialKeys(Message, Host().WantTab());
            return;
        }
        if (Message.Msg == ShiftFocusMessage()) {
            const plat::TControlRef<> Alive(this);
            DoShiftFocus();
            if (!Alive)
                return;
        }
    }
    TVeeDateTimePicker::Dispatch(Message);
}

}  // namespace skelda::grid
