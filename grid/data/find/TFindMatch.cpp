#include "grid/data/find/TFindMatch.h"

#include "grid/data/find/AsciiFold.h"
#include "platform/system/LocaleText.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace skelda::grid {

namespace {

// Eight bytes at a time: a cell text is mostly short, but the check runs for every cell.
bool IsAscii(std::string_view Text)
{
    const char* P = Text.data();
    std::size_t N = Text.size();
    std::uint64_t Bits = 0;
    for (; N >= 8; P += 8, N -= 8) {
        std::uint64_t Word;
        std::memcpy(&Word, P, 8);
        Bits |= Word;
    }
    for (; N > 0; ++P, --N)
        Bits |= static_cast<unsigned char>(*P);
    return (Bits & 0x8080808080808080ull) == 0;
}

// A word's first byte is the one at its lowest bits.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint64_t EveryByte = 0x0101010101010101ull;
constexpr std::uint64_t HighBits = 0x8080808080808080ull;

// The bytes Text[At .. At + N) (N at most 8) as a word, the missing ones 0. A text's last
// bytes are read as the end of a whole word, or of two half words that overlap, which
// fixed-size loads do without a call.
std::uint64_t LoadWord(std::string_view Text, std::size_t At, std::size_t N)
{
    const char* P = Text.data() + At;
    std::uint64_t Word = 0;
    if (N == 8) {
        std::memcpy(&Word, P, 8);
    } else if (Text.size() >= 8) {
        std::memcpy(&Word, Text.data() + Text.size() - 8, 8);
        Word >>= 8 * (8 - N);
    } else if (N >= 4) {
        std::uint32_t Low;
        std::uint32_t High;
        std::memcpy(&Low, P, 4);
        std::memcpy(&High, P + N - 4, 4);
        Word = Low | static_cast<std::uint64_t>(High) << 8 * (N - 4);
    } else {
        for (std::size_t K = N; K-- > 0;)
            Word = Word << 8 | static_cast<unsigned char>(P[K]);
    }
    return Word;
}

// The word's ASCII letters upper-cased; every byte below 0x80.
std::uint64_t UpperWord(std::uint64_t Word)
{
    const std::uint64_t FromA = Word + EveryByte * (0x80 - 'a');
    const std::uint64_t PastZ = Word + EveryByte * (0x80 - 'z' - 1);
    const std::uint64_t Lower = FromA & ~PastZ & HighBits;
    return Word - (Lower >> 2);
}

// The high bit of each byte of the word that is 0, exactly.
std::uint64_t ZeroBytes(std::uint64_t Word)
{
    return ~(((Word & ~HighBits) + ~HighBits) | Word) & HighBits;
}

bool FoldedEqualAt(std::string_view Text, std::size_t At, std::string_view Upper)
{
    for (std::size_t K = 0; K < Upper.size(); ++K)
        if (FoldAscii(Text[At + K]) != static_cast<unsigned char>(Upper[K]))
            return false;
    return true;
}

}  // namespace

TFindMatch::TFindMatch(std::string_view SearchText, TFindParams Params)
    : FMatchCase(Params.Contains(fnMatchCase))
    , FMatchFull(Params.Contains(fnMatchFull))
    , FMatchStart(Params.Contains(fnMatchStart))
{
    if (SearchText.empty())
        return;
    if (SearchText == "\"\"") {
        FKind = TKind::EmptyCells;
        FSearch = SearchText;
        return;
    }
    FSearch = FMatchCase ? std::string(SearchText) : plat::LocaleUpperCase(SearchText);
    FSearchIsAscii = IsAscii(FSearch);
    if (Params.Contains(fnMatchRegular)) {
        FKind = TKind::Condition;
        FCondition.emplace(SearchText, FMatchCase);
        return;
    }
    FKind = TKind::Plain;
}

bool TFindMatch::Matches(std::string_view CellText) const
{
    switch (FKind) {
    case TKind::Nothing:
        return false;
    case TKind::EmptyCells:
        return CellText.empty();
    case TKind::Condition:
        return FCondition->Matches(CellText);
    case TKind::Plain:
        break;
    }
    if (FMatchCase)
        return MatchesPlain(CellText);
    if (FSearchIsAscii && !FMatchFull && !FMatchStart) {
        if (const std::optional<bool> Found = ContainsFolded(CellText))
            return *Found;
        return MatchesPlain(plat::LocaleUpperCase(CellText));
    }
    if (IsAscii(CellText))
        return FSearchIsAscii && MatchesFolded(CellText);
    return MatchesPlain(plat::LocaleUpperCase(CellText));
}

bool TFindMatch::MatchesPlain(std::string_view Text) const
{
    if (FMatchFull)
        return Text == FSearch;
    if (FMatchStart)
        return Text.starts_with(FSearch);
    return Text.find(FSearch) != std::string_view::npos;
}

// Eight bytes at a time: each word is checked for ASCII, its letters upper-cased and the places
// of the search text's first byte picked out at once, so that a short cell costs a step or two.
std::optional<bool> TFindMatch::ContainsFolded(std::string_view Text) const
{
    const std::string_view Upper = FSearch;
    const std::uint64_t First = EveryByte * static_cast<unsigned char>(Upper[0]);
    // A place past Last leaves too few bytes for the search text.
    const std::size_t Last = Text.size() < Upper.size() ? 0 : Text.size() - Upper.size();
    const bool Fits = Text.size() >= Upper.size();
    for (std::size_t At = 0; At < Text.size(); At += 8) {
        const std::size_t Bytes = std::min<std::size_t>(8, Text.size() - At);
        const std::uint64_t Word = LoadWord(Text, At, Bytes);
        if (Word & HighBits)
            return std::nullopt;
        for (std::uint64_t Places = ZeroBytes(UpperWord(Word) ^ First); Fits && Places; Places &= Places - 1) {
            const std::size_t I = At + static_cast<std::size_t>(std::countr_zero(Places)) / 8;
            if (I > Last)
                break;
            // Found; the rest must be ASCII too, or the whole text is compared by the locale.
            if (FoldedEqualAt(Text, I + 1, Upper.substr(1)))
                return IsAscii(Text.substr(At + Bytes)) ? std::optional(true) : std::nullopt;
        }
    }
    return false;
}

bool TFindMatch::MatchesFolded(std::string_view Text) const
{
    const std::string_view Upper = FSearch;
    if (FMatchFull)
        return Text.size() == Upper.size() && FoldedEqualAt(Text, 0, Upper);
    if (Text.size() < Upper.size())
        return false;
    if (FMatchStart)
        return FoldedEqualAt(Text, 0, Upper);
    const unsigned char First = static_cast<unsigned char>(Upper[0]);
    const std::size_t Last = Text.size() - Upper.size();
    for (std::size_t I = 0; I <= Last; ++I)
        if (FoldAscii(Text[I]) == First && FoldedEqualAt(Text, I + 1, Upper.substr(1)))
            return true;
    return false;
}

}  // namespace skelda::grid
