/*
 * Implements the bar settings' setters and copying. Visible goes through ChangeValue, so OnChange
 * fires only when the value actually changes and a handler is set. The font is owned by the bar
 * and filled by Assign, not shared. AssignBar reuses AssignBarColors before copying the remaining
 * fields.
 */
#include "dropdowns/base/TDropDownBarAppearance.h"

#include "platform/core/ChangeValue.h"
#include "platform/graphics/TFont.h"

namespace skelda::dropdowns {

// The bar owns its font from construction on; Font(), SetFont and both Assign calls dereference
// it.
TDropDownBarAppearance::TDropDownBarAppearance() : FFont(std::make_unique<plat::TFont>()) {}

TDropDownBarAppearance::~TDropDownBarAppearance() = default;

void TDropDownBarAppearance::SetVisible(bool Value)
{
    if (plat::ChangeValue(FVisible, Value) && OnChange)
        OnChange(this);
}

void TDropDownBarAppearance::SetFont(const plat::TFont& Value)
{
    FFont->Assign(Value);
}

void TDropDownBarAppearance::AssignBar(const TDropDownBarAppearance& Source)
{
    AssignBarColors(Source);
    FCaption = Source.FCaption;
    FImageIndex = Source.FImageIndex;
    FBorderWidth = Source.FBorderWidth;
    FHeight = Source.FHeight;
    SetVisible(Source.FVisible);
    FButtonAlignment = Source.FButtonAlignment;
}

void TDropDownBarAppearance::AssignBarColors(const TDropDownBarAppearance& Source)
{
    FBorderColor = Source.FBorderColor;
    FColor = Source.FColor;
    FColorTo = Source.FColorTo;
    FGradientDirection = Source.FGradientDirection;
    FFont->Assign(*Source.FFont);
}

void TDropDownBarAppearance::ButtonsChanged()
{
    if (OnButtonsChanged)
        OnButtonsChanged(this);
}

}  // namespace skelda::dropdowns
