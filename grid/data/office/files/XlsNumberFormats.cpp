#include "grid/data/office/files/XlsNumberFormats.h"

#include <algorithm>
#include <cstring>

namespace skelda::grid {

// The East Asian date formats among the built-in ones count too.
bool BuiltInDateFormat(int Id)
{
    return (Id >= 14 && Id <= 22) || (Id >= 27 && Id <= 36) || (Id >= 45 && Id <= 47) || (Id >= 50 && Id <= 58);
}

bool DateFormatCode(std::string_view Code)
{
    for (std::size_t i = 0; i < Code.size(); ++i) {
        const char c = Code[i];
        if (c == '"') {
            i = std::min(Code.find('"', i + 1), Code.size());
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;  // the next character is shown as it is (or is padding)
        } else if (c == '[') {
            const std::size_t end = std::min(Code.find(']', i + 1), Code.size());
            const std::string_view inner = Code.substr(i + 1, end - i - 1);
            if (!inner.empty() && inner.find_first_not_of("hHmMsS") == std::string_view::npos)
                return true;  // elapsed time
            i = end;
        } else if (c != '\0' && std::strchr("dDmMyYhHsS", c)) {
            return true;
        }
    }
    return false;
}

}  // namespace skelda::grid
