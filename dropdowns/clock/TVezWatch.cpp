/*
 * Draws an analogue clock and lets the user set its time when it is not following the system
 * clock. In auto mode a 100 ms timer reads the clock again plus the settings' offset; otherwise
 * clicks and keys set the hour or minute, at once or as a walk driven by a 1 ms timer that fires
 * OnChange on arrival. FBKGCache holds the face and FFrame is the face plus hands: PaintWatch
 * invalidates both, RefreshPointers recomposes only the frame, and Paint copies the frame. A third
 * timer scrolls the AM/PM cell through a strip bitmap.
 */
#include "dropdowns/clock/TVezWatch.h"

#include "dropdowns/clock/GPDrawRoutines.h"
#include "dropdowns/clock/TWatchAppearance.h"
#include "dropdowns/clock/TWatchSettings.h"
#include "dropdowns/clock/WatchFace.h"
#include "dropdowns/clock/WatchStyles.h"
#include "foundation/TGPGraphics.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/core/WindowHost.h"
#include "platform/controls/forms/TTimer.h"
#include "platform/core/Exception.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TFont.h"
#include "platform/system/Clock.h"
#include "platform/system/Environment.h"
#include "platform/system/MathRoutines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skelda::dropdowns {

namespace {

constexpr int kDefaultSidePx = 180;
// The automatic dial leaves 10 pixels on each side of the smaller client side.
constexpr int kDialMarginPx = 20;
constexpr int kAMPMPaddingPx = 8;
constexpr unsigned kWatchIntervalMs = 100;
constexpr unsigned kAnimationIntervalMs = 1;
constexpr unsigned kAMPMScrollIntervalMs = 10;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
constexpr int kHoursPerHalfDay = 12;
// Offset minutes divided by 1440 become a fraction of a day: an offset of 90 adds 0.0625 to Now().
constexpr double kMinutesPerDay = 1440.0;
constexpr int kDegreesPerMinute = 6;
constexpr int kMinutesPerDialHour = 5;
constexpr int kAlignCenter = 2;
constexpr const char* kInvalidTime = "Invalid time";

int RoundToInt(double Value)
{
    return static_cast<int>(plat::Round(Value));
}

}  // namespace

// All three timers are created with this control as owner; only the watch timer starts running,
// and only in auto mode.
TVezWatch::TVezWatch(plat::TComponent* AOwner)
    : plat::TCustomControl(AOwner),
      FAppearance(std::make_unique<TWatchAppearance>()),
      FSettings(std::make_unique<TWatchSettings>()),
      FBKGCache(std::make_unique<plat::TBitmap>()),
      FFrame(std::make_unique<plat::TBitmap>()),
      FAMPMStrip(std::make_unique<plat::TBitmap>())
{
    // An appearance change rebuilds the whole face; a settings change may also switch the watch
    // timer and the shown half.
    FAppearance->OnChange = [this](plat::TObject*) { PaintWatch(); };
    FSettings->OnChange = [this](plat::TObject*) { SettingsChange(); };
    FWatchTimer = new plat::TTimer(this);
    FWatchTimer->SetEnabled(FSettings->GetAuto());
    FWatchTimer->SetInterval(kWatchIntervalMs);
    FWatchTimer->OnTimer = [this](plat::TObject*) { RefreshPointers(); };
    FAnimationTimer = new plat::TTimer(this);
    FAnimationTimer->SetEnabled(false);
    FAnimationTimer->SetInterval(kAnimationIntervalMs);
    FAnimationTimer->OnTimer = [this](plat::TObject*) { AnimationTimerTick(); };
    FAMPMTimer = new plat::TTimer(this);
    FAMPMTimer->SetEnabled(false);
    FAMPMTimer->SetInterval(kAMPMScrollIntervalMs);
    FAMPMTimer->OnTimer = [this](plat::TObject*) { AMPMTimerTick(); };
    SetBounds(GetLeft(), GetTop(), kDefaultSidePx, kDefaultSidePx);
    FBKGCache->SetSize(kDefaultSidePx, kDefaultSidePx);
}

TVezWatch::~TVezWatch() = default;

void TVezWatch::SetAppearance(const TWatchAppearance& Value)
{
    FAppearance->Assign(Value);
}

