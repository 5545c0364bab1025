/*
 * Extends a date picker so that, in the dkDateTime kind, it owns a child time picker placed inside
 * its right end and keeps both in step. Setters write the date or time into the control and then
 * copy them to the child, and GetDateTime first copies the child's time back. CreateTimePicker
 * makes the child and UpdateTimePicker then shows, syncs and places it, or retires it once the
 * kind no longer needs it. The child's events are counted in FTimePickerEvents. A child retired
 * during one of those events is only hidden, and is deleted later when the registered message
 * reaches Dispatch. The caption label follows the control's bounds, parent, enabled state and
 * focus.
 */
#include "grid/editing/controls/TVezDateTimePicker.h"

#include "grid/editing/controls/PlatformProbes.h"
#include "grid/support/OnExit.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/Notifications.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/ThemeServices.h"

#include <cmath>
#include <utility>

namespace skelda::grid {

namespace {

// The time picker's text is cut to this many characters before its width is measured.
constexpr int kTimeTextLimit = 255;
// Between the date's text and the time part, so that the last digit does not touch its frame.
constexpr int kDateTimeGapPx = 4;

}  // namespace

// FLabel is bound to this control; the border is single and 3D from the start.
TVezDateTimePicker::TVezDateTimePicker(plat::TComponent* AOwner) : TCustomDateTimePicker(AOwner), FLabel(*this)
{
    SetBorderStyle(plat::bsSingle);
    SetCtl3D(true);
}

TVezDateTimePicker::~TVezDateTimePicker() = default;

// The function-local static registers the message on the first call only, and every instance gets
// the same id because the name is fixed.
unsigned TVezDateTimePicker::FreeRetiredMessage() const
{
    static const unsigned Id = plat::RegisterWindowMessage("VezDateTimePickerFreeTimePart");
    return Id;
}

// For example, a shown but unchecked checkbox disables the time part even while the control itself
// is enabled.
bool TVezDateTimePicker::TimePickerEnabled() const
{
    return GetEnabled() && (GetChecked() || !GetShowCheckbox());
}

// Does nothing if a child already exists. The new child is owned by this control and stays hidden
// at a fixed size until UpdateTimePicker shows and places it.
void TVezDateTimePicker::CreateTimePicker()
{
    if (TimePicker())
        return;
    auto* picker = new TCustomDateTimePicker(this);
    picker->SetVisible(false);
    picker->SetBounds(0, 0, 90, 17);
    picker->SetParent(this);
    picker->SetEnabled(GetEnabled());
    picker->SetKind(plat::dtkTime);
    picker->SetAutoTab(GetAutoTab());
    // Its events run with the time picker kept alive: a handler may change the kind.
    const auto during = [this](auto Call) {
        // alive turns false if a handler frees this control, so nothing after Call touches it in
        // that case.
        const plat::TControlRef<> alive(this);
        ++FTimePickerEvents;
        // Also when a handler raises, or the count would keep retired time pickers forever.
        const TOnExit done([this, &alive] {
            // The post happens only when the last nested event returns, so retired pickers are
            // freed from the message queue and never inside their own handler.
            if (alive && --FTimePickerEvents == 0 && !FRetired.empty())
                plat::PostMessage(this, FreeRetiredMessage());
        });
        Call(alive);
    };
    picker->OnChange = [this, during](plat::TObject*) {
        // The own time follows at once, so that whatever updates the time picker next keeps it.
        if (TCustomDateTimePicker* timePart = TimePicker())
            plat::TDateTimePicker::SetTime(timePart->Time());
        // OnTimeChange fires only if the control survived FireChange.
        during([this](const plat::TControlRef<>& alive) {
            FireChange();
            if (alive && OnTimeChange)
                OnTimeChange(this);
        });
    };
    picker->OnClick = [this, during](plat::TObject*) { during([this](const plat::TControlRef<>&) { FireClick(); }); };
    picker->OnKeyDown = [this, during](plat::TObject*, unsigned& Key, plat::TShiftState Shift) {
        // Key is passed by reference, so the owner's handler can change or clear it.
        during([&](const plat::TControlRef<>&) { TimePickerKeyDown(Key, Shift); });
    };
    picker->OnKeyPress = [this, during](plat::TObject*, char32_t& Key) {
        during([&](const plat::TControlRef<>&) { TimePickerKeyPress(Key); });
    };
    FTimePicker = plat::TControlRef<TCustomDateTimePicker>(picker);
}

// Called only from UpdateTimePicker after it has found a child. FTimePicker is cleared first so
// that TimePicker() returns nullptr at once. The child is deleted immediately if none of its
// events is running; otherwise it is hidden and queued in FRetired.
void TVezDateTimePicker::RetireTimePicker()
{
    TCustomDateTimePicker* picker = TimePicker();
    FTimePicker = {};
    if (FTimePickerEvents == 0) {
        delete picker;
        return;
    }
    picker->Hide();
    FRetired.emplace_back(picker);
}

void TVezDateTimePicker::FreeRetiredTimePickers()
{
    // An event that is still under way posts again once it has returned.
    if (FTimePickerEvents > 0)
        return;
    // std::exchange leaves FRetired empty before the deletes, so each retired picker is deleted
    // once.
    for (const plat::TControlRef<TCustomDateTimePicker>& retired : std::exchange(FRetired, {}))
        delete retired.Get();
}

// Copies parent, colour, enabled state, value, time format and font into the child, which is
// visible only for dkDateTime.
void TVezDateTimePicker::UpdateTimePicker()
{
    TCustomDateTimePicker* picker = TimePicker();
    if (!picker)
        return;
    picker->SetParent(this);
    picker->SetColor(GetColor());
    picker->SetEnabled(TimePickerEnabled());
    picker->SetVisible(FKind == dkDateTime);
    picker->SetDateTime(plat::TDateTimePicker::DateTime());
    picker->SetFormat(FTimeFormat);
    picker->Font().Assign(Font());
    // A hidden child is retired, except while loading at run time. For example, csLoading without
    // csDesigning keeps it, because Loaded runs CreateTimePicker and UpdateTimePicker again.
    if (!picker->GetVisible()) {
        const plat::TComponentState state = ComponentState();
        if (!state.Contains(plat::csLoading) || state.Contains(plat::csDesigning))
            RetireTimePicker();
        return;
    }
    PlaceTimePicker(*picker, TimePickerWidthPx(*picker));
}

// Measures the text on a 1×1 scratch bitmap whose canvas carries the control's font.
int TVezDateTimePicker::TextWidthPx(const std::string& Text) const
{
    plat::TBitmap scratch;
    scratch.SetSize(1, 1);
    scratch.Canvas().Font().Assign(Font());
    return scratch.Canvas().TextWidth(Text);
}

int TVezDateTimePicker::TimePickerWidthPx(const TCustomDateTimePicker& Picker) const
{
    // For example, 50 px of text gives 50 + 31 = 81 px.
    return TextWidthPx(Picker.Text().substr(0, kTimeTextLimit)) + 31;
}

// For example, with TextLeftPx 3, text 60, gap 4, width 200 and picker left 120, the result is 3 +
// 60 + 4 + 200 − 120 = 147.
int TVezDateTimePicker::WidthShowingBothPx() const
{
    const TCustomDateTimePicker* picker = TimePicker();
    if (!picker || !picker->GetVisible())
        return GetWidth();
    // The time part keeps its distance from the right edge at any width.
    return TextLeftPx() + TextWidthPx(Text()) + kDateTimeGapPx + GetWidth() - picker->GetLeft();
}

// The platform's controls have no bevels, so no bevel inset enters the places.
void TVezDateTimePicker::PlaceTimePicker(TCustomDateTimePicker& Picker, int WidthPx)
{
    // The child is right-aligned at left = width − WidthPx − an offset. The offset, top and height
    // depend on the OS version, common-control theming, themes and metro style. For example, width
    // 200 and WidthPx 81 when themed and not metro give left 200 − 81 − 34 = 85, top 1 and height
    // − 2.
    const int width = GetWidth();
    const int height = GetHeight();
    if (!IsVistaOrLater()) {
        Picker.SetBounds(width - WidthPx - 21, -2, WidthPx, height);
    } else if (!CommonControlsThemed()) {
        Picker.SetBounds(width - WidthPx - 23, -2, WidthPx, height);
    } else if (!plat::ThemeServices().ThemesEnabled()) {
        Picker.SetBounds(width - WidthPx - 21, 2, WidthPx, height - 4);
    } else if (GetMetroStyle()) {
        Picker.SetBounds(width - WidthPx - 21, 1, WidthPx, height - 2);
    } else {
        Picker.SetBounds(width - WidthPx - 34, 1, WidthPx, height - 2);
    }
}

void TVezDateTimePicker::SetKind(TVezDateTimeKind Value)
{
    if (Value == FKind)
        return;
    FKind = Value;
    // dkDateTime puts the base picker in date mode, because the time of day lives in the child.
    plat::TDateTimePicker::SetKind(Value == dkTime ? plat::dtkTime : plat::dtkDate);
    if (Value == dkDateTime)
        CreateTimePicker();
    // When the kind changes away from dkDateTime, this hides and retires the child.
    UpdateTimePicker();
}

// Not const, because the child's time is written into the control before the whole value is read,
// so time edits are included.
plat::TDateTime TVezDateTimePicker::GetDateTime()
{
    if (TCustomDateTimePicker* picker = TimePicker())
        plat::TDateTimePicker::SetTime(picker->Time());
    return plat::TDateTimePicker::DateTime();
}

// Drops the milliseconds by re-encoding hour, minute and second with 0 ms. For a negative day the
// time is subtracted, so the fraction keeps the day's sign: day −1 with time 0.25 gives −1.25.
void TVezDateTimePicker::SetDateTime(plat::TDateTime Value)
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    plat::DecodeTime(Value, hour, minute, second, msec);
    const plat::TDateTime day = std::trunc(Value);
    const plat::TDateTime time = plat::EncodeTime(hour, minute, second, 0);
    const plat::TDateTime whole = day < 0 ? day - time : day + time;
    plat::TDateTimePicker::SetDateTime(whole);
    // In dkDateTime the child is created here if it is missing, so that it receives the same
    // value.
    if (FKind == dkDateTime)
        CreateTimePicker();
    if (TCustomDateTimePicker* picker = TimePicker())
        picker->SetDateTime(whole);
}

