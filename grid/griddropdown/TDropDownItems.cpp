/*
 * NewItem builds every new item through GetItemClass, so an override there decides each item's
 * class.
 */
#include "grid/griddropdown/TDropDownItems.h"

namespace skelda::grid {

using namespace dropdowns;

TDropDownItemClass TDropDownItems::GetItemClass() const
{
    return [] { return std::make_unique<TDropDownItem>(); };
}

std::unique_ptr<plat::TCollectionItem> TDropDownItems::NewItem() const
{
    return GetItemClass()();
}

}  // namespace skelda::grid