void TVezWatch::SetSettings(const TWatchSettings& Value)
{
    FSettings->Assign(Value);
}

plat::TDateTime TVezWatch::GetCurrentTime() const
{
    // In auto mode FTime is ignored and the live clock is read on every call.
    if (FSettings->GetAuto())
        return plat::Env().Clock->Now() + FSettings->GetTimeOffset() / kMinutesPerDay;
    return FTime;
}

TVezWatch::TTimeFields TVezWatch::CurrentFields() const
{
    TTimeFields fields;
    plat::DecodeTime(GetCurrentTime(), fields.Hour, fields.Minute, fields.Second, fields.MSec);
    return fields;
}

void TVezWatch::SetTime(plat::TDateTime Value)
{
    // The time given is the one to show: a walk under way would carry the hand off it again.
    StopAnimation();
    if (Value == FTime)
        return;
    InternalSetTime(Value);
    RefreshPointers();
}

// Changes the stored time without repainting or notifying; callers follow it with RefreshPointers.
// Clearing FFrameValid makes the next Paint recompose the hands even if no refresh comes.
void TVezWatch::InternalSetTime(plat::TDateTime Value)
{
    if (Value == FTime)
        return;
    FTime = Value;
    FFrameValid = false;
    FollowShownHalf();
}

// Keeps FAM equal to the half of the shown hour (below 12 is AM). A change stops any AM/PM scroll
// and rebuilds the face, because the AM/PM cell is drawn into the cached background.
void TVezWatch::FollowShownHalf()
{
    const bool am = CurrentFields().Hour < kHoursPerHalfDay;
    if (am == FAM)
        return;
    FAM = am;
    FAMPMTimer->SetEnabled(false);
    PaintWatch();
}

// Whether a new hour or minute should be walked rather than set at once; IsAnimating tells whether
// a walk is running now.
bool TVezWatch::Animates() const
{
    const plat::TComponentState state = ComponentState();
    return FAnimation && !state.Contains(plat::csLoading) && !state.Contains(plat::csDesigning);
}

bool TVezWatch::IsAnimating() const
{
    return FAnimationTimer->GetEnabled();
}

void TVezWatch::StopAnimation()
{
    FAnimationTimer->SetEnabled(false);
}

// Jumps a running walk to its target; without a running walk nothing happens and no change is
// fired.
void TVezWatch::SettleAnimation()
{
    if (!IsAnimating())
        return;
    StopAnimation();
    if (FHourAnimating)
        PlaceHour(FCurrentHourTo);
    else
        PlaceMinute(FCurrentMinuteTo, FMinuteFrom);
    // The walk was the user's change, cut short by the next one: it is told as if it had ended.
    FireChange();
}

// Replaces only the hour, keeping minute, second and millisecond, and redraws the hands.
void TVezWatch::PlaceHour(int Value)
{
    TTimeFields fields = CurrentFields();
    fields.Hour = Value;
    InternalSetTime(plat::EncodeTime(fields.Hour, fields.Minute, fields.Second, fields.MSec));
    RefreshPointers();
}

void TVezWatch::PlaceMinute(int Value, int MinuteFrom)
{
    TTimeFields fields = CurrentFields();
    // A minute reaching 0 after starting past 30 has gone over the 12, so the hour advances (23
    // wraps to 0). Example: a walk from 10:45 to minute 0 lands on 11:00. FMinuteFrom is reset so
    // that a later 0 in the same walk does not carry again.
    if (Value == 0 && MinuteFrom > kMinutesPerHour / 2) {
        fields.Hour = (fields.Hour + 1) % kHoursPerDay;
        FMinuteFrom = 0;
    }
    fields.Minute = Value;
    InternalSetTime(plat::EncodeTime(fields.Hour, fields.Minute, fields.Second, fields.MSec));
    RefreshPointers();
}

void TVezWatch::FireChange()
{
    if (OnChange)
        OnChange(this);
}

