#pragma once

#include "foundation/text/CsvOptions.h"
#include "foundation/text/TCellSink.h"

#include <string_view>

namespace skelda::foundation {

struct TCsvReadOptions {
    // Delimiter #0 detects it from the text's first two records (CsvDelimiterDetection.h);
    // QuoteEmptyCells and AlwaysQuotes do not matter to reading.
    TCsvOptions Csv;
    // Off skips the text's first record, a header, which then is not counted either.
    bool LoadFirstRow = true;
    // Records read at most; 0 or less reads them all.
    int MaxRows = 0;
};

struct TCsvReadResult {
    // The delimiter the text was read with: the given one, the detected one or 0 (each line one
    // field).
    char32_t Delimiter = 0;
    int Cols = 0;
    int Rows = 0;
};

// Reads a CSV text (UTF-8; with OemConvert its characters carry OEM bytes) into Sink: first
// SizeCells, then every field of every record, an empty last one too (a record ending with the
// delimiter), so that the receiver can empty what a row held beyond the text's fields. An empty
// line is a record of one empty field.
//
// Records end at CR LF, CR or LF; a line end at the very end opens no further record. A field
// that begins with a double quote runs to the quote that closes it: the last of a run of odd
// length, as doubled quotes stand for one; line breaks inside it are kept (as CR LF), as other
// programs write them, and a quote that never closes keeps the rest of the text. Text between
// the closing quote and the delimiter is kept behind the field. Then each character 11 becomes
// CR LF, or with JavaCSV each "~" does and a field of exactly "^" becomes empty.
//
// Errors: plat::Exception "File is empty" for a text without a record; EDelimitedTextError for a
// delimiter CsvDelimiterText refuses and for a text beyond the caps of DelimitedLimits.h. Both
// are raised before SizeCells, so the sink receives nothing. Cost: two linear passes (one counts,
// one stores); no recursion.
TCsvReadResult ReadCsvText(std::string_view Text, const TCsvReadOptions& Options, TCellSink& Sink);

}  // namespace skelda::foundation
