#include "dropdowns/detail/TDetailItem.h"

#include "platform/graphics/TPicture.h"

namespace skelda::dropdowns {

TDetailItem::TDetailItem() : FImage(std::make_unique<plat::TPicture>()) {}

TDetailItem::~TDetailItem() = default;

void TDetailItem::Assign(const plat::TPersistent& Source)
{
    const auto* item = dynamic_cast<const TDetailItem*>(&Source);
    if (!item) {
        plat::TCollectionItem::Assign(Source);
        return;
    }
    SetCaption(item->FCaption);
    SetImageIndex(item->FImageIndex);
    FImage->Assign(*item->FImage);
    FEnabled = item->FEnabled;
    FNotes = item->FNotes;
}

void TDetailItem::SetCaption(const std::string& Value)
{
    if (FCaption == Value)
        return;
    FCaption = Value;
    Changed();
}

void TDetailItem::SetImageIndex(int Value)
{
    if (FImageIndex == Value)
        return;
    FImageIndex = Value;
    Changed();
}

void TDetailItem::SetImage(const plat::TPicture& Value)
{
    FImage->Assign(Value);
}

}  // namespace skelda::dropdowns
