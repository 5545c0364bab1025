#include "grid/data/markup/XmlControlChars.h"

#include "platform/core/Utf8.h"

#include <array>
#include <optional>
#include <utility>

namespace skelda::grid {

namespace {

constexpr char32_t Marker = 0xE000;
constexpr char32_t Del = 0x7F;

bool IsBarredControl(char32_t C) { return C < 0x20 && C != '\t' && C != '\n' && C != '\r'; }

// The characters that are hidden besides the control characters below 0x20, with the symbols
// that name them.
constexpr std::array<std::pair<char32_t, char32_t>, 3> NamedByOtherSymbols = {
    {{Del, 0x2421}, {0xFFFE, 0x2426}, {0xFFFF, 0xFFFD}}};

std::optional<char32_t> SymbolFor(char32_t C)
{
    if (IsBarredControl(C))
        return 0x2400 + C;
    for (const auto& [Hidden, Symbol] : NamedByOtherSymbols)
        if (C == Hidden)
            return Symbol;
    return std::nullopt;
}

// The character that Symbol names after the marker, in the files written now and in those
// written with the letters of old.
std::optional<char32_t> NamedBy(char32_t Symbol)
{
    if (Symbol >= 0x2400 && Symbol < 0x2420 && IsBarredControl(Symbol - 0x2400))
        return Symbol - 0x2400;
    for (const auto& [Hidden, Named] : NamedByOtherSymbols)
        if (Symbol == Named)
            return Hidden;
    if (Symbol >= 0x40 && Symbol < 0x60 && IsBarredControl(Symbol - 0x40))
        return Symbol - 0x40;
    return std::nullopt;
}

// Stands for a byte that is passed on as it is.
constexpr char32_t OtherByte = 0x80;

// The character at Text[I] as far as hiding goes: a byte below 0x80 as itself, a well-formed
// three-byte sequence as its code point (the marker and every symbol are three bytes long),
// anything else as OtherByte.
char32_t CharAt(std::string_view Text, std::size_t I)
{
    const auto Byte = [&](std::size_t K) { return static_cast<unsigned char>(Text[I + K]); };
    if (Byte(0) < 0x80)
        return Byte(0);
    if ((Byte(0) & 0xF0) != 0xE0 || I + 2 >= Text.size() || (Byte(1) & 0xC0) != 0x80 || (Byte(2) & 0xC0) != 0x80)
        return OtherByte;
    const auto Code = static_cast<char32_t>(((Byte(0) & 0x0F) << 12) | ((Byte(1) & 0x3F) << 6) | (Byte(2) & 0x3F));
    return Code < 0x800 ? OtherByte : Code;
}

std::size_t LengthOf(char32_t C) { return C <= OtherByte ? 1 : 3; }

}  // namespace

std::string HideXmlControlChars(std::string_view Text)
{
    // Byte by byte, so that whatever else the text holds, well-formed or not, stays as it is.
    const std::string MarkerUtf8 = plat::CodePointToUtf8(Marker);
    std::string Hidden;
    Hidden.reserve(Text.size());
    for (std::size_t I = 0; I < Text.size();) {
        const char32_t C = CharAt(Text, I);
        const std::size_t Length = LengthOf(C);
        if (const std::optional<char32_t> Symbol = SymbolFor(C)) {
            Hidden += MarkerUtf8;
            Hidden += plat::CodePointToUtf8(*Symbol);
        } else if (C == Marker) {
            Hidden += MarkerUtf8;
            Hidden += MarkerUtf8;
        } else {
            Hidden += Text.substr(I, Length);
        }
        I += Length;
    }
    return Hidden;
}

std::string RestoreXmlControlChars(std::string_view Text)
{
    const std::string MarkerUtf8 = plat::CodePointToUtf8(Marker);
    std::string Restored;
    Restored.reserve(Text.size());
    for (std::size_t I = 0; I < Text.size();) {
        if (!Text.substr(I).starts_with(MarkerUtf8)) {
            Restored += Text[I++];
            continue;
        }
        I += MarkerUtf8.size();
        const char32_t Next = I < Text.size() ? CharAt(Text, I) : 0;
        if (Next == Marker) {
            Restored += MarkerUtf8;
            I += MarkerUtf8.size();
        } else if (const std::optional<char32_t> Named = I < Text.size() ? NamedBy(Next) : std::nullopt) {
            Restored += plat::CodePointToUtf8(*Named);
            I += LengthOf(Next);
        } else {
            Restored += MarkerUtf8;
        }
    }
    return Restored;
}

}  // namespace skelda::grid
