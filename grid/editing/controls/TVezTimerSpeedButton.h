#pragma once

#include "grid/editing/controls/SpinControlTypes.h"
#include "platform/controls/standard/TSpeedButton.h"

namespace plat {
class TTimer;
}

namespace skelda::grid {

// An arrow button of a spin button: a speed button that, with tbAllowTimer, repeats its click
// while held (after 400 ms, then every 100 ms, as long as it is down and holds the mouse), and
// paints itself in high contrast, in its owner's face colours, themed or classic. An exception
// from a repeated click stops the repeat and goes on to the caller.
class TVezTimerSpeedButton : public plat::TSpeedButton {
public:
    static constexpr unsigned FirstRepeatMs = 400;
    static constexpr unsigned RepeatMs = 100;

    explicit TVezTimerSpeedButton(plat::TComponent* AOwner);
    ~TVezTimerSpeedButton() override;

    std::string ClassName() const override { return "TVezTimerSpeedButton"; }

    TTimeBtnState GetTimeBtnState() const { return FTimeBtnState; }
    void SetTimeBtnState(TTimeBtnState Value);
    TButtonDirection GetButtonDirection() const { return FButtonDirection; }
    void SetButtonDirection(TButtonDirection Value);
    bool GetIsWinXP() const { return FIsWinXP; }
    void SetIsWinXP(bool Value);
    // The face colours of the owner; nullptr (or clNone in Color) draws the themed or classic face.
    void SetOwnerColors(const TButtonColors* Value) { FOwnerColors = Value; }
    // The repeat timer; nullptr until the first press.
    plat::TTimer* RepeatTimer() const { return FRepeatTimer; }

    void Dispatch(plat::TMessage& Message) override;

protected:
    void Paint() override;
    void MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;

private:
    void TimerExpired();
    void InvalidateParent();

    plat::TTimer* FRepeatTimer = nullptr;
    TTimeBtnState FTimeBtnState;
    TButtonDirection FButtonDirection = bdUp;
    bool FIsWinXP = false;
    const TButtonColors* FOwnerColors = nullptr;
};

}  // namespace skelda::grid
