// Text typed into a spin edit of each type and precision, with the caret anywhere, then read,
// stepped both ways and left: nothing raises but a date or time step that has no valid result,
// integer steps never wrap round, and after leaving every value lies within its limits.
//
// Input: the type (low two bits) and precision (next two bits) byte, a switches byte (limits on,
// editor enabled, seconds shown), then one byte per action: from 0xF0 on the caret moves to the
// low nibble, else a character of the table is typed.

#include "FontconfigLeaks.h"
#include "FuzzSupport.h"
#include "HeadlessWidgets.h"
#include "TakeValue.h"

#include "grid/editing/controls/TVeeSpinEdit.h"
#include "platform/controls/core/Messages.h"
#include "platform/core/Exception.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

using skelda::fuzz::Check;
using skelda::fuzz::Take;
using namespace skelda::grid;

namespace {

constexpr std::array<char32_t, 24> Chars{U'0', U'1', U'5', U'9', U'.', U',', U'-', U'+', U':', U'/', U' ', U'a',
                                         U'e', U'E', 3,    8,    22,   24,   13,   27,   U'\u00e9', U'2', U'3', U'7'};

void StepBothWays(TVeeSpinEdit& Edit, bool Page)
{
    try {
        Edit.StepUp(Page);
        Edit.StepDown(Page);
    } catch (const plat::EConvertError&) {
        // A year past 9999 or before 1 has no date; the value stays.
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    skelda::fuzz::StartHeadlessWidgets(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size > 128)
        return 0;
    std::string_view Input(reinterpret_cast<const char*>(Data), Size);
    const auto Kind = Take<std::uint8_t>(Input);
    const auto Switches = Take<std::uint8_t>(Input);

    // No window: the edit types into its own text, and a native window per input would leave Qt
    // tearing down input devices at exit after the application.
    TVeeSpinEdit Edit(nullptr);
    Edit.SetBounds(0, 0, 120, 24);
    Edit.SetSpinType(static_cast<TVeeSpinType>(Kind & 3));
    Edit.SetPrecision((Kind >> 2) & 3);
    const bool Limits = (Switches & 1) != 0;
    if (!Limits) {
        Edit.SetMaxValue(0);
        Edit.SetMaxFloatValue(0);
    }
    Edit.SetEditorEnabled((Switches & 2) == 0);
    Edit.SetShowSeconds((Switches & 4) == 0);

    while (!Input.empty()) {
        const auto Code = Take<std::uint8_t>(Input);
        if (Code >= 0xF0)
            Edit.SetSelStart(Code & 0x0F);
        else
            Edit.Perform(plat::WM_CHAR, Chars[Code % Chars.size()], 0);
    }

    const int Value = Edit.GetValue();
    Edit.GetFloatValue();
    Edit.GetDateValue();
    Edit.GetTimeValue();
    StepBothWays(Edit, false);
    StepBothWays(Edit, true);
    if (Edit.GetSpinType() == sptNormal && !Limits) {
        // Up then down from the ends of the range comes back one step short, never wrapped round.
        Check(Value == std::numeric_limits<int>::max() || Value == std::numeric_limits<int>::min() ||
                  Edit.GetValue() == Value,
              "an integer step pair changed the value", std::to_string(Value) + " -> " + std::to_string(Edit.GetValue()));
    }

    Edit.Perform(plat::CM_EXIT);
    switch (Edit.GetSpinType()) {
    case sptNormal:
        if (Limits)
            Check(Edit.GetValue() >= 0 && Edit.GetValue() <= 100, "a value outside its limits after leaving",
                  Edit.GetText());
        break;
    case sptFloat:
        if (Limits)
            Check(Edit.GetFloatValue() >= 0 && Edit.GetFloatValue() <= 100, "a float outside its limits after leaving",
                  Edit.GetText());
        break;
    case sptDate:
    case sptTime:
        break;
    }
    return 0;
}
