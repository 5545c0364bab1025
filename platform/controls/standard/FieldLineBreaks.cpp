/*
 * Converts line breaks between the forms other code uses and the lone LF that multi-line fields
 * store.
 */
#include "platform/controls/standard/FieldLineBreaks.h"

namespace plat {

std::string ToFieldBreaks(std::string_view Text)
{
    std::string result;
    result.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i) {
        // A CR swallows one LF right after it: "a\r\nb" gives "a\nb", and "\r\r\n" gives "\n\n".
        if (Text[i] == '\r') {
            result += '\n';
            if (i + 1 < Text.size() && Text[i + 1] == '\n')
                ++i;
        } else {
            result += Text[i];
        }
    }
    return result;
}

std::string FromFieldBreaks(std::string_view Text)
{
    std::string result;
    result.reserve(Text.size());
    for (const char ch : Text) {
        // Each LF gets one CR in front of it, so "a\nb" becomes "a\r\nb".
        if (ch == '\n')
            result += '\r';
        result += ch;
    }
    return result;
}

}  // namespace plat
