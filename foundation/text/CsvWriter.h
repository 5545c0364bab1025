#pragma once

#include "foundation/text/CsvOptions.h"

#include <span>
#include <string>
#include <string_view>

namespace skelda::grid {

// Cell texts as CSV fields, in a form CsvReader.h reads back to the same texts.
//
// A field is enclosed in double quotes, its quotes doubled, when AlwaysQuotes is set or it holds
// the delimiter, a double quote or (without JavaCSV) a line break. With Delimiter #0, which the
// reader detects, a field holding any detection candidate (CsvDelimiterDetection.h) is enclosed,
// so that the candidates it holds do not count against the written ",". Every line break of the text
// (CR LF, and a lone CR or LF, which a line-based file could not keep either) is written as one
// character 11, or as "~" with JavaCSV; a raw break would end the record for readers that do
// not take quoted breaks. An empty text is written as "^" with JavaCSV, else as two double
// quotes with QuoteEmptyCells, else as nothing. With OemConvert the field's characters are
// carried in the OEM code page (OemText.h), and so is the delimiter between them.
//
// What the format cannot keep: a character 11 of a text reads back as a line break, and with
// JavaCSV so does a "~", and a text that is exactly "^" reads back empty.
//
// Both raise EDelimitedTextError for a delimiter CsvDelimiterText refuses.
std::string EncodeCsvField(std::string_view Text, const TCsvOptions& Options);
// Appends one record, the fields of Cells separated by the delimiter, and CR LF.
void AppendCsvLine(std::string& Out, std::span<const std::string> Cells, const TCsvOptions& Options);

}  // namespace skelda::grid
