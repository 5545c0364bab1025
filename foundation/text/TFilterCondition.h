#pragma once

#include "foundation/text/TFilterTerm.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::foundation {

// A filter condition read once and tested on many values, as the column filters test every row.
// The language:
//
// - An expression is terms (TFilterTerm) and groups in parentheses, joined by "&" (and) and by
//   "|", ";" or "^" (or) outside double quotes. Operators have no precedence and join strictly
//   from the left: a&b|c is (a and b) or c, a|b&c is (a or b) and c. Whatever stands between a
//   group's ")" and the next operator is read but joins nothing.
// - An expression (a group's too) is trimmed of characters up to U+0020, loses the blanks
//   outside double quotes and then a leading "=". A group ends at the ")" where as many ")" as
//   "(" have been seen; without one it takes the rest of the expression.
// - The empty expression matches only the empty value.
// - Between U+FDD0 and U+FDD1 (a literal span, FilterText.h; U+FDD3 there takes the next
//   character as it is) every character stands for itself, wherever the span stands, inside
//   double quotes too: no separator, parenthesis, double quote, blank, "=", "!", comparison or
//   wildcard in it acts as one, and no trimming takes its characters. Otherwise a span is part
//   of its term like other characters: a term that is one span matches exactly its text
//   (FilterLiteral), "*" span "*" every text that holds it (FilterContainsLiteral). A U+FDD0
//   without its U+FDD1 takes the rest of the expression as it stands.
// - Without CaseSensitive, expression and value are both upper-cased (UnicodeUpperCase) first,
//   literal spans too.
//
// Cost: reading takes time linear in the expression's length at any parenthesis depth; a test
// takes value length x expression length. Neither recurses. The operands' numbers and dates are
// read with the locale of the moment the condition is made.
class TFilterCondition {
public:
    TFilterCondition(std::string_view Expression, bool CaseSensitive);

    bool Matches(std::string_view Value) const;

private:
    enum class TJoin : std::uint8_t { Replace, And, Or, None };
    // A term, or the start or end of a group, with how its answer joins the running one.
    struct TStep {
        enum class TKind : std::uint8_t { Term, GroupStart, GroupEnd } Kind;
        TJoin Join;
        std::size_t Term;
    };

    void Compile(std::u32string_view Expression);
    static bool Join(bool Result, TJoin How, bool Part);

    bool FCaseSensitive;
    std::vector<TFilterTerm> FTerms;
    std::vector<TStep> FSteps;
};

}  // namespace skelda::foundation
