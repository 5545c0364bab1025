#pragma once

#include "platform/system/DateTime.h"

#include <string>
#include <vector>

namespace plat {

// The parts of a date-time picker's format: "d"/"dd" day, "ddd"/"dddd" day name, "M" to "MMMM"
// month (number or name), "y"/"yy"/"yyyy" year, "h"/"hh" 12-hour and "H"/"HH" 24-hour hour,
// "m"/"mm" minute, "s"/"ss" second, "t"/"tt" AM/PM; text in single quotes ('' is a quote) and
// every other character are literal.
enum class TDateTimeFieldKind { Day, DayName, Month, Year, Hour12, Hour24, Minute, Second, AmPm };

struct TDateTimeToken {
    // Literal text when false.
    bool IsField = false;
    TDateTimeFieldKind Kind = TDateTimeFieldKind::Day;
    // The letters' count.
    int Width = 0;
    std::string Text;
};

// The fields of a picker's text, the one the caret is in, and the typing of digits into it as
// a native picker takes them: a digit sets the field, a second digit extends the first while
// the two still make a value of the field; a four-digit year is taken when its fourth digit is
// typed, a two-digit year (in the century of the value) at its second. Up and Down step the
// field round its range; a day past the month's end is cut to its last day. Values stay in the
// years 100 to 9999. Names come from the format settings at each call.
class TDateTimeFields {
public:
    explicit TDateTimeFields(const std::string& Format = "dd/MM/yyyy");

    void SetFormat(const std::string& Format);
    const std::string& GetFormat() const { return FFormat; }
    const std::vector<TDateTimeToken>& Tokens() const { return FTokens; }

    int FieldCount() const { return static_cast<int>(FFields.size()); }
    // The field the caret is in (0 .. FieldCount - 1), -1 without fields.
    int Current() const { return FFields.empty() ? -1 : FCurrent; }
    void SetCurrent(int Index);
    TDateTimeFieldKind CurrentKind() const;
    // Left and Right, stopping at the ends; both end the typing in a field.
    void MoveLeft();
    void MoveRight();

    std::string Text(const TDateTimeParts& Value) const;
    // The field's place in Text, in bytes: its first and its end.
    void FieldSpan(const TDateTimeParts& Value, int Index, int& Start, int& End) const;

    // These change Value and answer whether it changed.
    bool Step(TDateTimeParts& Value, int Delta);
    bool TypeDigit(TDateTimeParts& Value, int Digit);
    // 'a' or 'p' in an AM/PM field.
    bool TypeLetter(TDateTimeParts& Value, char Letter);
    void EndTyping() { FPending = -1; FPendingDigits = 0; }

private:
    std::string FieldText(const TDateTimeToken& Token, const TDateTimeParts& Value) const;
    const TDateTimeToken& CurrentToken() const { return FTokens[FFields[FCurrent]]; }

    std::string FFormat;
    std::vector<TDateTimeToken> FTokens;
    // Indexes of the field tokens.
    std::vector<int> FFields;
    int FCurrent = 0;
    // Digits typed into the current field so far and how many.
    int FPending = -1;
    int FPendingDigits = 0;
};

// The value cut to what a picker holds: years 100 .. 9999, the day within its month.
TDateTimeParts ClampPickerValue(TDateTimeParts Value);

}  // namespace plat
