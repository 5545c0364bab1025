/*
 * Implements what list entries share: an owned picture created with the entry, and caption and
 * image index setters that return early on an equal value, so Changed runs only on a real change.
 */
#include "dropdowns/base/TPictureItem.h"

#include "platform/graphics/TPicture.h"

namespace skelda::dropdowns {

TPictureItem::TPictureItem() : FImage(std::make_unique<plat::TPicture>()) {}

TPictureItem::~TPictureItem() = default;

void TPictureItem::AssignPicturePart(const TPictureItem& Source)
{
    // Because the copy goes through the setters, a caption or index equal to Source's calls
    // Changed for neither.
    SetCaption(Source.FCaption);
    SetImageIndex(Source.FImageIndex);
    FImage->Assign(*Source.FImage);
    FEnabled = Source.FEnabled;
}

void TPictureItem::SetCaption(const std::string& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    Changed();
}

void TPictureItem::SetImageIndex(int Value)
{
    if (Value == FImageIndex)
        return;
    FImageIndex = Value;
    Changed();
}

void TPictureItem::SetImage(const plat::TPicture& Value)
{
    FImage->Assign(Value);
}

}  // namespace skelda::dropdowns
