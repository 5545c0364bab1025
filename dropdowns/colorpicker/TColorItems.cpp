#include "dropdowns/colorpicker/TColorItems.h"

namespace skelda::dropdowns {

TColorItem::~TColorItem()
{
    // Once the list's own destructor has run, it is a plain collection and wants no notice.
    if (auto* items = dynamic_cast<TColorItems*>(Collection()))
        items->ItemRemoved();
}

void TColorItem::Assign(const plat::TPersistent& Source)
{
    const auto* other = dynamic_cast<const TColorItem*>(&Source);
    if (!other) {
        plat::TCollectionItem::Assign(Source);
        return;
    }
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

TColorItems::~TColorItems()
{
    OnItemRemoved = nullptr;
}

std::unique_ptr<plat::TCollectionItem> TColorItems::NewItem() const
{
    ++FLive;
    return std::make_unique<TColorItem>();
}

void TColorItems::ItemRemoved()
{
    --FLive;
    if (OnItemRemoved)
        OnItemRemoved(FLive);
}

}  // namespace skelda::dropdowns
