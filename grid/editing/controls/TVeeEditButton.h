#pragma once

#include "grid/editing/controls/SpinControlTypes.h"
#include "platform/controls/core/TWinControl.h"

namespace plat {
class TBitmap;
}

namespace skelda::grid {

class TVezSpeedButton;

// The button part of an edit-with-button: a small window filled by one TVezSpeedButton. A
// release of the left button over it fires OnClick (Sender = this part), then moves the focus to
// FocusControl, else to the part itself when it is a tab stop.
class TVeeEditButton : public plat::TWinControl {
public:
    explicit TVeeEditButton(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TVeeEditButton"; }

    TVezSpeedButton& Button() const { return *FButton; }

    plat::TWinControl* GetFocusControl() const { return FFocusControl; }
    void SetFocusControl(plat::TWinControl* Value);
    bool GetFlat() const { return FFlat; }
    void SetFlat(bool Value);
    plat::TBitmap& Glyph() const;
    void SetGlyph(const plat::TBitmap* Value);
    std::string GetButtonCaption() const;
    void SetButtonCaption(const std::string& Value);
    int GetNumGlyphs() const;
    void SetNumGlyphs(int Value);

    // The face colours; ButtonColor, ButtonColorHot and ButtonColorDown change what is drawn.
    const TButtonColors& Colors() const { return FColors; }
    plat::TColor GetButtonColor() const { return FColors.Color; }
    void SetButtonColor(plat::TColor Value) { SetFaceColor(FColors.Color, Value); }
    plat::TColor GetButtonColorHot() const { return FColors.ColorHot; }
    void SetButtonColorHot(plat::TColor Value) { SetFaceColor(FColors.ColorHot, Value); }
    plat::TColor GetButtonColorDown() const { return FColors.ColorDown; }
    void SetButtonColorDown(plat::TColor Value) { SetFaceColor(FColors.ColorDown, Value); }
    plat::TColor GetButtonTextColor() const { return FColors.TextColor; }
    void SetButtonTextColor(plat::TColor Value) { FColors.TextColor = Value; }
    plat::TColor GetButtonTextColorHot() const { return FColors.TextColorHot; }
    void SetButtonTextColorHot(plat::TColor Value) { FColors.TextColorHot = Value; }
    plat::TColor GetButtonTextColorDown() const { return FColors.TextColorDown; }
    void SetButtonTextColorDown(plat::TColor Value) { FColors.TextColorDown = Value; }
    plat::TColor GetButtonBorderColor() const { return FColors.BorderColor; }
    void SetButtonBorderColor(plat::TColor Value) { FColors.BorderColor = Value; }

    plat::TNotifyEvent OnClick;

protected:
    void Resize() override;
    void Loaded() override;
    void Notification(plat::TComponent* AComponent, plat::TOperation Operation) override;

private:
    void ButtonReleased(plat::TMouseButton MouseButton);
    void SetFaceColor(plat::TColor& Field, plat::TColor Value);
    void FillWithButton();

    TVezSpeedButton* FButton = nullptr;
    plat::TWinControl* FFocusControl = nullptr;
    bool FFlat = false;
    TButtonColors FColors;
};

}  // namespace skelda::grid