void TVezWatch::SetHour(int Value)
{
    // Out-of-range hours throw before any state changes.
    if (Value < 0 || Value >= kHoursPerDay)
        throw plat::Exception(kInvalidTime);
    if (!Animates()) {
        SetHourAtOnce(Value);
        return;
    }
    // A minute walk in progress is finished first so the hour walk starts from its result; a
    // running hour walk is only given a new target below.
    if (IsAnimating() && !FHourAnimating)
        SettleAnimation();
    if (Value == CurrentFields().Hour) {
        // The user chose the hour the hand is passing: the walk ends here.
        if (IsAnimating()) {
            StopAnimation();
            FireChange();
        }
        return;
    }
    // The walk itself happens in AnimationTimerTick, and OnChange comes when it arrives.
    FCurrentHourTo = Value;
    FHourAnimating = true;
    FAnimationTimer->SetEnabled(true);
}

// Settles any walk, then sets the hour without animation; OnChange fires only when the hour
// actually differs.
void TVezWatch::SetHourAtOnce(int Value)
{
    SettleAnimation();
    if (Value == CurrentFields().Hour)
        return;
    PlaceHour(Value);
    FireChange();
}

void TVezWatch::SetMinute(int Value)
{
    if (Value < 0 || Value >= kMinutesPerHour)
        throw plat::Exception(kInvalidTime);
    if (!Animates()) {
        // The current minute is passed as the origin, so setting 0 from past the half hour carries
        // the hour: 14:50 becomes 15:00.
        SettleAnimation();
        const int minute = CurrentFields().Minute;
        if (Value == minute)
            return;
        PlaceMinute(Value, minute);
        FireChange();
        return;
    }
    // An hour walk is finished before a minute walk starts, mirroring SetHour.
    if (IsAnimating() && FHourAnimating)
        SettleAnimation();
    const int minute = CurrentFields().Minute;
    if (Value == minute) {
        if (IsAnimating()) {
            StopAnimation();
            FireChange();
        }
        return;
    }
    FCurrentMinuteTo = Value;
    FHourAnimating = false;
    // The remembered origin lets PlaceMinute decide the carry when the walk reaches 0.
    FMinuteFrom = minute;
    FAnimationTimer->SetEnabled(true);
}

// A factor of zero or below counts as 1, so each tick covers the whole remaining distance.
int TVezWatch::AnimationDivisor() const
{
    return std::max(1, FAnimationFactor);
}

void TVezWatch::AnimationTimerTick()
{
    const plat::TComponentState state = ComponentState();
    if (state.Contains(plat::csLoading) || state.Contains(plat::csDesigning))
        return;
    if (!FAnimation) {
        // Animation was switched off on the way: the hand goes straight to its target.
        SettleAnimation();
        return;
    }
    const TTimeFields fields = CurrentFields();
    const double divisor = AnimationDivisor();
    bool arrived = false;
    if (FHourAnimating) {
        int hour = fields.Hour;
        if (hour != FCurrentHourTo) {
            // Each tick covers the remaining distance divided by the factor, rounded and at least
            // 1. Example: hour 3 toward 11 with factor 3 steps to 6, 8, 9, 10 and 11.
            const int step = std::max(1, RoundToInt(std::abs(FCurrentHourTo - hour) / divisor));
            hour += hour < FCurrentHourTo ? step : -step;
            PlaceHour(hour);
        }
        arrived = hour == FCurrentHourTo;
    } else {
        int minute = fields.Minute;
        if (minute != FCurrentMinuteTo) {
            // Toward 0 from the second half the hand goes on over the 12 and carries the hour.
            const bool overTheTop = FCurrentMinuteTo == 0 && minute > kMinutesPerHour / 2;
            // Over the top the distance is measured to 60, and reaching 60 wraps to 0 so
            // PlaceMinute can carry the hour. Example: minute 50 toward 0 with factor 1 steps
            // straight to 0 of the next hour.
            const int distance = overTheTop ? kMinutesPerHour - minute : std::abs(FCurrentMinuteTo - minute);
            const int step = std::max(1, RoundToInt(distance / divisor));
            minute += (minute < FCurrentMinuteTo || overTheTop) ? step : -step;
            if (minute >= kMinutesPerHour)
                minute = 0;
            PlaceMinute(minute, FMinuteFrom);
        }
        arrived = minute == FCurrentMinuteTo;
    }
    // OnChange fires once per walk, when the target is reached.
    if (arrived) {
        StopAnimation();
        FireChange();
    }
}

