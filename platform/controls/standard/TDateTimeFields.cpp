/*
 * Parses a date-time display format into literal text and field tokens and edits a TDateTimeParts
 * one field at a time. SetFormat splits the format into tokens, FFields records which tokens are
 * fields, and FCurrent selects the field that Step, TypeDigit and TypeLetter change. Text renders
 * every token for a value, and FieldSpan finds a field's byte range in that rendering. Typed
 * digits may wait in FPending until a second digit completes the number, and moving to another
 * field or stepping ends such typing. Every change goes through Put, which clamps the whole value
 * again.
 */
#include "platform/controls/standard/TDateTimeFields.h"

#include "platform/core/FormatSettings.h"

#include <algorithm>
#include <cstdio>

namespace plat {

namespace {

// Every year is clamped into 100 .. 9999.
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

// Maps a format letter to its field kind; the letter's case separates month from minute and
// 12-hour from 24-hour.
bool FieldLetter(char c, TDateTimeFieldKind& Kind)
{
    switch (c) {
    case 'd': Kind = TDateTimeFieldKind::Day; return true;
    case 'M': Kind = TDateTimeFieldKind::Month; return true;
    case 'y': Kind = TDateTimeFieldKind::Year; return true;
    case 'h': Kind = TDateTimeFieldKind::Hour12; return true;
    case 'H': Kind = TDateTimeFieldKind::Hour24; return true;
    case 'm': Kind = TDateTimeFieldKind::Minute; return true;
    case 's': Kind = TDateTimeFieldKind::Second; return true;
    case 't': Kind = TDateTimeFieldKind::AmPm; return true;
    default: return false;
    }
}

std::string Padded(int Value, int Width)
{
    char buffer[16];
    // Zero-pads to Width digits but never cuts: Padded(5, 2) is "05", Padded(2024, 2) stays
    // "2024".
    std::snprintf(buffer, sizeof buffer, "%0*d", Width, Value);
    return buffer;
}

// The lowest and highest value of a field that takes digits (Hour12 in 1 .. 12).
void Range(TDateTimeFieldKind Kind, const TDateTimeParts& Value, int& Low, int& High)
{
    switch (Kind) {
    case TDateTimeFieldKind::Day:
    case TDateTimeFieldKind::DayName: Low = 1; High = MonthDays(Value.Year, Value.Month); return;
    case TDateTimeFieldKind::Month: Low = 1; High = 12; return;
    case TDateTimeFieldKind::Year: Low = kFirstYear; High = kLastYear; return;
    case TDateTimeFieldKind::Hour12: Low = 1; High = 12; return;
    case TDateTimeFieldKind::Hour24: Low = 0; High = 23; return;
    case TDateTimeFieldKind::Minute:
    case TDateTimeFieldKind::Second: Low = 0; High = 59; return;
    case TDateTimeFieldKind::AmPm: Low = 0; High = 1; return;
    }
}

int Get(TDateTimeFieldKind Kind, const TDateTimeParts& Value)
{
    switch (Kind) {
    case TDateTimeFieldKind::Day:
    case TDateTimeFieldKind::DayName: return Value.Day;
    case TDateTimeFieldKind::Month: return Value.Month;
    case TDateTimeFieldKind::Year: return Value.Year;
    // Hour 0 and 12 both show as 12, and 13 as 1.
    case TDateTimeFieldKind::Hour12: return Value.Hour % 12 == 0 ? 12 : Value.Hour % 12;
    case TDateTimeFieldKind::Hour24: return Value.Hour;
    case TDateTimeFieldKind::Minute: return Value.Min;
    case TDateTimeFieldKind::Second: return Value.Sec;
    // 1 stands for PM.
    case TDateTimeFieldKind::AmPm: return Value.Hour >= 12 ? 1 : 0;
    }
    return 0;
}

void Put(TDateTimeFieldKind Kind, TDateTimeParts& Value, int Field)
{
    switch (Kind) {
    case TDateTimeFieldKind::Day:
    case TDateTimeFieldKind::DayName: Value.Day = Field; break;
    case TDateTimeFieldKind::Month: Value.Month = Field; break;
    case TDateTimeFieldKind::Year: Value.Year = Field; break;
    // A 12-hour value keeps the half of the day: typing 12 in the morning gives hour 0, in the
    // afternoon hour 12.
    case TDateTimeFieldKind::Hour12: Value.Hour = Field % 12 + (Value.Hour >= 12 ? 12 : 0); break;
    case TDateTimeFieldKind::Hour24: Value.Hour = Field; break;
    case TDateTimeFieldKind::Minute: Value.Min = Field; break;
    case TDateTimeFieldKind::Second: Value.Sec = Field; break;
    // Switching to PM adds 12 to the hour of the day's first half, e.g. 9 becomes 21.
    case TDateTimeFieldKind::AmPm: Value.Hour = Value.Hour % 12 + Field * 12; break;
    }
    // Clamping after every change cuts the day to the month: moving 31 January to April gives 30
    // April.
    Value = ClampPickerValue(Value);
}

}  // namespace

TDateTimeParts ClampPickerValue(TDateTimeParts Value)
{
    // Year and month are clamped first so the day's limit is taken from a valid month.
    Value.Year = std::clamp(Value.Year, kFirstYear, kLastYear);
    Value.Month = std::clamp(Value.Month, 1, 12);
    Value.Day = std::clamp(Value.Day, 1, MonthDays(Value.Year, Value.Month));
    Value.Hour = std::clamp(Value.Hour, 0, 23);
    Value.Min = std::clamp(Value.Min, 0, 59);
    Value.Sec = std::clamp(Value.Sec, 0, 59);
    Value.MSec = std::clamp(Value.MSec, 0, 999);
    return Value;
}

TDateTimeFields::TDateTimeFields(const std::string& Format)
{
    SetFormat(Format);
}

void TDateTimeFields::SetFormat(const std::string& Format)
{
    FFormat = Format;
    FTokens.clear();
    FFields.clear();
    // Adjacent literal text joins the previous literal token instead of starting a new one.
    const auto literal = [this](const std::string& Text) {
        if (!FTokens.empty() && !FTokens.back().IsField)
            FTokens.back().Text += Text;
        else
            FTokens.push_back({false, TDateTimeFieldKind::Day, 0, Text});
    };
    std::size_t pos = 0;
    while (pos < Format.size()) {
        const char c = Format[pos];
        TDateTimeFieldKind kind;
        if (c == '\'') {
            std::string text;
            ++pos;
            while (pos < Format.size()) {
                if (Format[pos] == '\'') {
                    // Inside quotes a doubled quote stands for one quote character; an
                    // unterminated quote runs to the end of the format.
                    if (pos + 1 < Format.size() && Format[pos + 1] == '\'') {
                        text += '\'';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                text += Format[pos++];
            }
            literal(text.empty() ? std::string() : text);
            continue;
        }
        if (!FieldLetter(c, kind)) {
            literal(std::string(1, c));
            ++pos;
            continue;
        }
        // A run of the same letter forms one field, and its length is the width.
        std::size_t count = 1;
        while (pos + count < Format.size() && Format[pos + count] == c)
            ++count;
        pos += count;
        int width = static_cast<int>(count);
        // Three or more d's name the weekday instead of the day number.
        if (kind == TDateTimeFieldKind::Day && width >= 3)
            kind = TDateTimeFieldKind::DayName;
        // Years show either with their own width of 1 or 2 or in full with 4 digits; "yyy" counts
        // as 4.
        if (kind == TDateTimeFieldKind::Year)
            width = width <= 2 ? width : 4;
        width = std::min(width, 4);
        // For "dd/MM/yyyy" the tokens are Day, "/", Month, "/", Year and FFields holds 0, 2 and 4.
        FFields.push_back(static_cast<int>(FTokens.size()));
        FTokens.push_back({true, kind, width, {}});
    }
    FCurrent = 0;
    EndTyping();
}

void TDateTimeFields::SetCurrent(int Index)
{
    if (FFields.empty())
        return;
    // Out-of-range indices stop at the first or last field; with no fields nothing changes.
    FCurrent = std::clamp(Index, 0, FieldCount() - 1);
    EndTyping();
}

TDateTimeFieldKind TDateTimeFields::CurrentKind() const
{
    return FFields.empty() ? TDateTimeFieldKind::Day : CurrentToken().Kind;
}

void TDateTimeFields::MoveLeft()
{
    SetCurrent(FCurrent - 1);
}

void TDateTimeFields::MoveRight()
{
    SetCurrent(FCurrent + 1);
}

std::string TDateTimeFields::FieldText(const TDateTimeToken& Token, const TDateTimeParts& Value) const
{
    const TFormatSettings& settings = FormatSettings();
    const int field = Get(Token.Kind, Value);
    switch (Token.Kind) {
    case TDateTimeFieldKind::DayName: {
        // DayOfWeek is 1-based, so 1 is subtracted to index the name tables.
        const int weekDay = DayOfWeek(EncodeDate(Value.Year, Value.Month, Value.Day)) - 1;
        return Token.Width == 3 ? settings.ShortDayNames[weekDay] : settings.LongDayNames[weekDay];
    }
    case TDateTimeFieldKind::Month:
        if (Token.Width == 3)
            return settings.ShortMonthNames[field - 1];
        if (Token.Width == 4)
            return settings.LongMonthNames[field - 1];
        return Padded(field, Token.Width);
    case TDateTimeFieldKind::Year:
        // A short year shows its last two digits: 2024 with width 2 is "24".
        return Token.Width <= 2 ? Padded(field % 100, Token.Width) : Padded(field, 4);
    case TDateTimeFieldKind::AmPm: {
        const std::string text = field ? settings.TimePMString : settings.TimeAMString;
        return Token.Width == 1 ? text.substr(0, 1) : text;
    }
    default:
        // Other numeric fields show at most two digits, so "hhh" pads like "hh".
        return Padded(field, std::min(Token.Width, 2));
    }
}

std::string TDateTimeFields::Text(const TDateTimeParts& Value) const
{
    std::string out;
    for (const TDateTimeToken& token : FTokens)
        out += token.IsField ? FieldText(token, Value) : token.Text;
    return out;
}

void TDateTimeFields::FieldSpan(const TDateTimeParts& Value, int Index, int& Start, int& End) const
{
    Start = End = 0;
    int field = 0;
    for (const TDateTimeToken& token : FTokens) {
        // Lengths are bytes of the rendered text, so names with multi-byte characters take their
        // byte count.
        const int length = static_cast<int>(token.IsField ? FieldText(token, Value).size() : token.Text.size());
        if (token.IsField && field++ == Index) {
            End = Start + length;
            return;
        }
        Start += length;
    }
    // An index past the last field gives an empty span at 0.
    Start = End;
}

bool TDateTimeFields::Step(TDateTimeParts& Value, int Delta)
{
    if (FFields.empty())
        return false;
    EndTyping();
    const TDateTimeParts before = Value;
    const TDateTimeFieldKind kind = CurrentKind();
    int low = 0;
    int high = 0;
    Range(kind, Value, low, high);
    const int span = high - low + 1;
    // Steps wrap within the field's range: a month of 12 stepped by +1 gives 1 + (12 - 1 + 1) % 12
    // = 1, and 1 stepped by -1 gives 12.
    const int stepped = low + ((Get(kind, Value) - low + Delta) % span + span) % span;
    Put(kind, Value, stepped);
    return before != Value;
}

bool TDateTimeFields::TypeDigit(TDateTimeParts& Value, int Digit)
{
    if (FFields.empty() || Digit < 0 || Digit > 9)
        return false;
    const TDateTimeFieldKind kind = CurrentKind();
    if (kind == TDateTimeFieldKind::DayName || kind == TDateTimeFieldKind::AmPm)
        return false;
    const TDateTimeParts before = Value;
    if (kind == TDateTimeFieldKind::Year) {
        const int digits = CurrentToken().Width <= 2 ? 2 : 4;
        // A negative FPending counts as no pending digits; year digits accumulate until the
        // field's digit count is reached.
        FPending = (FPending < 0 ? 0 : FPending) * 10 + Digit;
        if (++FPendingDigits < digits)
            return false;
        // Two digits replace only the year within its century: 2024 followed by 9 and 7 becomes
        // 2097.
        Put(kind, Value, digits == 2 ? Value.Year / 100 * 100 + FPending : FPending);
        EndTyping();
        return before != Value;
    }
    int low = 0;
    int high = 0;
    Range(kind, Value, low, high);
    // Any day a month can have is typed; the month's end cuts it.
    if (kind == TDateTimeFieldKind::Day)
        high = 31;
    // A waiting digit extends to two only when the result stays in range: a month of 1 followed by
    // 2 gives 12, a day of 3 followed by 5 does not.
    if (FPending >= 0 && FPending * 10 + Digit <= high && FPending * 10 + Digit >= low) {
        Put(kind, Value, FPending * 10 + Digit);
        EndTyping();
        return before != Value;
    }
    EndTyping();
    // A digit below the range, such as 0 for a month, is not put but may still wait for a second
    // digit.
    if (Digit >= low)
        Put(kind, Value, Digit);
    // A digit that a second one may still extend waits for it.
    if (Digit * 10 <= high) {
        FPending = Digit;
        FPendingDigits = 1;
    }
    return before != Value;
}

bool TDateTimeFields::TypeLetter(TDateTimeParts& Value, char Letter)
{
    if (FFields.empty() || CurrentKind() != TDateTimeFieldKind::AmPm)
        return false;
    const TDateTimeParts before = Value;
    // Setting bit 0x20 lowercases ASCII letters, so A and a both choose AM and P and p both choose
    // PM; other letters change nothing.
    const char lower = static_cast<char>(Letter | 0x20);
    if (lower == 'a' || lower == 'p')
        Put(TDateTimeFieldKind::AmPm, Value, lower == 'p' ? 1 : 0);
    return before != Value;
}

}  // namespace plat
