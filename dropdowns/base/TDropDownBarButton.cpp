/*
 * Implements the button setters that report a change: Caption, Enabled and Width compare through
 * ChangeValue and call Changed only when the value differs. AssignButton copies through the
 * setters, so a copy reports the same way.
 */
#include "dropdowns/base/TDropDownBarButton.h"

#include "platform/core/ChangeValue.h"

namespace skelda::dropdowns {

void TDropDownBarButton::SetCaption(const std::string& Value)
{
    if (plat::ChangeValue(FCaption, Value))
        Changed();
}

void TDropDownBarButton::SetEnabled(bool Value)
{
    if (plat::ChangeValue(FEnabled, Value))
        Changed();
}

void TDropDownBarButton::SetWidth(int Value)
{
    if (plat::ChangeValue(FWidth, Value))
        Changed();
}

void TDropDownBarButton::AssignButton(const TDropDownBarButton& Source)
{
    SetCaption(Source.FCaption);
    SetImageIndex(Source.FImageIndex);
    SetEnabled(Source.FEnabled);
    SetWidth(Source.FWidth);
    SetHeight(Source.FHeight);
}

}  // namespace skelda::dropdowns
