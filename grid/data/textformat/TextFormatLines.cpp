/*
 * Builds and parses the three line kinds of the grid's own text format: a counts line "cols,rows",
 * a width line "cw col,width" and a cell line "col,row,text", each ended by CR LF. The Append
 * functions add to a caller's buffer, so a whole save grows one string. The file form reads
 * numbers leniently with ReadLenientInt. The stream form uses plat::StrToInt and refuses cell
 * lines with an empty position field.
 */
#include "grid/data/textformat/TextFormatLines.h"

#include "foundation/text/LineBreakForms.h"
#include "foundation/text/TextKinds.h"
#include "platform/system/Conversions.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>

namespace skelda::grid {

using namespace foundation;

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view WidthMark = "cw";
// The file form reads a width from at most this many characters after its ",".
constexpr std::size_t WidthFieldChars = 255;

void AppendNumber(std::string& Out, int Value)
{
    char Buffer[16];
    // A negative value is written as 0; sixteen characters hold any int.
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, std::max(Value, 0));
    Out.append(Buffer, Result.ptr);
}

// A bare LF counts too: written as it stands it would end the line and start a forged one.
bool BreaksLine(std::string_view Text)
{
    return !Text.empty() &&
           (std::memchr(Text.data(), '\r', Text.size()) || std::memchr(Text.data(), '\n', Text.size()));
}

// The text before the first "," and, in Rest, the text after it; false without a ",".
bool SplitField(std::string_view Text, std::string_view& Field, std::string_view& Rest)
{
    // Only the first comma splits, so a cell line's text may hold commas: "2,5,a,b" reads as
    // column 2, row 5, text "a,b".
    const std::size_t Comma = Text.find(',');
    if (Comma == std::string_view::npos)
        return false;
    Field = Text.substr(0, Comma);
    Rest = Text.substr(Comma + 1);
    return true;
}

}  // namespace

void AppendCountsLine(std::string& Out, int Cols, int Rows)
{
    AppendNumber(Out, Cols);
    Out += ',';
    AppendNumber(Out, Rows);
    Out += LineEnd;
}

void AppendWidthLine(std::string& Out, int Col, int WidthPx)
{
    Out += WidthMark;
    Out += ' ';
    AppendNumber(Out, Col);
    Out += ',';
    AppendNumber(Out, WidthPx);
    Out += LineEnd;
}

void AppendCellLine(std::string& Out, int Col, int Row, std::string_view Text)
{
    AppendNumber(Out, Col);
    Out += ',';
    AppendNumber(Out, Row);
    Out += ',';
    // Most texts go into the line as they are, without a copy of their own.
    if (IsPackedWideText(Text) || BreaksLine(Text))
        Out += EncodeCellText(Text);
    else
        Out += Text;
    Out += LineEnd;
}

std::string EncodeCellText(std::string_view Text)
{
    if (IsPackedWideText(Text))
        return EncodeCellText(UnpackWideTextUtf8(Text));
    if (!BreaksLine(Text))
        return std::string(Text);
    // In the copy CR becomes 0x09, LF 0x08 and NUL 0x01, so the cell text stays on its one line.
    std::string Encoded(Text);
    for (char& C : Encoded) {
        if (C == '\r')
            C = '\x09';
        else if (C == '\n')
            C = '\x08';
        else if (C == '\0')
            C = '\x01';
    }
    return Encoded;
}

std::string DecodeCellText(std::string_view Text, bool MultiLine)
{
    return DecodeLineBreaks(Text, MultiLine);
}

int ReadLenientInt(std::string_view Text)
{
    std::size_t I = 0;
    while (I < Text.size() && (Text[I] == ' ' || Text[I] == '\t'))
        ++I;
    bool Negative = false;
    if (I < Text.size() && (Text[I] == '-' || Text[I] == '+'))
        Negative = Text[I++] == '-';
    long long Value = 0;
    // Capping at INT_MAX + 1 at each step keeps the long long from overflowing and lets
    // "-2147483648" read as INT_MIN; larger values clamp. " 12ab" reads as 12, and text with no
    // digits reads as 0.
    for (; I < Text.size() && Text[I] >= '0' && Text[I] <= '9'; ++I)
        Value = std::min(Value * 10 + (Text[I] - '0'), static_cast<long long>(INT_MAX) + 1);
    Value = Negative ? -Value : Value;
    return static_cast<int>(std::clamp(Value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

TTextFormatCounts ReadFileCounts(std::string_view Line)
{
    std::string_view Cols = Line;
    std::string_view Rows;
    // Without a comma, Cols is the whole line and Rows stays empty, which reads as 0.
    SplitField(Line, Cols, Rows);
    return {ReadLenientInt(Cols), ReadLenientInt(Rows)};
}

TTextFormatCounts ReadStreamCounts(std::string_view Line)
{
    std::string_view Cols = Line;
    std::string_view Rows;
    SplitField(Line, Cols, Rows);
    return {plat::StrToInt(Cols), plat::StrToInt(Rows)};
}

TTextFormatLine ReadFileLine(std::string_view Line)
{
    TTextFormatLine Result;
    std::string_view First;
    std::string_view Rest;
    if (Line.starts_with(WidthMark)) {
        if (!SplitField(Line, First, Rest))
            return Result;
        Result.Kind = TTextFormatLine::lkWidth;
        // "cw 3,80" gives First "cw 3"; skipping three characters leaves "3".
        Result.Col = ReadLenientInt(First.substr(std::min<std::size_t>(3, First.size())));
        Result.WidthPx = ReadLenientInt(Rest.substr(0, WidthFieldChars));
        return Result;
    }
    std::string_view Second;
    // A line with fewer than two commas is no cell line, and Result keeps its default Kind.
    if (!SplitField(Line, First, Rest) || !SplitField(Rest, Second, Result.Text))
        return Result;
    Result.Kind = TTextFormatLine::lkCell;
    Result.Col = ReadLenientInt(First);
    Result.Row = ReadLenientInt(Second);
    return Result;
}

TTextFormatLine ReadStreamLine(std::string_view Line)
{
    TTextFormatLine Result;
    std::string_view First;
    std::string_view Rest;
    if (Line.starts_with(WidthMark)) {
        // The stream form takes any line starting with "cw" as a width line, comma or not; a field
        // that does not convert raises plat::EConvertError.
        const std::string_view Fields = Line.substr(std::min<std::size_t>(3, Line.size()));
        First = Fields;
        SplitField(Fields, First, Rest);
        Result.Kind = TTextFormatLine::lkWidth;
        Result.Col = plat::StrToInt(First);
        Result.WidthPx = plat::StrToInt(Rest);
        return Result;
    }
    std::string_view Second;
    // An empty position field makes the line no cell line, so ReadStream stops there and leaves
    // the line in the stream.
    if (!SplitField(Line, First, Rest) || First.empty() || !SplitField(Rest, Second, Result.Text) ||
        Second.empty())
        return Result;
    Result.Kind = TTextFormatLine::lkCell;
    Result.Col = plat::StrToInt(First);
    Result.Row = plat::StrToInt(Second);
    return Result;
}

}  // namespace skelda::grid
