// Typing, Backspace, Delete and the arrows in a detail drop-down's edit over random captions:
// nothing raises, what the user typed before the caret is never lost to a completion, the
// selection stays inside the text, the text stays well-formed UTF-8 and the current item is one
// of the items or none.
//
// Input: a switches byte (MatchCase, then the number of captions in the next three bits), the
// captions (a length byte, then that many characters of the table), then one byte per action:
// below 0xE0 a character of the table is typed, 0xE0-0xEF a key goes down and up, 0xF0-0xF7 the
// caret moves, 0xF8 selects all.

#include "FontconfigLeaks.h"
#include "FuzzSupport.h"
#include "HeadlessWidgets.h"
#include "TakeValue.h"

#include "dropdowns/base/TVezCustomDropDown.h"
#include "dropdowns/detail/TVezDetailDropDown.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

using skelda::fuzz::Check;
using skelda::fuzz::Take;
using namespace skelda::dropdowns;

namespace {

// Letters of both cases, ones whose upper case is longer (sharp s) or leaves ASCII, a space, a
// digit and Backspace.
constexpr std::array<char32_t, 16> Chars{U'a', U'A', U'p', U'P', U'l', U'e', U'\u00df', U'S', U's',
                                         U'\u00fc', U'\u00dc', U'\u0131', U' ', U'1', U'\u00e9', 8};
constexpr std::array<unsigned, 8> Keys{plat::VK_LEFT, plat::VK_RIGHT, plat::VK_HOME, plat::VK_END,
                                       plat::VK_DELETE, plat::VK_BACK, plat::VK_UP, plat::VK_RETURN};

void Press(TVezDetailDropDown& Edit, unsigned Key)
{
    Edit.Perform(plat::WM_KEYDOWN, Key, 0);
    Edit.Perform(plat::WM_KEYUP, Key, 0);
}

void CheckEdit(const TVezDetailDropDown& Edit)
{
    const std::string text = Edit.GetText();
    Check(plat::IsValidUtf8(text), "the edit text is ill-formed UTF-8");
    const int length = plat::Utf8Length(text);
    Check(Edit.GetSelStart() >= 0 && Edit.GetSelLength() >= 0 && Edit.GetSelStart() + Edit.GetSelLength() <= length,
          "the selection left the text", text);
    Check(Edit.GetItemIndex() >= -1 && Edit.GetItemIndex() < Edit.GetItems().Count(), "the item is none of the items",
          text);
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
    std::unique_ptr<TVezDetailDropDown> edit(CreateDropDown<TVezDetailDropDown>(nullptr));
    edit->SetMatchCase((switches & 1) != 0);
    const int captions = (switches >> 1) & 7;
    for (int i = 0; i < captions; ++i) {
        std::u32string caption;
        for (auto n = Take<std::uint8_t>(input) % 8; n > 0 && !input.empty(); --n)
            caption += Chars[Take<std::uint8_t>(input) % (Chars.size() - 1)];
        edit->GetItems().Add().SetCaption(plat::CodePointsToUtf8(caption));
    }
    CheckEdit(*edit);

    while (!input.empty()) {
        const auto code = Take<std::uint8_t>(input);
        const std::u32string before = plat::Utf8ToCodePoints(edit->GetText());
        const auto start = static_cast<std::size_t>(edit->GetSelStart());
        const auto selected = static_cast<std::size_t>(edit->GetSelLength());
        if (code < 0xE0) {
            const char32_t ch = Chars[code % Chars.size()];
            edit->Perform(plat::WM_KEYDOWN, ch == 8 ? plat::VK_BACK : plat::VK_PACKET, 0);
            edit->Perform(plat::WM_CHAR, ch, 0);
            edit->Perform(plat::WM_KEYUP, ch == 8 ? plat::VK_BACK : plat::VK_PACKET, 0);
            // What stood before the caret stays, with the typed character behind it; Backspace
            // takes the selection, or one character when there is none.
            std::u32string kept = before.substr(0, start);
            if (ch != 8)
                kept += ch;
            else if (selected == 0 && !kept.empty())
                kept.pop_back();
            const std::u32string after = plat::Utf8ToCodePoints(edit->GetText());
            Check(after.starts_with(kept), "the typed part was lost",
                  plat::CodePointsToUtf8(kept) + " -> " + edit->GetText());
        } else if (code < 0xF0) {
            const unsigned key = Keys[code % Keys.size()];
            Press(*edit, key);
            // Delete takes what follows the caret, never what the user typed before it.
            if (key == plat::VK_DELETE)
                Check(plat::Utf8ToCodePoints(edit->GetText()).starts_with(before.substr(0, start)),
                      "Delete took text before the caret", edit->GetText());
        } else if (code < 0xF8) {
            edit->SetSelStart(std::min<int>(code & 0x07, plat::Utf8Length(edit->GetText())));
        } else {
            edit->SelectAll();
        }
        CheckEdit(*edit);
    }
    return 0;
}
