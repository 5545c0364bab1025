/*
 * Holds the colours and caption font that a button panel uses to paint its keys. Each
 * change-reporting setter goes through Store, which fires OnChange only when plat::ChangeValue
 * says the field really changed, so writing a colour's current value is silent. Assign copies from
 * another appearance through those same setters. It can therefore fire OnChange once for each
 * colour that differs, while the shine and glow colours and the font are copied without any
 * notification. The font is owned through a unique pointer created in the constructor, so every
 * path that dereferences FFont finds it set.
 */
#include "dropdowns/calculator/TButtonAppearance.h"

#include "dropdowns/base/DropDownDrawing.h"
#include "platform/core/ChangeValue.h"
#include "platform/graphics/TFont.h"

namespace skelda::dropdowns {

// The checked and disabled colours are computed here with ChangeColorPercent rather than given
// header initialisers; both disabled colours come from the same call and so start equal.
TButtonAppearance::TButtonAppearance()
    : FColorChecked(ChangeColorPercent(0xF5F0E1, -10, -10, 0)),
      FColorCheckedTo(ChangeColorPercent(0xF9D2B2, -10, -10, 0)),
      FColorDisabled(ChangeColorPercent(0xFFFFFF, -5, -5, -5)),
      FColorDisabledTo(ChangeColorPercent(0xFFFFFF, -5, -5, -5)),
      FFont(std::make_unique<plat::TFont>())
{
    // The caption font starts at size 10, bold.
    FFont->SetSize(10);
    FFont->SetStyle(plat::TFontStyles{plat::fsBold});
}

TButtonAppearance::~TButtonAppearance() = default;

void TButtonAppearance::Assign(const plat::TPersistent& Source)
{
    // Only another TButtonAppearance is copied field by field; any other source goes to the
    // generic TPersistent::Assign.
    const auto* source = dynamic_cast<const TButtonAppearance*>(&Source);
    if (!source) {
        plat::TPersistent::Assign(Source);
        return;
    }
    SetBorderColor(source->FBorderColor);
    SetBorderColorHot(source->FBorderColorHot);
    SetBorderColorDown(source->FBorderColorDown);
    SetBorderColorChecked(source->FBorderColorChecked);
    SetColor(source->FColor);
    SetColorTo(source->FColorTo);
    SetColorDown(source->FColorDown);
    SetColorDownTo(source->FColorDownTo);
    SetColorHot(source->FColorHot);
    SetColorHotTo(source->FColorHotTo);
    SetColorChecked(source->FColorChecked);
    SetColorCheckedTo(source->FColorCheckedTo);
    SetColorDisabled(source->FColorDisabled);
    SetColorDisabledTo(source->FColorDisabledTo);
    // These three are written directly, so unlike the colours above they never raise OnChange.
    FShineColor = source->FShineColor;
    FGlowColorHot = source->FGlowColorHot;
    FGlowColorDown = source->FGlowColorDown;
    SetTextColor(source->FTextColor);
    SetSpecialTextColor(source->FSpecialTextColor);
    // The font's contents are copied into this object's own font; the pointer is never shared
    // between appearances.
    FFont->Assign(*source->FFont);
}

void TButtonAppearance::Store(plat::TColor& Field, plat::TColor Value)
{
    // OnChange fires once per actual change and only if a handler is set; an unchanged value or an
    // empty handler does nothing.
    if (plat::ChangeValue(Field, Value) && OnChange)
        OnChange(this);
}

void TButtonAppearance::SetBorderColor(plat::TColor Value)
{
    Store(FBorderColor, Value);
}

void TButtonAppearance::SetBorderColorHot(plat::TColor Value)
{
    Store(FBorderColorHot, Value);
}

void TButtonAppearance::SetBorderColorDown(plat::TColor Value)
{
    Store(FBorderColorDown, Value);
}

void TButtonAppearance::SetBorderColorChecked(plat::TColor Value)
{
    Store(FBorderColorChecked, Value);
}

void TButtonAppearance::SetColor(plat::TColor Value)
{
    Store(FColor, Value);
}

void TButtonAppearance::SetColorTo(plat::TColor Value)
{
    Store(FColorTo, Value);
}

void TButtonAppearance::SetColorDown(plat::TColor Value)
{
    Store(FColorDown, Value);
}

void TButtonAppearance::SetColorDownTo(plat::TColor Value)
{
    Store(FColorDownTo, Value);
}

void TButtonAppearance::SetColorHot(plat::TColor Value)
{
    Store(FColorHot, Value);
}

void TButtonAppearance::SetColorHotTo(plat::TColor Value)
{
    Store(FColorHotTo, Value);
}

void TButtonAppearance::SetColorChecked(plat::TColor Value)
{
    Store(FColorChecked, Value);
}

void TButtonAppearance::SetColorCheckedTo(plat::TColor Value)
{
    Store(FColorCheckedTo, Value);
}

void TButtonAppearance::SetColorDisabled(plat::TColor Value)
{
    Store(FColorDisabled, Value);
}

void TButtonAppearance::SetColorDisabledTo(plat::TColor Value)
{
    Store(FColorDisabledTo, Value);
}

void TButtonAppearance::SetTextColor(plat::TColor Value)
{
    Store(FTextColor, Value);
}

void TButtonAppearance::SetSpecialTextColor(plat::TColor Value)
{
    Store(FSpecialTextColor, Value);
}

// Copies into the owned font without raising OnChange.
void TButtonAppearance::SetFont(const plat::TFont& Value)
{
    FFont->Assign(Value);
}

}  // namespace skelda::dropdowns
