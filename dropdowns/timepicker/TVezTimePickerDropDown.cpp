#include "dropdowns/timepicker/TVezTimePickerDropDown.h"

#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/clock/TVezWatch.h"
#include "dropdowns/clock/TWatchAppearance.h"
#include "dropdowns/clock/TWatchSettings.h"
#include "dropdowns/clock/WatchStyles.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TDateTimePicker.h"
#include "platform/controls/standard/TPanel.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "platform/system/ScanChars.h"

#include <optional>
#include <string_view>

namespace skelda::dropdowns {

namespace {

// ':' in an edit mask stands for the locale's time separator.
constexpr const char* MaskWithSeconds = "!90:00:00;1; ";
constexpr const char* MaskWithoutSeconds = "!90:00;1; ";
constexpr int ClockSidePx = 170;

char TimeSeparator()
{
    return plat::FormatSettings().TimeSeparator;
}

std::string TwoDigits(int Value)
{
    std::string text = std::to_string(Value);
    return text.size() < 2 ? "0" + text : text;
}

struct TTimeFields {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int MSec = 0;

    bool operator==(const TTimeFields&) const = default;
};

TTimeFields TimeFieldsOf(plat::TDateTime Value)
{
    TTimeFields fields;
    plat::DecodeTime(Value, fields.Hour, fields.Minute, fields.Second, fields.MSec);
    return fields;
}

// The time of day of Time with one field replaced; nothing when Value is that field's present
// value or lies outside 0 .. Max.
std::optional<plat::TDateTime> WithField(plat::TDateTime Time, int TTimeFields::*Field, int Value, int Max)
{
    TTimeFields fields = TimeFieldsOf(Time);
    if (Value == fields.*Field || Value < 0 || Value > Max)
        return std::nullopt;
    fields.*Field = Value;
    return plat::EncodeTime(fields.Hour, fields.Minute, fields.Second, fields.MSec);
}

bool SameTimeOfDay(plat::TDateTime A, plat::TDateTime B)
{
    return TimeFieldsOf(A) == TimeFieldsOf(B);
}

// A typed field of one or two digits; an empty one counts as 0. The mask lets nothing longer
// through, and anything else is no number to encode.
std::optional<int> FieldValue(std::string_view Field)
{
    Field = plat::TrimBlanks(Field);
    if (Field.size() > 2)
        return std::nullopt;
    int value = 0;
    for (const char ch : Field) {
        if (!plat::IsDigit(ch))
            return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    return value;
}

bool IsArrowOrPageKey(unsigned Key)
{
    return Key == plat::VK_PRIOR || Key == plat::VK_NEXT || Key == plat::VK_UP || Key == plat::VK_DOWN;
}

// The popup's keys reach the edit as they would reach it directly, except Page Up/Down and
// Up/Down without Alt: in the popup they belong to the clock, and an edit with the editor on
// would step its fields by them.
bool RelayedToEdit(unsigned Key, plat::TShiftState Shift)
{
    return !IsArrowOrPageKey(Key) || Shift.Contains(plat::ssAlt);
}

// Sets a flag of Owner for the life of the object and puts its old value back, also when an
// exception passes; not when a handler run meanwhile freed Owner, flag and all.
class TFlagScope {
public:
    TFlagScope(plat::TControl& Owner, bool& Flag, bool Value = true) : FAlive(&Owner), FFlag(Flag), FOld(Flag)
    {
        FFlag = Value;
    }
    ~TFlagScope()
    {
        if (FAlive)
            FFlag = FOld;
    }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    plat::TControlRef<> FAlive;
    bool& FFlag;
    bool FOld;
};

}  // namespace

TVezTimePickerDropDown::TVezTimePickerDropDown(plat::TComponent* AOwner)
    : TVezCustomDropDown(AOwner),
      FWatchAppearance(std::make_unique<TWatchAppearance>()),
      FWatchSettings(std::make_unique<TWatchSettings>())
{
}

TVezTimePickerDropDown::~TVezTimePickerDropDown() = default;

void TVezTimePickerDropDown::AfterConstruction()
{
    TVezCustomDropDown::AfterConstruction();
    SetEditorEnabled(false);
    SetDropDownEnabled(true);
    {
        const TFlagScope internal(*this, FInternalCall);
        InstallMask();
        SetTextUnformatted(FormatTimeText(0, 0, 0));
    }
    GetDropDownHeader().SetVisible(false);
    GetDropDownFooter().SetVisible(false);
}

void TVezTimePickerDropDown::InstallMask()
{
    SetEditMask(FShowSeconds ? MaskWithSeconds : MaskWithoutSeconds);
}

std::string TVezTimePickerDropDown::FormatTimeText(int Hour, int Minute, int Second) const
{
    const char separator = TimeSeparator();
    std::string text = TwoDigits(Hour) + separator + TwoDigits(Minute);
    if (FShowSeconds)
        text += separator + TwoDigits(Second);
    return text;
}

void TVezTimePickerDropDown::SetTime(plat::TDateTime Value)
{
    if (Value == FTime)
        return;
    // Decoding first: a value that is no date and time raises before anything changed.
    const TTimeFields fields = TimeFieldsOf(Value);
    FTime = Value;
    // The text shows what Time holds; read back, it would lose the milliseconds and the date.
    const TFlagScope internal(*this, FInternalCall);
    SetTextUnformatted(FormatTimeText(fields.Hour, fields.Minute, fields.Second));
}

void TVezTimePickerDropDown::SetShowSeconds(bool Value)
{
    if (Value == FShowSeconds)
        return;
    FShowSeconds = Value;
    const plat::TDateTime time = FTime;
    const plat::TControlRef<> alive(this);
    const TFlagScope internal(*this, FInternalCall);
    SetEditMask("");
    SetText("");
    if (!alive)
        return;
    InstallMask();
    // Time differs for a moment, so that setting it back writes the text in the new form.
    FTime += 1;
    SetTime(time);
}

void TVezTimePickerDropDown::SetWatchAppearance(const TWatchAppearance& Value)
{
    FWatchAppearance->Assign(Value);
}

void TVezTimePickerDropDown::SetWatchSettings(const TWatchSettings& Value)
{
    FWatchSettings->Assign(Value);
}

void TVezTimePickerDropDown::ChangeHour(int Hour)
{
    ChangeTimeTo(WithField(FTime, &TTimeFields::Hour, Hour, 23));
}

void TVezTimePickerDropDown::ChangeMinute(int Minute)
{
    ChangeTimeTo(WithField(FTime, &TTimeFields::Minute, Minute, 59));
}

void TVezTimePickerDropDown::ChangeSecond(int Second)
{
    ChangeTimeTo(WithField(FTime, &TTimeFields::Second, Second, 59));
}

void TVezTimePickerDropDown::ChangeTimeTo(std::optional<plat::TDateTime> Value)
{
    if (!Value)
        return;
    // The text's OnChange may free this picker.
    const plat::TControlRef<> alive(this);
    SetTime(*Value);
    if (alive && OnTimeChange)
        OnTimeChange(this);
}

void TVezTimePickerDropDown::SetComponentStyle(foundation::TZORStyle AStyle)
{
    TVezCustomDropDown::SetComponentStyle(AStyle);
    ApplyWatchColorStyle(*FWatchAppearance, AStyle);
}

// --- the edit ---

void TVezTimePickerDropDown::Change()
{
    FTextRefused = false;
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::Change();
    if (alive && !FInternalCall)
        ParseTypedText();
}

void TVezTimePickerDropDown::ParseTypedText()
{
    const std::string text = GetText();
    // Only a complete time: two hour digits, S, two minute digits and, with seconds, S and two
    // second digits. A one-digit hour shown with a leading blank is no complete time yet.
    const std::size_t length = plat::TrimBlanks(text).size();
    if (text.empty() || length != (FShowSeconds ? 8u : 5u))
        return;

    const char separator = TimeSeparator();
    const std::size_t firstSeparator = text.find(separator);
    if (firstSeparator == std::string::npos)
        return;
    const std::string_view afterFirst = plat::TrimBlanks(std::string_view(text).substr(firstSeparator + 1));
    const std::size_t secondSeparator = afterFirst.find(separator);
    if ((secondSeparator != std::string_view::npos) != FShowSeconds)
        return;
    if (FShowSeconds &&
        plat::TrimBlanks(afterFirst.substr(secondSeparator + 1)).find(separator) != std::string_view::npos)
        return;

    std::string zeroed = text;
    for (char& ch : zeroed)
        if (ch == ' ')
            ch = '0';
    const std::string_view digits(zeroed);
    const std::optional<int> hour = FieldValue(digits.substr(0, firstSeparator));
    if (!hour)
        return;
    const std::string_view rest = plat::TrimBlanks(digits.substr(firstSeparator + 1));
    const std::size_t restSeparator = rest.find(separator);
    const std::optional<int> minute = FieldValue(FShowSeconds ? rest.substr(0, restSeparator) : rest);
    if (!minute)
        return;
    const std::optional<int> second = FShowSeconds ? FieldValue(rest.substr(restSeparator + 1)) : 0;
    if (!second)
        return;

    // Raises "Invalid argument to time encode" for an hour above 23 or a minute or second above
    // 59; Time and the typed text stay as they are.
    try {
        FTime = plat::EncodeTime(*hour, *minute, *second, 0);
    } catch (const plat::EConvertError&) {
        FTextRefused = true;
        throw;
    }
    const std::string formatted = FormatTimeText(*hour, *minute, *second);
    if (formatted != text && *minute == 0 && *second == 0) {
        const TFlagScope internal(*this, FInternalCall);
        SetText(formatted);
    }
}

void TVezTimePickerDropDown::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::KeyDown(Key, Shift);
    if (!alive || (Key != plat::VK_UP && Key != plat::VK_DOWN))
        return;
    if (plat::GetKeyState(plat::VK_MENU) < 0 || Shift.Contains(plat::ssAlt) || Shift.Contains(plat::ssCtrl))
        return;
    const std::string text = GetText();
    const int caret = GetSelStart();
    const TTimeFields fields = TimeFieldsOf(FTime);
    const char separator = TimeSeparator();
    // Separator positions count from 1, 0 for none: the field left of the first one is the hour.
    const auto position = [separator](std::string_view Text) {
        const std::size_t found = Text.find(separator);
        return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
    };
    const int p1 = position(text);
    const int step = Key == plat::VK_UP ? -1 : 1;
    const auto wrapped = [step](int Value, int Count) { return (Value + step + Count) % Count; };
    if (caret < p1) {
        ChangeHour(wrapped(fields.Hour, 24));
    } else {
        const int p2 = position(std::string_view(text).substr(static_cast<std::size_t>(p1)));
        if (caret - p1 >= p2 && FShowSeconds)
            ChangeSecond(wrapped(fields.Second, 60));
        else
            ChangeMinute(wrapped(fields.Minute, 60));
    }
    if (!alive)
        return;
    Key = 0;
    SetSelStart(caret);
    SetSelLength(0);
}

// --- the popup ---

void TVezTimePickerDropDown::CreateDropDownForm()
{
    TVezCustomDropDown::CreateDropDownForm();
    if (!FDropDownForm)
        return;
    // The panel comes into the popup at the first opening, at the size it has then.
    if (!FPanelCtrl) {
        FPanelCtrl = new plat::TPanel(this);
        FPanelCtrl->SetBorderWidth(0);
        FPanelCtrl->SetBevelInner(plat::bvNone);
    }
    if (!FVezWatch) {
        FVezWatch = new TVezWatch(this);
        FVezWatch->SetParent(FPanelCtrl);
        FVezWatch->SetAlign(plat::alClient);
    }
}

void TVezTimePickerDropDown::BeforeDropDown()
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::BeforeDropDown();
    if (!alive || !FDropDownForm || !FPanelCtrl || !FVezWatch)
        return;
    FDropDownForm->SetCancelOnDeActivate(false);
    FPanelCtrl->SetColor(GetDropDownColor());

