/*
 * Writes cell texts as CSV fields and records that CsvReader reads back unchanged. The constructor
 * fixes the written delimiter and two byte tables that force encoding. AppendLine uses the table
 * that adds delimiter candidates for the records that detection reads, and counts those records
 * down, so one writer must receive its records in order. AppendField copies plain texts as they
 * stand and sends the rest to EncodedField, which doubles quotes, folds line breaks, converts to
 * OEM and decides quoting.
 */
#include "foundation/text/CsvWriter.h"

#include "foundation/text/CsvDelimiterDetection.h"
#include "foundation/text/CsvQuoting.h"
#include "foundation/text/DelimitedLimits.h"
#include "foundation/text/LineBreakForms.h"
#include "foundation/text/OemText.h"

#include <algorithm>

namespace skelda::foundation {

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
        // A CR directly followed by LF is one break: "a\r\nb" gives "a", Mark, "b", not two marks.
        if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n')
            ++i;
        result += Mark;
        HadBreak = true;
    }
    return result;
}

// The delimiter as written: with OemConvert in the OEM code page, as the fields are, so that the
// reader's conversion of the whole text gives it back.
std::string WrittenDelimiter(const TCsvOptions& Options)
{
    const std::string delimiter = CsvDelimiterText(Options);
    if (!Options.OemConvert)
        return delimiter;
    std::string oem = delimiter;
    StringToOem(oem);
    // A result of "?" from any delimiter but "?" itself means the code page lacks the character.
    if (oem == "?" && delimiter != "?")
        throw EDelimitedTextError("The delimiter " + delimiter +
                                  " has no character in the OEM code page (437) that OemConvert writes");
    return oem;
}

}  // namespace

TCsvLineWriter::TCsvLineWriter(const TCsvOptions& Options, int RecordsBefore)
    : FOptions(Options), FDelimiter(WrittenDelimiter(Options))
{
    for (const char c : {'"', '\r', '\n'})
        FSpecial[static_cast<unsigned char>(c)] = true;
    // A delimiter of several bytes cannot be marked in a byte table, so IsPlainField searches for
    // it instead.
    if (FDelimiter.size() == 1)
        FSpecial[static_cast<unsigned char>(FDelimiter.front())] = true;
    FSpecialWhereDetected = FSpecial;
    for (const char32_t candidate : CsvDelimiterCandidates)
        FSpecialWhereDetected[candidate] = true;
    if (Options.Delimiter == 0)
        FDetectedRecordsLeft = std::max(0, 2 - RecordsBefore);
}

std::string TCsvLineWriter::Field(std::string_view Text) const { return EncodedField(Text, false); }

std::string TCsvLineWriter::EncodedField(std::string_view Text, bool QuoteCandidates) const
{
    bool hadBreak = false;
    std::string field = EncodeLineBreaks(DoubleQuoteChars(Text), FOptions.JavaCSV ? '~' : VerticalTab, hadBreak);
    if (FOptions.OemConvert)
        StringToOem(field);
    // After doubling, any quote forces quoting. A folded break still quotes the field without
    // JavaCSV, while with JavaCSV its "~" stands unquoted.
    const bool quoted = FOptions.AlwaysQuotes || field.find('"') != std::string::npos ||
                        field.find(FDelimiter) != std::string::npos || (hadBreak && !FOptions.JavaCSV) ||
                        (QuoteCandidates && std::any_of(field.begin(), field.end(), IsCsvDelimiterCandidate));
    if (quoted)
        return '"' + field + '"';
    if (field.empty() && FOptions.JavaCSV)
        return "^";
    if (field.empty() && FOptions.QuoteEmptyCells)
        return "\"\"";
    return field;
}

// Whether Text needs none of the field encoding: none of the Special bytes and no delimiter.
// Most cells are such texts, and are then copied as they stand.
bool TCsvLineWriter::IsPlainField(std::string_view Text, const TSpecialBytes& Special) const
{
    for (const char c : Text)
        if (Special[static_cast<unsigned char>(c)])
            return false;
    return FDelimiter.size() == 1 || Text.find(FDelimiter) == std::string_view::npos;
}

void TCsvLineWriter::AppendField(std::string& Out, std::string_view Text, const TSpecialBytes& Special,
                                 bool QuoteCandidates) const
{
    // With OemConvert the bytes may change, so every text takes the full path. Otherwise a plain
    // text needs no doubling or folding, and AlwaysQuotes can wrap it directly.
    if (FOptions.OemConvert || !IsPlainField(Text, Special)) {
        Out += EncodedField(Text, QuoteCandidates);
    } else if (FOptions.AlwaysQuotes) {
        Out += '"';
        Out += Text;
        Out += '"';
    } else if (Text.empty()) {
        Out += FOptions.JavaCSV ? "^" : FOptions.QuoteEmptyCells ? "\"\"" : "";
    } else {
        Out += Text;
    }
}

void TCsvLineWriter::AppendLine(std::string& Out, std::span<const std::string> Cells)
{
    const bool detected = FDetectedRecordsLeft > 0;
    if (detected)
        --FDetectedRecordsLeft;
    // In the candidate table every candidate byte makes a text non-plain, so the fast path cannot
    // skip the quoting that a detected record's field needs.
    const TSpecialBytes& special = detected ? FSpecialWhereDetected : FSpecial;
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        if (i > 0)
            Out += FDelimiter;
        AppendField(Out, Cells[i], special, detected);
    }
    Out += "\r\n";
}

std::string EncodeCsvField(std::string_view Text, const TCsvOptions& Options)
{
    return TCsvLineWriter(Options).Field(Text);
}

void AppendCsvLine(std::string& Out, std::span<const std::string> Cells, const TCsvOptions& Options)
{
    // Records already in Out count toward the two that detection reads, so a line appended as the
    // third record gets no candidate quoting.
    const int recordsBefore = Options.Delimiter == 0 ? CsvDetectionRecords(Out).Count : 0;
    TCsvLineWriter(Options, recordsBefore).AppendLine(Out, Cells);
}

}  // namespace skelda::foundation
