/*
 * Reads cell texts as numbers. Plain digits are parsed directly with from_chars; anything else
 * goes through NormalizeNumberText and the platform's float parse, using a decimal-point format
 * built once in the constructor.
 */
#include "grid/model/calc/TCellNumberReader.h"

#include "foundation/text/NumberTexts.h"
#include "platform/system/Conversions.h"

#include <charconv>
#include <string>

namespace skelda::grid {

using namespace foundation;

TCellNumberReader::TCellNumberReader()
    : FPointSettings(plat::FormatSettings())
{
    const plat::TFormatSettings& Settings = plat::FormatSettings();
    // The direct path accepts '.' only where the locale uses it as the decimal point and not as
    // the thousand separator; otherwise a text with '.' takes the reduction.
    FPointDecimal = Settings.DecimalSeparator == '.' && Settings.ThousandSeparator != '.';
    FPointSettings.DecimalSeparator = '.';
}

bool TCellNumberReader::ReadPlain(std::string_view Text, double& Value) const
{
    if (Text.empty() || Text == "-")
        return false;
    bool Point = false;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char Ch = Text[I];
        if (Ch >= '0' && Ch <= '9')
            continue;
        if (Ch == '-' && I == 0)
            continue;
        if (Ch == '.' && FPointDecimal && !Point) {
            Point = true;
            continue;
        }
        return false;
    }
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    return Error == std::errc() && End == Text.data() + Text.size();
}

bool TCellNumberReader::Read(std::string_view Text, double& Value) const
{
    if (ReadPlain(Text, Value))
        return true;
    const std::string Plain = NormalizeNumberText(Text);
    // A text the reduction empties counts as 0, not as a failure.
    if (Plain.empty() || Plain == "-") {
        Value = 0;
        return true;
    }
    return plat::TryStrToFloat(Plain, Value, FPointSettings);
}

}  // namespace skelda::grid
