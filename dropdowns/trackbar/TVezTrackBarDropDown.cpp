/*
 * Keeps Min, Max, Position, PageSize, LineSize and Frequency in its own fields and mirrors them
 * into a track bar that exists only once the popup form has been created. Each setter stores the
 * value and, when the track bar exists, reads back what the track bar accepted. BeforeDropDown
 * copies every field into the track bar before each opening. The track bar's change handler writes
 * the thumb's position back and shows it as the edit's text, while Change parses that text back
 * into Position. Up and Down keys and sideways mouse drags over the read-only edit step Position
 * without opening the popup.
 */
#include "dropdowns/trackbar/TVezTrackBarDropDown.h"

#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TTrackBar.h"
#include "platform/system/Conversions.h"

#include <algorithm>
#include <climits>
#include <string>

namespace skelda::dropdowns {

namespace {

constexpr int TrackBarHeightPx = 40;

int ClampToInt(long long Value)
{
    // Widened sums are brought back into int range, so stepping past the ends saturates instead of
    // wrapping: INT_MAX + 1 gives INT_MAX.
    return static_cast<int>(std::clamp<long long>(Value, INT_MIN, INT_MAX));
}

}  // namespace

TVezTrackBarDropDown::TVezTrackBarDropDown(plat::TComponent* AOwner) : TVezCustomDropDown(AOwner) {}

void TVezTrackBarDropDown::AfterConstruction()
{
    TVezCustomDropDown::AfterConstruction();
    SetMin(0);
    SetMax(10);
    SetPosition(0);
    SetPageSize(2);
    SetFrequency(1);
    SetEditorEnabled(false);
    SetDropDownEnabled(true);
    SetEditType(etNumeric);
    GetDropDownHeader().SetVisible(false);
    GetDropDownFooter().SetVisible(false);
    SetForceShadow(true);
}

void TVezTrackBarDropDown::CreateDropDownForm()
{
    TVezCustomDropDown::CreateDropDownForm();
    if (!FDropDownForm)
        return;
    if (!FTrackBar) {
        // The popup takes it in at the first opening and sizes itself from it then.
        FTrackBar = new plat::TTrackBar(this);
        FTrackBar->SetBounds(0, 0, GetWidth(), TrackBarHeightPx);
    }
    // The handler is set outside the creation branch, so a recreated popup form still routes the
    // thumb's moves to TrackBarChange.
    FTrackBar->OnChange = [this](plat::TObject* Sender) { TrackBarChange(Sender); };
    SetFocusControl(FTrackBar);
}

void TVezTrackBarDropDown::BeforeDropDown()
{
    // Handlers reached through the base call can free this control; alive turns false then, and no
    // member is touched afterwards.
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::BeforeDropDown();
    if (!alive || !FDropDownForm)
        return;
    // A click elsewhere closes the popup keeping the value the thumb shows.
    FDropDownForm->SetCancelOnDeActivate(false);
    if (!FTrackBar)
        return;
    FTrackBar->SetMin(FMin);
    FTrackBar->SetMax(FMax);
    FTrackBar->SetPosition(FPosition);
    FTrackBar->SetPageSize(FPageSize);
    FTrackBar->SetLineSize(FLineSize);
    FTrackBar->SetFrequency(FFrequency);
    FTrackBar->SetWidth(GetWidth());
    SetControl(FTrackBar);
}

void TVezTrackBarDropDown::SetMin(int Value)
{
    FMin = Value;
    if (FTrackBar) {
        FTrackBar->SetMin(Value);
        // The track bar may keep its old Min when the new one would empty the range, so the field
        // reads back what the track bar took.
        FMin = FTrackBar->GetMin();
    }
}

void TVezTrackBarDropDown::SetMax(int Value)
{
    FMax = Value;
    if (FTrackBar) {
        FTrackBar->SetMax(Value);
        FMax = FTrackBar->GetMax();
    }
}

void TVezTrackBarDropDown::SetFrequency(int Value)
{
    FFrequency = Value;
    if (FTrackBar)
        FTrackBar->SetFrequency(Value);
}

void TVezTrackBarDropDown::SetPosition(int Value)
{
    FPosition = Value;
    if (FTrackBar) {
        FTrackBar->SetPosition(Value);
        // The track bar clamps the position, so with Max 10 a request of 15 leaves FPosition at
        // 10.
        FPosition = FTrackBar->GetPosition();
    }
}

void TVezTrackBarDropDown::SetPageSize(int Value)
{
    FPageSize = Value;
    if (FTrackBar)
        FTrackBar->SetPageSize(Value);
}

void TVezTrackBarDropDown::SetLineSize(int Value)
{
    FLineSize = Value;
    if (FTrackBar)
        FTrackBar->SetLineSize(Value);
}

void TVezTrackBarDropDown::TrackBarChange(plat::TObject*)
{
    // FPosition takes the thumb's value before the text is set, so anything the text change runs
    // already sees the new position.
    FPosition = FTrackBar->GetPosition();
    const plat::TControlRef<> alive(this);
    SetTextUnformatted(std::to_string(FPosition));
    if (alive && OnTrackChange)
        OnTrackChange(this);
}

void TVezTrackBarDropDown::Change()
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::Change();
    if (alive)
        SetPosition(plat::StrToInt(GetText()));
}

