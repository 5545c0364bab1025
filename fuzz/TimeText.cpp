// Text typed into a time picker drop-down, with and without seconds, with ':' or '.' as the time
// separator: characters at any caret position, deletions, Up and Down on a field, and whole texts
// written as the grid's time cell writes them. Time changes only to the time the text shows
// (blanks read as 0), and nothing but the time encode error is raised, which leaves Time as it
// was.
//
// Input: one byte of settings (bit 0 seconds, bit 1 '.' as separator), then one byte per step:
// below 0xC0 a character of the table is typed, 0xC0-0xDF puts the caret at a position,
// 0xE0-0xEF a key goes down, 0xF0-0xFF writes the next 1 to 16 bytes as table characters
// through the text writer.

#include "FontconfigLeaks.h"
#include "FuzzSupport.h"
#include "HeadlessWidgets.h"
#include "TakeValue.h"

#include "dropdowns/timepicker/TVezTimePickerDropDown.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "platform/system/DateTime.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputDevice>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using skelda::fuzz::Check;
using skelda::fuzz::Take;
using namespace skelda::dropdowns;

namespace {

constexpr std::string_view Chars = "0123456789012345 :.-a9\b";
constexpr std::array<unsigned, 8> Keys{plat::VK_LEFT,   plat::VK_RIGHT, plat::VK_HOME, plat::VK_END,
                                       plat::VK_DELETE, plat::VK_BACK,  plat::VK_UP,   plat::VK_DOWN};
constexpr std::string_view EncodeError = "Invalid argument to time encode: ";

// The time the text shows, blanks read as 0, in the picker's own form.
std::string Shown(const std::string& Text)
{
    std::string shown = Text;
    for (char& ch : shown)
        if (ch == ' ')
            ch = '0';
    return shown;
}

void Step(TVezTimePickerDropDown& Picker, std::uint8_t Code, std::string_view& Input)
{
    if (Code < 0xC0) {
        Picker.Perform(plat::WM_CHAR, static_cast<unsigned char>(Chars[Code % Chars.size()]), 0);
    } else if (Code < 0xE0) {
        Picker.SetSelStart(static_cast<int>((Code & 0x1F) % (Picker.GetEditText().size() + 1)));
        Picker.SetSelLength(0);
    } else if (Code < 0xF0) {
        const unsigned key = Keys[(Code & 0x0F) % Keys.size()];
        Picker.Perform(plat::WM_KEYDOWN, key, 0);
        Picker.Perform(plat::WM_KEYUP, key, 0);
    } else {
        std::string text;
        for (int count = (Code & 0x0F) + 1; count > 0 && !Input.empty(); --count)
            text += Chars[Take<std::uint8_t>(Input) % Chars.size()];
        Picker.SetText(text);
    }
}

void Run(std::string_view Input)
{
    const plat::TFormatSettings saved = plat::FormatSettings();
    const std::uint8_t settings = Take<std::uint8_t>(Input);
    plat::FormatSettings().TimeSeparator = settings & 2 ? '.' : ':';

    plat::TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto* picker = CreateDropDown<TVezTimePickerDropDown>(&form);
    picker->SetParent(&form);
    picker->SetBounds(10, 10, 120, 21);
    picker->SetShowSeconds(settings & 1);
    picker->SetEditorEnabled(true);
    form.HandleNeeded();

    while (!Input.empty()) {
        const std::uint8_t code = Take<std::uint8_t>(Input);
        const plat::TDateTime before = picker->GetTime();
        try {
            Step(*picker, code, Input);
        } catch (const plat::EConvertError& e) {
            Check(e.Message().starts_with(EncodeError), "an error besides the encode error", e.Message());
            Check(picker->GetTime() == before, "the encode error changed Time", picker->GetText());
            continue;
        } catch (const plat::Exception& e) {
            skelda::fuzz::Finding("an error besides the encode error", e.Message());
        }
        const plat::TDateTime after = picker->GetTime();
        if (after == before)
            continue;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int msec = 0;
        plat::DecodeTime(after, hour, minute, second, msec);
        Check(picker->FormatTimeText(hour, minute, second) == Shown(picker->GetText()),
              "Time is not the time the text shows", picker->GetText());
    }
    plat::FormatSettings() = saved;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    // Qt registers its input devices in a list it makes on first use; made now, before the
    // application, the list outlives it at exit, when the application frees the devices.
    QInputDevice::devices();
    skelda::fuzz::StartHeadlessWidgets(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size > 256)
        return 0;
    Run(std::string_view(reinterpret_cast<const char*>(Data), Size));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
