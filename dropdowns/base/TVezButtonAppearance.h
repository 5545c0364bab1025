/*
 * Declares the button appearance: fifteen colours, a gradient direction and an owned font, each
 * colour with a getter and a change-reporting setter. Defaults sit in the in-class initialisers,
 * which are in place before the constructor body derives the two checked colours from the hot
 * ones. Code that edits the font through Font() gets no OnChange from this object.
 */
#pragma once

#include "dropdowns/base/TDropDownBarAppearance.h"
#include "platform/core/TPersistent.h"
#include "platform/graphics/Colors.h"

#include <functional>
#include <memory>
#include <string>

namespace plat {
class TFont;
}  // namespace plat

namespace skelda::dropdowns {

// The colours of the buttons on a drop-down's header and footer bars, shared by every button of
// both bars. Each setter reports a change of its value through OnChange. The checked colours
// start as the hot ones with red and green at 90 percent.
class TVezButtonAppearance : public plat::TPersistent {
public:
    TVezButtonAppearance();
    ~TVezButtonAppearance() override;

    std::string ClassName() const override { return "TVezButtonAppearance"; }

    // From another button appearance: every colour and Gradient, not the font.
    void Assign(const plat::TPersistent& Source) override;

    plat::TColor GetBorderColor() const { return FBorderColor; }
    void SetBorderColor(plat::TColor Value);
    plat::TColor GetBorderColorHot() const { return FBorderColorHot; }
    void SetBorderColorHot(plat::TColor Value);
    plat::TColor GetBorderColorDown() const { return FBorderColorDown; }
    void SetBorderColorDown(plat::TColor Value);
    plat::TColor GetBorderColorDisabled() const { return FBorderColorDisabled; }
    void SetBorderColorDisabled(plat::TColor Value);
    plat::TColor GetBorderColorChecked() const { return FBorderColorChecked; }
    void SetBorderColorChecked(plat::TColor Value);
    plat::TColor GetColor() const { return FColor; }
    void SetColor(plat::TColor Value);
    plat::TColor GetColorTo() const { return FColorTo; }
    void SetColorTo(plat::TColor Value);
    plat::TColor GetColorDown() const { return FColorDown; }
    void SetColorDown(plat::TColor Value);
    plat::TColor GetColorDownTo() const { return FColorDownTo; }
    void SetColorDownTo(plat::TColor Value);
    plat::TColor GetColorHot() const { return FColorHot; }
    void SetColorHot(plat::TColor Value);
    plat::TColor GetColorHotTo() const { return FColorHotTo; }
    void SetColorHotTo(plat::TColor Value);
    plat::TColor GetColorCheckedTo() const { return FColorCheckedTo; }
    void SetColorCheckedTo(plat::TColor Value);
    plat::TColor GetColorDisabled() const { return FColorDisabled; }
    void SetColorDisabled(plat::TColor Value);
    plat::TColor GetColorDisabledTo() const { return FColorDisabledTo; }
    void SetColorDisabledTo(plat::TColor Value);
    plat::TColor GetColorChecked() const { return FColorChecked; }
    void SetColorChecked(plat::TColor Value);
    TGradientDirection GetGradient() const { return FGradient; }
    void SetGradient(TGradientDirection Value);
    // Valid for the object's whole life: the font is made in the constructor and is never
    // replaced, since SetFont only copies into it.
    plat::TFont& Font() { return *FFont; }
    const plat::TFont& Font() const { return *FFont; }
    void SetFont(const plat::TFont& Value);

    // Called with this appearance as Sender after a colour or Gradient setter changes its value.
    // While it is unset, changes go unreported.
    std::function<void(plat::TObject* Sender)> OnChange;

private:
    plat::TColor FBorderColor = plat::clNone;
    plat::TColor FBorderColorHot = 0x808080;
    plat::TColor FBorderColorDown = 0x800000;
    plat::TColor FBorderColorDisabled = 0x808080;
    plat::TColor FBorderColorChecked = 0xFF0000;
    plat::TColor FColor = plat::clNone;
    plat::TColor FColorTo = plat::clNone;
    plat::TColor FColorDown = 0xF5D8CA;
    plat::TColor FColorDownTo = 0xF9BDA0;
    plat::TColor FColorHot = 0xF5F0E1;
    plat::TColor FColorHotTo = 0xF9D2B2;
    // Overwritten in the constructor body with a value derived from FColorHotTo.
    plat::TColor FColorCheckedTo = plat::clNone;
    plat::TColor FColorDisabled = 0xF2F2F2;
    plat::TColor FColorDisabledTo = plat::clNone;
    // Overwritten in the constructor body with a value derived from FColorHot.
    plat::TColor FColorChecked = plat::clNone;
    // Vertical here, while the drop-down's own popup gradient starts horizontal.
    TGradientDirection FGradient = gdVertical;
    // Owned here and not copied by Assign.
    std::unique_ptr<plat::TFont> FFont;
};

}  // namespace skelda::dropdowns
