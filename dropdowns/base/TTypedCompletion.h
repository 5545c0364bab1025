#pragma once

#include <functional>
#include <optional>
#include <string>

namespace skelda::dropdowns {

class TVezCustomDropDown;

// The completion of what the user types into a drop-down's edit from the kind's list: the typed
// part up to the caret stays, the rest of the first entry it begins is appended and selected,
// so that the next letter replaces it. Which entry that is, and how letters compare, the kind
// answers (TFind).
//
// Model: completion runs until Backspace, Delete or Escape goes down, and again from the next
// other key (Enter changes nothing); only text the user typed is completed, never text written
// by code. Behind the caret may stand text the user wrote: only the tail the last completion
// added there is replaced; typing that finds no entry drops that tail.
//
// Cost: a change costs one TFind and work linear in the text's length.
//
// Errors: none raised. Every write may free the drop-down (its change event runs user code):
// Complete then returns none and touches nothing more.
class TTypedCompletion {
public:
    struct TMatch {
        int ItemIndex = -1;
        // The entry's characters after the part the typed text covers.
        std::u32string Tail;
    };
    // The first entry Typed (never empty) begins; none when no entry does.
    using TFind = std::function<std::optional<TMatch>(const std::u32string& Typed)>;

    struct TCompleted {
        int ItemIndex = -1;
        // In characters, the prefix not counted.
        int TypedLength = 0;
    };

    // Told of every key that goes down in the edit.
    void KeyDown(unsigned Key);
    // Told after the drop-down's own change handling: true when the text is the user's typing
    // and is to be completed now (Edit's modified flag then follows whether any text is left).
    bool TextChanged(TVezCustomDropDown& Edit);
    // Completes the typed part of Edit's text: the entry completed to, or none.
    std::optional<TCompleted> Complete(TVezCustomDropDown& Edit, const TFind& Find);

private:
    bool FWorkMode = true;
    std::u32string FCompletedTail;
};

}  // namespace skelda::dropdowns