void TVezWatch::HandleKey(unsigned Key)
{
    if (FSettings->GetAuto())
        return;
    // A key counts from where the running animation is heading, so that quick presses add up.
    SettleAnimation();
    const TTimeFields fields = CurrentFields();
    const int hour = fields.Hour;
    const int minute = fields.Minute;
    // 'A' and 'P' move to the same hour in the other half, and do nothing when already there.
    switch (Key) {
    case 'A':
        if (hour >= kHoursPerHalfDay)
            SetHour(hour - kHoursPerHalfDay);
        break;
    case 'P':
        if (hour < kHoursPerHalfDay)
            SetHour(hour + kHoursPerHalfDay);
        break;
    // At the day's edges the hour jumps at once, because a walk moves by comparing hours and would
    // run back through every hour in between.
    case plat::VK_PRIOR:
        if (hour + 1 < kHoursPerDay)
            SetHour(hour + 1);
        else
            SetHourAtOnce(0);
        break;
    case plat::VK_NEXT:
        if (hour - 1 >= 0)
            SetHour(hour - 1);
        else
            SetHourAtOnce(kHoursPerDay - 1);
        break;
    // SetMinute(0) from past the half hour carries to the next hour.
    case plat::VK_END:
        SetMinute(0);
        break;
    case plat::VK_HOME:
        // Home sets 12 (noon) at once.
        SetHourAtOnce(kHoursPerHalfDay);
        break;
    case plat::VK_LEFT:
        if (minute - 1 >= 0) {
            SetMinute(minute - 1);
        } else {
            // Back over the 12 the hour goes back too, at once: walking the minute hand round
            // would not carry it.
            const int previousHour = hour == 0 ? kHoursPerDay - 1 : hour - 1;
            // SetTime fires no OnChange of its own, hence the explicit call.
            SetTime(plat::EncodeTime(previousHour, kMinutesPerHour - 1, fields.Second, fields.MSec));
            FireChange();
        }
        break;
    case plat::VK_RIGHT:
        // Minute 59 wraps to 0, which carries the hour through SetMinute.
        SetMinute(minute + 1 < kMinutesPerHour ? minute + 1 : 0);
        break;
    default:
        break;
    }
}

void TVezWatch::SetShowAMPM(bool Value)
{
    if (Value == FShowAMPM)
        return;
    FShowAMPM = Value;
    PaintWatch();
}

void TVezWatch::SetShowNumbers(bool Value)
{
    if (Value == FShowNumbers)
        return;
    FShowNumbers = Value;
    PaintWatch();
}

void TVezWatch::SetStyle(TWatchStyle Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    // The preset is fitted to the smaller client side; each optional field of the result is
    // applied only when the style sets it.
    const TWatchPresetOptions options = ApplyWatchStyle(*FAppearance, Value, std::min(GetWidth(), GetHeight()));
    if (options.ShowAMPM)
        SetShowAMPM(*options.ShowAMPM);
    if (options.ShowNumbers)
        SetShowNumbers(*options.ShowNumbers);
    if (options.Animation)
        SetAnimation(*options.Animation);
    if (options.AnimationFactor)
        SetAnimationFactor(*options.AnimationFactor);
    PaintWatch();
}

void TVezWatch::SetComponentStyle(foundation::TZORStyle AStyle)
{
    ApplyWatchColorStyle(*FAppearance, AStyle);
    // The AM/PM colours are plain values that report no change of their own.
    PaintWatch();
}

// The watch timer runs only in auto mode. Entering auto mode ends any walk, stores the clock time
// in FTime and brings FAM to the current half.
void TVezWatch::SettingsChange()
{
    const bool autoMode = FSettings->GetAuto();
    FWatchTimer->SetEnabled(autoMode);
    if (autoMode) {
        StopAnimation();
        FTime = plat::Env().Clock->Now();
        FollowShownHalf();
    }
    PaintWatch();
}