    TVezWatch& watch = *FVezWatch;
    // Nothing the clock does while it is being set up is a change of the user's.
    watch.OnChange = nullptr;
    watch.SetAppearance(*FWatchAppearance);
    watch.SetSettings(*FWatchSettings);
    watch.SetShowAMPM(FShowWatchAMPM);
    watch.SetShowNumbers(FShowWatchNumbers);
    watch.SetAnimation(FAnimation);
    watch.SetAnimationFactor(FAnimationFactor);
    if (!FWatchSettings->GetAuto())
        watch.SetTime(FTime);
    watch.OnChange = [this](plat::TObject* Sender) { WatchChange(Sender); };
    FTimeAtDropDown = FTime;
    FWatchTimeAtDropDown = watch.GetTime();

    int panelHeightPx = ClockSidePx;
    if (!FShowTimePicker) {
        if (FDateTimePicker)
            FDateTimePicker->SetVisible(false);
    } else {
        if (!FDateTimePicker) {
            FDateTimePicker = new plat::TDateTimePicker(this);
            FDateTimePicker->SetParent(FPanelCtrl);
            FDateTimePicker->SetKind(plat::dtkTime);
        }
        plat::TDateTimePicker& picker = *FDateTimePicker;
        picker.OnChange = nullptr;
        picker.SetAlign(plat::alBottom);
        picker.SetVisible(true);
        picker.SetTime(FTime);
        picker.BringToFront();
        picker.OnChange = [this](plat::TObject* Sender) { TimePickerChange(Sender); };
        picker.OnKeyDown = [this](plat::TObject*, unsigned& Key, plat::TShiftState Shift) {
            ControlKeyDown(Key, Shift);
        };
        picker.OnKeyUp = [this](plat::TObject*, unsigned& Key, plat::TShiftState Shift) { ControlKeyUp(Key, Shift); };
        // Its keys reach the edit as the popup's do (Enter and Escape close the popup), but the
        // digits it takes are its own: typed into the edit as well, they would set a time of
        // their own there.
        picker.SetFormat(FShowSeconds ? "HH:mm:ss" : "HH:mm");
        panelHeightPx += picker.GetHeight();
    }
    // The popup takes the panel's size as the panel comes into it, and from the first closing
    // on the size it closed at. A size left from a panel with or without the time picker does
    // not fit the other one: the panel comes in anew.
    if (FPanelHeightPx != 0 && FPanelHeightPx != panelHeightPx) {
        ForgetUserDropDownSize();
        SetControl(nullptr);
        FPanelCtrl->SetParent(nullptr);
    }
    FPanelHeightPx = panelHeightPx;
    FPanelCtrl->SetAlign(plat::alNone);
    FPanelCtrl->SetBounds(0, 0, ClockSidePx, panelHeightPx);
    SetControl(FPanelCtrl);
}

