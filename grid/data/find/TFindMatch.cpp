#include "grid/data/find/TFindMatch.h"

#include "grid/data/find/AsciiFold.h"
#include "platform/system/LocaleText.h"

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
