#pragma once

#include "platform/core/TPersistent.h"
#include "platform/graphics/Colors.h"

#include <functional>
#include <memory>

namespace plat {
class TFont;
}  // namespace plat

namespace skelda::dropdowns {

// The colours of the keys of a button panel: frame, body gradient and halo for the normal, hot
// and pressed states, the gloss, and the caption font and colours. A setter that changes its
// value reports it through OnChange; ShineColor, the glow colours and the font report nothing.
// The checked and disabled colours are kept for the owner but not drawn.
class TButtonAppearance : public plat::TPersistent {
public:
    TButtonAppearance();
    ~TButtonAppearance() override;

    std::string ClassName() const override { return "TButtonAppearance"; }

    // From another button appearance: every colour and the font. Other sources go the generic
    // way.
    void Assign(const plat::TPersistent& Source) override;

    plat::TColor GetBorderColor() const { return FBorderColor; }
    void SetBorderColor(plat::TColor Value);
    plat::TColor GetBorderColorHot() const { return FBorderColorHot; }
    void SetBorderColorHot(plat::TColor Value);
    plat::TColor GetBorderColorDown() const { return FBorderColorDown; }
    void SetBorderColorDown(plat::TColor Value);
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
    plat::TColor GetColorChecked() const { return FColorChecked; }
    void SetColorChecked(plat::TColor Value);
    plat::TColor GetColorCheckedTo() const { return FColorCheckedTo; }
    void SetColorCheckedTo(plat::TColor Value);
    plat::TColor GetColorDisabled() const { return FColorDisabled; }
    void SetColorDisabled(plat::TColor Value);
    plat::TColor GetColorDisabledTo() const { return FColorDisabledTo; }
    void SetColorDisabledTo(plat::TColor Value);
    plat::TColor GetShineColor() const { return FShineColor; }
    void SetShineColor(plat::TColor Value) { FShineColor = Value; }
    plat::TColor GetGlowColorHot() const { return FGlowColorHot; }
    void SetGlowColorHot(plat::TColor Value) { FGlowColorHot = Value; }
    plat::TColor GetGlowColorDown() const { return FGlowColorDown; }
    void SetGlowColorDown(plat::TColor Value) { FGlowColorDown = Value; }
    plat::TColor GetTextColor() const { return FTextColor; }
    void SetTextColor(plat::TColor Value);
    plat::TColor GetSpecialTextColor() const { return FSpecialTextColor; }
    void SetSpecialTextColor(plat::TColor Value);
    plat::TFont& Font() { return *FFont; }
    const plat::TFont& Font() const { return *FFont; }
    // Copies Value into the appearance's own font.
    void SetFont(const plat::TFont& Value);

    std::function<void(plat::TObject* Sender)> OnChange;

private:
    void Store(plat::TColor& Field, plat::TColor Value);

    plat::TColor FBorderColor = 0x000000;
    plat::TColor FBorderColorHot = 0x000000;
    plat::TColor FBorderColorDown = 0x000000;
    plat::TColor FBorderColorChecked = 0xFF0000;
    plat::TColor FColor = 0x9A915F;
    plat::TColor FColorTo = 0xB0A170;
    plat::TColor FColorDown = 0x4B2F08;
    plat::TColor FColorDownTo = 0xADB514;
    plat::TColor FColorHot = 0x9F6F1C;
    plat::TColor FColorHotTo = 0xD5C244;
    plat::TColor FColorChecked;
    plat::TColor FColorCheckedTo;
    plat::TColor FColorDisabled;
    plat::TColor FColorDisabledTo;
    plat::TColor FShineColor = 0xFFFFFF;
    plat::TColor FGlowColorHot = 0xD5C244;
    plat::TColor FGlowColorDown = 0xD5C244;
    plat::TColor FTextColor = 0x000000;
    plat::TColor FSpecialTextColor = 0x000080;
    std::unique_ptr<plat::TFont> FFont;
};

}  // namespace skelda::dropdowns