// The time is read before the day changes. For example, Value 45000.9 with time 0.5 gives 45000.5.
void TVezDateTimePicker::SetDate(plat::TDateTime Value)
{
    const plat::TDateTime time = GetTime();
    const plat::TDateTime day = std::trunc(Value);
    SetDateTime(day < 0 ? day - time : day + time);
}

plat::TDateTime TVezDateTimePicker::GetTime() const
{
    // The child's time counts only in dkDateTime; otherwise the control's own time is returned.
    if (const TCustomDateTimePicker* picker = TimePicker(); picker && FKind == dkDateTime)
        return picker->Time();
    return Time();
}

void TVezDateTimePicker::SetTime(plat::TDateTime Value)
{
    plat::TDateTimePicker::SetTime(Value);
    // UpdateTimePicker copies the whole new value into the child.
    UpdateTimePicker();
}

void TVezDateTimePicker::SetTimeFormat(const std::string& Value)
{
    if (TCustomDateTimePicker* picker = TimePicker())
        picker->SetFormat(Value);
    // In dkTime the control's own format shows the time, so the time format applies there too.
    // FTimeFormat is stored for children created later.
    if (FKind == dkTime)
        SetFormat(Value);
    FTimeFormat = Value;
    UpdateTimePicker();
}

void TVezDateTimePicker::SetAutoTab(bool Value)
{
    TCustomDateTimePicker::SetAutoTab(Value);
    if (TCustomDateTimePicker* picker = TimePicker())
        picker->SetAutoTab(Value);
}

