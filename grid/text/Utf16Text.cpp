/*
 * Converts between UTF-8 and UTF-16 by way of code points, building and splitting surrogate pairs.
 * Also finds a UTF-16 substring and gives its position counted from one.
 */
#include "grid/text/Utf16Text.h"

#include "platform/core/Utf8.h"

namespace skelda::grid {

namespace {

constexpr char32_t ReplacementChar = 0xFFFD;

bool IsHighSurrogate(char32_t Unit) { return Unit >= 0xD800 && Unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t Unit) { return Unit >= 0xDC00 && Unit <= 0xDFFF; }

}  // namespace

std::u16string Utf8ToUtf16(std::string_view Text)
{
    std::u16string result;
    // One unit per UTF-8 byte covers well-formed input, because no code point takes more UTF-16
    // units than UTF-8 bytes.
    result.reserve(Text.size());
    for (const char32_t codePoint : plat::Utf8ToCodePoints(Text)) {
        if (codePoint <= 0xFFFF) {
            result += static_cast<char16_t>(codePoint);
        } else {
            // Worked example: U+1F600 gives offset 0xF600, high unit 0xD800 + 0x3D = 0xD83D and
            // low unit 0xDC00 + 0x200 = 0xDE00.
            const char32_t offset = codePoint - 0x10000;
            result += static_cast<char16_t>(0xD800 + (offset >> 10));
            result += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        }
    }
    return result;
}

std::string Utf16ToUtf8(std::u16string_view Text)
{
    std::u32string codePoints;
    codePoints.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char32_t unit = Text[i];
        // A high unit followed by a low one is a pair and consumes both units. This reverses the
        // formula in Utf8ToUtf16.
        if (IsHighSurrogate(unit) && i + 1 < Text.size() && IsLowSurrogate(Text[i + 1])) {
            codePoints += 0x10000 + ((unit - 0xD800) << 10) + (Text[i + 1] - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            codePoints += ReplacementChar;
        } else {
            codePoints += unit;
        }
    }
    return plat::CodePointsToUtf8(codePoints);
}

int WidePos(std::u16string_view SubText, std::u16string_view Text)
{
    // An empty SubText counts as not found. Otherwise the zero-based offset becomes one-based, so
    // a match at the start gives 1 and no match gives 0.
    const std::size_t Found = SubText.empty() ? std::u16string_view::npos : Text.find(SubText);
    return Found == std::u16string_view::npos ? 0 : static_cast<int>(Found) + 1;
}

}  // namespace skelda::grid
