#pragma once

#include "dropdowns/base/TRemovalNotifiedItems.h"
#include "grid/griddropdown/TDropDownItem.h"

#include <memory>
#include <string>

namespace skelda::grid {

// Makes one item of the collection's item class.
using TDropDownItemClass = std::unique_ptr<TDropDownItem> (*)();

// The items of a grid drop-down in item order. Every item is made through GetItemClass, so a
// descendant that answers another class there fills the collection with its own items (also when
// the collection is assigned). They tell of every item that comes or goes, as the lists of the
// other list kinds do. OnChange is never fired by the drop-down.
class TDropDownItems : public dropdowns::TRemovalNotifiedItems<TDropDownItem> {
public:
    explicit TDropDownItems(plat::TPersistent* AOwner = nullptr) : FOwner(AOwner) {}

    std::string ClassName() const override { return "TDropDownItems"; }
    plat::TPersistent* GetOwner() const { return FOwner; }

    virtual TDropDownItemClass GetItemClass() const;

protected:
    std::unique_ptr<plat::TCollectionItem> NewItem() const override;

private:
    plat::TPersistent* FOwner;
};

}  // namespace skelda::grid
