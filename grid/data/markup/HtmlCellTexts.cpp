#include "grid/data/markup/HtmlCellTexts.h"

#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>

namespace skelda::grid {

namespace {

constexpr int MaxShownLinkChars = 255;

// The tags the grid's mini-HTML draws.
constexpr std::array<std::string_view, 23> MiniHtmlTags = {
    "A", "B", "BLINK", "BR", "CONTROL", "E", "FONT", "HI", "HR", "I", "IMG", "IND",
    "LI", "OL", "P", "R", "S", "SHAD", "SUB", "SUP", "U", "UL", "Z"};

// The length of the mini-HTML tag starting at Text[0] ("<"), 0 when it is none.
std::size_t MiniHtmlTagLength(std::string_view Text)
{
    std::size_t End = 1;
    if (End < Text.size() && Text[End] == '/')
        ++End;
    std::string Name;
    while (End < Text.size() && ((Text[End] >= 'A' && Text[End] <= 'Z') || (Text[End] >= 'a' && Text[End] <= 'z')))
        Name += static_cast<char>(Text[End++] & ~0x20);
    const std::size_t Close = Text.find('>', End);
    if (Name.empty() || Close == std::string_view::npos || (Text[End] != '>' && Text[End] != ' ' && Text[End] != '/'))
        return 0;
    if (std::find(MiniHtmlTags.begin(), MiniHtmlTags.end(), Name) == MiniHtmlTags.end())
        return 0;
    const std::string_view Inside = Text.substr(1, Close - 1);
    return Inside.find('<') == std::string_view::npos ? Close + 1 : 0;
}

std::string QuotedAddress(std::string_view Text)
{
    std::string Quoted = "\"";
    for (const char C : Text) {
        switch (C) {
        case '<': Quoted += "&lt;"; break;
        case '>': Quoted += "&gt;"; break;
        case '"': Quoted += "&quot;"; break;
        default: Quoted += C;
        }
    }
    return Quoted + "\"";
}

}  // namespace

std::string EscapeHtmlText(std::string_view Text)
{
    std::string Escaped;
    Escaped.reserve(Text.size());
    for (const char C : Text) {
        switch (C) {
        case '&': Escaped += "&amp;"; break;
        case '<': Escaped += "&lt;"; break;
        case '>': Escaped += "&gt;"; break;
        default: Escaped += C;
        }
    }
    return Escaped;
}

std::string KeepMiniHtmlTags(std::string_view Text)
{
    std::string Kept;
    Kept.reserve(Text.size());
    for (std::size_t I = 0; I < Text.size();) {
        if (Text[I] != '<') {
            Kept += Text[I++];
            continue;
        }
        const std::size_t Length = MiniHtmlTagLength(Text.substr(I));
        if (Length == 0) {
            Kept += "&lt;";
            ++I;
            continue;
        }
        Kept += Text.substr(I, Length);
        I += Length;
    }
    return Kept;
}

std::string LinkURLText(std::string_view Text, bool URLFull, bool XHTML)
{
    if (Text.find("</") != std::string_view::npos)
        return std::string(Text);
    std::size_t ShownFrom = Text.find("://");
    if (ShownFrom != std::string_view::npos)
        ShownFrom += 3;
    else if ((ShownFrom = Text.find("mailto:")) != std::string_view::npos)
        ShownFrom += 7;
    else
        return std::string(Text);
    const std::string Shown =
        URLFull ? std::string(Text) : plat::Utf8Copy(Text.substr(ShownFrom), 1, MaxShownLinkChars);
    const std::string Address = XHTML ? QuotedAddress(Text) : std::string(Text);
    return "<a href=" + Address + ">" + Shown + "</a>";
}

}  // namespace skelda::grid
