/*
 * Owns an ordered list of items, made by the descendant's NewItem and tied back by Adopt. Each
 * insertion, removal or replacement changes the list first and then reports through Notify.
 */
#include "platform/core/TCollection.h"

#include "platform/core/Exception.h"

#include <typeinfo>

namespace plat {

TCollection::~TCollection() = default;

void TCollection::Delete(int Index)
{
    CheckIndex(Index);
    // The item goes before Notify runs, so Notify sees the list already without it.
    FItems.erase(FItems.begin() + Index);
    Notify(Index, cnRemoved);
}

void TCollection::Clear()
{
    // Counted before the clear, because the removals are reported afterward.
    const int count = Count();
    FItems.clear();
    NotifyRemovals(count);
}

void TCollection::NotifyRemovals(int RemovedCount)
{
    for (int i = 0; i < RemovedCount; ++i)
        Notify(0, cnRemoved);
}

void TCollection::Assign(const TPersistent& Source)
{
    if (&Source == this)
        return;
    if (typeid(Source) != typeid(*this)) {
        TPersistent::Assign(Source);
        return;
    }
    const auto& source = static_cast<const TCollection&>(Source);
    std::vector<std::unique_ptr<TCollectionItem>> copies;
    copies.reserve(source.FItems.size());
    for (const auto& item : source.FItems) {
        copies.push_back(Adopt(NewItem()));
        // Copies are built aside first, so a throwing copy leaves the current items untouched.
        copies.back()->Assign(*item);
    }
    // Taken before the swap: after the move, Count is the number of copies.
    const int removed = Count();
    FItems = std::move(copies);
    NotifyRemovals(removed);
    for (int i = 0; i < Count(); ++i)
        Notify(i, cnAdded);
}

TCollectionItem& TCollection::InsertItem(int Index)
{
    // Index equal to Count appends, which CheckIndex alone would refuse.
    if (Index != Count())
        CheckIndex(Index);
    TCollectionItem& item = **FItems.insert(FItems.begin() + Index, Adopt(NewItem()));
    Notify(Index, cnAdded);
    return item;
}

TCollectionItem& TCollection::ItemAt(int Index) const
{
    CheckIndex(Index);
    return *FItems[static_cast<std::size_t>(Index)];
}

void TCollection::ItemChanged()
{
    if (OnChange)
        OnChange(this);
}

void TCollection::CheckIndex(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw EListError("List index out of bounds (%d)", {Index});
}

std::unique_ptr<TCollectionItem> TCollection::Adopt(std::unique_ptr<TCollectionItem> Item)
{
    Item->FCollection = this;
    return Item;
}

}  // namespace plat
