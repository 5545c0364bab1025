/*
 * Implements the spin edit: a masked edit that owns a TVeeSpinButton child and keeps an integer,
 * float, date or time in its text. Each getter parses the current text and falls back to a default
 * on failure. Each setter clamps through ClampToLimits and rewrites the text, so values are always
 * read back from the text. FDateValue and FTimeValue only hold values set during loading until
 * Loaded writes them out. Step chooses the increment from SpinType and the caret's field and goes
 * through the setters. RewriteValue re-parses and rewrites the value after a type change, after
 * loading and on exit when OutsideLimits holds.
 */
#include "grid/editing/controls/TVeeSpinEdit.h"

#include "grid/editing/controls/EditButtonLayout.h"
#include "grid/editing/controls/SpinValues.h"
#include "grid/editing/controls/TVeeSpinButton.h"
#include "grid/editing/controls/TVezTimerSpeedButton.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Utf8.h"
#include "platform/system/Beeper.h"
#include "platform/system/Clock.h"
#include "platform/system/Conversions.h"
#include "platform/system/DateTimeFormat.h"
#include "platform/system/Environment.h"
#include "platform/system/FloatFormat.h"
#include "platform/system/SystemMetrics.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace skelda::grid {

namespace {

// Starting size of the spin button before Resize places it with PlaceEditButton.
constexpr int ButtonWidthPx = 15;
constexpr int ButtonHeightPx = 17;
// Magnitude at and above which SetFloatValue switches from fixed notation to FloatToStr.
constexpr double MaxFixedMagnitude = 1e15;

// Beeps for stepping a read-only edit and for a rejected character.
void Beep()
{
    plat::Env().Beeper->MessageBeep(0);
}

}  // namespace

TVeeSpinEdit::TVeeSpinEdit(plat::TComponent* AOwner) : plat::TCustomMaskEdit(AOwner)
{
    FButton = new TVeeSpinButton(this);
    FButton->SetBounds(0, 0, ButtonWidthPx, ButtonHeightPx);
    FButton->SetVisible(true);
    FButton->SetParent(this);
    // A press on either arrow gives the focus back to this edit.
    FButton->SetFocusControl(this);
    FButton->OnUpClick = [this](plat::TObject* Sender) { UpClick(Sender); };
    FButton->OnDownClick = [this](plat::TObject* Sender) { DownClick(Sender); };
    // The text "0" reads as 0 for an integer and as the current date for a date.
    SetText("0");
}

TVeeSpinEdit::~TVeeSpinEdit()
{
    // The button goes with the children; nothing may reach it through this field meanwhile.
    FButton = nullptr;
}

int TVeeSpinEdit::GetValue() const
{
    // Surrounding spaces are trimmed, so " 12 " reads 12; with MinValue 5, the text "abc" reads 5
    // while empty text still reads 0.
    const std::string text = plat::Trim(GetText());
    if (text.empty())
        return 0;
    return plat::StrToIntDef(text, FMinValue);
}

void TVeeSpinEdit::SetValue(int Value)
{
    // The new text's change event may free the control.
    const plat::TControlRef<> Alive(this);
    // With the default limits of 0 and 100, SetValue(150) writes "100".
    SetText(plat::IntToStr(ClampToLimits(Value, FMinValue, FMaxValue)));
    // With the editor disabled, the whole text stays selected after each write.
    if (Alive && !FEditorEnabled)
        SelectAll();
}

double TVeeSpinEdit::GetFloatValue() const
{
    double value = 0;
    // Unlike GetValue, the text is not trimmed, and it is parsed with the locale's decimal
    // separator.
    if (plat::TryStrToFloat(GetText(), value, plat::FormatSettings()))
        return value;
    return FMinFloatValue;
}

void TVeeSpinEdit::SetFloatValue(double Value)
{
    const double clamped = ClampToLimits(Value, FMinFloatValue, FMaxFloatValue);
    // Fixed notation holds 15 significant digits; larger numbers take the general form.
    if (FPrecision == 0 || std::abs(clamped) >= MaxFixedMagnitude) {
        SetText(plat::FloatToStr(clamped, plat::FormatSettings()));
        return;
    }
    // Fixed notation with Precision decimals (negative precisions write none).
    const int decimals = std::clamp(FPrecision, 0, 18);
    // A precision of 2 gives the picture "0.00", so 3.14159 is written as "3.14"; precisions above
    // 18 write 18 decimals.
    const std::string picture = decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    SetText(plat::FormatFloat(picture, clamped, plat::FormatSettings()));
}

