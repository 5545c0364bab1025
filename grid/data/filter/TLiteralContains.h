#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace skelda::grid {

// A condition that only asks whether a value holds a text, answered straight from the value's
// bytes. Two forms are taken: the one type-ahead narrowing writes, FilterContainsLiteral(Literal),
// and the one users type most, "*" letters and digits "*". The general condition decodes every
// value into code points on the heap, which dominates a pass over a large grid.
//
// With case: the needle is plain ASCII, and no byte of a multi-byte UTF-8 sequence, nor a stray
// byte (a character of its own for the condition), is an ASCII byte, so a byte search answers
// for every value. Without case: an ASCII value upper-cases in place and compares byte for byte
// with the same outcome; other values are left to the general condition, as some non-ASCII
// characters upper-case to ASCII ones.
//
// Cost: a value costs at most its length x the needle's; nothing is allocated.
class TLiteralContains {
public:
    // The test of Condition when it has one of those forms with a needle that is (upper-cases
    // to, without case) plain ASCII; nothing otherwise.
    static std::optional<TLiteralContains> Read(std::string_view Condition, bool CaseSensitive);

    // Whether the value holds the needle; nothing when the answer is the general condition's.
    std::optional<bool> Matches(std::string_view Value) const;

private:
    TLiteralContains(std::string ANeedle, bool ACaseSensitive)
        : FNeedle(std::move(ANeedle)), FCaseSensitive(ACaseSensitive)
    {
    }

    // Upper-cased without case.
    std::string FNeedle;
    bool FCaseSensitive;
};

}  // namespace skelda::grid
