#pragma once

// The filter condition language written the plain way, step by step, to check TFilterCondition
// against (unit tests and the filter-condition fuzz target). Each group is copied out, trimmed
// and read on its own as the language describes it, so reading costs expression length x
// nesting depth; the groups are kept on a list rather than the call stack, which a condition of
// some thousand nested "(" would overflow. Pattern matching recurses per character of the value,
// so values stay short. Texts are code points as FilterCodePoints gives them.

#include "foundation/text/DateTexts.h"
#include "foundation/text/FilterText.h"
#include "foundation/text/NumberTexts.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/UnicodeUpperCase.h"
#include "platform/system/Conversions.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skelda::foundation::reference {

using Text = std::u32string;

constexpr char32_t LiteralStart = 0xFDD0;
constexpr char32_t LiteralEnd = 0xFDD1;
constexpr char32_t LiteralEscape = 0xFDD3;
// Set on a character read from a literal span, which then equals no sign of the language.
constexpr char32_t Literal = 0x80000000;
constexpr std::size_t OperandCut = 255;

inline char32_t Plain(char32_t C) { return C & ~Literal; }

// The expression with each literal span replaced by its characters marked Literal; a span
// without its end takes the rest as it stands.
inline Text ReadSpans(const Text& E)
{
    Text read;
    std::size_t i = 0;
    while (i < E.size()) {
        if (E[i] != LiteralStart) {
            read += E[i++];
            continue;
        }
        Text span;
        std::size_t k = i + 1;
        while (k < E.size() && E[k] != LiteralEnd) {
            if (E[k] == LiteralEscape && k + 1 < E.size())
                ++k;
            span += E[k++] | Literal;
        }
        if (k == E.size()) {
            for (std::size_t j = i + 1; j < E.size(); ++j)
                read += E[j] | Literal;
            return read;
        }
        read += span;
        i = k + 1;
    }
    return read;
}

inline Text Upper(Text T)
{
    for (char32_t& c : T)
        c = plat::UnicodeUpperCase(c);
    return T;
}

inline bool Contains(const Text& T, char32_t C) { return T.find(C) != Text::npos; }

// For each index of T, whether an odd number of double quotes stands before it.
inline std::vector<bool> InsideQuotes(const Text& T)
{
    std::vector<bool> inside(T.size() + 1, false);
    for (std::size_t i = 0; i < T.size(); ++i)
        inside[i + 1] = inside[i] != (T[i] == '"');
    return inside;
}

inline bool ContainsOutsideQuotes(const Text& T, char32_t C)
{
    const std::vector<bool> inside = InsideQuotes(T);
    for (std::size_t i = 0; i < T.size(); ++i)
        if (T[i] == C && !inside[i])
            return true;
    return false;
}

inline Text Normalise(Text E)
{
    while (!E.empty() && E.front() <= ' ')
        E.erase(0, 1);
    while (!E.empty() && E.back() <= ' ')
        E.pop_back();
    const std::vector<bool> inside = InsideQuotes(E);
    Text kept;
    for (std::size_t i = 0; i < E.size(); ++i)
        if (E[i] != ' ' || inside[i])
            kept += E[i];
    if (!kept.empty() && kept.front() == '=')
        kept.erase(0, 1);
    return kept;
}

// A number unless a date; a date; or neither.
struct Quantity {
    std::optional<double> Number;
    std::optional<double> Date;
};

inline Quantity Read(const Text& T)
{
    const std::string text = FilterText(T);
    Quantity q;
    plat::TDateTime date = 0;
    plat::TFormatSettings point = plat::FormatSettings();
    point.DecimalSeparator = '.';
    double number = 0;
    if (ParseDateTimeText(text, date))
        q.Date = date;
    else if (plat::TryStrToFloat(NumberTextForVal(text), number, point))
        q.Number = number;
    return q;
}

// Value against operand: -1, 0 or 1.
inline int Compare(const Text& Value, const Text& Operand)
{
    const Quantity v = Read(Value);
    const Quantity o = Read(Operand);
    std::optional<std::pair<double, double>> numbers;
    if (v.Number && o.Number)
        numbers = {{*v.Number, *o.Number}};
    else if (v.Date && o.Date)
        numbers = {{*v.Date, *o.Date}};
    if (numbers)
        return (numbers->first > numbers->second) - (numbers->first < numbers->second);
    for (std::size_t i = 0; i < OperandCut; ++i) {
        const bool valueEnds = i >= Value.size();
        const bool operandEnds = i >= Operand.size();
        if (valueEnds || operandEnds)
            return operandEnds - valueEnds;
        if (Value[i] != Operand[i])
            return Value[i] < Operand[i] ? -1 : 1;
    }
    return 0;
}

inline Text ReadOperand(const Text& T, std::size_t I, bool BlankInQuotes)
{
    while (I < T.size() && T[I] == ' ')
        ++I;
    if (I < T.size() && T[I] == '"')
        ++I;
    const std::vector<bool> inside = InsideQuotes(T);
    Text operand;
    for (; I < T.size(); ++I) {
        const char32_t c = T[I];
        if ((c == '&' || c == '|') && !inside[I])
            break;
        if (c == ' ') {
            const bool taken = BlankInQuotes && I > 0 && T[I - 1] != ' ' && T[I - 1] != '"' && inside[I - 1];
            if (!taken)
                break;
        }
        operand += c;
    }
    if (!operand.empty() && operand.back() == '"')
        operand.pop_back();
    operand = operand.substr(0, OperandCut);
    for (char32_t& c : operand)
        c = Plain(c);
    return operand;
}

