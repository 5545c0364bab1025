#pragma once

#include "foundation/text/CsvOptions.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace skelda::foundation {

// Cell texts as CSV fields, in a form CsvReader.h reads back to the same texts.
//
// A field is enclosed in double quotes, its quotes doubled, when AlwaysQuotes is set or it holds
// the delimiter written, a double quote or (without JavaCSV) a line break. With Delimiter #0 the
// written delimiter is "," and a reader detects it from the text's first two records
// (CsvDelimiterDetection.h), where it must then be the only candidate outside quotes: in those
// two records a field holding any candidate is quoted too. Nothing else is quoted, so numbers,
// negative ones and dates of the records below stand as spreadsheets write them. Every line
// break of the text (CR LF, and a lone CR or LF, which a line-based file could not keep either)
// is written as one character 11, or as "~" with JavaCSV; a raw break would end the record for
// readers that do not take quoted breaks. An empty text is written as "^" with JavaCSV, else as
// two double quotes with QuoteEmptyCells, else as nothing. With OemConvert the field's characters
// are carried in the OEM code page (OemText.h), and so is the delimiter between them.
//
// What the format cannot keep: a character 11 of a text reads back as a line break, and with
// JavaCSV so does a "~", and a text that is exactly "^" reads back empty.
class TCsvLineWriter {
public:
    // Raises EDelimitedTextError for a delimiter CsvDelimiterText refuses and, with OemConvert,
    // for one the OEM code page lacks: written as "?", it would separate nothing. RecordsBefore:
    // the records the text holds before the first line appended (a file appended to).
    explicit TCsvLineWriter(const TCsvOptions& Options, int RecordsBefore = 0);

    // A field of a record below those that detection reads.
    std::string Field(std::string_view Text) const;
    // Appends one record, the fields of Cells separated by the delimiter, and CR LF.
    void AppendLine(std::string& Out, std::span<const std::string> Cells);

private:
    using TSpecialBytes = std::array<bool, 256>;

    std::string EncodedField(std::string_view Text, bool QuoteCandidates) const;
    void AppendField(std::string& Out, std::string_view Text, const TSpecialBytes& Special, bool QuoteCandidates) const;
    bool IsPlainField(std::string_view Text, const TSpecialBytes& Special) const;

    TCsvOptions FOptions;
    std::string FDelimiter;
    // The bytes that make a field more than its text: a quote, CR, LF and a one-byte delimiter;
    // in the records detection reads, every candidate too.
    TSpecialBytes FSpecial{};
    TSpecialBytes FSpecialWhereDetected{};
    // The records still to come that detection reads.
    int FDetectedRecordsLeft = 0;
};

// One field (of a record below those detection reads) or one record appended to Out by a writer
// made for them; both raise as TCsvLineWriter's constructor.
std::string EncodeCsvField(std::string_view Text, const TCsvOptions& Options);
void AppendCsvLine(std::string& Out, std::span<const std::string> Cells, const TCsvOptions& Options);

}  // namespace skelda::foundation
