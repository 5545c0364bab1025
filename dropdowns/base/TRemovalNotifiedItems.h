#pragma once

#include "platform/core/TCollection.h"

#include <functional>
#include <memory>

namespace skelda::dropdowns {

// The items of a list kind, telling of every entry that goes (Delete, Clear, Assign) with the
// number of entries left, so that the drop-down drops a selection past the end at once instead
// of drawing or storing an item that no longer exists. The collection's removals are not
// virtual, so each entry tells from its destructor.
template <typename TItem>
class TRemovalNotifiedItems : public plat::TCollectionOf<TItem> {
public:
    ~TRemovalNotifiedItems() override { OnItemRemoved = nullptr; }

    // Runs while the entry is being destroyed: the handler must not touch the list.
    std::function<void(int CountLeft)> OnItemRemoved;

protected:
    std::unique_ptr<plat::TCollectionItem> NewItem() const override
    {
        ++FLive;
        return std::make_unique<TTellingItem>();
    }

private:
    class TTellingItem final : public TItem {
    public:
        ~TTellingItem() override
        {
            // Once the list's own destructor has run, it is a plain collection and wants no
            // notice.
            if (auto* items = dynamic_cast<TRemovalNotifiedItems*>(this->Collection()))
                items->ItemRemoved();
        }
    };

    void ItemRemoved()
    {
        --FLive;
        if (OnItemRemoved)
            OnItemRemoved(FLive);
    }

    // Entries alive: while the list replaces or clears its entries, Count() does not yet tell.
    mutable int FLive = 0;
};

}  // namespace skelda::dropdowns
