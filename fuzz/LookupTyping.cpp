// Typing, Backspace, Delete, Escape and the stepping keys in the edit of both column drop-downs,
// the multi-column one and the grid one, over random lookup texts with mixed-case and non-ASCII
// letters: nothing raises, the selection stays inside the text, the text stays well-formed UTF-8
// and ItemIndex is -1 or names an item. In an editable text the typed part survives every
// completion and lookup (in the item's case where case does not count); a list-style text only
// ever shows a lookup line or nothing.
//
// Input: a switches byte (MatchCase, then the number of items in the next three bits, then the
// lookup column 1 instead of 0, then in the top bit the grid drop-down instead of the
// multi-column one); for the grid drop-down a second byte (the lookup method in the low two
// bits, then the list style, then CaseSensitive); the items (a line count byte, then per line a
// length byte and that many characters of the table), then one byte per action: below 0xE0 a
// character of the table is typed, 0xE0-0xEF a key goes down and up, 0xF0-0xF7 the caret moves,
// 0xF8 selects all.

#include "CompletingEditTyping.h"
#include "FontconfigLeaks.h"
#include "HeadlessWidgets.h"
#include "TakeValue.h"

#include "dropdowns/base/TVezCustomDropDown.h"
#include "grid/griddropdown/TCustomVezGridDropDown.h"
#include "dropdowns/multicolumn/TVezMultiColumnDropDown.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/TStringList.h"
#include "platform/core/Utf8.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

using skelda::fuzz::Take;
using namespace skelda::dropdowns;

namespace {

// Letters of both cases, ones whose full upper case is longer (sharp s) or leaves ASCII, a
// space, a digit and Backspace.
constexpr std::array<char32_t, 16> Chars{U'a', U'A', U'b', U'B', U'c', U'e', U'\u00df', U'S', U's',
                                         U'\u00fc', U'\u00dc', U'\u0131', U' ', U'1', U'\u00e9', 8};
constexpr std::array<unsigned, 8> Keys{plat::VK_LEFT,  plat::VK_RIGHT, plat::VK_ESCAPE, plat::VK_END,
                                       plat::VK_DELETE, plat::VK_BACK,  plat::VK_DOWN,   plat::VK_RETURN};
// The grid drop-down steps with Home and Up as well, and F4 opens and closes its popup, so that
// narrowing has rows to filter.
constexpr std::array<unsigned, 12> GridKeys{plat::VK_LEFT,   plat::VK_RIGHT, plat::VK_ESCAPE, plat::VK_END,
                                            plat::VK_DELETE, plat::VK_BACK,  plat::VK_DOWN,   plat::VK_RETURN,
                                            plat::VK_HOME,   plat::VK_UP,    plat::VK_F4,     plat::VK_NEXT};

// Count items of up to two lines of the table's letters (Backspace left out).
template <typename TItems>
void AddItems(TItems& Items, int Count, std::string_view& Input)
{
    for (int i = 0; i < Count; ++i) {
        auto& item = Items.Add();
        for (auto lines = Take<std::uint8_t>(Input) % 3; lines > 0 && !Input.empty(); --lines) {
            std::u32string line;
            for (auto n = Take<std::uint8_t>(Input) % 8; n > 0 && !Input.empty(); --n)
                line += Chars[Take<std::uint8_t>(Input) % (Chars.size() - 1)];
            item.Text().Add(plat::CodePointsToUtf8(line));
        }
    }
}

void TypeIntoMultiColumn(std::uint8_t Switches, std::string_view& Input)
{
    std::unique_ptr<multicolumn::TVezMultiColumnDropDown> edit(
        CreateDropDown<multicolumn::TVezMultiColumnDropDown>(nullptr));
    const bool matchCase = (Switches & 1) != 0;
    edit->SetMatchCase(matchCase);
    edit->SetLookupColumn((Switches >> 4) & 1);
    AddItems(edit->GetItems(), (Switches >> 1) & 7, Input);
    edit->EndUpdate();
    skelda::fuzz::CheckCompletingEdit(*edit);
    skelda::fuzz::RunTypingActions(*edit, Input, Chars, Keys, !matchCase);
}

void TypeIntoGrid(std::uint8_t Switches, std::string_view& Input)
{
    using namespace skelda::grid;
    const auto options = Take<std::uint8_t>(Input);
    std::unique_ptr<TCustomVezGridDropDown> edit(CreateDropDown<TCustomVezGridDropDown>(nullptr));
    const bool matchCase = (Switches & 1) != 0;
    const int lookupColumn = (Switches >> 4) & 1;
    const auto method = static_cast<TLookupMethod>((options & 3) % 3);
    const bool listStyle = (options & 4) != 0;
    const bool caseSensitive = (options & 8) != 0;
    edit->SetMatchCase(matchCase);
    edit->SetLookupColumn(lookupColumn);
    edit->SetLookupMethod(method);
    edit->SetStyle(listStyle ? dsDropDownList : dsDropDown);
    edit->SetCaseSensitive(caseSensitive);
    edit->GetColumns().Add();
    edit->GetColumns().Add();
    AddItems(edit->GetItems(), (Switches >> 1) & 7, Input);
    edit->EndUpdate();
    skelda::fuzz::CheckCompletingEdit(*edit);
    if (!listStyle) {
        // The completion compares by MatchCase, the lookup by CaseSensitive, and a narrowing
        // shows the first remaining row that begins with the search but for case.
        const bool ignoreCase = !matchCase || !caseSensitive || method == lmNarrowDown;
        skelda::fuzz::RunTypingActions(*edit, Input, Chars, GridKeys, ignoreCase);
        return;
    }
    const TDropDownItems& items = edit->GetItems();
    skelda::fuzz::RunActions(*edit, Input, Chars, GridKeys, [&edit, &items, lookupColumn](const auto&) {
        const std::string text = edit->GetText();
        bool isLine = text.empty();
        for (int i = 0; i < items.Count() && !isLine; ++i)
            isLine = items.GetItem(i).Line(lookupColumn) == text;
        skelda::fuzz::Check(isLine, "a list-style text is no lookup line", text);
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    skelda::fuzz::StartHeadlessWidgets(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size > 200)
        return 0;
    std::string_view input(reinterpret_cast<const char*>(Data), Size);
    const auto switches = Take<std::uint8_t>(input);
    if ((switches & 0x80) != 0)
        TypeIntoGrid(switches, input);
    else
        TypeIntoMultiColumn(switches, input);
    return 0;
}
