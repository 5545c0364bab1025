#include "grid/data/sort/SortRules.h"

#include "foundation/text/DateTexts.h"
#include "foundation/text/NumberTexts.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

namespace skelda::grid {

using namespace foundation;

namespace {

bool IsContinuation(unsigned char Byte) { return (Byte & 0xC0) == 0x80; }

// The well-formed character starting at At; false for anything else.
bool DecodeAt(std::string_view S, std::size_t At, char32_t& CodePoint)
{
    const auto byte = [&](std::size_t I) { return static_cast<unsigned char>(S[I]); };
    const unsigned char lead = byte(At);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        CodePoint = lead;
        return true;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return false;
    }
    if (At + length > S.size())
        return false;
    for (std::size_t I = 1; I < length; ++I) {
        if (!IsContinuation(byte(At + I)))
            return false;
        value = (value << 6) | (byte(At + I) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return false;
    CodePoint = value;
    return true;
}

// Two different characters in the order of their first differing UTF-16 code unit.
int CompareAsUtf16(char32_t A, char32_t B)
{
    const bool aBeyond = A > 0xFFFF;
    const bool bBeyond = B > 0xFFFF;
    if (aBeyond == bBeyond)
        return CompareValues(A, B);
    // A high surrogate (D800 .. DBFF) against a unit of the basic plane, never a surrogate.
    const char32_t basic = aBeyond ? B : A;
    const int basicFirst = basic < 0xD800 ? -1 : 1;
    return aBeyond ? -basicFirst : basicFirst;
}

// The index of the first byte that differs among the first Count, eight at a time; Count when
// none does.
std::size_t FirstDifference(const char* A, const char* B, std::size_t Count)
{
    std::size_t At = 0;
    for (; At + 8 <= Count; At += 8) {
        std::uint64_t Word1 = 0;
        std::uint64_t Word2 = 0;
        std::memcpy(&Word1, A + At, 8);
        std::memcpy(&Word2, B + At, 8);
        if (Word1 != Word2) {
            const std::uint64_t Differ = Word1 ^ Word2;
            if constexpr (std::endian::native == std::endian::little)
                return At + static_cast<std::size_t>(std::countr_zero(Differ)) / 8;
            else
                return At + static_cast<std::size_t>(std::countl_zero(Differ)) / 8;
        }
    }
    while (At < Count && A[At] == B[At])
        ++At;
    return At;
}

std::string SeparatorText(char Separator)
{
    return plat::CodePointToUtf8(static_cast<unsigned char>(Separator));
}

void EraseFirst(std::string& Text, std::string_view Part)
{
    if (Part.empty())
        return;
    if (const std::size_t at = Text.find(Part); at != std::string::npos)
        Text.erase(at, Part.size());
}

void EraseAll(std::string& Text, std::string_view Part)
{
    for (std::size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at))
        Text.erase(at, Part.size());
}

bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// The longest number at the start of Text after blanks, 0 without one. A value beyond the range
// of a double reads as an infinity, one too small for it as 0.
double LeadingNumber(std::string_view Text)
{
    std::size_t at = 0;
    while (at < Text.size() && (Text[at] == ' ' || Text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < Text.size() && (Text[at] == '+' || Text[at] == '-'))
        negative = Text[at++] == '-';
    const std::size_t start = at;
    std::size_t digits = 0;
    std::size_t wholeDigits = 0;
    while (at < Text.size() && IsDigit(Text[at]))
        ++at, ++digits;
    wholeDigits = digits;
    std::size_t end = at;
    if (at < Text.size() && Text[at] == '.') {
        ++at;
        while (at < Text.size() && IsDigit(Text[at]))
            ++at, ++digits;
        end = at;
    }
    if (digits == 0)
        return 0;
    long exponent = 0;
    if (at < Text.size() && (Text[at] == 'e' || Text[at] == 'E')) {
        std::size_t e = at + 1;
        bool negativeExponent = false;
        if (e < Text.size() && (Text[e] == '+' || Text[e] == '-'))
            negativeExponent = Text[e++] == '-';
        if (e < Text.size() && IsDigit(Text[e])) {
            while (e < Text.size() && IsDigit(Text[e])) {
                exponent = std::min(exponent * 10 + (Text[e] - '0'), 100000L);
                ++e;
            }
            exponent = negativeExponent ? -exponent : exponent;
            end = e;
        }
    }
    double value = 0;
    const auto [ptr, error] = std::from_chars(Text.data() + start, Text.data() + end, value);
    if (error == std::errc::result_out_of_range) {
        // Too large when the digits before the point and the exponent reach beyond zero.
        std::size_t lead = start;
        while (lead < start + wholeDigits && Text[lead] == '0')
            ++lead;
        const long magnitude = static_cast<long>(start + wholeDigits - lead) + exponent;
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || ptr != Text.data() + end) {
        value = 0;
    }
    return negative ? -value : value;
}

}  // namespace

int CompareOrdinal(std::string_view A, std::string_view B)
{
    const std::size_t common = std::min(A.size(), B.size());
    const std::size_t differ = FirstDifference(A.data(), B.data(), common);
    if (differ == common)
        return CompareValues(A.size(), B.size());
    const auto aByte = static_cast<unsigned char>(A[differ]);
    const auto bByte = static_cast<unsigned char>(B[differ]);
    if (aByte < 0x80 && bByte < 0x80)
        return CompareValues(aByte, bByte);
    // The bytes before the difference are shared: the character holding it starts at the same
    // place in both texts.
    std::size_t start = differ;
    while (start > 0 && differ - start < 3 && IsContinuation(static_cast<unsigned char>(A[start])) &&
           IsContinuation(static_cast<unsigned char>(B[start])))
        --start;
    char32_t aChar = 0;
    char32_t bChar = 0;
    if (!DecodeAt(A, start, aChar) || !DecodeAt(B, start, bChar) || aChar == bChar)
        return CompareValues(aByte, bByte);
    return CompareAsUtf16(aChar, bChar);
}

std::string PlainUpperCase(std::string_view Text)
{
    std::string upper(Text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

TSortNumber ReadSortNumber(std::string_view Text, bool Financial, std::string_view Prefix, std::string_view Suffix)
{
    const plat::TFormatSettings& settings = plat::FormatSettings();
    const bool PointDecimal = settings.DecimalSeparator == '.';
    const bool AsciiDecimal = static_cast<unsigned char>(settings.DecimalSeparator) < 0x80;
    // Most texts need no cut: they are read where they are.
    if (Prefix.empty() && Suffix.empty() && !Financial && AsciiDecimal &&
        (PointDecimal || Text.find(settings.DecimalSeparator) == std::string_view::npos))
        return {LeadingNumber(Text), Text.empty()};
    std::string Cut(Text);
    EraseFirst(Cut, Suffix);
    EraseFirst(Cut, Prefix);
    if (Financial)
        EraseAll(Cut, SeparatorText(settings.ThousandSeparator));
    if (!PointDecimal) {
        const std::string decimal = SeparatorText(settings.DecimalSeparator);
        if (const std::size_t at = Cut.find(decimal); at != std::string::npos) {
            Cut.erase(at, decimal.size());
            Cut.insert(Cut.begin() + static_cast<std::ptrdiff_t>(at), '.');
        }
    }
    return {LeadingNumber(Cut), Cut.empty()};
}

double SortDateValue(std::string_view Text)
{
    plat::TDateTime value = 0;
    return !Text.empty() && ParseDateTimeText(Text, value) ? value : 0;
}

double SortTimeValue(std::string_view Text)
{
    plat::TDateTime value = 0;
    return ParseTimeText(Text, value) ? value : 0;
}

double SortShortDateValue(std::string_view Text, bool DayFirst)
{
    try {
        return DayFirst ? ShortDateEUToDate(Text) : ShortDateUSToDate(Text);
    } catch (const plat::Exception&) {
        // A date that does not exist sorts as no date.
        return 0;
    }
}

bool IsSortNumberText(std::string_view Text)
{
    // The usual numbers, an optional minus, digits and one decimal separator, are numbers
    // whatever else the classification looks at; it reads every other text.
    const char Decimal = plat::FormatSettings().DecimalSeparator;
    if (!Text.empty() && static_cast<unsigned char>(Decimal) < 0x80 && Decimal != '-' && !IsDigit(Decimal)) {
        std::size_t At = Text.front() == '-' ? 1 : 0;
        while (At < Text.size() && IsDigit(Text[At]))
            ++At;
        if (At < Text.size() && Text[At] == Decimal)
            ++At;
        while (At < Text.size() && IsDigit(Text[At]))
            ++At;
        if (At == Text.size())
            return true;
    }
    return ClassifyNumberText(Text) != ncNotNumber;
}

namespace {

// The first characters of a text, where the automatic style looks for a date or time separator.
struct TTextLead {
    std::array<char32_t, 4> Chars{};
    std::size_t Count = 0;
};

// Separators count only among the first three characters, with one after them: the date
// separator between digits makes a date (with the time when the text holds the time
// separator), else the time separator between digits a time.
TAutoKind KindOfLead(const TTextLead& Lead, char Date, char Time, bool HasTimeSeparator)
{
    const auto inPlace = [&Lead](char Separator) {
        const auto end = Lead.Chars.begin() + static_cast<std::ptrdiff_t>(Lead.Count);
        const auto found = std::find(Lead.Chars.begin(), end, static_cast<unsigned char>(Separator));
        const std::size_t position = static_cast<std::size_t>(found - Lead.Chars.begin()) + 1;
        return found != end && position > 1 && position < 4 && position < Lead.Count ? position : 0;
    };
    const auto betweenDigits = [&Lead](std::size_t Position) {
        return IsNumberChar(Lead.Chars[Position - 2]) && IsNumberChar(Lead.Chars[Position]);
    };
    if (const std::size_t date = inPlace(Date); date > 0) {
        if (betweenDigits(date))
            return HasTimeSeparator ? TAutoKind::DateTime : TAutoKind::Date;
    } else if (const std::size_t time = inPlace(Time); time > 0 && betweenDigits(time)) {
        return TAutoKind::Time;
    }
    return TAutoKind::Text;
}

}  // namespace

TTextFacts ReadTextFacts(std::string_view Text)
{
    const plat::TFormatSettings& settings = plat::FormatSettings();
    const auto Holds = [Text](char Separator) {
        if (static_cast<unsigned char>(Separator) < 0x80)
            return Text.find(Separator) != std::string_view::npos;
        return Text.find(SeparatorText(Separator)) != std::string_view::npos;
    };
    TTextFacts facts;
    facts.HasDateSeparator = Holds(settings.DateSeparator);
    facts.HasTimeSeparator = Holds(settings.TimeSeparator);
    if (IsSortNumberText(Text)) {
        facts.Kind = TAutoKind::Number;
        return facts;
    }
    TTextLead lead;
    for (std::size_t at = 0; at < Text.size() && lead.Count < lead.Chars.size(); ++lead.Count) {
        char32_t code = 0;
        if (DecodeAt(Text, at, code)) {
            const auto byte = static_cast<unsigned char>(Text[at]);
            at += byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        } else {
            // An ill-formed byte is a character of its own.
            code = 0xFFFD;
            ++at;
        }
        lead.Chars[lead.Count] = code;
    }
    facts.Kind = KindOfLead(lead, settings.DateSeparator, settings.TimeSeparator, facts.HasTimeSeparator);
    return facts;
}

namespace {

// Up to 15 digits make an integer below 2^53, which a double holds exactly, as it holds every
// power of ten up to 1e22: their quotient, rounded once, is the double nearest the decimal, the
// one from_chars reads by its general road at several times the cost.
constexpr std::size_t ExactDecimalDigits = 15;
constexpr double PowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The value of Text, at most ExactDecimalDigits digits with at most one point among them.
double ExactDecimal(std::string_view Text)
{
    std::uint64_t mantissa = 0;
    std::size_t fraction = 0;
    bool point = false;
    for (const char c : Text) {
        if (c == '.') {
            point = true;
            continue;
        }
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        fraction += point ? 1 : 0;
    }
    return static_cast<double>(mantissa) / PowersOfTen[fraction];
}

// The value of a plain number (a minus when Start is 1, then Digits digits and at most one
// point), as ReadSortNumber reads it.
double PlainNumberValue(std::string_view Text, std::size_t Start, std::size_t Digits)
{
    if (Digits == 0)
        return 0;
    double value = 0;
    if (Digits <= ExactDecimalDigits) {
        value = ExactDecimal(Text.substr(Start));
    } else {
        const auto [ptr, error] = std::from_chars(Text.data() + Start, Text.data() + Text.size(), value);
        // Beyond the range of a double: the full rule reads the infinity or the zero.
        if (error != std::errc() || ptr != Text.data() + Text.size())
            return LeadingNumber(Text);
    }
    return Start > 0 ? -value : value;
}

// A byte ClassifyNumberText finds in no number: ASCII, and neither a digit, a sign, an exponent
// mark nor a separator of numbers.
bool IsNeverNumberByte(unsigned char Byte, char Decimal, char Thousand)
{
    return Byte < 0x80 && !IsDigit(static_cast<char>(Byte)) && Byte != '+' && Byte != '-' && Byte != 'e' &&
           Byte != 'E' && Byte != static_cast<unsigned char>(Decimal) && Byte != static_cast<unsigned char>(Thousand);
}

// ReadTextFacts in one pass over the bytes, for the texts most columns hold: no number, their
// first characters ASCII, the separators ASCII. Empty for any other text, which the rules read
// one by one.
std::optional<TTextFacts> ReadAsciiTextFacts(std::string_view Text, const plat::TFormatSettings& Settings)
{
    const char Date = Settings.DateSeparator;
    const char Time = Settings.TimeSeparator;
    TTextFacts facts;
    TTextLead lead;
    bool neverNumber = false;
    for (std::size_t at = 0; at < Text.size(); ++at) {
        const char c = Text[at];
        const auto byte = static_cast<unsigned char>(c);
        if (at < lead.Chars.size()) {
            if (byte >= 0x80)
                return std::nullopt;
            lead.Chars[at] = byte;
            lead.Count = at + 1;
        }
        facts.HasDateSeparator |= c == Date;
        facts.HasTimeSeparator |= c == Time;
        neverNumber |= IsNeverNumberByte(byte, Settings.DecimalSeparator, Settings.ThousandSeparator);
    }
    if (!neverNumber)
        return std::nullopt;
    facts.Kind = KindOfLead(lead, Date, Time, facts.HasTimeSeparator);
    return facts;
}

}  // namespace

bool ReadTextFactsAndNumber(std::string_view Text, TTextFacts& Facts, double& Number)
{
    const plat::TFormatSettings& settings = plat::FormatSettings();
    const char Date = settings.DateSeparator;
    const char Time = settings.TimeSeparator;
    // A separator of more than one byte, another decimal separator or an empty text take the
    // rules one by one.
    if (Text.empty() || settings.DecimalSeparator != '.' || static_cast<unsigned char>(Date) >= 0x80 ||
        static_cast<unsigned char>(Time) >= 0x80) {
        Facts = ReadTextFacts(Text);
        return false;
    }
    // The plain number IsSortNumberText accepts without the classification: a minus, digits,
    // a point and digits, each optional, up to the end.
    const std::size_t size = Text.size();
    std::size_t at = Text.front() == '-' ? 1 : 0;
    const std::size_t start = at;
    while (at < size && IsDigit(Text[at]))
        ++at;
    std::size_t digits = at - start;
    if (at < size && Text[at] == '.') {
        ++at;
        const std::size_t fraction = at;
        while (at < size && IsDigit(Text[at]))
            ++at;
        digits += at - fraction;
    }
    if (at != size) {
        const std::optional<TTextFacts> ascii = ReadAsciiTextFacts(Text, settings);
        Facts = ascii ? *ascii : ReadTextFacts(Text);
        return false;
    }
    // The text holds nothing but a minus, digits and a point: only a separator among those
    // needs a look.
    const auto Holds = [Text](char Separator) {
        return (Separator == '-' || Separator == '.' || IsDigit(Separator)) &&
               Text.find(Separator) != std::string_view::npos;
    };
    Facts = {TAutoKind::Number, Holds(Date), Holds(Time)};
    Number = PlainNumberValue(Text, start, digits);
    return true;
}

TSortStyle ResolveAutoStyle(bool FirstIsCheckBox, const TTextFacts& First, const TTextFacts& Second, bool IgnoreCase)
{
    const TSortStyle text = IgnoreCase ? ssAlphaNoCase : ssAlphabetic;
    if (FirstIsCheckBox)
        return ssCheckBox;
    switch (First.Kind) {
    case TAutoKind::Number:
        return ssNumeric;
    case TAutoKind::Date:
        return Second.HasDateSeparator ? ssDate : text;
    case TAutoKind::DateTime:
        return Second.HasDateSeparator ? ssDateTime : text;
    case TAutoKind::Time:
        return Second.HasTimeSeparator ? ssTime : text;
    case TAutoKind::Text:
        break;
    }
    return text;
}

TSortStyle ResolveAlphaNumericStyle(TSortStyle Style, bool FirstIsNumber, bool SecondIsNumber)
{
    if (Style != ssAlphaNumeric && Style != ssAlphaNumericNoCase)
        return Style;
    if (FirstIsNumber && SecondIsNumber)
        return ssNumeric;
    return Style == ssAlphaNumeric ? ssAlphabetic : ssAlphaNoCase;
}

int PlaceBlanks(int Result, bool FirstBlank, bool SecondBlank, bool BlanksLast, bool Descending)
{
    if (FirstBlank == SecondBlank)
        return Result;
    const int firstBlankFirst = FirstBlank ? -1 : 1;
    const int placed = BlanksLast ? -firstBlankFirst : firstBlankFirst;
    return Descending ? -placed : placed;
}

}  // namespace skelda::grid
