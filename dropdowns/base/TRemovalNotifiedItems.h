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

// The index a list's selection holds once an entry has been inserted at InsertedIndex: an entry
// inserted at or before it moves it up with the entry it names.
constexpr int IndexAfterInsertion(int SelectedIndex, int InsertedIndex)
{
    return SelectedIndex >= InsertedIndex ? SelectedIndex + 1 : SelectedIndex;
}

// The items of a list kind, telling of every entry that goes (Delete, Clear, Assign) with the
// index it had, so that a drop-down keeps its selection on the entry the user chose instead of
// drawing or storing the entry that slid into its place; entries inserted are told of as well.
// The collection's removals are not
// virtual, so each entry tells from its destructor; the list keeps the order of its entries
// beside the collection to know where the dying one stood. Entries enter through this list's
// Add, Insert and Assign.
template <typename TItem>
class TRemovalNotifiedItems : public plat::TCollectionOf<TItem> {
public:
    ~TRemovalNotifiedItems() override
    {
        OnItemRemoved = nullptr;
        OnItemInserted = nullptr;
    }

    TItem& Add() { return Insert(this->Count()); }
    TItem& Insert(int Index)
    {
        TItem& item = plat::TCollectionOf<TItem>::Insert(Index);
        FOrder.insert(FOrder.begin() + Index, &item);
        if (OnItemInserted)
            OnItemInserted(Index);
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
    // on the entries they name as entries come and go; Repaint runs when the selected index
    // changed.
    void FollowEntries(int& SelectedIndex, int& RestoredIndex, std::function<void()> Repaint)
    {
        const auto follow = [&SelectedIndex, &RestoredIndex, Repaint](auto Moved) {
            RestoredIndex = Moved(RestoredIndex);
            const int after = Moved(SelectedIndex);
            if (after == SelectedIndex)
                return;
            SelectedIndex = after;
            Repaint();
        };
        OnItemRemoved = [follow](int Index) {
            follow([Index](int Selected) { return IndexAfterRemoval(Selected, Index); });
        };
        OnItemInserted = [follow](int Index) {
            follow([Index](int Selected) { return IndexAfterInsertion(Selected, Index); });
        };
    }

    // Runs while the entry is being destroyed, with the index it had: the handler must not touch
    // the list.
    std::function<void(int Index)> OnItemRemoved;
    // Runs once the entry stands at Index.
    std::function<void(int Index)> OnItemInserted;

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
