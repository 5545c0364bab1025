// Keys, characters and pastes into a drop-down's edit of each type, with a prefix and a suffix:
// nothing raises, the prefix and the suffix stay where they are, Text is the raw text between
// them and reads back what the text writer wrote, and a money value's groups match its digits.
// The number-text routines are held against their rules on every value and paste.
//
// Input: the type byte (edit type, then precision in the next two bits), a switches byte (signed,
// prefix, suffix, no grouping, comma as decimal separator), then one byte per action: below 0xE0
// a character of the table is typed, 0xE0-0xEF a key goes down, 0xF0-0xF7 the caret moves,
// 0xF8 selects the value, 0xF9 pastes the next four bytes as table characters, 0xFA writes the
// value back through the text writer, 0xFB leaves the edit, 0xFC writes the number back.

#include "FontconfigLeaks.h"
#include "FuzzSupport.h"
#include "HeadlessWidgets.h"
#include "TakeValue.h"

#include "dropdowns/base/DropDownNumberTexts.h"
#include "dropdowns/base/TVezCustomDropDown.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Utf8.h"
#include "platform/system/ClipboardText.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

using skelda::fuzz::Check;
using skelda::fuzz::Take;
using namespace skelda::dropdowns;

namespace {

constexpr std::array<char32_t, 26> Chars{U'0', U'1', U'5', U'9', U'.', U',', U'-', U';', U' ', U'a', U'F', U'x',
                                         U'Z', 8,    3,    22,   24,   13,   27,   1,    10,   U'\u00e9', U'2',
                                         U'3', U'7', U'8'};
constexpr std::array<unsigned, 8> Keys{plat::VK_LEFT, plat::VK_RIGHT, plat::VK_HOME, plat::VK_END,
                                       plat::VK_DELETE, plat::VK_BACK, plat::VK_F4, plat::VK_RETURN};

// Drop-downs made for one input; none keeps a window, so nothing outlives the application.
class TFuzzDropDown : public TVezCustomDropDown {
public:
    using TVezCustomDropDown::TVezCustomDropDown;
    using TVezCustomDropDown::GetFloatValue;
    using TVezCustomDropDown::SetFloatValue;
};

bool IsDigit(char Ch)
{
    return Ch >= '0' && Ch <= '9';
}

bool IsHexDigit(char Ch)
{
    return IsDigit(Ch) || (Ch >= 'A' && Ch <= 'F') || (Ch >= 'a' && Ch <= 'f');
}

// The number-text routines against their rules.
void CheckNumberTexts(const std::string& Text)
{
    const TNumberTextKind kind = ClassifyNumberText(Text);
    const std::string_view body = Text.starts_with('-') ? std::string_view(Text).substr(1) : std::string_view(Text);
    if (kind == TNumberTextKind::Integer)
        for (const char ch : body)
            Check(IsDigit(ch), "an integer text holds a non-digit", Text);
    if (kind == TNumberTextKind::Hexadecimal) {
        std::uint32_t sum = 0;
        for (const char ch : body) {
            Check(IsHexDigit(ch), "a hexadecimal text holds a non-digit", Text);
            sum = sum * 16 + static_cast<std::uint32_t>(HexDigitValue(ch));
        }
        std::uint32_t all = 0;
        for (const char ch : Text)
            all = all * 16 + static_cast<std::uint32_t>(HexDigitValue(ch));
        Check(HexToInt(Text) == static_cast<std::int32_t>(all), "HexToInt is not the 32-bit sum of the digits", Text);
    }
    if (kind != TNumberTextKind::Text)
        Check(Text.find('-', 1) == std::string::npos, "a minus after the first character in a number text", Text);
    Check(StripThousandSeparators(Text).find(ThousandSeparatorChar()) == std::string::npos,
          "a thousand separator survived stripping", Text);
}

// A regrouped money value: the digits of the integer part stay, in groups of three.
void CheckMoneyGroups(const std::string& Value)
{
    const char thousand = ThousandSeparatorChar();
    std::string_view integer = Value;
    if (integer.starts_with('-'))
        integer.remove_prefix(1);
    integer = integer.substr(0, integer.find(DecimalSeparatorChar()));
    int run = 0;
    bool grouped = false;
    for (const char ch : integer) {
        if (ch == thousand) {
            Check(run == 3 || (!grouped && run >= 1 && run <= 3), "a money group is not three digits", Value);
            grouped = true;
            run = 0;
        } else {
            Check(IsDigit(ch), "a money integer part holds a non-digit", Value);
            ++run;
        }
    }
    Check(!grouped || run == 3, "the last money group is not three digits", Value);
    Check(integer.size() <= 3 || grouped, "a long money value is not grouped", Value);
}

void CheckEdit(const TFuzzDropDown& Edit, const std::string& Prefix, const std::string& Suffix)
{
    const std::string raw = Edit.GetEditText();
    Check(plat::IsValidUtf8(raw), "the edit text is ill-formed UTF-8");
    Check(raw.starts_with(Prefix), "the prefix was lost", raw);
    Check(raw.size() >= Prefix.size() + Suffix.size() && raw.ends_with(Suffix), "the suffix was lost", raw);
    Check(Edit.GetText() == raw.substr(Prefix.size(), raw.size() - Prefix.size() - Suffix.size()),
          "Text is not the value between prefix and suffix", raw);
    CheckNumberTexts(Edit.GetText());
    if (Edit.GetEditType() == etMoney && Edit.GetAutoThousandSeparator())
        CheckMoneyGroups(Edit.GetText());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    skelda::fuzz::StartHeadlessWidgets(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size > 160)
        return 0;
    std::string_view input(reinterpret_cast<const char*>(Data), Size);
    const auto kind = Take<std::uint8_t>(input);
    const auto switches = Take<std::uint8_t>(input);

    const plat::TFormatSettings saved = plat::FormatSettings();
    const bool commaDecimal = (switches & 16) != 0;
    plat::FormatSettings().DecimalSeparator = commaDecimal ? ',' : '.';
    plat::FormatSettings().ThousandSeparator = commaDecimal ? '.' : ',';

    // The clipboard outlives an input: each starts from an empty one, so that a run replays.
    plat::SetClipboardText("");
    const std::string prefix = (switches & 2) ? "$ " : "";
    const std::string suffix = (switches & 4) ? " \u20ac" : "";
    std::unique_ptr<TFuzzDropDown> edit(CreateDropDown<TFuzzDropDown>(nullptr));
    edit->SetValidChars("0159a;");
    edit->SetSigned((switches & 1) != 0);
    edit->SetAutoThousandSeparator((switches & 8) == 0);
    edit->SetPrefix(prefix);
    edit->SetSuffix(suffix);
    const auto type = static_cast<TDropDownEditType>((kind & 0x0F) % (etValidChars + 1));
    edit->SetEditType(etString);
    edit->SetPrecision((kind >> 4) & 3);
    edit->SetEditType(type);
    edit->SetText("");
    CheckEdit(*edit, prefix, suffix);

    while (!input.empty()) {
        const auto code = Take<std::uint8_t>(input);
        if (code < 0xE0) {
            edit->Perform(plat::WM_CHAR, Chars[code % Chars.size()], 0);
        } else if (code < 0xF0) {
            edit->Perform(plat::WM_KEYDOWN, Keys[code % Keys.size()], 0);
        } else if (code < 0xF8) {
            edit->SetSelStart(code & 0x07);
        } else if (code == 0xF8) {
            edit->SelectAll();
        } else if (code == 0xF9) {
            std::string clip;
            for (int i = 0; i < 4 && !input.empty(); ++i)
                clip += plat::CodePointToUtf8(Chars[Take<std::uint8_t>(input) % Chars.size()]);
            CheckNumberTexts(clip);
            plat::SetClipboardText(clip);
            edit->Perform(plat::WM_PASTE);
        } else if (code == 0xFA) {
            const std::string value = edit->GetText();
            edit->SetText(value);
            const bool plain = type != etNumeric && type != etFloat && type != etMoney && type != etHex;
            if (plain)
                Check(edit->GetText() == value, "the text writer does not read back", value);
            if (type == etHex && !value.empty())
                Check(edit->GetText() == plat::Utf8UpperCase(value), "a hexadecimal value does not read back", value);
        } else if (code == 0xFB) {
            edit->Perform(plat::WM_KILLFOCUS);
        } else {
            edit->SetFloatValue(edit->GetFloatValue());
        }
        CheckEdit(*edit, prefix, suffix);
    }
    edit.reset();
    plat::FormatSettings() = saved;
    return 0;
}
