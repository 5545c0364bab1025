// Keys and characters worked on a calculator drop-down, with its popup open and closed: keypad
// clicks, characters typed into the edit or the popup, the keys that close, open and delete, and
// caret moves that put the typing anywhere in the display. Whatever comes, nothing raises and
// the display is a number or "Error".
//
// Input: one byte of settings (precision, digit grouping, length limit, decimal comma), then one
// byte per step: below 0x40 a click on the key of that index, below 0x80 an entry of the key
// table, from 0x80 on a character of the character table.

#include "FontconfigLeaks.h"
#include "FuzzSupport.h"
#include "HeadlessWidgets.h"
#include "TakeValue.h"

#include "dropdowns/base/DropDownNumberTexts.h"
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/calculator/TButtonItems.h"
#include "dropdowns/calculator/TCustomButtonPanel.h"
#include "dropdowns/calculator/TVezCalculatorDropdown.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/FormatSettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputDevice>

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

using skelda::fuzz::Check;
using skelda::fuzz::Take;
using namespace skelda::dropdowns;

namespace {

// 0 opens the popup; 1 and 2 move the caret to the start and the end of the display.
constexpr std::array<unsigned, 12> Keys{0,
                                        1,
                                        2,
                                        plat::VK_RETURN,
                                        plat::VK_ESCAPE,
                                        plat::VK_TAB,
                                        plat::VK_F4,
                                        plat::VK_BACK,
                                        plat::VK_DELETE,
                                        plat::VK_LEFT,
                                        plat::VK_RIGHT,
                                        plat::VK_HOME};

constexpr std::u32string_view Chars = U"0123456789.,+-*/%=Cc\b\r\x1Bx 5e";

// A number by its shape: an optional minus, digits (thousand separators aside) with at most one
// decimal separator, an optional exponent. Not by the number parser: digits typed on and on make
// a number beyond a double's range, which the calculator reads as 0 but which is still a number.
bool IsNumber(const std::string& Text)
{
    const std::string digits = StripThousandSeparators(Text);
    std::size_t i = digits.starts_with('-') ? 1 : 0;
    int mantissa = 0;
    bool point = false;
    for (; i < digits.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(digits[i])))
            ++mantissa;
        else if (digits[i] == DecimalSeparatorChar() && !point)
            point = true;
        else
            break;
    }
    if (mantissa == 0)
        return false;
    if (i == digits.size())
        return true;
    if (digits[i] != 'E' && digits[i] != 'e')
        return false;
    ++i;
    if (i < digits.size() && (digits[i] == '+' || digits[i] == '-'))
        ++i;
    const std::size_t exponent = i;
    while (i < digits.size() && std::isdigit(static_cast<unsigned char>(digits[i])))
        ++i;
    return i > exponent && i == digits.size();
}

// One input on a fresh form: keys leave the calculator's state and the popup behind.
void Run(std::string_view Input)
{
    const plat::TFormatSettings Saved = plat::FormatSettings();
    const std::uint8_t Settings = Take<std::uint8_t>(Input);
    plat::FormatSettings().DecimalSeparator = Settings & 0x40 ? ',' : '.';
    plat::FormatSettings().ThousandSeparator = Settings & 0x40 ? '.' : ',';

    plat::TForm Form(nullptr);
    Form.SetBounds(0, 0, 300, 200);
    auto* Calc = CreateDropDown<TVezCalculatorDropdown>(&Form);
    Calc->SetParent(&Form);
    Calc->SetBounds(10, 10, 200, 21);
    Calc->SetPrecision(static_cast<int>(Settings & 3) - 1);
    Calc->SetShowThousandSeparator(Settings & 4);
    Calc->SetMaxLength(Settings & 8 ? 6 + (Settings >> 4 & 3) * 2 : 0);
    Form.HandleNeeded();
    TCustomButtonPanel& Keypad = *Calc->GetButtonPanel();

    while (!Input.empty()) {
        const std::uint8_t Code = Take<std::uint8_t>(Input);
        // Keys reach the open popup, which relays them to the edit; else the edit itself.
        plat::TWinControl* Target = Calc->GetDroppedDown() ? static_cast<plat::TWinControl*>(Calc->GetDropDownForm())
                                                           : static_cast<plat::TWinControl*>(Calc);
        if (Code < 0x40) {
            Keypad.ButtonClick(Code % Keypad.Buttons().Count());
        } else if (Code >= 0x80) {
            Target->Perform(plat::WM_CHAR, Chars[(Code & 0x7F) % Chars.size()], 0);
        } else if (const unsigned Key = Keys[(Code & 0x3F) % Keys.size()]; Key == 0) {
            Calc->ShowDropDown();
        } else if (Key <= 2) {
            Calc->SetSelStart(Key == 1 ? 0 : static_cast<int>(Calc->GetEditText().size()));
            Calc->SetSelLength(0);
        } else {
            Target->Perform(plat::WM_KEYDOWN, Key, 0);
            Target->Perform(plat::WM_KEYUP, Key, 0);
        }
        const std::string Display = Calc->GetText();
        Check(Display == "Error" || IsNumber(Display), "the display is no number", Display);
    }
    plat::FormatSettings() = Saved;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    // The popup is a shown window, which registers Qt's input devices in a list Qt makes on
    // first use. Made now, before the application, the list outlives it at exit, when the
    // application frees the devices.
    QInputDevice::devices();
    skelda::fuzz::StartHeadlessWidgets(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size > 256)
        return 0;
    Run(std::string_view(reinterpret_cast<const char*>(Data), Size));
    // The windows of the popup and the form go by deferred deletes, which no event loop runs here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
