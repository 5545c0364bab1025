#pragma once

#include "dropdowns/clock/WatchTypes.h"
#include "foundation/ZORStyle.h"
#include "platform/controls/core/TCustomControl.h"
#include "platform/system/DateTime.h"

#include <memory>

namespace plat {
class TBitmap;
class TTimer;
}  // namespace plat

namespace skelda::dropdowns {

class TWatchAppearance;
class TWatchSettings;
struct TWatchFaceInput;

// An analogue clock. It shows its own Time, or with Settings().GetAuto() the running time of day
// (Env().Clock) shifted by Settings().GetTimeOffset() minutes, redrawn every 100 ms. Clicks on
// the dial set the hour, clicks in the ring outside it the minute, a click in the AM/PM box
// switches the half of the day; HandleKey gives the keys of the time picker's popup. With
// Animation the hand walks to its target on a 1 ms timer, AnimationFactor dividing the
// remaining distance per step, and OnChange fires once when it arrives; an AM/PM switch scrolls
// the box on a 10 ms timer. Nothing sleeps: the timers run on the platform's timer service.
//
// Geometry is in client pixels: the dial square is Appearance().GetSize() (limited to the
// client) or the client's smaller side less 20, centred.
//
// Cost: the face (background, marks, numbers, AM/PM box) is drawn into a cache only when its
// look, the AM/PM half or the size changes; a time change, an animation step and an Auto tick
// copy the cache and draw the hands over it.
//
// The AM/PM flag follows the hour shown; the AM/PM box click switches it first, with the scroll.
//
// Errors: SetHour and SetMinute out of range raise plat::Exception "Invalid time" and change
// nothing. User-interface thread only.
class TVezWatch : public plat::TCustomControl, public foundation::IZORStyle {
public:
    explicit TVezWatch(plat::TComponent* AOwner);
    ~TVezWatch() override;

    std::string ClassName() const override { return "TVezWatch"; }

    // Its changes repaint the clock.
    TWatchAppearance& Appearance() { return *FAppearance; }
    const TWatchAppearance& Appearance() const { return *FAppearance; }
    void SetAppearance(const TWatchAppearance& Value);
    TWatchSettings& Settings() { return *FSettings; }
    const TWatchSettings& Settings() const { return *FSettings; }
    void SetSettings(const TWatchSettings& Value);

    // The clock's own time (the manual one). Setting it moves the hands at once, ends a walk
    // under way and fires no OnChange.
    plat::TDateTime GetTime() const { return FTime; }
    void SetTime(plat::TDateTime Value);
    // What the hands show: with Auto the time of day plus the offset, otherwise Time.
    plat::TDateTime GetCurrentTime() const;

    // Moves the hour (0..23) or minute (0..59) hand, walking with Animation. OnChange fires once
    // when the hand is at the new value: at once without Animation, on arrival with it. A minute
    // set to 0 from above 30 goes on over the 12 and carries into the next hour. A walk of the
    // other hand still under way ends at its target first. Values outside the ranges raise
    // plat::Exception "Invalid time".
    void SetHour(int Value);
    void SetMinute(int Value);
    // A, P, Page Up/Down, Home, End, Left and Right as the time picker's popup passes them,
    // counted from where a running walk is heading; nothing in Auto mode.
    void HandleKey(unsigned Key);
    // Puts a hand still on its way at its target at once and tells OnChange, so that whoever
    // reads the time now reads what the user chose; nothing while no hand moves.
    void SettleAnimation();

    bool GetShowAMPM() const { return FShowAMPM; }
    void SetShowAMPM(bool Value);
    bool GetShowNumbers() const { return FShowNumbers; }
    void SetShowNumbers(bool Value);
    bool GetAnimation() const { return FAnimation; }
    void SetAnimation(bool Value) { FAnimation = Value; }
    // Divisor of each animation step; below 1 it counts as 1, so every animation ends.
    int GetAnimationFactor() const { return FAnimationFactor; }
    void SetAnimationFactor(int Value) { FAnimationFactor = Value; }
    // A preset look (WatchStyles.h); setting the present value again keeps a changed appearance.
    TWatchStyle GetStyle() const { return FStyle; }
    void SetStyle(TWatchStyle Value);
    // Colours the appearance after the shared style table (WatchStyles.h).
    void SetComponentStyle(foundation::TZORStyle AStyle) override;

