/*
 * Completes the user's typing in a drop-down's edit. KeyDown switches the completion on or off by
 * key, TextChanged decides after each change whether the text is the user's and is to be
 * completed, and Complete rewrites the text with the found entry's tail selected. FCompletedTail
 * keeps the last tail written, so the next change can tell it from text the user wrote.
 */
#include "dropdowns/base/TTypedCompletion.h"

#include "dropdowns/base/TVezCustomDropDown.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/TControl.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Utf8.h"

#include <algorithm>

namespace skelda::dropdowns {

void TTypedCompletion::KeyDown(unsigned Key)
{
    // Enter is left out, so completion stays in whatever mode the keys before it set.
    if (Key == plat::VK_BACK || Key == plat::VK_ESCAPE || Key == plat::VK_DELETE)
        FWorkMode = false;
    else if (Key != plat::VK_RETURN)
        FWorkMode = true;
}

bool TTypedCompletion::TextChanged(TVezCustomDropDown& Edit)
{
    if (Edit.ComponentState().Contains(plat::csDesigning))
        return false;
    // Text written by code (an item chosen, a cell's text, the completion's own write) is shown
    // as it is.
    if (!Edit.GetModified()) {
        // Once code has written the text, no tail of a completion stands behind the caret any
        // more.
        FCompletedTail.clear();
        return false;
    }
    if (!FWorkMode)
        return false;
    Edit.SetIsModified(!Edit.GetText().empty());
    return true;
}

std::optional<TTypedCompletion::TCompleted> TTypedCompletion::Complete(TVezCustomDropDown& Edit, const TFind& Find)
{
    const int prefixLength = plat::Utf8Length(Edit.GetPrefix());
    const std::u32string text = plat::Utf8ToCodePoints(Edit.GetText());
    // The caret is counted in code points after the prefix and clamped into the text, so a caret
    // inside the prefix counts as 0.
    const auto caret =
        static_cast<std::size_t>(std::clamp(Edit.GetSelStart() - prefixLength, 0, static_cast<int>(text.size())));
    const std::u32string typed = text.substr(0, caret);
    const std::u32string rest = text.substr(caret);
    // Text behind the caret that differs from the last tail is the user's own, so nothing is
    // completed or cut.
    if (!rest.empty() && rest != FCompletedTail)
        return std::nullopt;
    const plat::TControlRef<> alive(&Edit);
    const std::optional<TMatch> match = typed.empty() ? std::nullopt : Find(typed);
    if (!match) {
        FCompletedTail.clear();
        if (typed.empty() || rest.empty())
            return std::nullopt;
        // No entry matches, and the rest is the old tail: it is cut off, and the caret ends behind
        // the typed part.
        Edit.SetText(plat::CodePointsToUtf8(typed));
        if (!alive)
            return std::nullopt;
        Edit.SetSelStart(prefixLength + static_cast<int>(typed.size()));
        Edit.SetIsModified(true);
        return std::nullopt;
    }
    // Example: typed "Ap" matching "Apple" gives the tail "ple" and the text "Apple", with 5 and 2
    // (after the prefix) as the selection's ends and TypedLength 2.
    const std::u32string completed = typed + match->Tail;
    Edit.SetText(plat::CodePointsToUtf8(completed));
    if (!alive)
        return std::nullopt;
    // Set after the write, whose own change notification forgets the tail.
    FCompletedTail = match->Tail;
    // The caret behind the typed part, the tail selected.
    Edit.Perform(plat::EM_SETSEL, static_cast<plat::WPARAM>(prefixLength + completed.size()),
                 static_cast<plat::LPARAM>(prefixLength + typed.size()));
    Edit.SetIsModified(true);
    return TCompleted{match->ItemIndex, static_cast<int>(typed.size())};
}

}  // namespace skelda::dropdowns
