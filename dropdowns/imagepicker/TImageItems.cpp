#include "dropdowns/imagepicker/TImageItems.h"

#include "platform/graphics/TPicture.h"

namespace skelda::dropdowns {

TImageItem::TImageItem() : FImage(std::make_unique<plat::TPicture>()) {}

TImageItem::~TImageItem() = default;

void TImageItem::Assign(const plat::TPersistent& Source)
{
    const auto* other = dynamic_cast<const TImageItem*>(&Source);
    if (!other) {
        plat::TCollectionItem::Assign(Source);
        return;
    }
    SetCaption(other->FCaption);
    SetImageIndex(other->FImageIndex);
    FImage->Assign(*other->FImage);
    FEnabled = other->FEnabled;
    FHint = other->FHint;
}

void TImageItem::SetCaption(const std::string& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    Changed();
}

void TImageItem::SetImageIndex(int Value)
{
    if (Value == FImageIndex)
        return;
    FImageIndex = Value;
    Changed();
}

void TImageItem::SetImage(const plat::TPicture& Value)
{
    FImage->Assign(Value);
}

}  // namespace skelda::dropdowns
