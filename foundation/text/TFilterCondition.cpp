#include "foundation/text/TFilterCondition.h"

#include "foundation/text/FilterText.h"

namespace skelda::foundation {

namespace {

constexpr std::u32string_view Separators = U"(;^&|";

// Trimmed off both ends of the expression and of every group.
bool IsTrimmed(char32_t Ch) { return Ch <= ' '; }

// Which blanks (U+0020) a group keeps, by the number of double quotes before them in the whole
// expression. Each group drops its blanks outside double quotes, counting quotes from its own
// "(", so a blank stays only when every group around it counts it inside quotes.
enum class TBlanks : std::uint8_t { AfterOddQuotes, AfterEvenQuotes, None };

// The blanks a group whose "(" stands after OddQuotesBefore keeps inside one that keeps Outer.
TBlanks Nested(TBlanks Outer, bool OddQuotesBefore)
{
    const TBlanks own = OddQuotesBefore ? TBlanks::AfterEvenQuotes : TBlanks::AfterOddQuotes;
    return Outer == own ? own : TBlanks::None;
}

bool Keeps(TBlanks Blanks, bool OddQuotesBefore)
{
    return Blanks == (OddQuotesBefore ? TBlanks::AfterOddQuotes : TBlanks::AfterEvenQuotes);
}

}  // namespace

TFilterCondition::TFilterCondition(std::string_view Expression, bool CaseSensitive) : FCaseSensitive(CaseSensitive)
{
    std::u32string expression = FilterCodePoints(Expression);
    if (!CaseSensitive)
        UpperCaseCodePoints(expression);
    Compile(ReadLiteralSpans(expression));
}

void TFilterCondition::Compile(std::u32string_view Expression)
{
    // One pass over the expression. Each group (and the whole expression) is read as it would
    // be on its own: trimmed, without its blanks outside double quotes, without a leading "=",
    // ending at the ")" that balances its "(" or else at the end. Those rules are applied to
    // the characters as the cursor meets them, so no group's text is ever copied and deep
    // nesting costs no more than its characters. The open groups, innermost last:
    struct TGroup {
        std::ptrdiff_t Parens;  // the "(" less ")" before its "(": its ")" brings the count back
        TJoin Pending;          // how its next part joins
        TBlanks Blanks;
        bool Counts;  // whether its parts reach the answer: not when it joins nothing
        bool Joined;  // whether its answer joins by "&" or "|", with steps of its own
    };
    std::size_t pos = 0;
    std::ptrdiff_t parens = 0;  // "(" less ")" before pos
    bool oddQuotes = false;     // whether an odd number of double quotes stands before pos
    std::vector<TGroup> groups{{0, TJoin::Replace, TBlanks::AfterOddQuotes, true, false}};
    const auto skipGroupStart = [&] {
        while (pos < Expression.size() && IsTrimmed(Expression[pos]))
            ++pos;
        if (pos < Expression.size() && Expression[pos] == '=')
            ++pos;
    };
    skipGroupStart();
    while (!groups.empty()) {
        const TGroup group = groups.back();
        while (pos < Expression.size() && Expression[pos] == ' ' && !Keeps(group.Blanks, oddQuotes))
            ++pos;
        if (pos < Expression.size() && Expression[pos] == '(') {
            groups.back().Pending = TJoin::None;
            const bool counts = group.Counts && group.Pending != TJoin::None;
            // A group read first in its own group gives that group's answer as it stands.
            const bool joined = counts && group.Pending != TJoin::Replace;
            if (joined)
                FSteps.push_back({TStep::TKind::GroupStart, group.Pending, 0});
            groups.push_back({parens, TJoin::Replace, Nested(group.Blanks, oddQuotes), counts, joined});
            ++parens;
            ++pos;
            skipGroupStart();
            continue;
        }
        // A term: up to the first separator outside double quotes or to the end of its group.
        const bool kept = group.Counts && group.Pending != TJoin::None;
        std::u32string term;
        bool quoted = false;
        char32_t separator = 0;
        bool closed = false;
        for (; pos < Expression.size() && separator == 0 && !closed; ++pos) {
            const char32_t c = Expression[pos];
            if (c == '"') {
                quoted = !quoted;
                oddQuotes = !oddQuotes;
            } else if (!quoted && Separators.find(c) != std::u32string_view::npos) {
                separator = c;
                parens += c == '(' ? 1 : 0;
                continue;
            } else if (c == '(') {
                ++parens;
            } else if (c == ')') {
                // The outermost expression has no ")" of its own.
                closed = --parens == group.Parens && groups.size() > 1;
                if (closed)
                    continue;
            } else if (c == ' ' && !Keeps(group.Blanks, oddQuotes)) {
                continue;
            }
            if (kept)
                term += c;
        }
        if (separator == 0)
            while (!term.empty() && IsTrimmed(term.back()))
                term.pop_back();
        if (kept) {
            FSteps.push_back({TStep::TKind::Term, group.Pending, FTerms.size()});
            FTerms.emplace_back(term);
        }
        if (separator != 0) {
            groups.back().Pending = separator == '&' ? TJoin::And : (separator == '(' ? TJoin::None : TJoin::Or);
        } else {
            groups.pop_back();
            if (group.Joined)
                FSteps.push_back({TStep::TKind::GroupEnd, TJoin::None, 0});
        }
    }
}

bool TFilterCondition::Join(bool Result, TJoin How, bool Part)
{
    switch (How) {
    case TJoin::Replace:
        return Part;
    case TJoin::And:
        return Result && Part;
    case TJoin::Or:
        return Result || Part;
    case TJoin::None:
        break;
    }
    return Result;
}

bool TFilterCondition::Matches(std::string_view Value) const
{
    std::u32string chars = FilterCodePoints(Value);
    if (!FCaseSensitive)
        UpperCaseCodePoints(chars);
    const TFilterValue value(std::move(chars));
    struct TOpenGroup {
        bool Result;
        TJoin Join;
    };
    std::vector<TOpenGroup> open;
    bool result = true;
    for (const TStep& step : FSteps) {
        switch (step.Kind) {
        case TStep::TKind::Term:
            result = Join(result, step.Join, FTerms[step.Term].Matches(value));
            break;
        case TStep::TKind::GroupStart:
            open.push_back({result, step.Join});
            result = true;
            break;
        case TStep::TKind::GroupEnd:
            result = Join(open.back().Result, open.back().Join, result);
            open.pop_back();
            break;
        }
    }
    return result;
}

}  // namespace skelda::foundation
