// File names against file masks: the input is the name, a line break, then the mask. The
// matcher must agree with a plain recursive reference of the same rules: case-blind, "*" any
// run, "?" one character, a trailing ".*" also matching the name without it.

#include "FuzzSupport.h"

#include "platform/core/UnicodeUpperCase.h"
#include "platform/core/Utf8.h"
#include "platform/system/FileSearch.h"

#include <algorithm>
#include <string>

using skelda::fuzz::AsText;
using skelda::fuzz::Check;

namespace {

// Backtracking takes time exponential in the stars; these limits keep every input quick.
constexpr std::size_t MaxNameLength = 48;
constexpr std::size_t MaxMaskLength = 24;
constexpr std::ptrdiff_t MaxStars = 5;

bool Same(char32_t A, char32_t B)
{
    return plat::UnicodeUpperCase(A) == plat::UnicodeUpperCase(B);
}

bool Reference(std::u32string_view Name, std::u32string_view Mask)
{
    if (Mask.empty())
        return Name.empty();
    if (Mask.front() == U'*') {
        for (std::size_t taken = 0; taken <= Name.size(); ++taken) {
            if (Reference(Name.substr(taken), Mask.substr(1)))
                return true;
        }
        return false;
    }
    if (Name.empty())
        return false;
    if (Mask.front() != U'?' && !Same(Mask.front(), Name.front()))
        return false;
    return Reference(Name.substr(1), Mask.substr(1));
}

bool ReferenceWithExtensionRule(std::u32string_view Name, std::u32string_view Mask)
{
    if (Reference(Name, Mask))
        return true;
    return Mask.size() >= 2 && Mask.substr(Mask.size() - 2) == U".*" &&
           Reference(Name, Mask.substr(0, Mask.size() - 2));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view input = AsText(Data, Size);
    const std::size_t lineBreak = input.find('\n');
    if (lineBreak == std::string_view::npos)
        return 0;
    const std::string_view name = input.substr(0, lineBreak);
    const std::string_view mask = input.substr(lineBreak + 1);
    const std::u32string nameCodePoints = plat::Utf8ToCodePoints(name);
    const std::u32string maskCodePoints = plat::Utf8ToCodePoints(mask);
    if (nameCodePoints.size() > MaxNameLength || maskCodePoints.size() > MaxMaskLength ||
        std::count(maskCodePoints.begin(), maskCodePoints.end(), U'*') > MaxStars)
        return 0;
    const bool matched = plat::MatchesFileMask(name, mask);
    Check(matched == ReferenceWithExtensionRule(nameCodePoints, maskCodePoints), "the matcher and the reference differ",
          std::string(name) + " against " + std::string(mask) + (matched ? ": matched" : ": not matched"));
    return 0;
}
