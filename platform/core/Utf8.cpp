/*
 * Handles text kept as UTF-8 in std::string: decoding, length and 1-based code point indexing,
 * case mapping, case-insensitive ordering, and conversion to and from Windows-1252, UTF-16 and
 * UTF-32. Every function decodes through DecodeAt, which reads an ill-formed sequence as U+FFFD
 * one byte long, so each byte is walked once and a bad byte counts as one code point. AppendUtf8
 * is the matching encoder. The Windows-1252 converters copy ASCII runs whole, found by
 * AsciiRunEnd, before decoding anything.
 */
#include "platform/core/Utf8.h"

#include "platform/core/Exception.h"
#include "platform/core/UnicodeLowerCase.h"
#include "platform/core/UnicodeUpperCase.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace plat {

namespace {

constexpr char32_t ReplacementChar = 0xFFFD;

struct TDecoded {
    char32_t CodePoint;
    std::size_t Length;
    bool Valid;
};

// The end of the run of ASCII bytes that starts at s[i]. Files are mostly ASCII, so the
// converters copy such runs whole, testing eight bytes at a time.
std::size_t AsciiRunEnd(std::string_view s, std::size_t i)
{
    constexpr std::uint64_t HighBits = 0x8080808080808080ull;
    // memcpy reads the eight bytes whatever their alignment. Example: for abcdefgh followed by the
    // two bytes of é, the first word has no high bit and i becomes 8. No whole word remains, so
    // the byte loop stops at the lead byte of é and returns 8.
    for (std::uint64_t word = 0; i + sizeof word <= s.size(); i += sizeof word) {
        std::memcpy(&word, s.data() + i, sizeof word);
        if ((word & HighBits) != 0)
            break;
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80)
        ++i;
    return i;
}

bool IsContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// The code point starting at s[i]; an ill-formed sequence yields U+FFFD for its first byte only,
// so every byte of the text is accounted for.
TDecoded DecodeAt(std::string_view s, std::size_t i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80)
        return {b0, 1, true};
    std::size_t length = 0;
    // low and high bound the second byte. They narrow for E0, ED, F0 and F4 to refuse overlong
    // forms, surrogates and values past U+10FFFF, so the later bytes need only be continuation
    // bytes. Lead bytes 80 to C1 and F5 to FF fall to the else branch as invalid.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t cp = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0)
            low = 0xA0;  // overlong
        else if (b0 == 0xED)
            high = 0x9F;  // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0)
            low = 0x90;  // overlong
        else if (b0 == 0xF4)
            high = 0x8F;  // past U+10FFFF
    } else {
        return {ReplacementChar, 1, false};
    }
    // A sequence cut off by the end is one bad byte, and the bytes after it then fail on their
    // own, so E2 82 at the end reads as two U+FFFD.
    if (i + length > s.size())
        return {ReplacementChar, 1, false};
    const auto b1 = static_cast<unsigned char>(s[i + 1]);
    // Example: E0 80 80 is an overlong form; 80 is below A0, so only E0 is rejected and decoding
    // resumes at the next byte.
    if (b1 < low || b1 > high)
        return {ReplacementChar, 1, false};
    cp = (cp << 6) | (b1 & 0x3F);
    for (std::size_t k = 2; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (!IsContinuation(b))
            return {ReplacementChar, 1, false};
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, length, true};
}

void AppendUtf8(std::string& out, char32_t cp)
{
    // The length is chosen by range: below 0x80 one byte, below 0x800 two, below 0x10000 three,
    // otherwise four. U+00E9 gives C3 A9.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Byte offset of the Index-th code point (0-based), or s.size() when the text is shorter.
std::size_t ByteOffsetOf(std::string_view s, int index)
{
    std::size_t i = 0;
    // Each step moves by one decoded length, so a bad byte counts as one code point, as in
    // Utf8Length.
    for (int n = 0; n < index && i < s.size(); ++n)
        i += DecodeAt(s, i).Length;
    return i;
}

// Code points 0x80 .. 0x9F of Windows-1252; the undefined bytes keep their C1 value.
constexpr std::array<char32_t, 32> Cp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool InRange(char32_t c, char32_t first, char32_t last)
{
    return c >= first && c <= last;
}

template <typename Map>
std::string MapCodePoints(std::string_view s, Map map)
{
    // Bad bytes are copied as they are rather than replaced, and each valid code point maps to
    // exactly one.
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const TDecoded d = DecodeAt(s, i);
        if (d.Valid)
            AppendUtf8(out, map(d.CodePoint));
        else
            out += s[i];
        i += d.Length;
    }
    return out;
}

int Sign(long long v)
{
    // Takes long long so callers can subtract two char32_t values without unsigned wrap-round.
    return (v > 0) - (v < 0);
}

