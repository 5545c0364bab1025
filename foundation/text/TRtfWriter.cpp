/*
 * Turns a TRtfText into one RTF string. Write walks the lines and their runs and asks FormatWords
 * for each run's control words. AppendEscaped then writes the run's characters, using AppendUnit
 * for each 16-bit unit outside printable ASCII. A run with words is wrapped in braces, so its
 * formatting ends with the group, while a plain run is written as it is.
 */
#include "foundation/text/TRtfWriter.h"

#include "platform/core/Utf8.h"

#include <cmath>

namespace skelda::foundation {

namespace {

// A UTF-16 unit as \uN takes it: signed 16-bit.
void AppendUnit(std::string& Rtf, char32_t Unit)
{
    const int Signed = Unit > 0x7FFF ? static_cast<int>(Unit) - 0x10000 : static_cast<int>(Unit);
    Rtf += "\\u" + std::to_string(Signed) + "?";
}

void AppendEscaped(std::string& Rtf, const std::string& Text)
{
    for (const char32_t C : plat::Utf8ToCodePoints(Text)) {
        if (C == U'\\' || C == U'{' || C == U'}') {
            Rtf += '\\';
            Rtf += static_cast<char>(C);
        } else if (C == U'\t') {
            Rtf += "\\tab ";
        } else if (C >= 0x20 && C < 0x7F) {
            Rtf += static_cast<char>(C);
        } else if (C > 0xFFFF) {
            // Splits into a surrogate pair. For U+1F600, C - 0x10000 = 0xF600, which gives high
            // unit 0xD83D and low unit 0xDE00; both are above 0x7FFF, so both are written
            // negative.
            AppendUnit(Rtf, 0xD800 + ((C - 0x10000) >> 10));
            AppendUnit(Rtf, 0xDC00 + ((C - 0x10000) & 0x3FF));
        } else {
            AppendUnit(Rtf, C);
        }
    }
}

// The control words of a run's format; empty for plain text on the baseline.
std::string FormatWords(const TRtfRun& Run)
{
    std::string Words;
    if (Run.Style.Contains(plat::fsBold))
        Words += "\\b";
    if (Run.Style.Contains(plat::fsItalic))
        Words += "\\i";
    if (Run.Style.Contains(plat::fsUnderline))
        Words += "\\ul";
    const long HalfPoints = std::lrint(Run.OffsetTwips / 10.0);
    if (HalfPoints > 0)
        Words += "\\up" + std::to_string(HalfPoints);
    else if (HalfPoints < 0)
        Words += "\\dn" + std::to_string(-HalfPoints);
    return Words;
}

}  // namespace

std::string TRtfWriter::Write(const TRtfText& Text)
{
    std::string Rtf = "{\\rtf1\\ansi\\uc1 ";
    for (const std::vector<TRtfRun>& Line : Text.Lines) {
        for (const TRtfRun& Run : Line) {
            const std::string Words = FormatWords(Run);
            if (Words.empty()) {
                AppendEscaped(Rtf, Run.Text);
                continue;
            }
            // The blank ends the last control word.
            Rtf += "{" + Words + " ";
            AppendEscaped(Rtf, Run.Text);
            Rtf += "}";
        }
        // Every line, the last one too, ends with \par.
        Rtf += "\\par\r\n";
    }
    Rtf += "}";
    return Rtf;
}

}  // namespace skelda::foundation
