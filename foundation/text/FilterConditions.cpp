/*
 * Entry points to the filter condition language that read the condition anew at each call, plus
 * builders of literal terms that match one text exactly.
 */
#include "foundation/text/FilterConditions.h"

#include "foundation/text/FilterText.h"
#include "foundation/text/TFilterCondition.h"

namespace skelda::foundation {

bool MatchFilterExpression(std::string_view Expression, std::string_view Value, bool CaseSensitive)
{
    return TFilterCondition(Expression, CaseSensitive).Matches(Value);
}

bool MatchFilterTerm(std::string_view Term, std::string_view Value, bool CaseSensitive)
{
    std::u32string term = FilterCodePoints(Term);
    std::u32string value = FilterCodePoints(Value);
    if (!CaseSensitive) {
        UpperCaseCodePoints(term);
        UpperCaseCodePoints(value);
    }
    return TFilterTerm(ReadLiteralSpans(term)).Matches(TFilterValue(std::move(value)));
}

bool MatchCondition(std::string_view Term, std::string_view Value) { return MatchFilterTerm(Term, Value, true); }

std::string FilterLiteral(std::string_view Value)
{
    std::u32string span(1, LiteralStartMark);
    for (const char32_t c : FilterCodePoints(Value)) {
        // An end or escape mark inside Value is preceded by the escape mark, so it cannot close
        // the span early, and the span matches Value's text and nothing else.
        if (c == LiteralEndMark || c == LiteralEscapeMark)
            span += LiteralEscapeMark;
        span += c;
    }
    span += LiteralEndMark;
    return FilterText(span);
}

std::string FilterContainsLiteral(std::string_view Value) { return "*" + FilterLiteral(Value) + "*"; }

}  // namespace skelda::foundation
