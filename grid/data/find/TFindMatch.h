#pragma once

#include "grid/settings/FindTypes.h"
#include "foundation/text/TFilterCondition.h"

#include <optional>
#include <string>
#include <string_view>

namespace skelda::grid {

using namespace foundation;

// Whether a cell's text matches the search text of one find, under fnMatchCase, fnMatchFull,
// fnMatchStart and fnMatchRegular. Made once per find, so that the search text is upper-cased
// (or the condition read) once, not per cell.
//
// Without fnMatchCase both sides are upper-cased by the locale's full rules ("ß" is "SS"). A
// cell text of ASCII alone is compared in place with ASCII case folding, which every cell of a
// typical grid takes; only a text with other characters is upper-cased as a copy.
//
// The search text of two double quotes matches exactly the empty cells; the empty search text
// matches nothing. Texts are UTF-8; an ill-formed byte counts as U+FFFD.
class TFindMatch {
public:
    TFindMatch(std::string_view SearchText, TFindParams Params);

    bool Matches(std::string_view CellText) const;
    // The search text as the cells are compared with: upper-cased unless fnMatchCase.
    const std::string& SearchText() const { return FSearch; }

private:
    enum class TKind { Nothing, EmptyCells, Condition, Plain };

    bool MatchesPlain(std::string_view Text) const;
    bool MatchesFolded(std::string_view AsciiText) const;
    // Whether the text contains the search text (ASCII, upper-cased), ASCII letters in any case;
    // none when the text is not ASCII.
    std::optional<bool> ContainsFolded(std::string_view Text) const;

    TKind FKind = TKind::Nothing;
    bool FMatchCase = false;
    bool FMatchFull = false;
    bool FMatchStart = false;
    std::string FSearch;
    bool FSearchIsAscii = true;
    std::optional<TFilterCondition> FCondition;
};

}  // namespace skelda::grid
