#pragma once

#include "platform/core/TCollection.h"

#include <deque>
#include <functional>
#include <memory>

namespace skelda::dropdowns {

// The index a list's selection holds once the entry at RemovedIndex has gone: an entry before it
// moves it down with the entry it names, the selected entry itself leaves nothing (-1).
constexpr int IndexAfterRemoval(int SelectedIndex, int RemovedIndex)
{
    if (SelectedIndex == RemovedIndex)
        return -1;
    return SelectedIndex > RemovedIndex ? SelectedIndex - 1 : SelectedIndex;
}

// The items of a list kind, telling of every entry that goes (Delete, Clear, Assign) with the
// index it had, so that a drop-down keeps its selection on the entry the user chose instead of
// drawing or storing the entry that slid into its place. The collection's removals are not
// virtual, so each entry tells from its destructor; the list keeps the order of its entries
// beside the collection to know where the dying one stood. Entries enter through this list's
// Add, Insert and Assign.
template <typename TItem>
class TRemovalNotifiedItems : public plat::TCollectionOf<TItem> {
public:
    ~TRemovalNotifiedItems() override { OnItemRemoved = nullptr; }

    TItem& Add() { return Insert(this->Count()); }
    TItem& Insert(int Index)
    {
        TItem& item = plat::TCollectionOf<TItem>::Insert(Index);
        FOrder.insert(FOrder.begin() + Index, &item);
        return item;
    }

    void Assign(const plat::TPersistent& Source) override
    {
        plat::TCollectionOf<TItem>::Assign(Source);
        FOrder.clear();
        for (int i = 0; i < this->Count(); ++i)
            FOrder.push_back(&this->GetItem(i));
    }

    // Keeps a drop-down's selected index, and the one it restores when its popup is cancelled,
    // on the entries they name as entries go; Repaint runs when the selected index changed.
    void FollowRemovals(int& SelectedIndex, int& RestoredIndex, std::function<void()> Repaint)
    {
        OnItemRemoved = [&SelectedIndex, &RestoredIndex, Repaint](int Index) {
            RestoredIndex = IndexAfterRemoval(RestoredIndex, Index);
            const int after = IndexAfterRemoval(SelectedIndex, Index);
            if (after == SelectedIndex)
                return;
            SelectedIndex = after;
            Repaint();
        };
    }

    // Runs while the entry is being destroyed, with the index it had: the handler must not touch
    // the list.
    std::function<void(int Index)> OnItemRemoved;

protected:
    std::unique_ptr<plat::TCollectionItem> NewItem() const override
    {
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
                items->ItemRemoved(this);
        }
    };

    void ItemRemoved(const plat::TCollectionItem* Item)
    {
        const int index = OrderIndexOf(Item);
        // A copy that an Assign made and dropped again never stood in the list.
        if (index < 0)
            return;
        FOrder.erase(FOrder.begin() + index);
        if (OnItemRemoved)
            OnItemRemoved(index);
    }

    // Searched from both ends at once: Clear and Assign free the entries from one end, so a
    // long list is emptied in linear time whichever end that is.
    int OrderIndexOf(const plat::TCollectionItem* Item) const
    {
        const int count = static_cast<int>(FOrder.size());
        for (int front = 0, back = count - 1; front <= back; ++front, --back) {
            if (FOrder[static_cast<std::size_t>(front)] == Item)
                return front;
            if (FOrder[static_cast<std::size_t>(back)] == Item)
                return back;
        }
        return -1;
    }

    // The entries in list order: while the collection removes an entry, it cannot be read.
    std::deque<const plat::TCollectionItem*> FOrder;
};

}  // namespace skelda::dropdowns
