#pragma once

#include "dropdowns/base/TTypedCompletion.h"
#include "dropdowns/columns/TColumnKeysHost.h"
#include "dropdowns/columns/TLookupCompletion.h"
#include "platform/controls/core/ControlTypes.h"

#include <string>
#include <string_view>

namespace skelda::dropdowns::columns {

// What a search for S compares: S upper-cased letter by letter unless CaseSensitive.
std::u32string SearchKey(std::u32string_view S, bool CaseSensitive);
// Whether Line begins with Key, a SearchKey made with the same CaseSensitive.
bool BeginsWithKey(std::string_view Line, std::u32string_view Key, bool CaseSensitive);

// The keys both column drop-downs (the multi-column and the grid kind) share: the completion of
// what is typed into the edit from the items' lookup lines, Enter and Escape on the edit's text,
// ReturnIsTab, the stepping keys of the edit, the keys the open popup's list keeps, and the
// search text typed into the popup. Each drop-down runs its base's handling between the steps
// below and adds what is its own.
//
// Model: the lookup lines are taken from the items by TakeLines (EndUpdate, Loaded) and again by
// the next key when items were added or removed since. With no lookup column or no item the edit
// is a plain one: completion, Enter and Escape do nothing of their own.
//
// Cost: a completion keystroke compares the typed part with the lookup lines in turn up to the
// first match; FirstItemBeginning reads the items' lines likewise.
class TColumnKeys {
public:
    explicit TColumnKeys(TColumnKeysHost& AHost) : FHost(AHost) {}

    // The lookup lines, taken from the items' lookup column.
    const TLookupCompletion& Lines() const { return FLines; }
    // The items' lookup lines, also of items whose lines changed in place; with no lookup column
    // or no item the lines kept so far stay.
    void TakeLines();

    // --- the edit ---
    // First thing on every text change: a completion not yet finished by its key-up is dropped.
    void TextChanging() { FItemChange = false; }
    // After the drop-down's change handling: the user's typing is completed from the lines.
    void TextChanged();
    // Before the base's key-down, whose key Key may become 0 (Enter with ReturnIsTab). False
    // when the drop-down was freed.
    bool KeyDown(unsigned& Key);
    // After the base's key-down: Escape keeps only a text that names an item.
    void KeyDownDone(unsigned Key);
    // Whether the base's key-up runs: not for Enter with ReturnIsTab.
    bool BaseKeyUpRuns(unsigned Key) const;
    // After the key-up: a completion made on the key's way down shows the item's line as the item
    // writes it, the completed tail still selected.
    void KeyUpDone();
    // Whether the character is not to be typed: Enter with ReturnIsTab.
    bool SwallowsCharacter(char32_t Ch) const;
    // With anything to step through: the first, last, next or previous one, or ten on (back),
    // chosen through the host; from none chosen, each but Last goes to the first.
    void Step(TItemStep Move);
    // After the edit's WM_KEYDOWN: a stepping key chooses an item. Whether Key was one.
    bool StepKey(unsigned Key);

    // --- the open popup ---
    // The keys the popup's list keeps rather than hands to the edit; WithHomeEnd for a list whose
    // Home and End move it.
    static bool ListKeeps(unsigned Key, plat::TShiftState Shift, bool WithHomeEnd);
    // The popup list's key-up: the keys it keeps end a search, as the row they move to is the
    // user's. Whether the list keeps Key.
    bool ListKeyUp(unsigned Key, plat::TShiftState Shift, bool WithHomeEnd);
    // The search text typed into the popup (and, for a kind that searches there, into the edit).
    std::u32string& Search() { return FSearch; }
    const std::u32string& Search() const { return FSearch; }
    // The first item whose lookup line begins with S (case and all when CaseSensitive); -1 for
    // an empty S or when none does.
    int FirstItemBeginning(std::u32string_view S, bool CaseSensitive) const;

private:
    // Whether there are lookup lines to complete from: a lookup column and items.
    bool Active() const;
    // The lines follow items added or removed without TakeLines.
    void FollowItems();

    TColumnKeysHost& FHost;
    TLookupCompletion FLines;
    TTypedCompletion FTyping;
    std::u32string FSearch;
    // A completion since the last key-up: item FItemIdx, the typed part FItemSel characters.
    bool FItemChange = false;
    int FItemIdx = -1;
    int FItemSel = 0;
};

}  // namespace skelda::dropdowns::columns
