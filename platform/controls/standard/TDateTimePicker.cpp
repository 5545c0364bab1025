/*
 * Runs a date-time picker control whose face is a Qt widget, TPickerFace, drawn in the style's
 * combo-box or spin-box look, with a QCalendarWidget popup made on first drop-down as a direct
 * child of that face. The value lives in FValue as TDateTimeParts and passes through
 * ClampPickerValue on every store; FFields turns it into text and fields and takes typed digits
 * and steps. ShowValue copies text, the current field's span and the check state onto the face.
 * Changes made by the user go through UserSet or UserChecked, which call Notify: the parent gets
 * WM_NOTIFY, then the picker gets CN_NOTIFY, and Dispatch turns that into OnChange, OnDropDown or
 * OnCloseUp. Input handlers check after every call that may run user code whether the picker still
 * exists.
 */
#include "platform/controls/standard/TDateTimePicker.h"

#include "platform/controls/core/Notifications.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/qt/NativeWidgetSupport.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "platform/system/Clock.h"
#include "platform/system/Environment.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QTextCharFormat>

#include <algorithm>
#include <functional>
#include <cmath>

namespace plat {

namespace {

// The Julian day of day 0 of TDateTime, 30 December 1899.
constexpr qint64 kJulianDayOfDayZero = 2415019;

// The days the calendar offers and SetValue clamps to, matching the years 100 .. 9999 that
// ClampPickerValue keeps.
const QDate kFirstDay(100, 1, 1);
const QDate kLastDay(9999, 12, 31);

// Side of the check box drawn before the text, in pixels.
constexpr int kCheckBoxSizePx = 13;
constexpr int kTextIndentPx = 3;

// The calendar that drops down. However it closes (CloseUp, Escape, a click elsewhere, a day
// chosen), it tells its picker.
class TCalendarPopup : public QCalendarWidget {
public:
    using QCalendarWidget::QCalendarWidget;
    // Set by DropDown and cleared by DetachCalendar, so a hide after the picker's window goes
    // reaches no picker.
    std::function<void()> Closed;

protected:
    void hideEvent(QHideEvent* Event) override
    {
        // The base hide runs first, so the popup is already hidden when the picker hears of the
        // close.
        QCalendarWidget::hideEvent(Event);
        if (Closed)
            Closed();
    }
};

int TextLeftOf(bool ShowCheck)
{
    // With no check box this is 3 + 0 + 1 = 4; with one it is 3 + 13 + 4 + 1 = 21, the box plus a
    // 4 px gap.
    return kTextIndentPx + (ShowCheck ? kCheckBoxSizePx + 4 : 0) + 1;
}

QDate ToQDate(const TDateTimeParts& Value)
{
    return QDate(Value.Year, Value.Month, Value.Day);
}

TSystemTime SystemTimeOf(const TDateTimeParts& Value)
{
    const auto part = [](int Field) { return static_cast<std::uint16_t>(Field); };
    // The weekday slot is DayOfWeek of the encoded date less one; the other slots copy the parts
    // as they are.
    return {part(Value.Year), part(Value.Month), part(DayOfWeek(EncodeDate(Value.Year, Value.Month, Value.Day)) - 1),
            part(Value.Day), part(Value.Hour), part(Value.Min), part(Value.Sec), part(Value.MSec)};
}

TDateTime FromQDate(const QDate& Day)
{
    // Julian days counted from 30 December 1899; for example 1 January 1900, Julian day 2415021,
    // gives 2.
    return static_cast<TDateTime>(Day.toJulianDay() - kJulianDayOfDayZero);
}

// Day and time of day in one TDateTime: before day 0 the time counts away from it too.
TDateTime Compose(TDateTime Day, TDateTime TimeOfDay)
{
    // For example day -1 at 06:00 (0.25) gives -1.25, so the fraction still reads as the time of
    // day.
    return Day < 0 ? Day - TimeOfDay : Day + TimeOfDay;
}

// Where the user pressed on the picker.
enum class TFacePart { Text, Arrow, SpinUp, SpinDown, CheckBox };

// The picker's window: a frame with the text, the current field marked while focused, a check
// box before it and the drop-down arrow or the up-down arrows after it, in the style's faces.
class TPickerFace : public QWidget {
public:
    // Set by ShowValue; FieldStart and FieldEnd are UTF-16 positions in Text, not bytes.
    QString Text;
    int FieldStart = 0;
    int FieldEnd = 0;
    bool ShowCheck = false;
    // False draws the text in the disabled colours and without the field mark.
    bool Checked = true;
    bool UpDown = false;

