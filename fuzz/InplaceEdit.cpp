// Typed and pasted text in the grid's in-place editor, for every text kind, with random length
// limits, edit masks and lookup lists. Whatever comes in: nothing crashes; without a mask the
// number kinds hold only digits and a leading minus, the float kinds digits, thousand separators,
// one decimal separator and a leading minus (none in the positive kinds); the limit holds; a
// paste the editor refuses changes nothing.
//
// Input: the kind, the limit, the mask, two bytes of switches, the lookup list's items (bytes up
// to a 0, three of them), then steps: a byte below 0xF0 types a character (see CharOf), 0xF0-0xFF
// pastes the text that follows up to the next 0 byte (its last bits pick the selection first).

#include "FontconfigLeaks.h"
#include "FuzzSupport.h"
#include "HeadlessWidgets.h"
#include "TakeValue.h"

#include "grid/editing/inplace/TVezInplaceEdit.h"
#include "foundation/text/LocaleSettings.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/Utf8.h"
#include "platform/system/ClipboardText.h"
#include "tests/grid/editing/inplace/FakeInplaceGrid.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using skelda::fuzz::Check;
using skelda::fuzz::Take;
using namespace skelda::grid;
using skelda::grid::testing::FakeInplaceGrid;

namespace {

constexpr std::array<TEditorType, 10> Kinds{edNormal,  edNumeric,   edPositiveNumeric, edFloat,     edPositiveFloat,
                                            edCapital, edMixedCase, edLowerCase,       edUpperCase, edValidChars};
constexpr std::array<const char*, 4> Masks{"", "99:99;1;_", "!>LL-000;0; ", "#9.99;1;_"};

// Digits, signs and separators most of the time, so that number texts grow; then letters,
// Backspace, Ctrl+A and a few characters beyond ASCII.
char32_t CharOf(std::uint8_t Code)
{
    static constexpr char32_t Common[] = {U'0', U'1', U'5', U'9', U'-', U'.', U',', U' ', U'a', U'Z', 8, 1, U'ä', U'€'};
    if (Code < 0xA0)
        return Common[Code % std::size(Common)];
    return 0x20 + (Code - 0xA0) % 0x5F;
}

std::string_view TakeText(std::string_view& Input)
{
    const std::size_t end = Input.find('\0');
    const std::string_view text = Input.substr(0, end);
    Input.remove_prefix(end == std::string_view::npos ? Input.size() : end + 1);
    return text;
}

bool IsNumberKind(TEditorType Kind)
{
    return Kind == edNumeric || Kind == edPositiveNumeric;
}

bool IsFloatKind(TEditorType Kind)
{
    return Kind == edFloat || Kind == edPositiveFloat;
}

void CheckNumberText(const FakeInplaceGrid& Grid, const std::string& Text)
{
    const std::u32string chars = plat::Utf8ToCodePoints(Text);
    int decimals = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t ch = chars[i];
        if (ch >= U'0' && ch <= U'9')
            continue;
        if (ch == U'-') {
            Check(i == 0 && (Grid.Kind == edNumeric || Grid.Kind == edFloat), "a minus out of place", Text);
            continue;
        }
        Check(IsFloatKind(Grid.Kind) && (ch == Grid.Decimal || ch == Grid.Thousand), "a stray character in a number",
              Text);
        decimals += ch == Grid.Decimal;
    }
    Check(decimals <= 1, "two decimal separators", Text);
}

// The length the limit counts: the editor holds a line break as one character, as the memo does,
// and gives it back as CR LF.
int FieldLength(const std::string& Text)
{
    int breaks = 0;
    for (std::size_t at = Text.find("\r\n"); at != std::string::npos; at = Text.find("\r\n", at + 2))
        ++breaks;
    return plat::Utf8Length(Text) - breaks;
}

bool IsAfterPaste(const std::string& Entry)
{
    return Entry.starts_with("AfterPaste ");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    skelda::fuzz::StartHeadlessWidgets(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size > 512)
        return 0;
    std::string_view Input(reinterpret_cast<const char*>(Data), Size);

    // One editable cell in a 2 x 2 grid; validation accepts every value.
    FakeInplaceGrid Grid(2, 2);
    Grid.Kind = Kinds[Take<std::uint8_t>(Input) % Kinds.size()];
    Grid.Limit = Take<std::uint8_t>(Input) % 24;
    const char* Mask = Masks[Take<std::uint8_t>(Input) % Masks.size()];
    const std::uint16_t Switches = Take<std::uint16_t>(Input);
    Grid.Decimal = static_cast<unsigned char>(UtilDecimalSeparator());
    Grid.Thousand = static_cast<unsigned char>(UtilThousandSeparator());
    Grid.Valid = "abc019-";
    Grid.ValidSet.set('x');
    Grid.LookupOn = Switches & 1;
    Grid.CaseSensitive = Switches & 2;
    Grid.ExcelDecimal = Switches & 4;
    for (int i = 0; i < 3; ++i)
        Grid.Items.emplace_back(TakeText(Input));

    plat::TForm Form(nullptr);
    Form.SetBounds(0, 0, 300, 200);
    auto* Editor = new TVezInplaceEdit(&Form, Grid);
    Editor->SetParent(&Form);
    Editor->SetBounds(0, 0, 120, 40);
    Editor->SetEditMask(Mask);
    Editor->SetLengthLimit(Grid.Limit);
    const bool Masked = Editor->IsMasked();

    while (!Input.empty()) {
        const std::uint8_t Code = Take<std::uint8_t>(Input);
        if (Code < 0xF0) {
            Editor->Perform(plat::WM_CHAR, CharOf(Code), Code & 1 ? static_cast<int>(plat::KF_KEYPAD) : 0);
            (void)Editor->DoChange();
        } else {
            const std::string Before = Editor->GetText();
            Editor->SetSelStart(Code & 3);
            Editor->SetSelLength((Code >> 2) & 3);
            const std::string Selected = Editor->GetText();
            plat::SetClipboardText(std::string(TakeText(Input)));
            const auto AfterPastes = std::count_if(Grid.Log.begin(), Grid.Log.end(), IsAfterPaste);
            Editor->Perform(plat::WM_PASTE, 0, 0);
            if (std::count_if(Grid.Log.begin(), Grid.Log.end(), IsAfterPaste) == AfterPastes)
                Check(Editor->GetText() == Selected, "a refused paste changed the text", Before);
        }
        const std::string Text = Editor->GetText();
        if (Grid.Limit > 0 && !Masked)
            Check(FieldLength(Text) <= Grid.Limit, "the limit did not hold", Text);
        if (!Masked && (IsNumberKind(Grid.Kind) || IsFloatKind(Grid.Kind)))
            CheckNumberText(Grid, Text);
    }
    return 0;
}
