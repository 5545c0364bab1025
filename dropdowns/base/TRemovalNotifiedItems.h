#pragma once

#include "platform/core/TCollection.h"

#include <functional>
#include <utility>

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

class TVezCustomDropDown;

// What FollowEntries asks for: only a drop-down makes one (TVezCustomDropDown::EntryFollowing),
// so the following of a list's entries stays the drop-down's and no application takes it over.
class TEntryFollowing {
    friend class TVezCustomDropDown;
    TEntryFollowing() = default;
};

// The items of a list kind, telling of every entry that goes (Delete, Clear, Assign) with the
// index it had, so that a drop-down keeps its selection on the entry the user chose instead of
// drawing or storing the entry that slid into its place; entries inserted are told of as well,
// whichever way they came in (also through the plain collection). The collection itself reports
// each change (Notify), at a constant cost per entry. The drop-down hears each change first,
// through what it gave FollowEntries, which only a drop-down can call; the application's own
// OnItemRemoved and OnItemInserted hear it after, and writing them leaves the drop-down's
// following as it was.
template <typename TItem>
class TRemovalNotifiedItems : public plat::TCollectionOf<TItem> {
public:
    // Keeps a drop-down's selected index, and the one it restores when its popup is cancelled,
    // on the entries they name as entries come and go; Repaint runs when the selected index
    // changed. A drop-down whose indexes name entries only in one mode answers in Following
    // whether they do now. Changed, when given, runs after every change, the indexes followed.
    void FollowEntries(TEntryFollowing, int& SelectedIndex, int& RestoredIndex, std::function<void()> Repaint,
                       std::function<bool()> Following = [] { return true; }, std::function<void()> Changed = {})
    {
        FFollower = [&SelectedIndex, &RestoredIndex, Repaint = std::move(Repaint), Following = std::move(Following),
                     Changed = std::move(Changed)](int Index, plat::TCollectionNotification Action) {
            if (Following()) {
                const auto moved = [Index, Action](int Selected) {
                    return Action == plat::cnAdded ? IndexAfterInsertion(Selected, Index)
                                                   : IndexAfterRemoval(Selected, Index);
                };
                RestoredIndex = moved(RestoredIndex);
                const int after = moved(SelectedIndex);
                if (after != SelectedIndex) {
                    SelectedIndex = after;
                    Repaint();
                }
            }
            if (Changed)
                Changed();
        };
    }

    // The application's: runs once the entry has left the list and been freed, with the index it
    // had.
    std::function<void(int Index)> OnItemRemoved;
    // The application's: runs once the entry stands at Index.
    std::function<void(int Index)> OnItemInserted;

protected:
    void Notify(int Index, plat::TCollectionNotification Action) override
    {
        if (FFollower)
            FFollower(Index, Action);
        const std::function<void(int)>& handler = Action == plat::cnAdded ? OnItemInserted : OnItemRemoved;
        if (handler)
            handler(Index);
    }

private:
    std::function<void(int Index, plat::TCollectionNotification Action)> FFollower;
};

}  // namespace skelda::dropdowns