plat::TDateTime TVeeSpinEdit::GetDateValue() const
{
    const std::string text = GetText();
    if (text.empty() || text == "0")
        return plat::Env().Clock->Now();
    plat::TDateTime date = 0;
    if (plat::TryStrToDate(text, date, plat::FormatSettings()))
        return date;
    return FMinDateValue;
}

void TVeeSpinEdit::SetDateValue(plat::TDateTime Value)
{
    FDateValue = Value;
    // While loading, the value is only stored; Loaded writes it to the text.
    if (ComponentState().Contains(plat::csLoading))
        return;
    // The caret is restored after the write so that the next step changes the same date field.
    const int caret = GetSelStart();
    const plat::TControlRef<> Alive(this);
    // "ddddd" is the short date picture, the same one Loaded uses.
    SetText(plat::FormatDateTime("ddddd", ClampToLimits(Value, FMinDateValue, FMaxDateValue)));
    if (Alive)
        SetSelStart(caret);
}

plat::TDateTime TVeeSpinEdit::GetTimeValue() const
{
    plat::TDateTime time = 0;
    if (TryReadTime(GetText(), plat::FormatSettings(), time))
        return time;
    // Unreadable text counts as midnight.
    return 0;
}

std::string TVeeSpinEdit::TimeText(plat::TDateTime Value) const
{
    return plat::FormatDateTime(FShowSeconds ? "tt" : "h:nn", Value);
}

void TVeeSpinEdit::SetTimeValue(plat::TDateTime Value)
{
    FTimeValue = Value;
    if (ComponentState().Contains(plat::csLoading))
        return;
    const int caret = GetSelStart();
    const plat::TControlRef<> Alive(this);
    // Times are clamped against FMinDateValue and FMaxDateValue, because the class has no separate
    // time limits.
    SetText(TimeText(ClampToLimits(Value, FMinDateValue, FMaxDateValue)));
    if (Alive)
        SetSelStart(caret);
}

// Parsing and writing back clamps the value and normalises the text to the format of the current
// type.
void TVeeSpinEdit::RewriteValue()
{
    switch (FSpinType) {
    case sptNormal:
        SetValue(GetValue());
        break;
    case sptFloat:
        SetFloatValue(GetFloatValue());
        break;
    case sptDate:
        SetDateValue(GetDateValue());
        break;
    case sptTime:
        SetTimeValue(GetTimeValue());
        break;
    }
}

void TVeeSpinEdit::SetSpinType(TVeeSpinType Value)
{
    FSpinType = Value;
    // Switching to sptDate at runtime while the text is still "0" reads the current date and
    // writes it out, since the default date limits are both 0.
    RewriteValue();
}

void TVeeSpinEdit::SetPrecision(int Value)
{
    FPrecision = Value;
    // The text is rewritten only in float mode; other types keep their text.
    if (FSpinType == sptFloat)
        SetFloatValue(GetFloatValue());
}

void TVeeSpinEdit::SetIsWinXP(bool Value)
{
    FIsWinXP = Value;
    FButton->SetIsWinXP(Value);
}

void TVeeSpinEdit::SetEditAlign(TEditAlign Value)
{
    if (Value == FEditAlign)
        return;
    FEditAlign = Value;
    SetAlignment(Value == eaRight ? plat::taRightJustify : Value == eaCenter ? plat::taCenter : plat::taLeftJustify);
    // The window is recreated because the alignment belongs to the window's style.
    if (HandleAllocated())
        RecreateWnd();
}

void TVeeSpinEdit::SetDirection(TSpinDirection Value)
{
    FDirection = Value;
    FButton->SetDirection(Value);
    // The button's width changes with its direction, so the button is placed again.
    Resize();
}

void TVeeSpinEdit::SetSpinFlat(bool Value)
{
    FSpinFlat = Value;
    FButton->UpButton().SetFlat(Value);
    FButton->DownButton().SetFlat(Value);
}

void TVeeSpinEdit::SetSpinTransparent(bool Value)
{
    FSpinTransparent = Value;
    Resize();
}

void TVeeSpinEdit::SetCtl3D(bool Value)
{
    FCtl3D = Value;
    Resize();
}

