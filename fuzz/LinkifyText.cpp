// Links turned into anchors in display texts: whatever the cell holds, the result shows it
// escaped, with exactly one anchor, and the anchor wraps only characters a link may hold and
// starts with the prefix asked for. Taking the anchor out leaves the escaped text.
//
// The first byte picks the prefix, among those the display-text hook tries.

#include "FuzzSupport.h"

#include "foundation/text/LinkTexts.h"

#include <algorithm>
#include <array>
#include <cctype>

using skelda::fuzz::Check;

namespace {

constexpr std::array<std::string_view, 7> Prefixes = {"HTTP://", "WWW.",    "MAILTO:", "HTTPS://",
                                                      "NNTP://", "FILE://", "FTP://"};

bool IsLinkChar(char C)
{
    const auto Byte = static_cast<unsigned char>(C);
    return Byte < 0x80 && (std::isalnum(Byte) || std::string_view("%()-./:@\\_{}").find(C) != std::string_view::npos);
}

std::string Escape(std::string_view Text)
{
    std::string Escaped;
    for (const char C : Text)
        Escaped += C == '<' ? "&lt;" : C == '>' ? "&gt;" : std::string(1, C);
    return Escaped;
}

bool SameIgnoringAsciiCase(std::string_view A, std::string_view Capitals)
{
    return A.size() == Capitals.size() && std::equal(A.begin(), A.end(), Capitals.begin(), [](char X, char Y) {
               return std::toupper(static_cast<unsigned char>(X)) == Y;
           });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const auto [selector, text] = skelda::fuzz::Select(Data, Size);
    const std::string_view prefix = Prefixes[selector % Prefixes.size()];
    std::string result = "untouched";
    const bool linked = skelda::foundation::LinkifyText(text, prefix, result);
    if (!linked) {
        Check(result == "untouched", "result written without a link");
        return 0;
    }

    const std::size_t open = result.find("<a href=\"");
    Check(open != std::string::npos, "no anchor", result);
    const std::size_t hrefEnd = result.find("\">", open + 9);
    Check(hrefEnd != std::string::npos, "anchor not closed", result);
    const std::string_view href = std::string_view(result).substr(open + 9, hrefEnd - open - 9);
    const std::size_t close = hrefEnd + 2 + href.size();
    Check(result.compare(hrefEnd + 2, href.size(), href) == 0 && result.compare(close, 4, "</a>") == 0,
          "anchor text is not its link", result);
    Check(SameIgnoringAsciiCase(href.substr(0, prefix.size()), prefix), "link does not start with the prefix", result);
    Check(std::all_of(href.begin(), href.end(), IsLinkChar), "link holds a character outside its set", result);

    const std::string outside = result.substr(0, open) + std::string(href) + result.substr(close + 4);
    Check(outside.find_first_of("<>") == std::string::npos, "raw bracket outside the anchor", result);
    Check(outside == Escape(text), "text not kept", result);
    return 0;
}