void TVezTimePickerDropDown::WatchChange(plat::TObject*)
{
    if (!FVezWatch)
        return;
    const plat::TControlRef<> alive(this);
    const plat::TDateTime watchTime = FVezWatch->GetTime();
    if (FDateTimePicker && FShowTimePicker && !SameTimeOfDay(FDateTimePicker->Time(), watchTime)) {
        FDateTimePicker->SetTime(watchTime);
        if (OnTimeChange)
            OnTimeChange(this);
        if (!alive || !FVezWatch)
            return;
    }
    SetTime(FVezWatch->GetTime());
}

void TVezTimePickerDropDown::TimePickerChange(plat::TObject*)
{
    if (FDateTimePicker && FVezWatch && !FWatchSettings->GetAuto())
        FVezWatch->SetTime(FDateTimePicker->Time());
}

void TVezTimePickerDropDown::DoHideDropDown(bool Cancelled)
{
    const bool open = FDropDownForm && FDropDownForm->GetVisible();
    const plat::TControlRef<> alive(this);
    // An accepted close takes the time the user chose, also while its hand is still on its way.
    if (open && !Cancelled && FVezWatch)
        FVezWatch->SettleAnimation();
    if (!alive)
        return;
    // A cancel puts Time and the clock back before OnDropUp tells of the closing, and the
    // closing then leaves the clock's time alone (AfterDropUp).
    if (open && Cancelled) {
        FTime = FTimeAtDropDown;
        if (FVezWatch) {
            // A hand still on its way reports nothing more: the next opening listens again.
            FVezWatch->OnChange = nullptr;
            FVezWatch->SetTime(FWatchTimeAtDropDown);
        }
    }
    const TFlagScope cancelling(*this, FCancelling, open && Cancelled);
    // The base puts the text of the opening back; it is no new typing to read.
    const TFlagScope internal(*this, FInternalCall);
    TVezCustomDropDown::DoHideDropDown(Cancelled);
}