void TVezDateTimePicker::SetBorderStyle(plat::TBorderStyle Value)
{
    TCustomDateTimePicker::SetBorderStyle(Value);
    UpdateTimePicker();
}

void TVezDateTimePicker::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TCustomDateTimePicker::SetBounds(ALeft, ATop, AWidth, AHeight);
    // While destroying, neither the label nor the child is touched.
    if (IsDestroying())
        return;
    if (GetParent())
        FLabel.Update();
    // On a resize the visible child is measured again and kept at the right end.
    if (TCustomDateTimePicker* picker = TimePicker(); picker && picker->GetVisible())
        PlaceTimePicker(*picker, TimePickerWidthPx(*picker));
}

void TVezDateTimePicker::SetParent(plat::TWinControl* AParent)
{
    TCustomDateTimePicker::SetParent(AParent);
    if (!IsDestroying())
        FLabel.FollowParent();
}

void TVezDateTimePicker::SetEnabled(bool Value)
{
    TCustomDateTimePicker::SetEnabled(Value);
    // The child follows TimePickerEnabled, so the checkbox state counts as well as the value.
    if (TCustomDateTimePicker* picker = TimePicker())
        picker->SetEnabled(TimePickerEnabled());
    FLabel.FollowEnabled();
}

void TVezDateTimePicker::SetLabelCaption(const std::string& Value)
{
    // The label comes into being with its first caption. Its click handlers are hooked only then,
    // so repeated captions do not hook them again; they forward with this control as Sender.
    const bool made = FLabel.Label() != nullptr;
    FLabel.SetUseControlFont(FParentFnt);
    FLabel.SetCaption(Value);
    if (!made) {
        FLabel.Label()->OnClick = [this](plat::TObject*) {
            if (OnLabelClick)
                OnLabelClick(this);
        };
        FLabel.Label()->OnDblClick = [this](plat::TObject*) {
            if (OnLabelDblClick)
                OnLabelDblClick(this);
        };
    }
}

