#pragma once

#include "dropdowns/base/ListMoves.h"
#include "dropdowns/base/TTypeAheadSearch.h"

#include <functional>

namespace skelda::dropdowns {

class TItemSelectorPickerHost;
class TSelectorItem;
class TSelectorItems;

// The moves of a picker through the item selector of its popup: the key table (Enter, the page
// keys, Home and End, the arrows by the selector's columns, type-ahead by caption), the
// selector kept in line with the picker, and the picker taking the selector's selection.
//
// Model: the picker owns the items and ItemIndex; the selector mirrors them. A selection the
// selector makes reaches the picker through SelectorItemSelect, which closes the popup unless
// the move is the picker's own (InternalSelect): keys and the wheel leave the popup open.
//
// Cost: a key costs a selector move; the quiet sync costs nothing while the counts agree, and a
// refill otherwise.
//
// Errors: none raised. Every step may free the picker (its events run user code): the unit
// then returns at once and touches nothing more.
class TItemSelectorPicker {
public:
    explicit TItemSelectorPicker(TItemSelectorPickerHost& Host) : FHost(Host) {}
    TItemSelectorPicker(const TItemSelectorPicker&) = delete;
    TItemSelectorPicker& operator=(const TItemSelectorPicker&) = delete;

    // Refills the selector through the host and selects the picker's item, without the
    // selector reporting it; its selections reach the picker from then on.
    void UpdateSelector();
    // Brings the selector's items and selection in line with the picker's, so that keys on the
    // closed edit start from the item shown, also before the first opening.
    void SyncSelector();
    // The selector selected an item: the picker takes it, and the popup closes unless the
    // move is the picker's own.
    void SelectorItemSelect();

    // Runs Step as the picker's own move: a selection it makes keeps the popup open.
    void InternalSelect(const std::function<void()>& Step);
    bool InternalCall() const { return FInternalCall; }

    // The picker's item moved from its own ItemIndex over its own items.
    void SelectByMove(TListMove Move);

    // Sizes the popup to the selector: where DropDownWidth or DropDownHeight leave it free, the
    // selector takes the size its items ask and the popup follows, with room for a scroll bar
    // when not every row fits. Without selector or popup form, the drop-down's own sizing.
    void SizePopupToSelector();

    // Before the drop-down's own key handling: Enter on the open popup takes the hot item as a
    // click takes it. True when it did.
    bool TakeHotItem(unsigned Key);
    // After the drop-down's own key handling, with a selector; HotTaken: TakeHotItem took one.
    void ListKey(unsigned Key, bool HotTaken);

private:
    // Selects Target in the selector, scrolled into view, with the popup kept open; nothing
    // outside the items.
    void SetSelectorTarget(int Target);
    void PageMove(int Direction);

    TItemSelectorPickerHost& FHost;
    bool FInternalCall = false;
    TTypeAheadSearch FSearch;
};

// Makes Target hold Count items, item i filled by Fill. The items are brought up to date where
// they stand rather than made anew, so an item whose caption did not change keeps its measured
// size and reopening a long list measures nothing; Target does not report the changes, so the
// caller lays out once for the whole fill.
void RefillSelectorItems(TSelectorItems& Target, int Count, const std::function<void(TSelectorItem&, int)>& Fill);

}  // namespace skelda::dropdowns
