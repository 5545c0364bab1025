/*
 * Copies a colour list entry and sets its caption and colour, each setter calling Changed only on
 * a real change.
 */
#include "dropdowns/colorpicker/TColorItems.h"

namespace skelda::dropdowns {

void TColorItem::Assign(const plat::TPersistent& Source)
{
    const auto* other = dynamic_cast<const TColorItem*>(&Source);
    if (!other) {
        plat::TCollectionItem::Assign(Source);
        return;
    }
    // One Assign can report up to two changes; Enabled and Hint report none, and Rect is not
    // copied.
    SetCaption(other->FCaption);
    SetColor(other->FColor);
    FEnabled = other->FEnabled;
    FHint = other->FHint;
}

void TColorItem::SetCaption(const std::string& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    Changed();
}

void TColorItem::SetColor(plat::TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    Changed();
}

}  // namespace skelda::dropdowns
