#pragma once

#include <string>

namespace skelda::dropdowns {
class TVezCustomDropDown;
}  // namespace skelda::dropdowns

namespace skelda::dropdowns::columns {

// The edit's side of completing from lookup lines. Positions count characters (code points) of
// the text behind the edit's prefix. Each step writes to the edit, whose handlers may destroy it:
// the caller checks that it is still alive afterwards.

// After a completion has written an item's line: the text counts as modified and the part
// beyond the first TypedLength characters is selected, so that the next letter replaces it.
void SelectCompletedTail(TVezCustomDropDown& DropDown, int TypedLength);

// Backspace typed into the open list: takes the edit's selection out of its text, or without one
// the last character of the search text Entry, which the edit then shows; the caret goes to the
// end of the text.
void EraseBackward(TVezCustomDropDown& DropDown, std::u32string& Entry);

// After the search has written the Line it found: what lies beyond the EntryLength characters
// typed into the search is selected.
void SelectBeyondEntry(TVezCustomDropDown& DropDown, const std::string& Line, int EntryLength);

}  // namespace skelda::dropdowns::columns
