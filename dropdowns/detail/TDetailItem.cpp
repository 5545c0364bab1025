/*
 * Copies a detail item: picture part and notes from a TDetailItem, any other source through
 * TPictureItem.
 */
#include "dropdowns/detail/TDetailItem.h"

namespace skelda::dropdowns {

void TDetailItem::Assign(const plat::TPersistent& Source)
{
    const auto* item = dynamic_cast<const TDetailItem*>(&Source);
    if (!item) {
        TPictureItem::Assign(Source);
        return;
    }
    AssignPicturePart(*item);
    FNotes = item->FNotes;
}

}  // namespace skelda::dropdowns