void TVezDateTimePicker::SetLabelAlwaysEnabled(bool Value)
{
    FLabel.SetAlwaysEnabled(Value);
    Invalidate();
}

void TVezDateTimePicker::FireChange()
{
    // Skipped while destroying.
    if (OnChange && !IsDestroying())
        OnChange(this);
}

void TVezDateTimePicker::FireClick()
{
    if (OnClick && !IsDestroying())
        OnClick(this);
}

void TVezDateTimePicker::TimePickerKeyDown(unsigned& Key, plat::TShiftState Shift)
{
    // Only the owner's event: the picker's own field keys belong to the date part.
    plat::TWinControl::KeyDown(Key, Shift);
}

// Key presses in the time part do nothing here.
void TVezDateTimePicker::TimePickerKeyPress(char32_t&)
{
}

// Records year, month and day before a digit is typed, so that DoShiftFocus can tell which field
// the digit changed.
void TVezDateTimePicker::RememberBeforeDigit()
{
    const plat::TDateTimeParts now = plat::DecodeDateTime(GetDateTime());
    Fy = static_cast<std::uint16_t>(now.Year);
    Fm = static_cast<std::uint16_t>(now.Month);
    Fd = static_cast<std::uint16_t>(now.Day);
    TCustomDateTimePicker::RememberBeforeDigit();
}

// Compares the date with the remembered fields. Without a format, a day or month change moves to
// the next field and a year change alone moves to the time picker.
void TVezDateTimePicker::DoShiftFocus()
{
    if (FKind == dkTime) {
        TCustomDateTimePicker::DoShiftFocus();
        return;
    }
    const plat::TDateTimeParts now = plat::DecodeDateTime(plat::TDateTimePicker::DateTime());
    const bool day = now.Day != Fd;
    const bool month = now.Month != Fm;
    const bool year = now.Year != Fy;
    const auto toTimePicker = [this] {
        if (TCustomDateTimePicker* picker = TimePicker(); picker && picker->CanFocus())
            picker->SetFocus();
    };
    const std::string& format = GetFormat();
    if (format.empty()) {
        if (day || month)
            NextField();
        else if (year)
            toTimePicker();
        return;
    }
    // OR with 0x20 lowercases the last letter. For example, with "dd.MM.yyyy" a changed year
    // matches 'y' and focus goes to the time picker, while a changed day calls NextField.
    const char last = static_cast<char>(format.back() | 0x20);
    if ((day && last == 'd') || (month && last == 'm') || (year && last == 'y'))
        toTimePicker();
    else if (day || month || year)
        NextField();
}