plat::TRect TVezWatch::GetWatchRect() const
{
    const plat::TRect client = GetClientRect();
    const int width = client.Width();
    const int height = client.Height();
    const int size = FAppearance->GetSize();
    // A positive appearance size is used but never exceeds the client; otherwise the dial fills
    // the smaller side minus 20. Example: client 200 by 150 with size 0 gives side 130 at left 35,
    // top 10.
    int side = size > 0 ? std::min({size, width, height}) : std::min(width, height) - kDialMarginPx;
    side = std::max(0, side);
    const int left = client.Left + (width - side) / 2;
    const int top = client.Top + (height - side) / 2;
    return plat::TRect{left, top, left + side, top + side};
}

plat::TPoint TVezWatch::GetCenter() const
{
    const plat::TRect r = GetWatchRect();
    return plat::TPoint{r.Left + (r.Right - r.Left) / 2, r.Top + (r.Bottom - r.Top) / 2};
}

double TVezWatch::GetRadius() const
{
    const plat::TRect r = GetWatchRect();
    // Integer halving: a side of 131 gives radius 65.
    return (r.Right - r.Left) / 2;
}

plat::TRect TVezWatch::GetAMPMRect()
{
    // With AM/PM hidden the answer is an empty rectangle, which contains no point for hit tests.
    if (!FShowAMPM)
        return plat::TRect{-1, -1, -1, -1};
    plat::TCanvas& canvas = Canvas();
    canvas.Font().Assign(FAppearance->AMPMFont());
    // Sized from "AM" in the AM/PM font plus 8 pixels of padding, centred across and placed below
    // the centre by a third of the radius less the text height. It uses the control's canvas,
    // which is why the method is not const.
    const plat::TSize text = canvas.TextExtent("AM");
    const plat::TPoint center = GetCenter();
    const int width = text.cx + kAMPMPaddingPx;
    const int left = center.X - width / 2;
    const int top = center.Y + RoundToInt((GetRadius() - text.cy) / 3);
    return plat::TRect{left, top, left + width, top + text.cy};
}

int TVezWatch::PointToMinute(int X, int Y) const
{
    const plat::TPoint c = GetCenter();
    // Offsets are clamped to at least 1 so atan never divides by zero; the angle from the
    // horizontal becomes minutes at 6 degrees each.
    const int dy = std::max(1, std::abs(c.Y - Y));
    const int dx = std::max(1, std::abs(c.X - X));
    const double degrees = std::atan(static_cast<double>(dy) / dx) * 180 / std::numbers::pi;
    const int v = RoundToInt(degrees / kDegreesPerMinute);
    int minute;
    // Quadrants use screen Y growing downward, so right of and below the centre counts from 15.
    // Example: a point straight above the centre gives about 90 degrees, v 15, the upper-left
    // branch gives 60, and so minute 0.
    if (X >= c.X && Y >= c.Y)
        minute = v + 15;
    else if (X <= c.X && Y >= c.Y)
        minute = 45 - v;
    else if (X <= c.X && Y <= c.Y)
        minute = v + 45;
    else
        minute = 15 - v;
    return minute < 0 || minute >= kMinutesPerHour ? 0 : minute;
}

int TVezWatch::PointToHour(int X, int Y) const
{
    // Five minutes per dial hour, rounded: minute 58 gives 11.6, rounded to 12, which is the top
    // and so 0; FAM then chooses hour 0 or 12.
    int position = RoundToInt(PointToMinute(X, Y) / static_cast<double>(kMinutesPerDialHour));
    if (position == kHoursPerHalfDay)
        position = 0;
    return FAM ? position : position + kHoursPerHalfDay;
}

// Clicks are ignored in auto mode. Outside the dial's ellipse a click sets the minute, on the
// AM/PM cell it swaps halves, and elsewhere inside the dial it sets the hour.
void TVezWatch::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    plat::TCustomControl::MouseUp(Button, Shift, X, Y);
    if (FSettings->GetAuto())
        return;
    const plat::TRect dial = GetWatchRect();
    if (!PointInEllipse({X, Y}, dial.Left, dial.Top, dial.Right, dial.Bottom)) {
        SetMinute(PointToMinute(X, Y));
        return;
    }
    if (GetAMPMRect().Contains({X, Y})) {
        SettleAnimation();
        // Swapping FAM first starts the scroll. It also makes FollowShownHalf inside SetHourAtOnce
        // find FAM already matching, so the scroll is not stopped; without animation
        // FollowShownHalf flips FAM and repaints.
        if (FAnimation)
            SwitchAMPM(!FAM);
        const int hour = CurrentFields().Hour;
        SetHourAtOnce(hour < kHoursPerHalfDay ? hour + kHoursPerHalfDay : hour - kHoursPerHalfDay);
        return;
    }
    SetHour(PointToHour(X, Y));
}

