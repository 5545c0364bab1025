/*
 * Replaces every occurrence of a text, either byte for byte or character by character on upper
 * cases. The caseless path splits both texts into characters with their upper cases, then copies
 * the spans between matches straight from Text's bytes, so unmatched characters keep their case.
 */
#include "grid/data/find/ReplaceText.h"

#include "platform/system/LocaleText.h"

#include <vector>

namespace skelda::grid {

namespace {

// One character of a UTF-8 text: where it starts, how long it is, and its upper case.
struct TFoldedChar {
    std::size_t Start;
    std::size_t Length;
    std::string Upper;
};

// The lead byte asks for 1 to 4 bytes, but only the continuation bytes that follow count: "é" (C3
// A9) gives 2, a lone 0x80 gives 1.
std::size_t CharLength(std::string_view Text, std::size_t At)
{
    const unsigned char Lead = static_cast<unsigned char>(Text[At]);
    const std::size_t Wanted = Lead < 0x80 ? 1 : Lead >= 0xF0 ? 4 : Lead >= 0xE0 ? 3 : Lead >= 0xC0 ? 2 : 1;
    std::size_t Length = 1;
    while (Length < Wanted && At + Length < Text.size() &&
           (static_cast<unsigned char>(Text[At + Length]) & 0xC0) == 0x80)
        ++Length;
    return Length;
}

std::vector<TFoldedChar> FoldChars(std::string_view Text)
{
    std::vector<TFoldedChar> Chars;
    for (std::size_t At = 0; At < Text.size();) {
        const std::size_t Length = CharLength(Text, At);
        const std::string_view Char = Text.substr(At, Length);
        const unsigned char Lead = static_cast<unsigned char>(Char[0]);
        // ASCII folds by arithmetic without a locale call; only multi-byte characters go to the
        // locale.
        std::string Upper = Lead < 0x80
            ? std::string(1, static_cast<char>(Lead >= 'a' && Lead <= 'z' ? Lead - 32 : Lead))
            : plat::LocaleUpperCase(Char);
        Chars.push_back({At, Length, std::move(Upper)});
        At += Length;
    }
    return Chars;
}

std::string ReplaceCaseless(std::string_view Text, std::string_view Orig, std::string_view New, int& Count)
{
    const std::vector<TFoldedChar> Wanted = FoldChars(Orig);
    const std::vector<TFoldedChar> Chars = FoldChars(Text);
    std::string Result;
    std::size_t Copied = 0;
    // A mismatch moves one character on and a match jumps past itself, so matches never overlap.
    for (std::size_t I = 0; I + Wanted.size() <= Chars.size();) {
        std::size_t K = 0;
        while (K < Wanted.size() && Chars[I + K].Upper == Wanted[K].Upper)
            ++K;
        if (K < Wanted.size()) {
            ++I;
            continue;
        }
        Result.append(Text.substr(Copied, Chars[I].Start - Copied));
        Result.append(New);
        const TFoldedChar& Last = Chars[I + K - 1];
        // Copied is the end of the matched bytes, where the next unmatched span starts.
        Copied = Last.Start + Last.Length;
        I += K;
        ++Count;
    }
    Result.append(Text.substr(Copied));
    return Result;
}

}  // namespace

std::string ReplaceText(std::string_view Text, std::string_view Orig, std::string_view New, bool MatchCase,
                        int& Count)
{
    Count = 0;
    if (Orig.empty())
        return std::string(Text);
    if (!MatchCase)
        return ReplaceCaseless(Text, Orig, New, Count);
    std::string Result;
    std::size_t Copied = 0;
    // Searching on from Copied skips New and the matched span: "aaa" with Orig "aa" gives New then
    // "a", Count 1.
    for (std::size_t At = Text.find(Orig); At != std::string_view::npos; At = Text.find(Orig, Copied)) {
        Result.append(Text.substr(Copied, At - Copied));
        Result.append(New);
        Copied = At + Orig.size();
        ++Count;
    }
    Result.append(Text.substr(Copied));
    return Result;
}

}  // namespace skelda::grid
