// Typing, Backspace, Delete, Escape and the stepping keys in a multi-column drop-down's edit
// over random lookup texts with mixed-case and non-ASCII letters: nothing raises, the typed part
// survives every completion (in the item's case once the key is released, unless MatchCase),
// the selection stays inside the text, the text stays well-formed UTF-8 and ItemIndex is -1 or
// names an item.
//
// Input: a switches byte (MatchCase, then the number of items in the next three bits, then the
// lookup column 1 instead of 0), the items (a line count byte, then per line a length byte and
// that many characters of the table), then one byte per action: below 0xE0 a character of the
// table is typed, 0xE0-0xEF a key goes down and up, 0xF0-0xF7 the caret moves, 0xF8 selects all.

#include "CompletingEditTyping.h"
#include "FontconfigLeaks.h"
#include "HeadlessWidgets.h"
#include "TakeValue.h"

#include "dropdowns/base/TVezCustomDropDown.h"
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
using namespace skelda::dropdowns::multicolumn;

namespace {

// Letters of both cases, ones whose full upper case is longer (sharp s) or leaves ASCII, a
// space, a digit and Backspace.
constexpr std::array<char32_t, 16> Chars{U'a', U'A', U'b', U'B', U'c', U'e', U'\u00df', U'S', U's',
                                         U'\u00fc', U'\u00dc', U'\u0131', U' ', U'1', U'\u00e9', 8};
constexpr std::array<unsigned, 8> Keys{plat::VK_LEFT,  plat::VK_RIGHT, plat::VK_ESCAPE, plat::VK_END,
                                       plat::VK_DELETE, plat::VK_BACK,  plat::VK_DOWN,   plat::VK_RETURN};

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
    std::unique_ptr<TVezMultiColumnDropDown> edit(CreateDropDown<TVezMultiColumnDropDown>(nullptr));
    const bool matchCase = (switches & 1) != 0;
    edit->SetMatchCase(matchCase);
    edit->SetLookupColumn((switches >> 4) & 1);
    const int items = (switches >> 1) & 7;
    for (int i = 0; i < items; ++i) {
        TDropDownItem& item = edit->GetItems().Add();
        for (auto lines = Take<std::uint8_t>(input) % 3; lines > 0 && !input.empty(); --lines) {
            std::u32string line;
            for (auto n = Take<std::uint8_t>(input) % 8; n > 0 && !input.empty(); --n)
                line += Chars[Take<std::uint8_t>(input) % (Chars.size() - 1)];
            item.Text().Add(plat::CodePointsToUtf8(line));
        }
    }
    edit->EndUpdate();
    skelda::fuzz::CheckCompletingEdit(*edit);

    skelda::fuzz::RunTypingActions(*edit, input, Chars, Keys, !matchCase);
    return 0;
}
