#pragma once

#include <string>

namespace skelda::foundation {

// How cells become CSV fields and back: the grid's CSV properties of the same names.
struct TCsvOptions {
    // #0 writes "," and makes the reader detect the delimiter.
    char32_t Delimiter = 0;
    // An empty cell is written as two double quotes.
    bool QuoteEmptyCells = true;
    // Every field is enclosed in double quotes.
    bool AlwaysQuotes = false;
    // Line breaks inside fields are written as "~", an empty field as "^".
    bool JavaCSV = false;
    // Fields are written in the OEM code page (OemText.h) and texts are read back from it.
    bool OemConvert = false;
};

// The delimiter the options write with, as UTF-8. Raises EDelimitedTextError for a delimiter
// that fields cannot be told apart by: a double quote, CR, LF, character 11, and with JavaCSV
// "~" and "^".
std::string CsvDelimiterText(const TCsvOptions& Options);

}  // namespace skelda::foundation