// The pattern of the term from index I against the value from J; "!" and double quotes match
// nothing, "*" tries every rest of the value from its end back.
inline bool Pattern(const Text& P, std::size_t I, const Text& V, std::size_t J, std::map<std::pair<std::size_t, std::size_t>, bool>& Seen)
{
    while (I < P.size() && (P[I] == '!' || P[I] == '"'))
        ++I;
    if (I == P.size())
        return J == V.size();
    if (P[I] == '*') {
        while (I < P.size() && (P[I] == '*' || P[I] == '!' || P[I] == '"'))
            ++I;
        const auto key = std::make_pair(I, J);
        if (const auto found = Seen.find(key); found != Seen.end())
            return found->second;
        bool matched = false;
        for (std::size_t k = V.size() + 1; k-- > J && !matched;)
            matched = Pattern(P, I, V, k, Seen);
        return Seen[key] = matched;
    }
    if (J == V.size() || (P[I] != '?' && Plain(P[I]) != V[J]))
        return false;
    return Pattern(P, I + 1, V, J + 1, Seen);
}

// A term without its leading "!"s.
inline bool Comparisons(const Text& T, const Text& V)
{
    bool greaterDone = false, lessDone = false, greater = true, less = true;
    if (const std::size_t p = T.find('>'); p != Text::npos) {
        const bool orEqual = p + 1 < T.size() && T[p + 1] == '=';
        const int order = Compare(V, ReadOperand(T, p + 1 + orEqual, true));
        greater = orEqual ? order >= 0 : order > 0;
        greaterDone = true;
    }
    if (const std::size_t p = T.find('<'); p != Text::npos) {
        const bool orEqual = p + 1 < T.size() && T[p + 1] == '=';
        const int order = Compare(V, ReadOperand(T, p + 1 + orEqual, false));
        less = orEqual ? order <= 0 : order < 0;
        lessDone = true;
    }
    if (Contains(T, '!')) {
        greaterDone = true;
        lessDone = true;
    }
    if (ContainsOutsideQuotes(T, '^') && (greaterDone || lessDone))
        return greater || less;
    if (ContainsOutsideQuotes(T, '&') && greaterDone && lessDone)
        return greater && less;
    if (Contains(T, '>') && greater)
        return true;
    if (Contains(T, '<') && less)
        return true;
    std::map<std::pair<std::size_t, std::size_t>, bool> seen;
    return Pattern(T, 0, V, 0, seen) != Contains(T, '!');
}

// Each leading "!" negates the rest of the term.
inline bool Condition(const Text& T, const Text& V)
{
    std::size_t nots = 0;
    while (nots < T.size() && T[nots] == '!')
        ++nots;
    return Comparisons(T.substr(nots), V) != (nots % 2 == 1);
}

inline std::size_t ClosingParen(const Text& E)
{
    int depth = 0;
    for (std::size_t i = 0; i < E.size(); ++i) {
        depth += E[i] == '(' ? 1 : (E[i] == ')' ? -1 : 0);
        if (E[i] == ')' && depth == 0)
            return i;
    }
    return Text::npos;
}

// Joins Part into Result as Pending says: 0 for the first part, "&", another separator for or,
// and "(" for what follows a group, which joins nothing.
inline bool Joined(bool Result, char32_t Pending, bool Part)
{
    if (Pending == 0)
        return Part;
    if (Pending == '&')
        return Result && Part;
    return Pending == '(' ? Result : Result || Part;
}

inline bool Expression(Text E, const Text& V)
{
    // A group being read: what is left of its text, its answer so far and how its next part
    // joins. The first is the whole expression; the last the innermost open group.
    struct Group {
        Text Rest;
        bool Result = true;
        char32_t Pending = 0;
    };
    std::vector<Group> groups{{Normalise(std::move(E))}};
    for (;;) {
        Group& group = groups.back();
        const Text& e = group.Rest;
        // The first separator outside double quotes.
        std::size_t i = 0;
        for (bool quoted = false; i < e.size() && (quoted || !Contains(U"(;^&|", e[i])); ++i)
            quoted = quoted != (e[i] == '"');
        if (i < e.size() && e.front() == '(') {
            // The group is read on its own; its answer joins when it is done.
            const std::size_t close = ClosingParen(e);
            Text inner = close == Text::npos ? e.substr(1) : e.substr(1, close - 1);
            group.Rest = close == Text::npos ? Text() : e.substr(close + 1);
            groups.push_back({Normalise(std::move(inner))});
            continue;
        }
        if (i < e.size()) {
            group.Result = Joined(group.Result, group.Pending, Condition(e.substr(0, i), V));
            group.Pending = e[i];
            group.Rest = e.substr(i + 1);
            continue;
        }
        const bool answer = Joined(group.Result, group.Pending, Condition(e, V));
        groups.pop_back();
        if (groups.empty())
            return answer;
        Group& outer = groups.back();
        outer.Result = Joined(outer.Result, outer.Pending, answer);
        outer.Pending = '(';
    }
}

// MatchFilterExpression: the case flag, the literal spans, then the expression.
inline bool Match(std::string_view Expression, std::string_view Value, bool CaseSensitive)
{
    Text e = FilterCodePoints(Expression);
    Text v = FilterCodePoints(Value);
    if (!CaseSensitive) {
        e = Upper(e);
        v = Upper(v);
    }
    return reference::Expression(ReadSpans(e), v);
}

}  // namespace skelda::foundation::reference
