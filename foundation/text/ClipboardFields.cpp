/*
 * Writes a grid cell as one field of tab-separated clipboard text, and reads a quoted field back
 * into a cell. A field counts as written by this rule only if its closing quote ends the field and
 * its content needs quoting. A quoted field that needed no quoting therefore stays as its own
 * text.
 */
#include "foundation/text/ClipboardFields.h"

#include "foundation/text/CharRoutines.h"
#include "foundation/text/CsvQuoting.h"
#include "foundation/text/LineBreakForms.h"

namespace skelda::foundation {

namespace {

constexpr std::string_view QuotedChars = "\"\t\r\n\x0B";

bool EndsField(char Ch)
{
    return Ch == '\t' || Ch == '\r' || Ch == '\n';
}

// Every CR is followed by an LF and every LF follows a CR.
bool BreaksAreCrLf(std::string_view Text)
{
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '\r' && (I + 1 == Text.size() || Text[I + 1] != '\n'))
            return false;
        if (Text[I] == '\n' && (I == 0 || Text[I - 1] != '\r'))
            return false;
    }
    return true;
}

}  // namespace

std::string ClipboardField(std::string_view Text)
{
    if (Text.find_first_of(QuotedChars) == std::string_view::npos)
        return std::string(Text);
    // The cell "a CR LF b" is written as "a LF b" inside quotes; a cell with any lone CR or LF
    // keeps all its breaks as they stand.
    const std::string Lines = BreaksAreCrLf(Text) ? RemoveCRBeforeLF(Text) : std::string(Text);
    return '"' + DoubleQuoteChars(Lines) + '"';
}

std::size_t QuotedFieldEnd(std::string_view Text, std::size_t Start)
{
    for (std::size_t I = Start + 1; I < Text.size(); ++I) {
        if (Text[I] != '"')
            continue;
        if (I + 1 < Text.size() && Text[I + 1] == '"') {
            // A doubled quote stands for one character of the field and does not close it.
            ++I;
            continue;
        }
        // In "a""b" followed by a tab, the quote at index 5 closes the field and 6 is returned; a
        // quote followed by other text gives npos.
        return I + 1 == Text.size() || EndsField(Text[I + 1]) ? I + 1 : std::string_view::npos;
    }
    return std::string_view::npos;
}

std::optional<std::string> QuotedFieldCell(std::string_view Field, bool VerticalTabBreaks)
{
    if (Field.empty() || Field.front() != '"' || QuotedFieldEnd(Field, 0) != Field.size())
        return std::nullopt;
    // The outer quotes are cut off before each doubled quote is made single.
    std::string Cell = CollapseDoubledChar(U'"', Field.substr(1, Field.size() - 2));
    if (Cell.find_first_of(QuotedChars) == std::string::npos)
        return std::nullopt;
    // Only a cell without any CR has its LFs widened, so breaks that are already CR LF are never
    // doubled.
    if (Cell.find('\r') == std::string::npos)
        Cell = ReplaceAll(Cell, "\n", "\r\n");
    if (VerticalTabBreaks)
        Cell = VerticalTabsToLineBreaks(Cell);
    return Cell;
}

}  // namespace skelda::foundation