    // The check box is tested first, with 2 px of slack round it, so a press there never counts as
    // text or arrow.
    TFacePart HitTest(QPoint Pos) const
    {
        if (ShowCheck && CheckRect().adjusted(-2, -2, 2, 2).contains(Pos))
            return TFacePart::CheckBox;
        if (UpDown) {
            QStyleOptionSpinBox option = SpinOption();
            switch (style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, Pos, this)) {
            case QStyle::SC_SpinBoxUp: return TFacePart::SpinUp;
            case QStyle::SC_SpinBoxDown: return TFacePart::SpinDown;
            default: return TFacePart::Text;
            }
        }
        QStyleOptionComboBox option = ComboOption();
        return style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, Pos, this) == QStyle::SC_ComboBoxArrow
                   ? TFacePart::Arrow
                   : TFacePart::Text;
    }

    // The UTF-16 position in Text nearest to X.
    int PositionAt(int X) const
    {
        const QFontMetrics metrics(font());
        int left = TextLeft();
        // Walks character by character, adding each advance, and answers the first character whose
        // middle lies right of X. With 7 px characters, X = 10 and a left of 4, character 0 ends
        // its half at 7, so character 1 is answered.
        for (int i = 0; i < Text.size(); ++i) {
            const int width = metrics.horizontalAdvance(Text[i]);
            if (X < left + width / 2)
                return i;
            left += width;
        }
        return static_cast<int>(Text.size());
    }

protected:
    // Paints in layers: the frame and arrows, the check box, the whole text, then the current
    // field again over a highlight.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (UpDown) {
            QStyleOptionSpinBox option = SpinOption();
            style()->drawComplexControl(QStyle::CC_SpinBox, &option, &painter, this);
        } else {
            QStyleOptionComboBox option = ComboOption();
            style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
        }
        if (ShowCheck) {
            QStyleOptionButton box;
            box.initFrom(this);
            box.rect = CheckRect();
            box.state |= Checked ? QStyle::State_On : QStyle::State_Off;
            style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);
        }
        const QFontMetrics metrics(font());
        // Centres the line of text vertically in the window.
        const int baseline = (height() - metrics.height()) / 2 + metrics.ascent();
        const bool active = isEnabled() && Checked;
        const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Disabled;
        painter.setPen(palette().color(group, QPalette::Text));
        const int left = TextLeft();
        painter.drawText(left, baseline, Text);
        // The field is marked only while focused, enabled and checked, and only if its span is not
        // empty.
        if (hasFocus() && active && FieldEnd > FieldStart) {
            const int x = left + metrics.horizontalAdvance(Text.left(FieldStart));
            const QString field = Text.mid(FieldStart, FieldEnd - FieldStart);
            const QRect mark(x, (height() - metrics.height()) / 2, metrics.horizontalAdvance(field), metrics.height());
            painter.fillRect(mark, palette().color(QPalette::Highlight));
            painter.setPen(palette().color(QPalette::HighlightedText));
            painter.drawText(x, baseline, field);
        }
    }

