/*
 * Recognises the one query form the database files accept and extracts its table name with a
 * single left-to-right scan. A position index walks the text, blanks are skipped between tokens,
 * and keywords match without regard to case. The name is read either bare or between one of three
 * kinds of quotes. Any other shape yields null, including anything after the name but one ";" and
 * blanks.
 */
#include "grid/data/office/files/SelectTable.h"

namespace skelda::grid {

namespace {

bool IsBlank(char C)
{
    return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\f' || C == '\v';
}

void SkipBlanks(std::string_view Text, std::size_t& At)
{
    while (At < Text.size() && IsBlank(Text[At]))
        ++At;
}

bool TakeWord(std::string_view Text, std::size_t& At, std::string_view Word)
{
    // Fewer characters are left than the word needs, so the word cannot match.
    if (Text.size() - At < Word.size())
        return false;
    for (std::size_t i = 0; i < Word.size(); ++i)
        if ((Text[At + i] & ~0x20) != Word[i])
            return false;
    At += Word.size();
    return true;
}

// A quoted name from At (on the opening quote) to its closing quote; a doubled closing quote
// stands for one.
std::optional<std::string> TakeQuoted(std::string_view Text, std::size_t& At, char Close)
{
    std::string name;
    // Reading starts one past the opening quote. For "[a]]b]" the result is "a]b", with At just
    // after the last "]". A name that is never closed returns null and leaves At unchanged.
    for (std::size_t i = At + 1; i < Text.size(); ++i) {
        if (Text[i] != Close) {
            name += Text[i];
        } else if (i + 1 < Text.size() && Text[i + 1] == Close) {
            name += Close;
            ++i;
        } else {
            At = i + 1;
            return name;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ParseSelectTable(std::string_view SQL)
{
    std::size_t at = 0;
    SkipBlanks(SQL, at);
    // A blank must follow SELECT, so "SELECT*" is refused.
    if (!TakeWord(SQL, at, "SELECT") || at >= SQL.size() || !IsBlank(SQL[at]))
        return std::nullopt;
    SkipBlanks(SQL, at);
    if (at >= SQL.size() || SQL[at++] != '*')
        return std::nullopt;
    SkipBlanks(SQL, at);
    // After FROM comes either a blank or an opening quote, so "FROM[t]" passes while "FROMt" is
    // refused.
    if (!TakeWord(SQL, at, "FROM") || at >= SQL.size() ||
        !(IsBlank(SQL[at]) || SQL[at] == '[' || SQL[at] == '"' || SQL[at] == '`'))
        return std::nullopt;
    SkipBlanks(SQL, at);
    if (at >= SQL.size())
        return std::nullopt;
    std::optional<std::string> table;
    switch (SQL[at]) {
        case '[':
            table = TakeQuoted(SQL, at, ']');
            break;
        case '"':
            table = TakeQuoted(SQL, at, '"');
            break;
        case '`':
            table = TakeQuoted(SQL, at, '`');
            break;
        default: {
            const std::size_t from = at;
            // A bare name stops at a blank or at any of ;[]"`. "FROM a b" then fails the end
            // check, because "b" is neither ";" nor blank.
            while (at < SQL.size() && !IsBlank(SQL[at]) &&
                   std::string_view(";[]\"`").find(SQL[at]) == std::string_view::npos)
                ++at;
            table = std::string(SQL.substr(from, at - from));
            break;
        }
    }
    // A name travels to the exporter as an argument, which cannot carry a zero byte.
    if (!table || table->empty() || table->find('\0') != std::string::npos)
        return std::nullopt;
    SkipBlanks(SQL, at);
    if (at < SQL.size() && SQL[at] == ';')
        ++at;
    SkipBlanks(SQL, at);
    // For example, "select * from [My Table] ;\n" gives "My Table". Any text after the ";" other
    // than blanks makes the result null.
    return at == SQL.size() ? table : std::nullopt;
}

}  // namespace skelda::grid