// Orders case-insensitively; TieBreakOnCase then orders texts equal but for case.
int CompareFolded(std::string_view a, std::string_view b, bool tieBreakOnCase)
{
    std::size_t i = 0;
    std::size_t j = 0;
    int caseOrder = 0;
    while (i < a.size() && j < b.size()) {
        const TDecoded da = DecodeAt(a, i);
        const TDecoded db = DecodeAt(b, j);
        const char32_t la = UnicodeLowerCase(da.CodePoint);
        const char32_t lb = UnicodeLowerCase(db.CodePoint);
        if (la != lb)
            return Sign(static_cast<long long>(la) - static_cast<long long>(lb));
        // Only the first case difference is kept. Example: a against A folds equal, and A is the
        // upper-case one, so caseOrder is -1; Utf8CompareStr returns -1 and Utf8CompareText
        // returns 0.
        if (caseOrder == 0 && da.CodePoint != db.CodePoint) {
            // Equal when folded: one of them is the upper-case letter, which goes second.
            const bool aUpper = UnicodeLowerCase(da.CodePoint) != da.CodePoint;
            const bool bUpper = UnicodeLowerCase(db.CodePoint) != db.CodePoint;
            caseOrder = aUpper != bUpper ? (aUpper ? 1 : -1)
                                         : Sign(static_cast<long long>(da.CodePoint) - db.CodePoint);
        }
        i += da.Length;
        j += db.Length;
    }
    // A text that is a prefix of the other after folding orders first: ab against a gives 1.
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return tieBreakOnCase ? caseOrder : 0;
}

}  // namespace

int Utf8Length(std::string_view S)
{
    int count = 0;
    for (std::size_t i = 0; i < S.size(); i += DecodeAt(S, i).Length)
        ++count;
    return count;
}

std::string Utf8Copy(std::string_view S, int Index, int Count)
{
    // Index is 1-based and Count counts code points; an Index past the end gives an empty result.
    // Example: héllo with Index 2 and Count 3 starts at byte 1, and three code points of éllo take
    // 4 bytes, giving éll.
    if (Index < 1)
        Index = 1;
    if (Count <= 0)
        return {};
    const std::size_t start = ByteOffsetOf(S, Index - 1);
    const std::string_view rest = S.substr(start);
    return std::string(rest.substr(0, ByteOffsetOf(rest, Count)));
}

int Utf8Pos(std::string_view SubStr, std::string_view S)
{
    if (SubStr.empty())
        return 0;
    // The search is by bytes, and the offset is turned into a 1-based code point index: l in héllo
    // is at byte 3, and hé has 2 code points, so the result is 3. 0 means not found or an empty
    // SubStr.
    const std::size_t at = S.find(SubStr);
    return at == std::string_view::npos ? 0 : Utf8Length(S.substr(0, at)) + 1;
}

char32_t Utf8CodePointAt(std::string_view S, int Index)
{
    // An Index below 1 and one past the last code point both raise EOutOfRange.
    if (Index >= 1) {
        const std::size_t at = ByteOffsetOf(S, Index - 1);
        if (at < S.size())
            return DecodeAt(S, at).CodePoint;
    }
    throw EOutOfRange("Character index out of bounds (%d)", {Index});
}

std::string CodePointToUtf8(char32_t CodePoint)
{
    std::string out;
    // Surrogates and values past U+10FFFF have no UTF-8 form and become U+FFFD.
    const bool encodable = CodePoint <= 0x10FFFF && !InRange(CodePoint, 0xD800, 0xDFFF);
    AppendUtf8(out, encodable ? CodePoint : ReplacementChar);
    return out;
}

bool IsValidUtf8(std::string_view S)
{
    for (std::size_t i = 0; i < S.size();) {
        const TDecoded d = DecodeAt(S, i);
        if (!d.Valid)
            return false;
        i += d.Length;
    }
    return true;
}

std::string Utf8Sanitize(std::string_view S)
{
    // Valid text is returned as a copy. Otherwise each bad byte becomes the three bytes of U+FFFD,
    // so the output may be longer than S.
    if (IsValidUtf8(S))
        return std::string(S);
    std::string out;
    out.reserve(S.size() + 8);
    for (std::size_t i = 0; i < S.size();) {
        const TDecoded d = DecodeAt(S, i);
        if (d.Valid)
            out.append(S.substr(i, d.Length));
        else
            AppendUtf8(out, ReplacementChar);
        i += d.Length;
    }
    return out;
}

bool IsAscii(std::string_view S) { return AsciiRunEnd(S, 0) == S.size(); }