void TVeeSpinEdit::Loaded()
{
    plat::TCustomMaskEdit::Loaded();
    // Writes the date or time stored during loading, then SetSpinType rewrites it and clamps it to
    // the limits.
    if (FSpinType == sptDate)
        SetText(plat::FormatDateTime("ddddd", FDateValue));
    else if (FSpinType == sptTime)
        SetText(TimeText(FTimeValue));
    SetSpinType(FSpinType);
}

void TVeeSpinEdit::UpClick(plat::TObject*)
{
    StepUp(false);
}

void TVeeSpinEdit::DownClick(plat::TObject*)
{
    StepDown(false);
}

void TVeeSpinEdit::StepUp(bool Page)
{
    Step(true, Page);
}

void TVeeSpinEdit::StepDown(bool Page)
{
    Step(false, Page);
}

void TVeeSpinEdit::Step(bool Up, bool Page)
{
    // Read-only edits beep and leave the text unchanged, whatever the source of the step.
    if (GetReadOnly()) {
        Beep();
        return;
    }
    const plat::TFormatSettings& settings = plat::FormatSettings();
    switch (FSpinType) {
    case sptNormal:
        // Page is ignored for integers, so Page Up steps the same as Up.
        SetValue(StepInteger(GetValue(), FIncrement, Up));
        return;
    case sptFloat: {
        // At 0.5 with the default page of 1.0, Page Up gives 1.5, which is then clamped.
        const double step = Page ? FIncrementFloatPage : FIncrementFloat;
        SetFloatValue(GetFloatValue() + (Up ? step : -step));
        return;
    }
    case sptDate: {
        // The separator and the caret position choose the field, and MonthFirst tells
        // StepDateField whether the first field is the month.
        const int field = CaretField(GetText(), settings.DateSeparator, GetSelStart());
        SetDateValue(StepDateField(GetDateValue(), field, MonthFirst(settings.ShortDateFormat), Up));
        return;
    }
    case sptTime: {
        const int field = CaretField(GetText(), settings.TimeSeparator, GetSelStart());
        plat::TDateTime step = 0;
        // Field 0 steps hours, and field 2 steps seconds only when seconds are shown; every other
        // field steps minutes.
        if (field == 0)
            step = plat::EncodeTime(FIncrementHours, 0, 0, 0);
        else if (FShowSeconds && field == 2)
            step = plat::EncodeTime(0, 0, FIncrementSeconds, 0);
        else
            step = plat::EncodeTime(0, FIncrementMinutes, 0, 0);
        SetTimeValue(StepTimeOfDay(GetTimeValue(), step, Up));
        return;
    }
    }
}

bool TVeeSpinEdit::IsValidChar(char32_t& Key)
{
    // Gathers the editor state into a context that SpinCharAllowed judges; Key is passed by
    // reference so it can be changed.
    TSpinCharContext context;
    context.SpinType = FSpinType;
    context.EditorEnabled = FEditorEnabled;
    context.Precision = FPrecision;
    context.Text = GetText();
    context.SelText = GetSelText();
    context.SelStart = GetSelStart();
    context.SelLength = GetSelLength();
    return SpinCharAllowed(Key, context, plat::FormatSettings());
}

void TVeeSpinEdit::Dispatch(plat::TMessage& Message)
{
    switch (Message.Msg) {
    case plat::WM_KEYDOWN: {
        const auto key = static_cast<unsigned>(Message.WParam);
        // Stepping keys are handled at the message level and never reach KeyDown or the base edit;
        // Page Down, for example, steps down with Page set.
        if (key == plat::VK_PRIOR || key == plat::VK_NEXT || key == plat::VK_UP || key == plat::VK_DOWN) {
            const bool up = key == plat::VK_PRIOR || key == plat::VK_UP;
            Step(up, key == plat::VK_PRIOR || key == plat::VK_NEXT);
            Message.Result = 0;
            return;
        }
        break;
    }
    case plat::WM_CHAR:
        // Only the keypad's '.' is replaced, with the locale separator narrowed to one byte; the
        // main keyboard's '.' passes through unchanged.
        if (FExcelStyleDecimalSeparator && Message.WParam == '.' &&
            (static_cast<std::uint32_t>(Message.LParam) & plat::KF_KEYPAD) != 0)
            Message.WParam = static_cast<plat::WPARAM>(static_cast<unsigned char>(plat::FormatSettings().DecimalSeparator));
        break;
    case plat::WM_PASTE:
    case plat::WM_CUT:
        // The message is swallowed instead of being passed on, so nothing is pasted or cut.
        if (!FEditorEnabled || GetReadOnly())
            return;
        break;
    default:
        break;
    }
    plat::TCustomMaskEdit::Dispatch(Message);
}

