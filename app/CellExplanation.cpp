/*
 * Turns the text of a result cell into the lines of its explanation, joined by CRLF. SplitCellText
 * reads the text from its end: the last character is the remark, the run of digits before it is
 * the hop count, the character before those is the propagation letter, and the rest is the value.
 * CellExplanation then writes a value line chosen by the display format, a daylight line for the
 * letter, the hop count and the remark lines. A text that cannot be split this way gives no
 * explanation.
 */
#include "app/CellExplanation.h"

#include <cctype>

namespace skelda::app {
namespace {

constexpr const char* kCrLf = "\r\n";

// A cell text taken apart from its end: remark, hop count digits, propagation letter, value.
struct CellParts {
    std::string Value;
    char Letter = 0;
    std::string HopCount;
    char Remark = 0;
};

// For example "10x3m": Remark 'm'; the scan stops at 'x', so digitsBegin is 3, HopCount is "3",
// Letter is 'x' and Value is "10". For "-3j2s" the value is "-3". The letter is not checked here.
std::optional<CellParts> SplitCellText(const std::string& text)
{
    // Four characters is the least that holds one value character, a letter, a digit and a remark.
    if (text.size() < 4)
        return std::nullopt;
    CellParts parts;
    parts.Remark = text.back();
    std::size_t digitsBegin = text.size() - 1;
    // The test digitsBegin > 0 keeps text[digitsBegin - 1] in range when every character before
    // the remark is a digit.
    while (digitsBegin > 0 && std::isdigit(static_cast<unsigned char>(text[digitsBegin - 1])))
        --digitsBegin;
    // At least one digit, then a letter with a value before it.
    if (digitsBegin == text.size() - 1 || digitsBegin < 2)
        return std::nullopt;
    parts.HopCount = text.substr(digitsBegin, text.size() - 1 - digitsBegin);
    parts.Letter = text[digitsBegin - 1];
    parts.Value = text.substr(0, digitsBegin - 1);
    return parts;
}

// The signal line is built once because SignalLevel and BestFrequency both end with it. A format
// outside the four cases gives an empty line.
std::string ValueLine(engine::DisplayFormat format, const std::string& value)
{
    const std::string signalLine = "- Signal level in dB above rated receiver sensitivity : " + value + "dB";
    switch (format) {
    case engine::DisplayFormat::SignalLevel:
        return signalLine;
    case engine::DisplayFormat::TakeoffAngle:
        return "- Takeoff angle in degrees : " + value + "°";
    case engine::DisplayFormat::RouteDelay:
        return "- Path delay in milliseconds : " + value + "ms";
    case engine::DisplayFormat::BestFrequency:
        return "- Best frequencies.\r\n" + signalLine;
    }
    return {};
}

// An unknown letter gives an empty string, so the explanation keeps an empty line in its place.
std::string DaylightLine(char letter)
{
    switch (letter) {
    case 'j':
        return "- All ray hops are in daytime";
    case 'n':
        return "- All ray hops are in nighttime";
    case 'x':
        return "- Some ray hops in daytime, others in nighttime";
    default:
        return {};
    }
}

// Any remark other than 'm' or 's' adds nothing, so the text then ends with the CRLF after the hop
// line.
std::string RemarkLines(char remark)
{
    switch (remark) {
    case 'm':
        return "- Propagation via E or F-Layer or more is possible .\r\n"
               "- Relative receive levels are within 3dB.\r\n"
               "- Severe multipath distortion (QSB or fading) may occur.";
    case 's':
        return "- Signal level is below the rated receiver sensitivity.\r\n"
               "- May be masked by noise.";
    default:
        return {};
    }
}

}  // namespace

std::optional<std::string> CellExplanation(engine::DisplayFormat format, const std::string& cellText)
{
    const std::optional<CellParts> parts = SplitCellText(cellText);
    if (!parts)
        return std::nullopt;
    // Appended piece by piece: GCC 12 reads a chain of + on temporaries, once inlined into a
    // larger batch, as writing out of bounds (a false -Warray-bounds).
    std::string text = ValueLine(format, parts->Value);
    text.append(kCrLf).append(DaylightLine(parts->Letter)).append(kCrLf);
    text.append("- Number of ray hops : ").append(parts->HopCount);
    text.append(" (maximum distance covered by a single hop: 4000km)").append(kCrLf);
    return text.append(RemarkLines(parts->Remark));
}

}  // namespace skelda::app
