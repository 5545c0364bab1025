/*
 * Copies and resets the five frame colours of a palette's boxes; neither method raises OnChange or
 * repaints anything.
 */
#include "dropdowns/colorpicker/TColorBoxAppearance.h"

namespace skelda::dropdowns {

void TColorBoxAppearance::Assign(const plat::TPersistent& Source)
{
    // Only another box appearance is copied field by field; OnChange stays as it was.
    if (const auto* look = dynamic_cast<const TColorBoxAppearance*>(&Source)) {
        FBorderColor = look->FBorderColor;
        FOuterBorderColorHot = look->FOuterBorderColorHot;
        FInnerBorderColorHot = look->FInnerBorderColorHot;
        FOuterBorderColorSelected = look->FOuterBorderColorSelected;
        FInnerBorderColorSelected = look->FInnerBorderColorSelected;
        return;
    }
    // Any other source goes to the base class's Assign.
    plat::TPersistent::Assign(Source);
}

void TColorBoxAppearance::SetDefaults()
{
    FBorderColor = DefaultBorderColor;
    FOuterBorderColorHot = DefaultOuterBorderColorHot;
    FInnerBorderColorHot = DefaultInnerBorderColorHot;
    FOuterBorderColorSelected = DefaultOuterBorderColorSelected;
    FInnerBorderColorSelected = DefaultInnerBorderColorSelected;
}

}  // namespace skelda::dropdowns