void TVeeSpinEdit::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    if (Key == plat::VK_RETURN && FReturnIsTab) {
        // Enter is the owner's Tab and moves on at once, as Tab does: keys typed after it go to
        // the next control even when they come before the event queue runs. The key is spent
        // then: its character is for no control.
        Key = plat::VK_TAB;
        const plat::TControlRef<> alive(this);
        plat::TCustomMaskEdit::KeyDown(Key, Shift);
        // A handler that set Key to 0 has taken the key, so the focus is not moved.
        if (!alive || Key == 0)
            return;
        if (plat::TCustomForm* form = plat::GetParentForm(this))
            form->SelectNext(this, !Shift.Contains(plat::ssShift), true);
        Key = 0;
        return;
    }
    // Delete is emptied before the base handler so that it removes nothing.
    if (Key == plat::VK_DELETE && !FEditorEnabled)
        Key = 0;
    plat::TCustomMaskEdit::KeyDown(Key, Shift);
}

void TVeeSpinEdit::KeyPress(char32_t& Key)
{
    if (!IsValidChar(Key)) {
        Key = 0;
        Beep();
    }
    // The base sees only keys that are still non-zero, including any that IsValidChar replaced.
    if (Key != 0)
        plat::TCustomMaskEdit::KeyPress(Key);
}

void TVeeSpinEdit::DoEnter()
{
    // A negative key state means the left button is down; a mouse click then places the caret
    // instead of selecting, unless the editor is disabled.
    if (GetAutoSelect() && (plat::GetKeyState(plat::VK_LBUTTON) >= 0 || !FEditorEnabled))
        SelectAll();
    plat::TCustomMaskEdit::DoEnter();
}

bool TVeeSpinEdit::OutsideLimits() const
{
    switch (FSpinType) {
    case sptNormal: {
        const int value = GetValue();
        // With a maximum of 100, the text "150" reads 150, clamps to 100 and counts as outside.
        return value != ClampToLimits(value, FMinValue, FMaxValue);
    }
    case sptFloat: {
        const double value = GetFloatValue();
        return value != ClampToLimits(value, FMinFloatValue, FMaxFloatValue);
    }
    case sptDate: {
        const plat::TDateTime value = GetDateValue();
        return value != ClampToLimits(value, FMinDateValue, FMaxDateValue);
    }
    case sptTime:
        break;
    }
    // Reached only for sptTime, which uses the date limits.
    const plat::TDateTime value = GetTimeValue();
    return value != ClampToLimits(value, FMinDateValue, FMaxDateValue);
}

void TVeeSpinEdit::DoExit()
{
    const plat::TControlRef<> alive(this);
    plat::TCustomMaskEdit::DoExit();
    // The base exit handlers may free the control, so it is checked before the value is rewritten.
    if (alive && OutsideLimits())
        RewriteValue();
}

int TVeeSpinEdit::MinHeightPx() const
{
    // With SM_CYBORDER at 1, a single border adds 4 pixels to the font's minimum height plus 2.
    const int border = GetBorderStyle() == plat::bsSingle ? 4 * plat::GetSystemMetrics(plat::SM_CYBORDER) : 0;
    return EditMinHeightPx(Font()) + 2 + border;
}

void TVeeSpinEdit::Resize()
{
    plat::TCustomMaskEdit::Resize();
    const bool bordered = GetBorderStyle() == plat::bsSingle;
    // FButton is null after the destructor body has run, so a Resize during teardown skips
    // placement.
    if (FButton && PlaceEditButton(*this, *FButton, MinHeightPx(), FCtl3D, bordered))
        SetEditRect();
}

void TVeeSpinEdit::SetEditRect()
{
    const int m = GetBorderStyle() == plat::bsSingle ? 0 : 3;
    // With a client width of 100, a 15-pixel button and a single border, the text area runs from 0
    // to 83; without a border it runs from 3 to 80.
    SetFormatRect(plat::Rect(m, m, GetClientWidth() - FButton->GetWidth() - m - 2, GetClientHeight() + 1));
}

void TVeeSpinEdit::CreateWnd()
{
    plat::TCustomMaskEdit::CreateWnd();
    // A newly created window, such as the one made by SetEditAlign's RecreateWnd, needs its format
    // rect set again.
    SetEditRect();
}

}  // namespace skelda::grid
