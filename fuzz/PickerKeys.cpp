// Digits, letters and arrows typed into a date-time picker's fields on a format of any shape:
// whatever is typed, the value stays a valid date and time in the picker's years, and its text
// can be made with every field's place inside it.
//
// Input: a start value (year, month, day, hour, minute, second as bytes, scaled into range),
// the format's length and one byte per format part (a field of a width, or a literal), then one
// byte per key: '0'..'9' digits, '<' and '>' Left and Right, '+' and '-' Up and Down, other
// bytes as letters.

#include "FuzzSupport.h"
#include "TakeValue.h"

#include "platform/controls/standard/TDateTimeFields.h"

#include <cstdint>
#include <string>
#include <string_view>

using skelda::fuzz::Check;
using skelda::fuzz::Take;

namespace {

// What a format part byte picks: field letters, quoted text and separators.
constexpr std::string_view kParts[] = {"d", "dd", "ddd", "dddd", "M", "MM", "MMM", "MMMM", "y", "yy",
                                       "yyyy", "h", "hh", "H", "HH", "m", "mm", "s", "ss", "t",
                                       "tt", "/", "-", ":", " ", "'at'", "''", "'", "yyyyy"};

bool Valid(const plat::TDateTimeParts& Value)
{
    plat::TDateTime day = 0;
    return Value.Year >= 100 && Value.Year <= 9999 && plat::TryEncodeDate(Value.Year, Value.Month, Value.Day, day) &&
           Value.Hour >= 0 && Value.Hour < 24 && Value.Min >= 0 && Value.Min < 60 && Value.Sec >= 0 && Value.Sec < 60;
}

std::string Describe(const plat::TDateTimeParts& Value)
{
    return std::to_string(Value.Year) + "-" + std::to_string(Value.Month) + "-" + std::to_string(Value.Day) + " " +
           std::to_string(Value.Hour) + ":" + std::to_string(Value.Min) + ":" + std::to_string(Value.Sec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    std::string_view input(reinterpret_cast<const char*>(Data), Size);
    plat::TDateTimeParts value;
    value.Year = 100 + Take<std::uint16_t>(input) % 9900;
    value.Month = 1 + Take<std::uint8_t>(input) % 12;
    value.Day = 1 + Take<std::uint8_t>(input) % plat::MonthDays(value.Year, value.Month);
    value.Hour = Take<std::uint8_t>(input) % 24;
    value.Min = Take<std::uint8_t>(input) % 60;
    value.Sec = Take<std::uint8_t>(input) % 60;
    std::string format;
    const int parts = Take<std::uint8_t>(input) % 16;
    for (int i = 0; i < parts; ++i)
        format += kParts[Take<std::uint8_t>(input) % std::size(kParts)];

    plat::TDateTimeFields fields(format);
    for (const char key : input) {
        switch (key) {
        case '<': fields.MoveLeft(); break;
        case '>': fields.MoveRight(); break;
        case '+': fields.Step(value, 1); break;
        case '-': fields.Step(value, -1); break;
        default:
            if (key >= '0' && key <= '9')
                fields.TypeDigit(value, key - '0');
            else
                fields.TypeLetter(value, key);
        }
        Check(Valid(value), "the picker holds an invalid value", format + " -> " + Describe(value));
        Check(fields.Current() < fields.FieldCount(), "the caret left the fields", format);
        const std::string text = fields.Text(value);
        for (int i = 0; i < fields.FieldCount(); ++i) {
            int start = 0;
            int end = 0;
            fields.FieldSpan(value, i, start, end);
            Check(0 <= start && start <= end && end <= static_cast<int>(text.size()), "a field lies outside the text",
                  format + " field " + std::to_string(i) + ": " + text);
        }
    }
    return 0;
}
