#pragma once

#include <string>
#include <string_view>

namespace skelda::foundation {

// The condition language of the column filters and of find, as TFilterCondition describes it:
// >=10, A*|B*, (>1&<5)|9, !*old*. These read the condition at every call; a caller that tests
// many values keeps a TFilterCondition.

// Whether Value satisfies the whole Expression.
bool MatchFilterExpression(std::string_view Expression, std::string_view Value, bool CaseSensitive);
// Whether Value satisfies one term (TFilterTerm); without CaseSensitive both are upper-cased.
bool MatchFilterTerm(std::string_view Term, std::string_view Value, bool CaseSensitive);
// MatchFilterTerm with case counting.
bool MatchCondition(std::string_view Term, std::string_view Value);

// A term that Value satisfies and no other text does (with case counting): Value as a literal
// span (FilterText.h). No quoting can do this, since "!", wildcards and comparisons act inside
// double quotes too. Being a term, it joins larger expressions as it stands:
// FilterLiteral(a) + "|" + FilterLiteral(b) matches the texts a and b and no other, whatever
// they hold.
std::string FilterLiteral(std::string_view Value);
// A term that every text holding Value satisfies (every text when Value is empty): the literal
// span between two "*".
std::string FilterContainsLiteral(std::string_view Value);

}  // namespace skelda::foundation
