#include "grid/griddropdown/TDropDownItems.h"

namespace skelda::dropdowns::griddropdown {

TDropDownItemClass TDropDownItems::GetItemClass() const
{
    return [] { return std::make_unique<TDropDownItem>(); };
}

std::unique_ptr<plat::TCollectionItem> TDropDownItems::NewItem() const
{
    return GetItemClass()();
}

}  // namespace skelda::dropdowns::griddropdown
