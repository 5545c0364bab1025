/*
 * Edit operations used while completing from lookup lines: selecting the completed tail, erasing
 * backwards and selecting beyond the typed search. Each converts UTF-8 lengths with Utf8Length and
 * adds the prefix's length before it sets the selection or the caret.
 */
#include "dropdowns/columns/LookupEditing.h"

#include "dropdowns/base/TVezCustomDropDown.h"
#include "platform/controls/core/Messages.h"
#include "platform/core/Utf8.h"

#include <algorithm>

namespace skelda::dropdowns::columns {

void SelectCompletedTail(TVezCustomDropDown& DropDown, int TypedLength)
{
    DropDown.SetIsModified(true);
    const int prefixLength = plat::Utf8Length(DropDown.GetPrefix());
    const int length = plat::Utf8Length(DropDown.GetText());
    // The selection runs from the typed end to the text's end. With prefix 2, text 7 and typed 3
    // it is 5 to 9; typed 10 is cut to 7, an empty selection at the end.
    DropDown.Perform(plat::EM_SETSEL, static_cast<plat::WPARAM>(prefixLength + std::min(TypedLength, length)),
                     static_cast<plat::LPARAM>(prefixLength + length));
}

void EraseBackward(TVezCustomDropDown& DropDown, std::u32string& Entry)
{
    // SetText may run handlers that destroy the edit, so the caret is placed only if it survived.
    const plat::TControlRef<> alive(&DropDown);
    if (DropDown.GetSelLength() == 0) {
        if (!Entry.empty())
            Entry.pop_back();
        DropDown.SetText(plat::CodePointsToUtf8(Entry));
    } else {
        const int prefixLength = plat::Utf8Length(DropDown.GetPrefix());
        std::u32string text = plat::Utf8ToCodePoints(DropDown.GetText());
        const auto start = static_cast<std::size_t>(
            std::clamp(DropDown.GetSelStart() - prefixLength, 0, static_cast<int>(text.size())));
        text.erase(start, static_cast<std::size_t>(DropDown.GetSelLength()));
        DropDown.SetText(plat::CodePointsToUtf8(text));
    }
    if (alive)
        DropDown.SetSelStart(plat::Utf8Length(DropDown.GetPrefix()) + plat::Utf8Length(DropDown.GetText()));
}

void SelectBeyondEntry(TVezCustomDropDown& DropDown, const std::string& Line, int EntryLength)
{
    DropDown.SetSelStart(plat::Utf8Length(DropDown.GetPrefix()) + EntryLength);
    // A line shorter than the entry gives length 0, never a negative one.
    DropDown.SetSelLength(std::max(0, plat::Utf8Length(Line) - EntryLength));
}

}  // namespace skelda::dropdowns::columns