private:
    QRect CheckRect() const
    {
        // The box sits one pixel past the indent, centred vertically.
        return QRect(kTextIndentPx + 1, (height() - kCheckBoxSizePx) / 2, kCheckBoxSizePx, kCheckBoxSizePx);
    }
    int TextLeft() const { return TextLeftOf(ShowCheck); }

    QStyleOptionComboBox ComboOption() const
    {
        QStyleOptionComboBox option;
        option.initFrom(this);
        // Asks the style for the editable combo look, a text field with the arrow beside it.
        option.editable = true;
        option.frame = true;
        option.subControls = QStyle::SC_All;
        return option;
    }
    QStyleOptionSpinBox SpinOption() const
    {
        QStyleOptionSpinBox option;
        option.initFrom(this);
        option.frame = true;
        option.subControls = QStyle::SC_All;
        // Both arrows stay enabled while the control is, because stepping goes round a field's
        // range and never stops at an end.
        option.stepEnabled = isEnabled() ? QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled
                                         : QAbstractSpinBox::StepNone;
        return option;
    }
};

// Turns a settings pattern into a picker format. Quoted text ('...' or "...") runs to the matching
// quote or the end and comes out in single quotes; "am/pm" and "ampm" in all lower or all upper
// case become "tt". Other letters fold to lower case: d and y stay as they are, m is minute for
// Time and month otherwise, n is minute, h is 12-hour only if "am" or "AM" appears anywhere. '/'
// and ':' become the separators, and every other character is quoted. With ':' as the separator,
// "hh:nn:ss ampm" gives "hh:mm:ss' 'tt".
std::string SettingsPickerFormat(const std::string& Format, bool Time)
{
    std::string out;
    const TFormatSettings& settings = FormatSettings();
    const bool twelveHour = Format.find("am") != std::string::npos || Format.find("AM") != std::string::npos;
    for (std::size_t i = 0; i < Format.size(); ++i) {
        const char c = Format[i];
        // Setting bit 0x20 folds an ASCII capital to its small letter, so 'D' and 'd' take the
        // same branch.
        const char lower = static_cast<char>(c | 0x20);
        if (c == '\'' || c == '"') {
            const std::size_t close = Format.find(c, i + 1);
            const std::size_t end = close == std::string::npos ? Format.size() : close;
            out += '\'' + Format.substr(i + 1, end - i - 1) + '\'';
            // i lands on the closing quote, and the loop's increment steps past it.
            i = end;
        } else if (lower == 'a' && (Format.compare(i, 5, "am/pm") == 0 || Format.compare(i, 5, "AM/PM") == 0)) {
            out += "tt";
            // Together with the loop's increment this skips all five characters of "am/pm".
            i += 4;
        } else if (lower == 'a' && (Format.compare(i, 4, "ampm") == 0 || Format.compare(i, 4, "AMPM") == 0)) {
            out += "tt";
            i += 3;
        } else if (lower == 'd' || lower == 'y') {
            out += lower;
        } else if (lower == 'm') {
            out += Time ? 'm' : 'M';
        } else if (lower == 'n') {
            out += 'm';
        } else if (lower == 'h') {
            out += twelveHour ? 'h' : 'H';
        } else if (lower == 's') {
            out += 's';
        } else if (c == '/') {
            out += settings.DateSeparator;
        } else if (c == ':') {
            out += settings.TimeSeparator;
        } else {
            out += std::string("'") + c + "'";
        }
    }
    return out;
}

}  // namespace

// Used whenever the picker has no format of its own: the long time format for time kind, the short
// date format otherwise.
std::string DefaultPickerFormat(TDateTimeKind Kind)
{
    return Kind == dtkTime ? SettingsPickerFormat(FormatSettings().LongTimeFormat, true)
                           : SettingsPickerFormat(FormatSettings().ShortDateFormat, false);
}

TDateTimePicker::TDateTimePicker(TComponent* AOwner) : TWinControl(AOwner)
{
    // The face paints the whole window itself.
    SetControlStyle(GetControlStyle() - TControlStyle{csClickEvents, csCaptureMouse} + TControlStyle{csOpaque});
    // The size a new picker starts with.
    SetBounds(0, 0, 186, 21);
    SetTabStop(true);
    // Starts on today at midnight: trunc drops the clock's time of day before decoding.
    FValue = ClampPickerValue(DecodeDateTime(std::trunc(Env().Clock->Date())));
    // Runs before any window exists, so FFields has fields for the first ShowValue.
    ApplyFormat();
}

