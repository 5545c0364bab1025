/*
 * Stores one key's content and its rectangle. The picture is created in the constructor and owned
 * by the item, so Image() and Assign can always dereference it. Assign copies content fields but
 * leaves the rectangle and Special unchanged. SetBoundsRect writes the four geometry fields
 * without any notification or repaint.
 */
#include "dropdowns/calculator/TButtonItem.h"

#include "platform/graphics/TPicture.h"

namespace skelda::dropdowns {

TButtonItem::TButtonItem() : FImage(std::make_unique<plat::TPicture>()) {}

TButtonItem::~TButtonItem() = default;

void TButtonItem::Assign(const plat::TPersistent& Source)
{
    const auto* source = dynamic_cast<const TButtonItem*>(&Source);
    if (!source) {
        plat::TCollectionItem::Assign(Source);
        return;
    }
    FCaption = source->FCaption;
    FCaptionColor = source->FCaptionColor;
    FTag = source->FTag;
    FImageIndex = source->FImageIndex;
    FImage->Assign(*source->FImage);
    FEnabled = source->FEnabled;
    FName = source->FName;
}

void TButtonItem::SetImage(const plat::TPicture& Value)
{
    FImage->Assign(Value);
}

void TButtonItem::SetBoundsRect(int ALeft, int ATop, int AWidth, int AHeight)
{
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
}

}  // namespace skelda::dropdowns
