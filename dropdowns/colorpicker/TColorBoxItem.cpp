/*
 * Copies a colour box and sets its colour; Changed is called only when the colour really differs,
 * including through Assign.
 */
#include "dropdowns/colorpicker/TColorBoxItem.h"

namespace skelda::dropdowns {

void TColorBoxItem::Assign(const plat::TPersistent& Source)
{
    if (const auto* box = dynamic_cast<const TColorBoxItem*>(&Source)) {
        SetColor(box->FColor);
        // Rect and strip position are not copied.
        FEnabled = box->FEnabled;
        return;
    }
    plat::TCollectionItem::Assign(Source);
}

void TColorBoxItem::SetColor(plat::TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    Changed();
}

}  // namespace skelda::dropdowns
