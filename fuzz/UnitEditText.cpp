// A value with a unit given to a value-and-unit edit: when one of its units matched, text and
// unit read back as the value given; when none did, text and unit are as they were.
//
// Input: up to four units, one a line, then the value after the last line break.

#include "FuzzSupport.h"
#include "HeadlessWidgets.h"

#include "grid/editing/controls/TVeeUnitEditBtn.h"
#include "platform/core/TStringList.h"
#include "platform/core/Utf8.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using skelda::fuzz::Check;

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    skelda::fuzz::StartHeadlessWidgets(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size > 256)
        return 0;
    const std::string_view Input = skelda::fuzz::AsText(Data, Size);
    if (!plat::IsValidUtf8(Input))
        return 0;
    const std::size_t Last = Input.rfind('\n');
    const std::string Value(Last == std::string_view::npos ? Input : Input.substr(Last + 1));
    plat::TStringList Units;
    for (std::size_t Start = 0; Last != std::string_view::npos && Start <= Last && Units.Count() < 4;) {
        const std::size_t End = Input.find('\n', Start);
        Units.Add(std::string(Input.substr(Start, End - Start)));
        Start = End + 1;
    }

    skelda::grid::TVeeUnitEditBtn Edit(nullptr);
    Edit.SetUnits(&Units);
    const std::string OldText = "old text";
    const std::string OldUnit = "old unit";
    Edit.SetText(OldText);
    Edit.SetUnitID(OldUnit);
    Edit.SetTextAndUnit(Value);

    bool Matched = false;
    for (int i = 0; i < Units.Count(); ++i) {
        const std::string Unit = Units.GetStrings(i);
        Matched = Matched || (!Unit.empty() && Unit.size() <= Value.size() && Value.find(Unit) == Value.size() - Unit.size());
    }
    if (Matched)
        Check(Edit.GetTextAndUnit() == Value, "the value did not read back", Edit.GetText() + " | " + Edit.GetUnitID());
    else
        Check(Edit.GetText() == OldText && Edit.GetUnitID() == OldUnit, "no unit matched but the edit changed", Value);
    return 0;
}