bool TVezTrackBarDropDown::StepByKey(unsigned Key)
{
    // Widened so that position ± Frequency cannot overflow int before it is compared with Min or
    // Max.
    const long long position = FPosition;
    if (Key == plat::VK_UP) {
        // From position 0 with Min 0 and Frequency 1, the step to -1 is not taken, yet the key
        // still counts as handled.
        if (position - FFrequency >= FMin)
            SetPosition(ClampToInt(position - FFrequency));
        return true;
    }
    if (Key == plat::VK_DOWN) {
        if (position + FFrequency <= FMax)
            SetPosition(ClampToInt(position + FFrequency));
        return true;
    }
    return false;
}

void TVezTrackBarDropDown::Dispatch(plat::TMessage& Message)
{
    if (Message.Msg != plat::WM_KEYDOWN) {
        TVezCustomDropDown::Dispatch(Message);
        return;
    }
    // The base consumes the key of a read-only edit: it is read first.
    const unsigned key = plat::TWMKey(Message).CharCode();
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::Dispatch(Message);
    // GetKeyState is negative while Alt is held, so Alt+Up and Alt+Down are left to the base and
    // do not step.
    if (alive && !GetEditorEnabled() && plat::GetKeyState(plat::VK_MENU) >= 0)
        StepByKey(key);
}

void TVezTrackBarDropDown::ControlKeyDown(unsigned& Key, plat::TShiftState Shift)
{
    const unsigned key = Key;
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::ControlKeyDown(Key, Shift);
    // The edit has stepped by Frequency; the track bar stepping as well would move twice.
    if (alive && !GetEditorEnabled() && !Shift.Contains(plat::ssAlt) && (key == plat::VK_UP || key == plat::VK_DOWN))
        Key = 0;
}

void TVezTrackBarDropDown::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    TVezCustomDropDown::MouseDown(Button, Shift, X, Y);
    if (Button == plat::mbLeft && GetDropDownEnabled() && !GetEditorEnabled()) {
        FMouseX = X;
        FMouseDraging = true;
    }
}

void TVezTrackBarDropDown::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    TVezCustomDropDown::MouseMove(Shift, X, Y);
    if (!FMouseDraging || !GetDropDownEnabled() || GetEditorEnabled())
        return;
    // A release the edit never heard of (the capture went elsewhere) ends the drag here.
    if (!Shift.Contains(plat::ssLeft)) {
        FMouseDraging = false;
        return;
    }
    // One step for every PageSize pixels; a page below 1 counts as 1 (there is no step of 0).
    const long long step = (static_cast<long long>(X) - FMouseX) / std::max(FPageSize, 1);
    // The division truncates toward zero: with PageSize 2, a move of 5 pixels gives 2 steps and a
    // move of -5 gives -2.
    FMouseX = X;
    if (step != 0)
        SetPosition(ClampToInt(FPosition + step));
}

void TVezTrackBarDropDown::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    TVezCustomDropDown::MouseUp(Button, Shift, X, Y);
    // Only the left button began a drag in MouseDown, so only its release ends one.
    if (Button == plat::mbLeft)
        FMouseDraging = false;
}

}  // namespace skelda::dropdowns