TDateTimePicker::~TDateTimePicker()
{
    // The popup may outlive this object as a child of the face, so its callback is cleared first.
    DetachCalendar();
}

void TDateTimePicker::DestroyWnd()
{
    // Cleared before the base destroys the window, so a hide of the popup from then on no longer
    // reaches the picker.
    DetachCalendar();
    TWinControl::DestroyWnd();
}

void TDateTimePicker::DetachCalendar()
{
    // Calendar answers any direct QCalendarWidget child; only a TCalendarPopup has the callback to
    // clear.
    if (auto* calendar = dynamic_cast<TCalendarPopup*>(Calendar()))
        calendar->Closed = nullptr;
}

QCalendarWidget* TDateTimePicker::Calendar() const
{
    // Without a window there is no face and so no calendar.
    const QWidget* face = HandleAllocated() ? Host()->Widget() : nullptr;
    return face ? face->findChild<QCalendarWidget*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TWindowHost* TDateTimePicker::CreateHost(const TCreateParams&)
{
    return new THostWidget<TPickerFace>(this);
}

void TDateTimePicker::CreateWnd()
{
    TWinControl::CreateWnd();
    // A window made again starts on its first field, as a new one does: digits typed into it
    // must not go on where the last edit left the caret.
    FFields.SetCurrent(0);
    // StrongFocus lets both Tab and a click give the face focus.
    Host()->Widget()->setFocusPolicy(Qt::StrongFocus);
    UpdateNativeColors();
    ShowValue();
}

void TDateTimePicker::UpdateNativeColors()
{
    if (HandleAllocated())
        ApplyNativeColors(Host()->Widget(), GetColor(), Font().GetColor(), QPalette::Base);
}

void TDateTimePicker::ApplyFormat()
{
    // The old field index is handed back after the tokens are rebuilt.
    const int current = FFields.Current();
    FFields.SetFormat(FFormat.empty() ? DefaultPickerFormat(FKind) : FFormat);
    FFields.SetCurrent(current);
}

void TDateTimePicker::ShowValue()
{
    // Without a format of its own the picker follows the settings as they are now.
    if (FFormat.empty() && FFields.GetFormat() != DefaultPickerFormat(FKind))
        ApplyFormat();
    if (!HandleAllocated())
        return;
    auto* face = static_cast<TPickerFace*>(Host()->Widget());
    const std::string text = Text();
    int start = 0;
    int end = 0;
    // FieldSpan answers byte offsets in the UTF-8 text; converting each prefix turns them into
    // UTF-16 counts for the face, so a leading "é" of 2 bytes counts as 1.
    FFields.FieldSpan(FValue, FFields.Current(), start, end);
    face->Text = QString::fromStdString(text);
    face->FieldStart = static_cast<int>(QString::fromStdString(text.substr(0, start)).size());
    face->FieldEnd = static_cast<int>(QString::fromStdString(text.substr(0, end)).size());
    face->ShowCheck = FShowCheckbox;
    // A picker without a check box is always drawn as checked.
    face->Checked = FChecked || !FShowCheckbox;
    // Time kind always shows up-down arrows, whatever the date mode.
    face->UpDown = FDateMode == dmUpDown || FKind == dtkTime;
    face->update();
}

TDateTime TDateTimePicker::Date() const
{
    return EncodeDate(FValue.Year, FValue.Month, FValue.Day);
}

TDateTime TDateTimePicker::Time() const
{
    return EncodeTime(FValue.Hour, FValue.Min, FValue.Sec, FValue.MSec);
}

TDateTime TDateTimePicker::DateTime() const
{
    return Compose(Date(), Time());
}

void TDateTimePicker::SetValue(TDateTime Value)
{
    // NaN and infinities are refused before clamping, which could not order them.
    if (!std::isfinite(Value))
        throw EConvertError("Invalid date");
    const TDateTime first = FromQDate(kFirstDay);
    // One millisecond before the day after the last day, i.e. 23:59:59.999 on 31 December 9999.
    const TDateTime last = FromQDate(kLastDay) + 1 - 1.0 / MSecsPerDay;
    FValue = ClampPickerValue(DecodeDateTime(std::clamp(Value, first, last)));
    ShowValue();
}

void TDateTimePicker::SetDate(TDateTime Value)
{
    if (!std::isfinite(Value))
        throw EConvertError("Invalid date");
    // The whole day comes from Value; the time of day stays as it is.
    SetValue(Compose(std::trunc(Value), Time()));
}

void TDateTimePicker::SetTime(TDateTime Value)
{
    if (!std::isfinite(Value))
        throw EConvertError("Invalid time");
    // Before day 0 the fraction is negative: -1.25 gives -0.25, and fabs makes it 0.25, which
    // Compose then counts away from day 0.
    SetValue(Compose(Date(), std::fabs(Value - std::trunc(Value))));
}

void TDateTimePicker::SetDateTime(TDateTime Value)
{
    SetValue(Value);
}

void TDateTimePicker::SetKind(TDateTimeKind Value)
{
    // An unchanged kind neither rebuilds the fields nor repaints.
    if (Value == FKind)
        return;
    FKind = Value;
    ApplyFormat();
    ShowValue();
}

void TDateTimePicker::SetFormat(const std::string& Value)
{
    FFormat = Value;
    ApplyFormat();
    ShowValue();
}

void TDateTimePicker::SetDateMode(TDTDateMode Value)
{
    FDateMode = Value;
    ShowValue();
}

int TDateTimePicker::TextLeftPx() const
{
    // The same offset the face draws its text at.
    return TextLeftOf(FShowCheckbox);
}

void TDateTimePicker::SetShowCheckbox(bool Value)
{
    FShowCheckbox = Value;
    ShowValue();
}

void TDateTimePicker::SetChecked(bool Value)
{
    FChecked = Value;
    ShowValue();
}

void TDateTimePicker::SetCalendarStyle(unsigned Value)
{
    FCalendarStyle = Value;
    // Only a calendar already made is restyled; DropDown restyles it on each showing anyway.
    if (QCalendarWidget* calendar = Calendar())
        ApplyCalendarStyle(*calendar);
}

void TDateTimePicker::UserSet(const TDateTimeParts& Value)
{
    const TDateTimeParts before = FValue;
    // The clamped value is compared, so input the clamp undoes raises no notification.
    FValue = ClampPickerValue(Value);
    ShowValue();
    // Milliseconds are left out of the comparison; any other part that differs sends a change.
    if (FValue.Year != before.Year || FValue.Month != before.Month || FValue.Day != before.Day ||
        FValue.Hour != before.Hour || FValue.Min != before.Min || FValue.Sec != before.Sec)
        Notify(DTN_DATETIMECHANGE);
}

void TDateTimePicker::UserChecked(bool Value)
{
    // Unlike UserSet this notifies even when the state is unchanged.
    FChecked = Value;
    ShowValue();
    Notify(DTN_DATETIMECHANGE);
}

void TDateTimePicker::Notify(unsigned Code)
{
    TNMDateTimeChange record;
    record.Hdr = {this, 0, Code};
    // GDT_NONE tells the receiver the box is unchecked; the time is filled in either way.
    record.Flags = FShowCheckbox && !FChecked ? GDT_NONE : GDT_VALID;
    record.Time = SystemTimeOf(FValue);
    // The parent's handler may free the picker; the reflection back is then skipped.
    const TControlRef<> alive(this);
    if (TWinControl* parent = GetParent())
        parent->Perform(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&record));
    // The parent hands its children's notifications back to them, as the widget library did.
    if (alive)
        Perform(CN_NOTIFY, 0, reinterpret_cast<LPARAM>(&record));
}

