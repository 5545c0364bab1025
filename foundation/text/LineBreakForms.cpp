/*
 * Rewrites the line breaks of a text into another form, either through ReplaceAll or byte by byte
 * through MapBytes, whose callback appends zero or more bytes for each input byte. Each routine
 * returns a new string; CutFirstLine also shortens its argument.
 */
#include "foundation/text/LineBreakForms.h"

#include "foundation/text/CharRoutines.h"

namespace skelda::foundation {

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

// Text with each byte put through Map, which appends what the byte becomes.
template <typename MapFunction>
std::string MapBytes(std::string_view Text, MapFunction Map)
{
    std::string result;
    result.reserve(Text.size());
    for (const char c : Text)
        Map(result, c);
    return result;
}

}  // namespace

std::string LineBreaksToBR(std::string_view Text)
{
    // A view of length one over the constant CR, which lives for the whole program.
    return ReplaceAll(Text, std::string_view(&CR, 1), "<br>");
}

std::string LineBreaksToEscaped(std::string_view Text)
{
    return MapBytes(Text, [](std::string& out, char c) {
        // For "a\r\nb" this gives a, backslash, n, b; EscapedToLineBreaks turns that into a, CR,
        // b, with a lone CR.
        if (c == CR)
            out += "\\n";
        else if (c != LF)
            out += c;
    });
}

std::string EscapedToLineBreaks(std::string_view Text) { return ReplaceAll(Text, "\\n", std::string_view(&CR, 1)); }

std::string LineBreaksToTilde(std::string_view Text)
{
    return MapBytes(Text, [](std::string& out, char c) {
        if (c == CR)
            out += '~';
        else if (c != LF)
            out += c;
    });
}

std::string TildeToLineBreaks(std::string_view Text)
{
    // The "^" test looks at Text before any replacement.
    if (Text == "^")
        return {};
    return ReplaceAll(Text, "~", "\r\n");
}

std::string JoinLines(std::string_view Text, char Break)
{
    std::string Result;
    Result.reserve(Text.size());
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char Ch = Text[I];
        if (Ch == '\r' || Ch == '\n') {
            Result += Break;
            // CR LF counts as one break, LF CR as two: "a\r\nb\nc" with a blank as Break gives "a
            // b c".
            if (Ch == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n')
                ++I;
        } else {
            Result += Ch;
        }
    }
    return Result;
}

std::string VerticalTabsToLineBreaks(std::string_view Text)
{
    return ReplaceAll(Text, std::string_view(&VerticalTab, 1), "\r\n");
}

std::string RemoveCRBeforeLF(std::string_view Text) { return ReplaceAll(Text, "\r\n", "\n"); }

std::string RemoveCR(std::string_view Text) { return ReplaceAll(Text, std::string_view(&CR, 1), ""); }

std::string CRToLF(std::string_view Text)
{
    return MapBytes(Text, [](std::string& out, char c) { out += c == CR ? LF : c; });
}

std::string EncodeLineBreaks(std::string_view Text)
{
    // A text with LF but no CR comes back unchanged, and DecodeLineBreaks, which waits for
    // character 8, leaves it alone too.
    if (Text.find(CR) == std::string_view::npos)
        return std::string(Text);
    return MapBytes(Text, [](std::string& out, char c) {
        switch (c) {
        case CR: out += '\x09'; break;
        case LF: out += '\x08'; break;
        case '\0': out += '\x01'; break;
        default: out += c;
        }
    });
}

std::string DecodeLineBreaks(std::string_view Text, bool MultiLine)
{
    std::string decoded(Text);
    if (Text.find('\x08') != std::string_view::npos) {
        decoded = MapBytes(Text, [](std::string& out, char c) {
            switch (c) {
            case '\x09': out += CR; break;
            case '\x08': out += LF; break;
            case '\x01': out += '\0'; break;
            default: out += c;
            }
        });
    }
    if (MultiLine)
        return decoded;
    // decoded is a local copy, so CutFirstLine emptying it touches nothing else.
    return CutFirstLine(decoded, false);
}

std::string CutFirstLine(std::string& Text, bool Keep)
{
    const std::size_t lineEnd = Text.find(CR);
    if (lineEnd == std::string::npos) {
        // A moved-from string is valid but unspecified, so the clear is what makes Text empty.
        std::string line = std::move(Text);
        Text.clear();
        return line;
    }
    std::string line = Text.substr(0, lineEnd);
    std::size_t restStart = lineEnd + 1;
    // For "a\r\nb\r\nc" with Keep, the line is "a" and Text becomes "b\r\nc".
    if (restStart < Text.size() && Text[restStart] == LF)
        ++restStart;
    if (Keep)
        Text.erase(0, restStart);
    else
        Text.clear();
    return line;
}

int CountLines(std::string_view Text, bool MultiLine)
{
    if (!MultiLine)
        return 1;
    int lines = 1;
    // Only CR counts: a text broken by lone LFs is one line, and a trailing CR adds a line.
    for (const char c : Text)
        lines += c == CR ? 1 : 0;
    return lines;
}

}  // namespace skelda::foundation
