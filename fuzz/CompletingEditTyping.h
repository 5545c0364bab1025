#pragma once

// What the typing targets of the completing drop-downs share: the checks every state of the edit
// passes, and the run of typed characters, keys and caret moves that must never lose what the
// user typed before the caret.

#include "FuzzSupport.h"
#include "TakeValue.h"

#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace skelda::fuzz {

template <typename TEdit>
void PressKey(TEdit& Edit, unsigned Key)
{
    Edit.Perform(plat::WM_KEYDOWN, Key, 0);
    Edit.Perform(plat::WM_KEYUP, Key, 0);
}

// The text is well-formed UTF-8, the selection lies inside it, and ItemIndex is -1 or names an
// item.
template <typename TEdit>
void CheckCompletingEdit(const TEdit& Edit)
{
    const std::string text = Edit.GetText();
    Check(plat::IsValidUtf8(text), "the edit text is ill-formed UTF-8");
    const int length = plat::Utf8Length(text);
    Check(Edit.GetSelStart() >= 0 && Edit.GetSelLength() >= 0 && Edit.GetSelStart() + Edit.GetSelLength() <= length,
          "the selection left the text", text);
    Check(Edit.GetItemIndex() >= -1 && Edit.GetItemIndex() < Edit.GetItems().Count(), "the item is none of the items",
          text);
}

// What stood in the edit before one action of the input, and the action: a typed character
// (Backspace as 8), or a key that went down and up; neither for a caret move or a select-all.
struct TypingStep {
    std::u32string Before;
    std::size_t Start = 0;
    std::size_t Selected = 0;
    char32_t Typed = 0;
    unsigned Key = 0;
};

// Runs the actions of Input, a byte each: below 0xE0 a character of Chars is typed (8 presses
// Backspace), 0xE0-0xEF a key of Keys goes down and up, 0xF0-0xF7 the caret moves, 0xF8 and up
// select all. After each, CheckStep(step) and the checks every state passes.
template <typename TEdit, std::size_t CharCount, std::size_t KeyCount, typename TCheckStep>
void RunActions(TEdit& Edit, std::string_view& Input, const std::array<char32_t, CharCount>& Chars,
                const std::array<unsigned, KeyCount>& Keys, const TCheckStep& CheckStep)
{
    while (!Input.empty()) {
        const auto code = Take<std::uint8_t>(Input);
        TypingStep step{plat::Utf8ToCodePoints(Edit.GetText()), static_cast<std::size_t>(Edit.GetSelStart()),
                        static_cast<std::size_t>(Edit.GetSelLength())};
        if (code < 0xE0) {
            step.Typed = Chars[code % Chars.size()];
            const unsigned key = step.Typed == 8 ? plat::VK_BACK : plat::VK_PACKET;
            Edit.Perform(plat::WM_KEYDOWN, key, 0);
            Edit.Perform(plat::WM_CHAR, step.Typed, 0);
            Edit.Perform(plat::WM_KEYUP, key, 0);
        } else if (code < 0xF0) {
            step.Key = Keys[code % Keys.size()];
            PressKey(Edit, step.Key);
        } else if (code < 0xF8) {
            Edit.SetSelStart(std::min<int>(code & 0x07, plat::Utf8Length(Edit.GetText())));
        } else {
            Edit.SelectAll();
        }
        CheckStep(step);
        CheckCompletingEdit(Edit);
    }
}

// RunActions over an editable text: what stood before the caret survives every typed character
// and Delete. IgnoreCase: a completion may give the typed part back in the item's case.
template <typename TEdit, std::size_t CharCount, std::size_t KeyCount>
void RunTypingActions(TEdit& Edit, std::string_view& Input, const std::array<char32_t, CharCount>& Chars,
                      const std::array<unsigned, KeyCount>& Keys, bool IgnoreCase)
{
    const auto comparable = [IgnoreCase](const std::u32string& Text) {
        return IgnoreCase ? plat::Utf8ToCodePoints(plat::Utf8UpperCase(plat::CodePointsToUtf8(Text))) : Text;
    };
    RunActions(Edit, Input, Chars, Keys, [&Edit, &comparable](const TypingStep& Step) {
        const std::u32string after = plat::Utf8ToCodePoints(Edit.GetText());
        if (Step.Typed != 0) {
            // What stood before the caret stays, with the typed character behind it; Backspace
            // takes the selection, or one character when there is none.
            std::u32string kept = Step.Before.substr(0, Step.Start);
            if (Step.Typed != 8)
                kept += Step.Typed;
            else if (Step.Selected == 0 && !kept.empty())
                kept.pop_back();
            Check(comparable(after).starts_with(comparable(kept)), "the typed part was lost",
                  plat::CodePointsToUtf8(kept) + " -> " + Edit.GetText());
        } else if (Step.Key == plat::VK_DELETE) {
            // Delete takes what follows the caret, never what the user typed before it.
            Check(after.starts_with(Step.Before.substr(0, Step.Start)), "Delete took text before the caret",
                  Edit.GetText());
        }
    });
}

}  // namespace skelda::fuzz
