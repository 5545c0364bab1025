// Typing, Backspace, Delete and the arrows in a detail drop-down's edit over random captions:
// nothing raises, what the user typed before the caret is never lost to a completion, the
// selection stays inside the text, the text stays well-formed UTF-8 and the current item is one
// of the items or none.
//
// Input: a switches byte (MatchCase, then the number of captions in the next three bits), the
// captions (a length byte, then that many characters of the table), then one byte per action:
// below 0xE0 a character of the table is typed, 0xE0-0xEF a key goes down and up, 0xF0-0xF7 the
// caret moves, 0xF8 selects all.

#include "CompletingEditTyping.h"
#include "FontconfigLeaks.h"
#include "HeadlessWidgets.h"
#include "TakeValue.h"

#include "dropdowns/base/TVezCustomDropDown.h"
#include "dropdowns/detail/TVezDetailDropDown.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Utf8.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

using skelda::fuzz::Take;
using namespace skelda::dropdowns;

namespace {

// Letters of both cases, ones whose upper case is longer (sharp s) or leaves ASCII, a space, a
// digit and Backspace.
constexpr std::array<char32_t, 16> Chars{U'a', U'A', U'p', U'P', U'l', U'e', U'\u00df', U'S', U's',
                                         U'\u00fc', U'\u00dc', U'\u0131', U' ', U'1', U'\u00e9', 8};
constexpr std::array<unsigned, 8> Keys{plat::VK_LEFT, plat::VK_RIGHT, plat::VK_HOME, plat::VK_END,
                                       plat::VK_DELETE, plat::VK_BACK, plat::VK_UP, plat::VK_RETURN};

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
    std::unique_ptr<TVezDetailDropDown> edit(CreateDropDown<TVezDetailDropDown>(nullptr));
    edit->SetMatchCase((switches & 1) != 0);
    const int captions = (switches >> 1) & 7;
    for (int i = 0; i < captions; ++i) {
        std::u32string caption;
        for (auto n = Take<std::uint8_t>(input) % 8; n > 0 && !input.empty(); --n)
            caption += Chars[Take<std::uint8_t>(input) % (Chars.size() - 1)];
        edit->GetItems().Add().SetCaption(plat::CodePointsToUtf8(caption));
    }
    skelda::fuzz::CheckCompletingEdit(*edit);

    skelda::fuzz::RunTypingActions(*edit, input, Chars, Keys, false);
    return 0;
}