void TVezWatch::Dispatch(plat::TMessage& Message)
{
    switch (Message.Msg) {
    case plat::WM_GETDLGCODE:
        // Arrows and other keys reach the control only when it is a tab stop.
        Message.Result = GetTabStop() ? plat::DLGC_WANTARROWS | plat::DLGC_WANTALLKEYS : 0;
        return;
    case plat::WM_SETCURSOR:
        plat::TCustomControl::Dispatch(Message);
        // The default handling runs first, so the hand cursor over the AM/PM cell replaces its
        // cursor; not at design time.
        if (Host() && !ComponentState().Contains(plat::csDesigning)
            && GetAMPMRect().Contains(ScreenToClient(plat::GetCursorPos())))
            Host()->SetCursor(plat::crHandPoint);
        return;
    case plat::CM_COLORCHANGED:
        plat::TCustomControl::Dispatch(Message);
        // The face cache is filled with the control colour, so a colour change rebuilds it.
        PaintWatch();
        return;
    default:
        plat::TCustomControl::Dispatch(Message);
    }
}

void TVezWatch::SwitchAMPM(bool AM)
{
    if (AM == FAM)
        return;
    FAM = AM;
    // The scroll runs only with animation on, AM/PM shown and an AM/PM colour set; otherwise the
    // face is rebuilt at once.
    if (FAnimation && FShowAMPM && FAppearance->GetAMPMColor() != plat::clNone)
        StartAMPMScroll();
    else
        PaintWatch();
}

void TVezWatch::StartAMPMScroll()
{
    const plat::TRect box = GetAMPMRect();
    // The strip fits inside the cell's 1-pixel border and is two cells high, "AM" over "PM", so a
    // cell-sized window can slide between them.
    const int width = box.Width() - 2;
    const int height = box.Height() - 2;
    if (width <= 0 || height <= 0) {
        PaintWatch();
        return;
    }
    FAMPMStrip->SetSize(width, 2 * height);
    plat::TCanvas& strip = FAMPMStrip->Canvas();
    strip.Brush().SetStyle(plat::bsSolid);
    strip.Brush().SetColor(FAppearance->GetAMPMColor());
    strip.FillRect(plat::TRect{0, 0, width, 2 * height});
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    DrawGPText(&strip, nullptr, kAlignCenter, gtmAntiAlias, true, true, FAppearance->AMPMFont(), "AM",
               foundation::TGPRectF{0, 0, w, h});
    DrawGPText(&strip, nullptr, kAlignCenter, gtmAntiAlias, true, true, FAppearance->AMPMFont(), "PM",
               foundation::TGPRectF{0, h, w, h});
    // Toward AM the window starts on "PM" and moves up; toward PM it starts on "AM" and moves down.
    FAMPMRow = FAM ? height : 0;
    // One row per tick: with a height of 14 the window moves 14 rows, and the next tick stops the
    // timer and rebuilds the face with the new half.
    FAMPMFramesLeft = height;
    FAMPMTimer->SetEnabled(true);
    // The first frame is drawn at once rather than after the first interval.
    AMPMTimerTick();
}

void TVezWatch::AMPMTimerTick()
{
    if (FAMPMFramesLeft <= 0) {
        FAMPMTimer->SetEnabled(false);
        PaintWatch();
        return;
    }
    ComposeFrame();
    Invalidate();
    FAMPMRow += FAM ? -1 : 1;
    --FAMPMFramesLeft;
}

