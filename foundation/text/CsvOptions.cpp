/*
 * Checks the delimiter that the CSV options write with, and returns it encoded as UTF-8.
 */
#include "foundation/text/CsvOptions.h"

#include "foundation/text/DelimitedLimits.h"

#include "platform/core/Utf8.h"

namespace skelda::foundation {

std::string CsvDelimiterText(const TCsvOptions& Options)
{
    // A delimiter of 0 stands for the default comma, which is then checked like any other
    // delimiter.
    const char32_t delimiter = Options.Delimiter == 0 ? U',' : Options.Delimiter;
    const bool breaksFields = delimiter == U'"' || delimiter == U'\r' || delimiter == U'\n' || delimiter == 11;
    const bool breaksJavaFields = Options.JavaCSV && (delimiter == U'~' || delimiter == U'^');
    // The message names the delimiter by its code number, for example 11.
    if (breaksFields || breaksJavaFields)
        throw EDelimitedTextError("The character " + std::to_string(static_cast<unsigned>(delimiter)) +
                                  " cannot delimit CSV fields");
    return plat::CodePointToUtf8(delimiter);
}

}  // namespace skelda::foundation
