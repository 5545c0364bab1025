/*
 * Copies a header button's shared settings; other sources go to the base button's Assign.
 */
#include "dropdowns/base/THeaderButton.h"

namespace skelda::dropdowns {

void THeaderButton::Assign(const plat::TPersistent& Source)
{
    if (const auto* source = dynamic_cast<const THeaderButton*>(&Source))
        AssignButton(*source);
    else
        TDropDownBarButton::Assign(Source);
}

}  // namespace skelda::dropdowns