bool TDateTimePicker::DroppedDown() const
{
    const QCalendarWidget* calendar = Calendar();
    return calendar && calendar->isVisible();
}

void TDateTimePicker::ApplyCalendarStyle(QCalendarWidget& Calendar) const
{
    // The MCS_WEEKNUMBERS bit shows ISO week numbers down the left.
    Calendar.setVerticalHeaderFormat(FCalendarStyle & MCS_WEEKNUMBERS ? QCalendarWidget::ISOWeekNumbers
                                                                      : QCalendarWidget::NoVerticalHeader);
    QTextCharFormat today;
    // Today's day is bold dark red unless MCS_NOTODAYCIRCLE is set.
    if (!(FCalendarStyle & MCS_NOTODAYCIRCLE)) {
        today.setFontWeight(QFont::Bold);
        today.setForeground(QColor(Qt::darkRed));
    }
    // A null QDate clears every day's format, so the mark left on an earlier today goes.
    Calendar.setDateTextFormat(QDate(), QTextCharFormat());
    Calendar.setDateTextFormat(ToQDate(DecodeDateTime(Env().Clock->Date())), today);
    // The button DropDown adds under the name "today"; a calendar without it, like the size probe,
    // skips this. Its text shows today in the picker's own format.
    if (auto* line = Calendar.findChild<QPushButton*>(QStringLiteral("today"))) {
        const TDateTime day = std::trunc(Env().Clock->Date());
        line->setText(QStringLiteral("Today: ") + QString::fromStdString(FFields.Text(DecodeDateTime(day))));
        line->setVisible(!(FCalendarStyle & MCS_NOTODAY));
    }
    Calendar.adjustSize();
}

