/*
 * Small helpers for cell texts: cutting a leading field off a string, joining list lines, and
 * reading an R1C1 reference into a point.
 */
#include "foundation/text/TextFields.h"

#include "foundation/text/NumberTexts.h"
#include "platform/core/TStrings.h"
#include "platform/core/Utf8.h"

namespace skelda::foundation {

std::string TakeFirstField(std::string& Text, char32_t Sep)
{
    // Sep is encoded as UTF-8, so a multibyte separator is found as its byte sequence.
    const std::string separator = plat::CodePointToUtf8(Sep);
    const std::size_t found = Text.find(separator);
    if (found == std::string::npos)
        return {};
    std::string field = Text.substr(0, found);
    // "a;b;c" with ';' returns "a" and leaves "b;c"; the separator goes too.
    Text.erase(0, found + separator.size());
    return field;
}

std::string JoinStrings(const plat::TStrings& List)
{
    std::string joined;
    for (int i = 0; i < List.Count(); ++i)
        joined += List.GetStrings(i);
    return joined;
}

bool ParseRowColReference(std::string_view Text, plat::TPoint& Point)
{
    // The length counts code points, not bytes.
    if (plat::Utf8Length(Text) < 4)
        return false;
    std::string upper(Text);
    // Only ASCII letters are raised; bytes of multibyte characters pass unchanged.
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    if (upper.front() != 'R')
        return false;
    const std::string_view reference = std::string_view(upper).substr(1);
    const std::size_t columnMark = reference.find('C');
    if (columnMark == std::string_view::npos)
        return false;
    int row = 0;
    int column = 0;
    // "r12c3" splits into "12" and "3", so Point becomes {3, 12}. Point is only written once both
    // numbers have parsed.
    if (!TryTextToInt(reference.substr(0, columnMark), row) || !TryTextToInt(reference.substr(columnMark + 1), column))
        return false;
    Point = {column, row};
    return true;
}

}  // namespace skelda::foundation
