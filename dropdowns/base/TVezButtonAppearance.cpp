/*
 * Holds the colours and gradient direction used for the buttons on the drop-down bars, and reports
 * changes through OnChange. Every colour and gradient setter goes through one Store helper. Store
 * writes the field, then calls OnChange only when ChangeValue reports a change and a handler is
 * set. Assign copies a source appearance through those same setters. The owned font is kept apart
 * and only ever changes by copying into it.
 */
#include "dropdowns/base/TVezButtonAppearance.h"

#include "dropdowns/base/DropDownDrawing.h"
#include "platform/core/ChangeValue.h"
#include "platform/graphics/TFont.h"

namespace skelda::dropdowns {

// The font is made in the initialiser list, so Font() has an object to return from the start. The
// body runs after the in-class defaults are in place, so its derivations read the default
// FColorHot and FColorHotTo.
TVezButtonAppearance::TVezButtonAppearance() : FFont(std::make_unique<plat::TFont>())
{
    FFont->SetName("Tahoma");
    FColorChecked = ChangeColorPercent(FColorHot, -10, -10, 0);
    FColorCheckedTo = ChangeColorPercent(FColorHotTo, -10, -10, 0);
}

TVezButtonAppearance::~TVezButtonAppearance() = default;

void TVezButtonAppearance::Assign(const plat::TPersistent& Source)
{
    // A source of any other class is passed to TPersistent::Assign. On both paths the font is left
    // as it is.
    const auto* source = dynamic_cast<const TVezButtonAppearance*>(&Source);
    if (!source) {
        plat::TPersistent::Assign(Source);
        return;
    }
    SetBorderColor(source->FBorderColor);
    SetBorderColorHot(source->FBorderColorHot);
    SetBorderColorDown(source->FBorderColorDown);
    SetBorderColorDisabled(source->FBorderColorDisabled);
    SetBorderColorChecked(source->FBorderColorChecked);
    SetColor(source->FColor);
    SetColorTo(source->FColorTo);
    SetColorDown(source->FColorDown);
    SetColorDownTo(source->FColorDownTo);
    SetColorHot(source->FColorHot);
    SetColorHotTo(source->FColorHotTo);
    SetColorCheckedTo(source->FColorCheckedTo);
    SetColorDisabled(source->FColorDisabled);
    SetColorDisabledTo(source->FColorDisabledTo);
    // Each setter fires its own OnChange, so a listener may see a partly copied appearance between
    // calls. The checked colour is written after the disabled ones.
    SetColorChecked(source->FColorChecked);
    SetGradient(source->FGradient);
}

namespace {

template <typename T>
void Store(T& Field, T Value, TVezButtonAppearance& Appearance)
{
    // The appearance itself is the Sender. When ChangeValue reports false, or no handler is set,
    // nothing is raised.
    if (plat::ChangeValue(Field, Value) && Appearance.OnChange)
        Appearance.OnChange(&Appearance);
}

}  // namespace

void TVezButtonAppearance::SetBorderColor(plat::TColor Value)
{
    Store(FBorderColor, Value, *this);
}

void TVezButtonAppearance::SetBorderColorHot(plat::TColor Value)
{
    Store(FBorderColorHot, Value, *this);
}

void TVezButtonAppearance::SetBorderColorDown(plat::TColor Value)
{
    Store(FBorderColorDown, Value, *this);
}

void TVezButtonAppearance::SetBorderColorDisabled(plat::TColor Value)
{
    Store(FBorderColorDisabled, Value, *this);
}

void TVezButtonAppearance::SetBorderColorChecked(plat::TColor Value)
{
    Store(FBorderColorChecked, Value, *this);
}

void TVezButtonAppearance::SetColor(plat::TColor Value)
{
    Store(FColor, Value, *this);
}

void TVezButtonAppearance::SetColorTo(plat::TColor Value)
{
    Store(FColorTo, Value, *this);
}

void TVezButtonAppearance::SetColorDown(plat::TColor Value)
{
    Store(FColorDown, Value, *this);
}

void TVezButtonAppearance::SetColorDownTo(plat::TColor Value)
{
    Store(FColorDownTo, Value, *this);
}

void TVezButtonAppearance::SetColorHot(plat::TColor Value)
{
    Store(FColorHot, Value, *this);
}

void TVezButtonAppearance::SetColorHotTo(plat::TColor Value)
{
    Store(FColorHotTo, Value, *this);
}

void TVezButtonAppearance::SetColorCheckedTo(plat::TColor Value)
{
    Store(FColorCheckedTo, Value, *this);
}

void TVezButtonAppearance::SetColorDisabled(plat::TColor Value)
{
    Store(FColorDisabled, Value, *this);
}

void TVezButtonAppearance::SetColorDisabledTo(plat::TColor Value)
{
    Store(FColorDisabledTo, Value, *this);
}

void TVezButtonAppearance::SetColorChecked(plat::TColor Value)
{
    Store(FColorChecked, Value, *this);
}

void TVezButtonAppearance::SetGradient(TGradientDirection Value)
{
    Store(FGradient, Value, *this);
}

void TVezButtonAppearance::SetFont(const plat::TFont& Value)
{
    // Copies into the owned font rather than keeping Value. No OnChange is raised here.
    FFont->Assign(Value);
}

}  // namespace skelda::dropdowns
