/*
 * Copies a footer button's shared button settings and its modal result; any other source falls
 * back to the base button's Assign.
 */
#include "dropdowns/base/TFooterButton.h"

namespace skelda::dropdowns {

void TFooterButton::Assign(const plat::TPersistent& Source)
{
    if (const auto* source = dynamic_cast<const TFooterButton*>(&Source)) {
        AssignButton(*source);
        FModalResult = source->FModalResult;
    } else {
        TDropDownBarButton::Assign(Source);
    }
}

}  // namespace skelda::dropdowns