std::string Windows1252ToUtf8(std::string_view S)
{
    std::string out;
    out.reserve(S.size() + S.size() / 4);
    for (std::size_t i = 0; i < S.size(); ++i) {
        // The loop's ++i steps past the non-ASCII byte handled below; an ASCII run reaching the
        // end stops the loop.
        const std::size_t run = AsciiRunEnd(S, i);
        out.append(S.substr(i, run - i));
        if (run == S.size())
            break;
        i = run;
        const auto b = static_cast<unsigned char>(S[i]);
        // Bytes 80 to 9F go through the table, indexed by the byte minus 0x80; bytes A0 to FF
        // already equal their code points.
        AppendUtf8(out, InRange(b, 0x80, 0x9F) ? Cp1252High[b - 0x80] : char32_t{b});
    }
    return out;
}

std::string Utf8ToWindows1252(std::string_view S, char Replacement)
{
    std::string out;
    out.reserve(S.size());
    for (std::size_t i = 0; i < S.size();) {
        const std::size_t run = AsciiRunEnd(S, i);
        out.append(S.substr(i, run - i));
        i = run;
        if (i == S.size())
            break;
        const TDecoded d = DecodeAt(S, i);
        i += d.Length;
        const char32_t cp = d.CodePoint;
        if (!d.Valid) {
            out += Replacement;
        } else if (cp < 0x80 || InRange(cp, 0xA0, 0xFF)) {
            out += static_cast<char>(cp);
        } else {
            char byte = Replacement;
            for (std::size_t k = 0; k < Cp1252High.size(); ++k)
                if (Cp1252High[k] == cp)
                    byte = static_cast<char>(0x80 + k);
            out += byte;
        }
    }
    return out;
}

std::string Utf8UpperCase(std::string_view S)
{
    return MapCodePoints(S, UnicodeUpperCase);
}

std::string Utf8LowerCase(std::string_view S)
{
    return MapCodePoints(S, UnicodeLowerCase);
}

int Utf8CompareText(std::string_view A, std::string_view B)
{
    return CompareFolded(A, B, false);
}

int Utf8CompareStr(std::string_view A, std::string_view B)
{
    return CompareFolded(A, B, true);
}

bool Utf8SameText(std::string_view A, std::string_view B)
{
    return CompareFolded(A, B, false) == 0;
}

std::u32string Utf8ToCodePoints(std::string_view S)
{
    std::u32string codePoints;
    codePoints.reserve(S.size());
    for (std::size_t i = 0; i < S.size();) {
        const TDecoded decoded = DecodeAt(S, i);
        // Bad bytes become U+FFFD, so CodePointsToUtf8 of the result does not restore them.
        codePoints.push_back(decoded.CodePoint);
        i += decoded.Length;
    }
    return codePoints;
}

std::string CodePointsToUtf8(std::u32string_view CodePoints)
{
    std::string text;
    text.reserve(CodePoints.size());
    for (const char32_t cp : CodePoints)
        AppendUtf8(text, cp);
    return text;
}

std::u16string Utf8ToUtf16(std::string_view S)
{
    std::u16string units;
    units.reserve(S.size());
    for (std::size_t i = 0; i < S.size();) {
        const TDecoded decoded = DecodeAt(S, i);
        const char32_t cp = decoded.CodePoint;
        // Above U+FFFF a surrogate pair is formed: U+1F600 less 0x10000 is 0xF600, whose top ten
        // bits 0x3D give D83D and whose low ten bits 0x200 give DE00.
        if (cp < 0x10000) {
            units.push_back(static_cast<char16_t>(cp));
        } else {
            units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        }
        i += decoded.Length;
    }
    return units;
}

std::string Utf16ToUtf8(std::u16string_view S)
{
    std::string text;
    text.reserve(S.size());
    for (std::size_t i = 0; i < S.size(); ++i) {
        const char32_t unit = S[i];
        // Only a high surrogate followed by a low one combines: D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = U+1F600. Any other surrogate stands alone and becomes U+FFFD.
        if (InRange(unit, 0xD800, 0xDBFF) && i + 1 < S.size() && InRange(S[i + 1], 0xDC00, 0xDFFF)) {
            AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (S[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(text, InRange(unit, 0xD800, 0xDFFF) ? ReplacementChar : unit);
        }
    }
    return text;
}

std::string Utf16BytesToUtf8(std::string_view Bytes, bool BigEndian)
{
    // An odd last byte is left out of the units and appended afterwards as the UTF-8 bytes of
    // U+FFFD.
    std::u16string Units(Bytes.size() / 2, u'\0');
    for (std::size_t I = 0; I < Units.size(); ++I) {
        const auto A = static_cast<unsigned char>(Bytes[2 * I]);
        const auto B = static_cast<unsigned char>(Bytes[2 * I + 1]);
        Units[I] = static_cast<char16_t>(BigEndian ? (A << 8) | B : (B << 8) | A);
    }
    std::string Text = Utf16ToUtf8(Units);
    if (Bytes.size() % 2 != 0)
        Text += "\xEF\xBF\xBD";
    return Text;
}

}  // namespace plat
