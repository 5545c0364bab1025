#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace skelda::grid {

// The condition that type-ahead narrowing writes, FilterContainsLiteral(Literal) without regard
// to case, answered on plain ASCII values straight from their bytes. The general condition
// decodes every value into upper-cased code points on the heap, which dominates a pass over a
// large grid; an ASCII value upper-cases in place and compares byte for byte with the same
// outcome. Other values are left to the general condition.
//
// Cost: a value costs at most its length x the literal's; nothing is allocated.
class TLiteralContains {
public:
    // The test of Condition when it has exactly that form with a literal that upper-cases to
    // plain ASCII; nothing otherwise.
    static std::optional<TLiteralContains> Read(std::string_view Condition);

    // Whether the value holds the literal, ignoring case; nothing when the value is not plain
    // ASCII.
    std::optional<bool> Matches(std::string_view Value) const;

private:
    explicit TLiteralContains(std::string AUpperNeedle) : FUpperNeedle(std::move(AUpperNeedle)) {}

    std::string FUpperNeedle;
};

}  // namespace skelda::grid
