#pragma once

#include "grid/editing/controls/ButtonColorSetters.h"
#include "grid/editing/controls/SpinControlTypes.h"
#include "platform/controls/core/TWinControl.h"

namespace plat {
class TBitmap;
}

namespace skelda::grid {

class TVezTimerSpeedButton;

// A pair of repeating arrow buttons, up over down or, horizontal, left (down) beside right (up).
// A press moves the focus to FocusControl (else to the pair itself when it is a tab stop); the
// clicks fire OnUpClick and OnDownClick with the pair as Sender. With the focus, Space clicks
// the button with the focus mark and Up and Down move the mark and click.
class TVeeSpinButton : public plat::TWinControl, public TButtonColorSetters {
public:
    static constexpr int MinVerticalWidthPx = 15;
    static constexpr int MinHorizontalWidthPx = 20;

    explicit TVeeSpinButton(plat::TComponent* AOwner);
    ~TVeeSpinButton() override;

    std::string ClassName() const override { return "TVeeSpinButton"; }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    TVezTimerSpeedButton& UpButton() const { return *FUpButton; }
    TVezTimerSpeedButton& DownButton() const { return *FDownButton; }
    // The button that carries the focus mark while the pair has the focus.
    TVezTimerSpeedButton& FocusedButton() const { return *FFocusedButton; }

    plat::TWinControl* GetFocusControl() const { return FFocusControl.Get(); }
    void SetFocusControl(plat::TWinControl* Value) { FFocusControl = plat::TControlRef<plat::TWinControl>(Value); }
    TSpinDirection GetDirection() const { return FDirection; }
    void SetDirection(TSpinDirection Value);
    bool GetIsWinXP() const { return FIsWinXP; }
    void SetIsWinXP(bool Value);

    // nullptr puts back the built-in arrow ("VeeSpinUp", "VeeSpinDown") with one glyph.
    plat::TBitmap& UpGlyph() const;
    void SetUpGlyph(const plat::TBitmap* Value);
    plat::TBitmap& DownGlyph() const;
    void SetDownGlyph(const plat::TBitmap* Value);
    int GetUpNumGlyphs() const;
    void SetUpNumGlyphs(int Value);
    int GetDownNumGlyphs() const;
    void SetDownNumGlyphs(int Value);

    void Dispatch(plat::TMessage& Message) override;

    plat::TNotifyEvent OnUpClick;
    plat::TNotifyEvent OnDownClick;

protected:
    void FaceColorChanged() override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void DoEnter() override;
    void DoExit() override;
    void Loaded() override;

private:
    TVezTimerSpeedButton* CreateButton();
    void AdjustButtons();
    void SetFocusBtn(TVezTimerSpeedButton* Button);
    void ButtonMouseDown(TVezTimerSpeedButton* Button, plat::TMouseButton MouseButton);
    int MinWidthPx() const;

    TVezTimerSpeedButton* FUpButton = nullptr;
    TVezTimerSpeedButton* FDownButton = nullptr;
    TVezTimerSpeedButton* FFocusedButton = nullptr;
    plat::TControlRef<plat::TWinControl> FFocusControl;
    TSpinDirection FDirection = spVertical;
    bool FIsWinXP = false;
};

}  // namespace skelda::grid