// Nothing further runs at design time.
void TVezDateTimePicker::Loaded()
{
    TCustomDateTimePicker::Loaded();
    if (ComponentState().Contains(plat::csDesigning))
        return;
    if (FKind == dkDateTime)
        CreateTimePicker();
    UpdateTimePicker();
    FLabel.FollowEnabled();
    FParentFnt = GetParentFont();
    FLabel.SetUseControlFont(FParentFnt);
    FLabel.Update();
    // With a shown, unchecked checkbox, the unchecked state is applied again and the child is
    // disabled.
    if (GetShowCheckbox() && !GetChecked()) {
        SetChecked(false);
        if (TCustomDateTimePicker* picker = TimePicker())
            picker->SetEnabled(false);
    }
}

void TVezDateTimePicker::CreateWnd()
{
    TCustomDateTimePicker::CreateWnd();
    // Applies the base kind again to the new window before the child is created and synced.
    plat::TDateTimePicker::SetKind(FKind == dkTime ? plat::dtkTime : plat::dtkDate);
    if (FKind == dkDateTime)
        CreateTimePicker();
    UpdateTimePicker();
}

void TVezDateTimePicker::DoEnter()
{
    // The label hears of focus changes only outside loading.
    if (!ComponentState().Contains(plat::csLoading))
        FLabel.SetFocused(true);
    TCustomDateTimePicker::DoEnter();
}

void TVezDateTimePicker::DoExit()
{
    if (!ComponentState().Contains(plat::csLoading))
        FLabel.SetFocused(false);
    TCustomDateTimePicker::DoExit();
}

void TVezDateTimePicker::PaintWindow(plat::TPaintContext& Context)
{
    TCustomDateTimePicker::PaintWindow(Context);
    // On the first paint the child is synced and placed once more.
    if (FFirstRun) {
        FFirstRun = false;
        UpdateTimePicker();
    }
}

void TVezDateTimePicker::Dispatch(plat::TMessage& Message)
{
    // The registered message frees pickers retired during their own events.
    if (Message.Msg == FreeRetiredMessage()) {
        FreeRetiredTimePickers();
        return;
    }
    switch (Message.Msg) {
    case plat::CN_NOTIFY: {
        // On a date change, the child is enabled only if the control is enabled and the
        // notification carries a date; GDT_NONE means no date is set.
        const auto* change = reinterpret_cast<const plat::TNMDateTimeChange*>(Message.LParam);
        const bool dateChange = change->Hdr.Code == plat::DTN_DATETIMECHANGE;
        const bool noDate = change->Flags == plat::GDT_NONE;
        const plat::TControlRef<> alive(this);
        TCustomDateTimePicker::Dispatch(Message);
        if (!alive)
            return;
        if (TCustomDateTimePicker* picker = TimePicker(); dateChange && picker && !FIgnoreTimePickerCheck)
            picker->SetEnabled(GetEnabled() && !noDate);
        // The ignore flag covers only the next notification.
        FIgnoreTimePickerCheck = false;
        return;
    }
    case plat::DTM_SETSYSTEMTIME: {
        TCustomDateTimePicker::Dispatch(Message);
        TCustomDateTimePicker* picker = TimePicker();
        if (picker)
            picker->SetEnabled(TimePickerEnabled());
        // A DTM_SETSYSTEMTIME that leaves the child enabled stops the following notification from
        // disabling it.
        FIgnoreTimePickerCheck = picker && picker->GetEnabled();
        return;
    }
    case plat::CM_VISIBLECHANGED: {
        // Hiding gives the focus away, and the handlers that hear of it may free the picker.
        const plat::TControlRef<> alive(this);
        TCustomDateTimePicker::Dispatch(Message);
        if (alive)
            FLabel.Update();
        return;
    }
    case plat::CM_COLORCHANGED:
    case plat::CM_FONTCHANGED:
        TCustomDateTimePicker::Dispatch(Message);
        // Colour and font changes are copied into the child.
        UpdateTimePicker();
        return;
    default:
        TCustomDateTimePicker::Dispatch(Message);
    }
}

}  // namespace skelda::grid
