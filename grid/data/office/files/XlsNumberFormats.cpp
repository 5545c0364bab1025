#include "grid/data/office/files/XlsNumberFormats.h"

#include <algorithm>
#include <cstring>

namespace skelda::grid {

namespace {

// Day 0 of the 1904 system is day 1462 of the 1900 system.
constexpr double Days1904 = 1462;

}  // namespace

// The East Asian date and time formats among the built-in ones count too.
TNumberShown BuiltInFormatShows(int Id)
{
    if ((Id >= 18 && Id <= 21) || (Id >= 32 && Id <= 35) || (Id >= 45 && Id <= 47) || Id == 52 || Id == 53 ||
        Id == 55 || Id == 56)
        return TNumberShown::Time;
    if ((Id >= 14 && Id <= 22) || (Id >= 27 && Id <= 36) || (Id >= 50 && Id <= 58))
        return TNumberShown::Date;
    return TNumberShown::Number;
}

TNumberShown FormatCodeShows(std::string_view Code)
{
    bool day = false;
    bool month = false;
    bool clock = false;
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
                clock = true;  // elapsed time
            i = end;
        } else if (c != '\0' && std::strchr("dDyY", c)) {
            day = true;
        } else if (c == 'm' || c == 'M') {
            month = true;
        } else if (c != '\0' && std::strchr("hHsS", c)) {
            clock = true;
        }
    }
    if (day || (month && !clock))
        return TNumberShown::Date;
    return clock ? TNumberShown::Time : TNumberShown::Number;
}

double Serial1900(double Serial, bool Date1904, TNumberShown Shown)
{
    if (!Date1904 || (Shown == TNumberShown::Time && Serial >= 0 && Serial < 1))
        return Serial;
    return Serial + Days1904;
}

}  // namespace skelda::grid
