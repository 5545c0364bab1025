/*
 * Recognises URLs, strips their protocol, and wraps the first link after a given prefix in a
 * mini-HTML anchor. LinkifyText escapes angle brackets first and then searches the escaped copy
 * again, since escaping shifts every position after a bracket.
 */
#include "foundation/text/LinkTexts.h"

#include <algorithm>
#include <cctype>

namespace skelda::foundation {

namespace {

constexpr std::string_view ProtocolEnd = "://";
constexpr std::string_view MailTo = "mailto:";

// Byte-wise, so that every position found stays a position in the UTF-8 text; no prefix has a
// letter beyond ASCII.
std::size_t FindIgnoringAsciiCase(std::string_view Text, std::string_view Capitals)
{
    const auto found = std::search(Text.begin(), Text.end(), Capitals.begin(), Capitals.end(), [](char A, char B) {
        // Only the Text side is upper-cased, so a lower-case letter in Capitals matches nothing.
        return std::toupper(static_cast<unsigned char>(A)) == static_cast<unsigned char>(B);
    });
    return found == Text.end() ? std::string_view::npos : static_cast<std::size_t>(found - Text.begin());
}

bool IsLinkChar(char C)
{
    constexpr std::string_view Marks = "%()-./:@\\_{}";
    const auto Byte = static_cast<unsigned char>(C);
    // Bytes from 0x80 up end a link, so any non-ASCII character stops it.
    return Byte < 0x80 && (std::isalnum(Byte) || Marks.find(C) != std::string_view::npos);
}

std::string EscapeAngleBrackets(std::string_view Text)
{
    std::string Escaped;
    Escaped.reserve(Text.size());
    for (const char C : Text) {
        if (C == '<')
            Escaped += "&lt;";
        else if (C == '>')
            Escaped += "&gt;";
        else
            Escaped += C;
    }
    return Escaped;
}

}  // namespace

bool IsURL(std::string_view Text)
{
    return Text.find(ProtocolEnd) != std::string_view::npos || Text.find(MailTo) != std::string_view::npos;
}

void StripURLProtocol(std::string& Text)
{
    if (const std::size_t found = Text.find(ProtocolEnd); found != std::string::npos)
        Text.erase(0, found + ProtocolEnd.size());
    else if (const std::size_t mail = Text.find(MailTo); mail != std::string::npos)
        Text.erase(0, mail + MailTo.size());
}

bool LinkifyText(std::string_view Text, std::string_view Prefix, std::string& Result)
{
    if (Prefix.empty() || FindIgnoringAsciiCase(Text, Prefix) == std::string_view::npos)
        return false;
    // Escaped is a copy, so Result may alias the text Text views: Result is assigned only after
    // the last read of Text.
    const std::string Escaped = EscapeAngleBrackets(Text);
    const std::size_t Start = FindIgnoringAsciiCase(Escaped, Prefix);
    std::size_t End = Start;
    while (End < Escaped.size() && IsLinkChar(Escaped[End]))
        ++End;
    const std::string_view Link = std::string_view(Escaped).substr(Start, End - Start);
    Result.assign(Escaped, 0, Start);
    Result.append("<a href=\"").append(Link).append("\">").append(Link).append("</a>");
    Result.append(Escaped, End);
    return true;
}

}  // namespace skelda::foundation
