/*
 * Stores an item's texts, one per column, as the lines of a string list of its own, plus one image
 * index. Line gives the empty string for any column the list has no line for, negative columns
 * included.
 */
#include "dropdowns/multicolumn/TDropDownItem.h"

#include "platform/core/TStringList.h"

namespace skelda::dropdowns::multicolumn {

TDropDownItem::TDropDownItem() : FText(std::make_unique<plat::TStringList>()) {}

TDropDownItem::~TDropDownItem() = default;

void TDropDownItem::Assign(const plat::TPersistent& Source)
{
    // Sources that are not items go to the generic Assign.
    const auto* item = dynamic_cast<const TDropDownItem*>(&Source);
    if (!item) {
        plat::TCollectionItem::Assign(Source);
        return;
    }
    FImageIndex = item->FImageIndex;
    FText->Assign(*item->FText);
}

void TDropDownItem::SetText(const plat::TStrings& Value)
{
    FText->Assign(Value);
}

bool TDropDownItem::HasLine(int Column) const
{
    // A negative column, or one at or past the line count, has no line. For example, an item with
    // two lines has lines for columns 0 and 1 only.
    return Column >= 0 && Column < FText->Count();
}

std::string TDropDownItem::Line(int Column) const
{
    return HasLine(Column) ? FText->GetStrings(Column) : std::string();
}

}  // namespace skelda::dropdowns::multicolumn
