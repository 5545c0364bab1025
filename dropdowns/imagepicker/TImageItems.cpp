/*
 * Copies an image picker entry: from another TImageItem the picture part, then the hint; other
 * sources go to TPictureItem.
 */
#include "dropdowns/imagepicker/TImageItems.h"

namespace skelda::dropdowns {

void TImageItem::Assign(const plat::TPersistent& Source)
{
    const auto* other = dynamic_cast<const TImageItem*>(&Source);
    if (!other) {
        TPictureItem::Assign(Source);
        return;
    }
    AssignPicturePart(*other);
    FHint = other->FHint;
}

}  // namespace skelda::dropdowns
