#pragma once

#include "grid/griddropdown/TDropDownItem.h"
#include "platform/core/TCollection.h"

#include <memory>
#include <string>

namespace skelda::grid {

// Makes one item of the collection's item class.
using TDropDownItemClass = std::unique_ptr<TDropDownItem> (*)();

// The items of a grid drop-down in item order. Every item is made through GetItemClass, so a
// descendant that answers another class there fills the collection with its own items (also when
// the collection is assigned). OnChange is never fired by the drop-down.
class TDropDownItems : public plat::TCollection {
public:
    explicit TDropDownItems(plat::TPersistent* AOwner = nullptr) : FOwner(AOwner) {}

    std::string ClassName() const override { return "TDropDownItems"; }
    plat::TPersistent* GetOwner() const { return FOwner; }

    TDropDownItem& Add() { return static_cast<TDropDownItem&>(InsertItem(Count())); }
    TDropDownItem& Insert(int Index) { return static_cast<TDropDownItem&>(InsertItem(Index)); }
    TDropDownItem& GetItem(int Index) const { return static_cast<TDropDownItem&>(ItemAt(Index)); }

    virtual TDropDownItemClass GetItemClass() const;

protected:
    std::unique_ptr<plat::TCollectionItem> NewItem() const override;

private:
    plat::TPersistent* FOwner;
};

}  // namespace skelda::grid