TSize TDateTimePicker::CalendarMinimumSize()
{
    HandleNeeded();
    // A separate calendar, styled alike, is measured; having no today button, its height gets that
    // line added.
    QCalendarWidget probe;
    ApplyCalendarStyle(probe);
    const QSize size = probe.minimumSizeHint();
    // The today line below the month.
    const int todayPx = FCalendarStyle & MCS_NOTODAY ? 0 : probe.fontMetrics().height() + 8;
    return {size.width(), size.height() + todayPx};
}

TSize TDateTimePicker::CalendarSize() const
{
    const QCalendarWidget* calendar = Calendar();
    // Zero size while no calendar exists.
    return calendar ? TSize{calendar->width(), calendar->height()} : TSize{};
}

void TDateTimePicker::SetCalendarSize(TSize Value)
{
    // Only a shown calendar is resized; otherwise the size is dropped.
    if (QCalendarWidget* calendar = Calendar(); calendar && calendar->isVisible())
        calendar->resize(Value.cx, Value.cy);
}

void TDateTimePicker::DropDown()
{
    // Nothing happens while already dropped down or while the picker is not showing.
    if (DroppedDown() || !Showing())
        return;
    HandleNeeded();
    QWidget* face = Host()->Widget();
    QCalendarWidget* calendar = Calendar();
    // Made once and kept as a child of the face for later drop-downs.
    if (!calendar) {
        auto* popup = new TCalendarPopup(face);
        // Qt goes on with the calendar after it closed (the key or the click that closed it): a
        // picker its owner frees on hearing of the close leaves its widgets to the event loop.
        popup->Closed = [core = &HostWidgetOf(*this)] {
            // The picker is fetched from its host at call time, so nothing here keeps a freed
            // picker; with none, no close-up is told.
            auto* picker = static_cast<TDateTimePicker*>(core->Control());
            if (picker)
                core->InsideNativeCall([&] { Guarded(picker, [&] { picker->Notify(DTN_CLOSEUP); }); });
        };
        calendar = popup;
        // As a popup it closes itself on a click outside it.
        calendar->setWindowFlags(Qt::Popup);
        // The same range SetValue and ClampPickerValue keep.
        calendar->setDateRange(kFirstDay, kLastDay);
        auto* today = new QPushButton(calendar);
        today->setObjectName(QStringLiteral("today"));
        today->setFlat(true);
        // The today button joins the calendar's layout only when that is a box layout.
        if (auto* layout = qobject_cast<QBoxLayout*>(calendar->layout()))
            layout->addWidget(today);
        const auto chose = [core = &HostWidgetOf(*this)](QDate day) {
            auto* picker = static_cast<TDateTimePicker*>(core->Control());
            if (!picker)
                return;
            // Qt's calendar goes on after it told of the day: a picker freed by its close-up or
            // change leaves its widgets to the event loop.
            core->InsideNativeCall([&] {
                Guarded(picker, [&] {
                    const TControlRef<> alive(picker);
                    // Closing first hides the popup, which tells DTN_CLOSEUP; its handler may free
                    // the picker, checked just after. The chosen day then replaces the date,
                    // keeping the time of day.
                    picker->CloseUp();
                    if (!alive)
                        return;
                    TDateTimeParts value = picker->FValue;
                    value.Year = day.year();
                    value.Month = day.month();
                    value.Day = day.day();
                    picker->UserSet(value);
                });
            });
        };
        // A single click and an activation, such as Enter, both choose a day.
        QObject::connect(calendar, &QCalendarWidget::clicked, calendar, chose);
        QObject::connect(calendar, &QCalendarWidget::activated, calendar, chose);
        // The today button chooses the clock's current day.
        QObject::connect(today, &QPushButton::clicked, calendar, [chose] {
            chose(ToQDate(DecodeDateTime(Env().Clock->Date())));
        });
    }
    // Restyled on each drop-down, so the today mark and line follow the current day and style.
    ApplyCalendarStyle(*calendar);
    calendar->setSelectedDate(ToQDate(FValue));
    // Placed just below the face, in screen coordinates since it is a popup.
    calendar->move(face->mapToGlobal(QPoint(0, face->height())));
    calendar->show();
    calendar->setFocus();
    // Told only after the calendar is shown and has focus.
    Notify(DTN_DROPDOWN);
}