void TVezTimePickerDropDown::AfterDropUp()
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::AfterDropUp();
    // The time the clock shows, which with Auto is the running time of day plus the offset.
    if (alive && FVezWatch && !FCancelling && !IsDestroying())
        SetTime(FVezWatch->GetCurrentTime());
}

// --- the popup's keys ---

void TVezTimePickerDropDown::DropDownKeyDown(unsigned& Key, plat::TShiftState Shift)
{
    const unsigned key = Key;
    const plat::TControlRef<> alive(this);
    if (RelayedToEdit(key, Shift))
        TVezCustomDropDown::DropDownKeyDown(Key, Shift);
    if (alive && FDropDownForm && FDropDownForm->GetVisible() && FVezWatch)
        FVezWatch->HandleKey(key);
}

void TVezTimePickerDropDown::DropDownKeyUp(unsigned& Key, plat::TShiftState Shift)
{
    if (RelayedToEdit(Key, Shift))
        TVezCustomDropDown::DropDownKeyUp(Key, Shift);
}

void TVezTimePickerDropDown::ControlKeyDown(unsigned& Key, plat::TShiftState Shift)
{
    if (RelayedToEdit(Key, Shift))
        TVezCustomDropDown::ControlKeyDown(Key, Shift);
}

void TVezTimePickerDropDown::ControlKeyUp(unsigned& Key, plat::TShiftState Shift)
{
    if (RelayedToEdit(Key, Shift))
        TVezCustomDropDown::ControlKeyUp(Key, Shift);
}

}  // namespace skelda::dropdowns
