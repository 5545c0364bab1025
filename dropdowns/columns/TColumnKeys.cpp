/*
 * Keyboard handling for a column drop-down, working through a TColumnKeysHost that supplies the
 * items, the lookup column, the edit and the item choice. Text changes go to FTyping, which asks
 * FLines for a completion; the completed item is only marked then and chosen in KeyUpDone, which
 * also selects the completed tail. Return in KeyDown chooses the item the text names and, when the
 * host asks, becomes a posted Tab; Escape in KeyDownDone chooses again. Step and StepKey move the
 * choice by arrows, pages, Home and End, and the popup's move keys clear its search text.
 */
#include "dropdowns/columns/TColumnKeys.h"

#include "dropdowns/base/TVezCustomDropDown.h"
#include "dropdowns/columns/LookupEditing.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/TControl.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <optional>

namespace skelda::dropdowns::columns {

namespace {

// Page Up and Page Down step this many items.
constexpr int PageItems = 10;

// At most this many characters of a lookup line are appended to the typed part.
constexpr std::size_t MaxCompletionLength = 255;

// The items as the lookup lines read them.
struct TItemLines {
    // Gives FLines a count and each item's line, read from the host on demand.
    const TColumnKeysHost& Host;
    struct TLine {
        const TColumnKeysHost& Host;
        int Index;
        std::string Line(int Column) const { return Host.ItemLine(Index, Column); }
    };
    int Count() const { return Host.ItemCount(); }
    TLine GetItem(int Index) const { return {Host, Index}; }
};

}  // namespace

// A case-insensitive key is compared upper-cased, so the key and each line pass through the same
// SearchKey.
std::u32string SearchKey(std::u32string_view S, bool CaseSensitive)
{
    return CaseSensitive ? std::u32string(S) : UpperLetters(S);
}

bool BeginsWithKey(std::string_view Line, std::u32string_view Key, bool CaseSensitive)
{
    // Key must already be a search key made with the same CaseSensitive.
    return SearchKey(plat::Utf8ToCodePoints(Line), CaseSensitive).starts_with(Key);
}

bool TColumnKeys::Active() const
{
    // Keys act only with a lookup column and at least one item.
    return FHost.LookupColumn() >= 0 && FHost.ItemCount() > 0;
}

void TColumnKeys::TakeLines()
{
    FLines.TakeColumn(TItemLines{FHost}, FHost.LookupColumn());
}

void TColumnKeys::FollowItems()
{
    FLines.FollowItemCount(TItemLines{FHost}, FHost.LookupColumn());
}

// --- the edit ---

void TColumnKeys::TextChanged()
{
    TVezCustomDropDown& edit = FHost.Edit();
    if (!FTyping.TextChanged(edit))
        return;
    // The lines are brought up to the present item count before any lookup.
    FollowItems();
    // Without a lookup column or items the edit is a plain one, whatever lines were kept.
    if (FLines.Empty() || !Active())
        return;
    const bool matchCase = FHost.MatchCase();
    // The completion gives the item's index and the tail beyond the typed text, at most
    // MaxCompletionLength characters.
    const auto completed = FTyping.Complete(edit, [this, matchCase](const std::u32string& Typed) {
        std::optional<TTypedCompletion::TMatch> match;
        if (const auto found = FLines.Complete(Typed, matchCase, MaxCompletionLength))
            match = TTypedCompletion::TMatch{found->Index, found->Tail};
        return match;
    });
    if (!completed)
        return;
    // The item is only marked now; KeyUpDone chooses it and selects the tail after the first
    // FItemSel characters.
    FHost.MarkItem(completed->ItemIndex);
    FItemIdx = completed->ItemIndex;
    FItemSel = completed->TypedLength;
    FItemChange = true;
}

bool TColumnKeys::KeyDown(unsigned& Key)
{
    // True lets the caller go on with the key; false means the edit was destroyed.
    if (!Active())
        return true;
    FollowItems();
    FTyping.KeyDown(Key);
    if (Key != plat::VK_RETURN)
        return true;
    TVezCustomDropDown& edit = FHost.Edit();
    const plat::TControlRef<> alive(&edit);
    // A text that names an item but for case becomes the item's line.
    const int index = FLines.IndexIgnoringCase(edit.GetText());
    if (index >= 0) {
        edit.SetText(FLines.Line(index));
        if (!alive)
            return false;
        FHost.ChooseItem(index);
        if (!alive)
            return false;
    }
    // Key 0 consumes Return; the posted Tab arrives later as a key-down of its own.
    if (FHost.ReturnIsTab()) {
        plat::PostMessage(&edit, plat::WM_KEYDOWN, plat::VK_TAB, 0);
        Key = 0;
    }
    return true;
}

void TColumnKeys::KeyDownDone(unsigned Key)
{
    if (Key != plat::VK_ESCAPE || !Active())
        return;
    FollowItems();
    // Escape chooses the item the text names, ignoring case, and passes -1 when none does.
    FHost.ChooseItem(FLines.IndexIgnoringCase(FHost.Edit().GetText()));
}

bool TColumnKeys::BaseKeyUpRuns(unsigned Key) const
{
    // With ReturnIsTab, the base does not see Return's key-up, since the key became a posted Tab.
    return Key != plat::VK_RETURN || !FHost.ReturnIsTab();
}

void TColumnKeys::KeyUpDone()
{
    if (!FItemChange)
        return;
    TVezCustomDropDown& edit = FHost.Edit();
    const plat::TControlRef<> alive(&edit);
    FHost.ChooseItem(FItemIdx);
    if (!alive)
        return;
    // The tail is selected only when the edit survived the choice; otherwise FItemChange stays
    // set.
    SelectCompletedTail(edit, FItemSel);
    FItemChange = false;
}

bool TColumnKeys::SwallowsCharacter(char32_t Ch) const
{
    // Swallows the Return character that follows a Return turned into Tab.
    return Ch == U'\r' && FHost.ReturnIsTab();
}

void TColumnKeys::Step(TItemStep Move)
{
    const int count = FHost.StepCount();
    // No items: no step.
    if (count == 0)
        return;
    const int chosen = FHost.ChosenItem();
    int target = 0;
    switch (Move) {
    case TItemStep::First:
        break;
    case TItemStep::Last:
        target = count - 1;
        break;
    case TItemStep::Next:
        // Next from the last item stays; from no choice (-1) it goes to item 0.
        if (chosen >= 0 && chosen + 1 >= count)
            return;
        target = chosen + 1;
        break;
    case TItemStep::Previous:
        // Previous from the first item stays; from -1 the max makes it 0.
        if (chosen == 0)
            return;
        target = std::max(chosen - 1, 0);
        break;
    case TItemStep::NextPage:
        // With 25 items and item 20 chosen, 30 is cut to 24; with none chosen it goes to 0.
        target = chosen < 0 ? 0 : std::min(chosen + PageItems, count - 1);
        break;
    case TItemStep::PreviousPage:
        // From item 3 or from -1, a page up lands on item 0.
        target = std::max(chosen - PageItems, 0);
        break;
    }
    FHost.ChooseItem(target);
}

bool TColumnKeys::StepKey(unsigned Key)
{
    // A disabled edit or a held Alt leaves the key unhandled.
    if (!FHost.Edit().GetEnabled() || plat::GetKeyState(plat::VK_MENU) < 0)
        return false;
    switch (Key) {
    case plat::VK_PRIOR:
        Step(TItemStep::PreviousPage);
        return true;
    case plat::VK_NEXT:
        Step(TItemStep::NextPage);
        return true;
    case plat::VK_END:
        // A text the user types keeps Home and End for the caret.
        if (FHost.HomeEndChooseItems())
            Step(TItemStep::Last);
        // Home and End count as handled even when they choose nothing.
        return true;
    case plat::VK_HOME:
        if (FHost.HomeEndChooseItems())
            Step(TItemStep::First);
        return true;
    case plat::VK_UP:
        Step(TItemStep::Previous);
        return true;
    case plat::VK_DOWN:
        Step(TItemStep::Next);
        return true;
    default:
        return false;
    }
}

// --- the open popup ---

bool TColumnKeys::ListKeeps(unsigned Key, plat::TShiftState Shift, bool WithHomeEnd)
{
    // Home and End count only with WithHomeEnd, and no move key counts while Alt is held.
    const bool moves = Key == plat::VK_PRIOR || Key == plat::VK_NEXT || Key == plat::VK_UP || Key == plat::VK_DOWN ||
                       (WithHomeEnd && (Key == plat::VK_HOME || Key == plat::VK_END));
    return moves && !Shift.Contains(plat::ssAlt);
}

bool TColumnKeys::ListKeyUp(unsigned Key, plat::TShiftState Shift, bool WithHomeEnd)
{
    if (!ListKeeps(Key, Shift, WithHomeEnd))
        return false;
    // A move in the list starts the next search from nothing.
    FSearch.clear();
    return true;
}

int TColumnKeys::FirstItemBeginning(std::u32string_view S, bool CaseSensitive) const
{
    const int column = FHost.LookupColumn();
    // Empty text or no lookup column finds nothing.
    if (S.empty() || column < 0)
        return -1;
    const std::u32string key = SearchKey(S, CaseSensitive);
    // The lowest index whose lookup line begins with the key is returned.
    for (int i = 0; i < FHost.ItemCount(); ++i)
        if (BeginsWithKey(FHost.ItemLine(i, column), key, CaseSensitive))
            return i;
    return -1;
}

}  // namespace skelda::dropdowns::columns