// A snapshot of everything the face and hand routines read; the time and the AM/PM rectangle are
// computed afresh on each call.
TWatchFaceInput TVezWatch::FaceInput()
{
    TWatchFaceInput face;
    face.Appearance = FAppearance.get();
    face.ClientRect = GetClientRect();
    face.Center = GetCenter();
    face.Radius = GetRadius();
    face.AMPMRect = GetAMPMRect();
    face.AM = FAM;
    face.ShowNumbers = FShowNumbers;
    face.ShowAMPM = FShowAMPM;
    face.Auto = FSettings->GetAuto();
    face.ShowSecondHand = FSettings->GetSecond();
    const TTimeFields fields = CurrentFields();
    face.Hour = fields.Hour;
    face.Minute = fields.Minute;
    face.Second = fields.Second;
    return face;
}

void TVezWatch::EnsureFace()
{
    const plat::TRect client = GetClientRect();
    // The face is rebuilt only when invalidated or when the client size changed, and rebuilding it
    // invalidates the frame drawn on it. A zero-size client leaves an empty cache marked valid.
    if (FFaceValid && FBKGCache->GetWidth() == client.Width() && FBKGCache->GetHeight() == client.Height())
        return;
    FBKGCache->SetSize(client.Width(), client.Height());
    FFaceValid = true;
    FFrameValid = false;
    if (client.Width() <= 0 || client.Height() <= 0)
        return;
    plat::TCanvas& canvas = FBKGCache->Canvas();
    // The cache starts from the control's own background, so that the corners outside a round
    // face show it.
    canvas.Brush().SetStyle(plat::bsSolid);
    canvas.Brush().SetColor(GetColor());
    canvas.FillRect(plat::TRect{0, 0, client.Width(), client.Height()});
    const TWatchFaceInput face = FaceInput();
    foundation::TGPGraphics graphics(canvas.Handle());
    graphics.SetSmoothingMode(foundation::SmoothingModeAntiAlias);
    DrawWatchBackground(&graphics, &canvas, face);
    DrawWatchMarks(&graphics, &canvas, face);
    DrawWatchAMPM(&graphics, &canvas, face);
}

void TVezWatch::ComposeFrame()
{
    // In auto mode the shown half can change with the clock itself, at noon or midnight.
    if (FSettings->GetAuto())
        FollowShownHalf();
    EnsureFace();
    const int width = FBKGCache->GetWidth();
    const int height = FBKGCache->GetHeight();
    FFrame->SetSize(width, height);
    FFrameValid = true;
    if (width <= 0 || height <= 0)
        return;
    plat::TCanvas& canvas = FFrame->Canvas();
    canvas.Draw(0, 0, FBKGCache.get());
    const TWatchFaceInput face = FaceInput();
    // While the AM/PM scroll runs, the strip window at FAMPMRow is copied over the cached cell
    // inside its border, and the cell's frame is drawn around it.
    if (FAMPMTimer->GetEnabled()) {
        const plat::TRect& box = face.AMPMRect;
        const int boxWidth = FAMPMStrip->GetWidth();
        const int boxHeight = FAMPMStrip->GetHeight() / 2;
        canvas.CopyRect(plat::TRect{box.Left + 1, box.Top + 1, box.Left + 1 + boxWidth, box.Top + 1 + boxHeight},
                        FAMPMStrip->Canvas(), plat::TRect{0, FAMPMRow, boxWidth, FAMPMRow + boxHeight});
        DrawWatchAMPMFrame(canvas, face);
    }
    foundation::TGPGraphics graphics(canvas.Handle());
    graphics.SetSmoothingMode(foundation::SmoothingModeAntiAlias);
    // Hands go last, over the face and any scrolling cell.
    DrawWatchPointers(&graphics, face);
}

// Redraws only the hands over the cached face; used by the watch timer and after each time change.
void TVezWatch::RefreshPointers()
{
    ComposeFrame();
    Invalidate();
}

// Leaves all drawing to Paint by invalidating both layers.
void TVezWatch::PaintWatch()
{
    FFaceValid = false;
    FFrameValid = false;
    Invalidate();
}

void TVezWatch::Paint()
{
    const plat::TRect client = GetClientRect();
    // A frame built for a different client size is recomposed too.
    if (!FFaceValid || !FFrameValid || FFrame->GetWidth() != client.Width() || FFrame->GetHeight() != client.Height())
        ComposeFrame();
    Canvas().Draw(0, 0, FFrame.get());
}

}  // namespace skelda::dropdowns
