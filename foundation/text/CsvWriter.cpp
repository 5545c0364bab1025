#include "foundation/text/CsvWriter.h"

#include "foundation/text/CsvDelimiterDetection.h"
#include "foundation/text/CsvQuoting.h"
#include "foundation/text/LineBreakForms.h"
#include "foundation/text/OemText.h"

namespace skelda::grid {

namespace {

// Text with each CR LF, CR and LF made one Mark; HadBreak tells whether there was one.
std::string EncodeLineBreaks(std::string_view Text, char Mark, bool& HadBreak)
{
    std::string result;
    result.reserve(Text.size());
    HadBreak = false;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c != '\r' && c != '\n') {
            result += c;
            continue;
        }
        if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n')
            ++i;
        result += Mark;
        HadBreak = true;
    }
    return result;
}

// The detection candidates, which a field holds only inside quotes when the delimiter is left to
// detection: the reader judges the delimiter by what stands outside quotes.
const std::string& CandidateChars()
{
    static const std::string chars(CsvDelimiterCandidates.begin(), CsvDelimiterCandidates.end());
    return chars;
}

bool HoldsDelimiter(std::string_view Text, const TCsvOptions& Options, std::string_view Delimiter)
{
    if (Options.Delimiter == 0)
        return Text.find_first_of(CandidateChars()) != std::string_view::npos;
    return Text.find(Delimiter) != std::string_view::npos;
}

// The delimiter as written: with OemConvert in the OEM code page, as the fields are, so that the
// reader's conversion of the whole text gives it back.
std::string WrittenDelimiter(const TCsvOptions& Options)
{
    std::string delimiter = CsvDelimiterText(Options);
    if (Options.OemConvert)
        StringToOem(delimiter);
    return delimiter;
}

std::string EncodeField(std::string_view Text, const TCsvOptions& Options, std::string_view Delimiter)
{
    bool hadBreak = false;
    std::string field = EncodeLineBreaks(DoubleQuoteChars(Text), Options.JavaCSV ? '~' : VerticalTab, hadBreak);
    if (Options.OemConvert)
        StringToOem(field);
    const bool quoted = Options.AlwaysQuotes || field.find('"') != std::string::npos ||
                        HoldsDelimiter(field, Options, Delimiter) || (hadBreak && !Options.JavaCSV);
    if (quoted)
        return '"' + field + '"';
    if (field.empty() && Options.JavaCSV)
        return "^";
    if (field.empty() && Options.QuoteEmptyCells)
        return "\"\"";
    return field;
}

// Whether Text needs none of the field encoding: no quote, no line break, no delimiter. Most
// cells are such texts, and are then copied as they stand.
bool IsPlainField(std::string_view Text, const TCsvOptions& Options, std::string_view Delimiter)
{
    if (Options.Delimiter != 0 && Delimiter.size() == 1) {
        const char delimiter = Delimiter.front();
        for (const char c : Text)
            if (c == '"' || c == '\r' || c == '\n' || c == delimiter)
                return false;
        return true;
    }
    return Text.find_first_of("\"\r\n") == std::string_view::npos && !HoldsDelimiter(Text, Options, Delimiter);
}

void AppendField(std::string& Out, std::string_view Text, const TCsvOptions& Options, std::string_view Delimiter)
{
    if (Options.OemConvert || !IsPlainField(Text, Options, Delimiter)) {
        Out += EncodeField(Text, Options, Delimiter);
    } else if (Options.AlwaysQuotes) {
        Out += '"';
        Out += Text;
        Out += '"';
    } else if (Text.empty()) {
        Out += Options.JavaCSV ? "^" : Options.QuoteEmptyCells ? "\"\"" : "";
    } else {
        Out += Text;
    }
}

}  // namespace

std::string EncodeCsvField(std::string_view Text, const TCsvOptions& Options)
{
    return EncodeField(Text, Options, WrittenDelimiter(Options));
}

void AppendCsvLine(std::string& Out, std::span<const std::string> Cells, const TCsvOptions& Options)
{
    const std::string delimiter = WrittenDelimiter(Options);
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        if (i > 0)
            Out += delimiter;
        AppendField(Out, Cells[i], Options, delimiter);
    }
    Out += "\r\n";
}

}  // namespace skelda::grid