void TDateTimePicker::CloseUp()
{
    // The calendar tells the close-up as it hides.
    if (QCalendarWidget* calendar = Calendar(); calendar && calendar->isVisible())
        calendar->hide();
}

void TDateTimePicker::Change()
{
    // OnChange is not called while the picker is being destroyed.
    if (OnChange && !IsDestroying())
        OnChange(this);
}

void TDateTimePicker::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        // Arrow keys and characters are kept for the picker, not the dialog's navigation.
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    case CN_NOTIFY: {
        // These come from Notify, reflected back after the parent had them.
        const TNMHdr* header = TWMNotify(Message).Header();
        if (IsDestroying())
            return;
        if (header->Code == DTN_DATETIMECHANGE)
            Change();
        else if (header->Code == DTN_DROPDOWN && OnDropDown)
            OnDropDown(this);
        else if (header->Code == DTN_CLOSEUP && OnCloseUp)
            OnCloseUp(this);
        return;
    }
    case DTM_SETSYSTEMTIME: {
        // GDT_NONE only unchecks and leaves the value; a null time with any other flag changes
        // nothing but still answers 1.
        if (Message.WParam == GDT_NONE) {
            FChecked = false;
        } else if (const auto* time = reinterpret_cast<const TSystemTime*>(Message.LParam)) {
            TDateTimeParts value{time->Year, time->Month, time->Day, time->Hour, time->Minute, time->Second,
                                 time->Milliseconds};
            // The weekday in the record is not read; the clamp keeps the value in the picker's
            // range.
            FValue = ClampPickerValue(value);
            FChecked = true;
        }
        ShowValue();
        Message.Result = 1;
        return;
    }
    case DTM_GETSYSTEMTIME: {
        if (auto* time = reinterpret_cast<TSystemTime*>(Message.LParam))
            *time = SystemTimeOf(FValue);
        // The value is written even when unchecked; the result tells which.
        Message.Result = FShowCheckbox && !FChecked ? GDT_NONE : GDT_VALID;
        return;
    }
    default:
        TWinControl::Dispatch(Message);
    }
}

