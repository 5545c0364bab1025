#pragma once

#include "grid/editing/controls/SpinControlTypes.h"

namespace skelda::grid {

// The owner colours a button window hands its speed buttons, read and set one by one. A face
// colour changes what is drawn, so setting one calls FaceColorChanged; the text and border
// colours are only kept.
class TButtonColorSetters {
public:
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

protected:
    explicit TButtonColorSetters(const TButtonColors& Initial = {}) : FColors(Initial) {}
    TButtonColorSetters(const TButtonColorSetters&) = delete;
    TButtonColorSetters& operator=(const TButtonColorSetters&) = delete;
    ~TButtonColorSetters() = default;

    virtual void FaceColorChanged() = 0;

    TButtonColors FColors;

private:
    void SetFaceColor(plat::TColor& Field, plat::TColor Value)
    {
        Field = Value;
        FaceColorChanged();
    }
};

}  // namespace skelda::grid