    plat::TRect GetWatchRect() const;
    plat::TPoint GetCenter() const;
    double GetRadius() const;
    // The AM/PM box below the centre, sized by "AM" in AMPMFont; (-1, -1, -1, -1) without
    // ShowAMPM.
    plat::TRect GetAMPMRect();
    // The AM half of the day is shown.
    bool IsAM() const { return FAM; }

    // The minute (0..59) of the dial position of the point, by its angle around the centre.
    int PointToMinute(int X, int Y) const;
    // The hour of the dial position in the half of the day shown: 0..11 AM, 12..23 PM.
    int PointToHour(int X, int Y) const;

    // Draws the hands over a copy of the face cache and puts it on the control.
    void RefreshPointers();

    void Dispatch(plat::TMessage& Message) override;

    plat::TNotifyEvent OnChange;

protected:
    void Paint() override;
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;

    // Has the face drawn anew into the cache and the whole control repainted from it.
    virtual void PaintWatch();
    // Shows the given half of the day, scrolling the box when animated.
    void SwitchAMPM(bool AM);

private:
    struct TTimeFields {
        int Hour = 0;
        int Minute = 0;
        int Second = 0;
        int MSec = 0;
    };

    TTimeFields CurrentFields() const;
    // Animations run only with Animation and outside loading and design.
    bool Animates() const;
    bool IsAnimating() const;
    // AnimationFactor, at least 1.
    int AnimationDivisor() const;
    void StopAnimation();
    void InternalSetTime(plat::TDateTime Value);
    // Puts a hand at Value at once and redraws the hands, without OnChange. A minute of 0 set
    // from above 30 (MinuteFrom) carries into the next hour.
    void PlaceHour(int Value);
    void PlaceMinute(int Value, int MinuteFrom);
    void SetHourAtOnce(int Value);
    // The AM/PM flag follows the hour shown, without scrolling the box.
    void FollowShownHalf();
    void SettingsChange();
    void AnimationTimerTick();
    void AMPMTimerTick();
    void StartAMPMScroll();
    void FireChange();
    TWatchFaceInput FaceInput();
    // Redraws the face cache when its look or size went stale.
    void EnsureFace();
    // The face cache, the AM/PM strip while it scrolls, and the hands, into the frame.
    void ComposeFrame();

    std::unique_ptr<TWatchAppearance> FAppearance;
    std::unique_ptr<TWatchSettings> FSettings;
    plat::TDateTime FTime = 0;
    std::unique_ptr<plat::TBitmap> FBKGCache;
    bool FFaceValid = false;
    // The face with the hands, as the control shows it.
    std::unique_ptr<plat::TBitmap> FFrame;
    bool FFrameValid = false;
    plat::TTimer* FWatchTimer = nullptr;
    bool FAnimation = true;
    int FAnimationFactor = 10;
    plat::TTimer* FAnimationTimer = nullptr;
    int FCurrentHourTo = 0;
    int FCurrentMinuteTo = 0;
    int FMinuteFrom = 0;
    bool FHourAnimating = false;
    bool FAM = true;
    bool FShowAMPM = true;
    bool FShowNumbers = true;
    TWatchStyle FStyle = wsClassic;
    // The AM/PM scroll: the strip with "AM" above "PM", the row its window starts at, the rows
    // still to show and the direction.
    plat::TTimer* FAMPMTimer = nullptr;
    std::unique_ptr<plat::TBitmap> FAMPMStrip;
    int FAMPMRow = 0;
    int FAMPMFramesLeft = 0;
};

}  // namespace skelda::dropdowns