void TDateTimePicker::KeyDown(unsigned& Key, TShiftState Shift)
{
    const TControlRef<> alive(this);
    // The base handler may run user code that frees the picker.
    TWinControl::KeyDown(Key, Shift);
    if (!alive)
        return;
    // Only a date picker in combo mode drops down, the same case where the face shows an arrow.
    const bool dropsDown = FKind == dtkDate && FDateMode == dmComboBox;
    if (dropsDown && (Key == VK_F4 || (Key == VK_DOWN && Shift.Contains(ssAlt)))) {
        Key = 0;
        DropDown();
        return;
    }
    // Space toggles the box from any field.
    if (Key == VK_SPACE && FShowCheckbox) {
        Key = 0;
        UserChecked(!FChecked);
        return;
    }
    // While unchecked, navigation and stepping are ignored and the key is left unhandled.
    if (FShowCheckbox && !FChecked)
        return;
    TDateTimeParts value = FValue;
    switch (Key) {
    case VK_LEFT:
        FFields.MoveLeft();
        break;
    case VK_RIGHT:
        FFields.MoveRight();
        break;
    case VK_HOME:
        FFields.SetCurrent(0);
        break;
    case VK_END:
        FFields.SetCurrent(FFields.FieldCount() - 1);
        break;
    case VK_UP:
    case VK_DOWN:
        // Step changes the copy; UserSet stores it and notifies only if a part changed.
        FFields.Step(value, Key == VK_UP ? 1 : -1);
        Key = 0;
        UserSet(value);
        return;
    default:
        // Other keys stay unhandled.
        return;
    }
    // Moves between fields consume the key and only move the mark.
    Key = 0;
    ShowValue();
}

void TDateTimePicker::KeyPress(char32_t& Key)
{
    const TControlRef<> alive(this);
    TWinControl::KeyPress(Key);
    // Control characters and all input while unchecked pass through untouched.
    if (!alive || Key < 32 || (FShowCheckbox && !FChecked))
        return;
    TDateTimeParts value = FValue;
    if (Key >= U'0' && Key <= U'9')
        FFields.TypeDigit(value, static_cast<int>(Key - U'0'));
    else if (Key < 128)
        FFields.TypeLetter(value, static_cast<char>(Key));
    Key = 0;
    UserSet(value);
}

void TDateTimePicker::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    const TControlRef<> alive(this);
    TWinControl::MouseDown(Button, Shift, X, Y);
    if (!alive || Button != mbLeft || !HandleAllocated())
        return;
    if (CanFocus()) {
        // Taking focus can run handlers that free the picker.
        SetFocus();
        if (!alive)
            return;
    }
    auto* face = static_cast<TPickerFace*>(Host()->Widget());
    const TFacePart part = face->HitTest(QPoint(X, Y));
    switch (part) {
    case TFacePart::CheckBox:
        UserChecked(!FChecked);
        return;
    // HitTest answers Arrow only for the combo face, so this matches the F4 case in KeyDown.
    case TFacePart::Arrow:
        if (DroppedDown())
            CloseUp();
        else
            DropDown();
        return;
    case TFacePart::SpinUp:
    case TFacePart::SpinDown: {
        // Stepping is refused while unchecked, as with Up and Down.
        if (FShowCheckbox && !FChecked)
            return;
        TDateTimeParts value = FValue;
        FFields.Step(value, part == TFacePart::SpinUp ? 1 : -1);
        UserSet(value);
        return;
    }
    case TFacePart::Text: {
        const int utf16 = face->PositionAt(X);
        // The UTF-16 position becomes a byte count, the unit FieldSpan answers in.
        const int bytes = static_cast<int>(face->Text.left(utf16).toStdString().size());
        for (int i = 0; i < FFields.FieldCount(); ++i) {
            int start = 0;
            int end = 0;
            FFields.FieldSpan(FValue, i, start, end);
            // Picks the first field whose end is at or past the press, and the last for a press
            // past every field. In "12/05/2024" a byte offset of 2 chooses the day and 3, just
            // past the slash, the month.
            if (bytes <= end || i == FFields.FieldCount() - 1) {
                FFields.SetCurrent(i);
                break;
            }
        }
        ShowValue();
        return;
    }
    }
}

void TDateTimePicker::DoExit()
{
    // Typing stops, so digits typed after focus returns start a new number.
    FFields.EndTyping();
    TWinControl::DoExit();
}

}  // namespace plat
