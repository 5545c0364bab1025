/*
 * Checks the line-level pieces of the grid's text format. It builds counts, width and cell lines
 * that each end in CR LF, and encodes cell texts so no line break survives inside a cell line,
 * then decodes them back. It also reads a line in two ways: leniently, as files are read, and
 * strictly, as streams are read. File and stream readers share the line shapes but differ in what
 * a malformed number does: the file readers settle for a value, and the stream readers throw
 * plat::EConvertError.
 */
#include "grid/data/textformat/TextFormatLines.h"

#include "foundation/text/TextKinds.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace skelda::grid {
namespace {

using namespace std::string_literals;

TEST(TextFormatLines, WritesCountsWidthsAndCellsEachWithCrLf)
{
    std::string Out;
    AppendCountsLine(Out, 12, 0);
    AppendCountsLine(Out, -1, 3);  // a range without lines: no sign in the file
    AppendWidthLine(Out, 0, 64);
    AppendCellLine(Out, 10, 7, "a,b");
    // The CR LF inside the text becomes characters 9 and 8, so the cell still takes one line. A
    // comma in the text, as on the line above, is written as it stands, because a reader keeps
    // everything after the second comma.
    AppendCellLine(Out, 1, 2, "x\r\ny");
    EXPECT_EQ(Out, "12,0\r\n0,3\r\ncw 0,64\r\n10,7,a,b\r\n1,2,x\x09\x08y\r\n");
}

TEST(TextFormatLines, EncodesEveryTextThatWouldBreakTheLine)
{
    struct Case {
        const char* Name;
        std::string Text;
        std::string Encoded;
    };
    // Characters 9 and 8 stand for CR and LF in the written text. A plain tab is written
    // unchanged, yet the decode cases show it reads back as CR once the same text holds a line
    // break. NUL turns into character 1 only when a line break is present too.
    const Case Cases[] = {
        {"plain text as it stands", "a\tb", "a\tb"},
        {"CR LF", "a\r\nb", "a\x09\x08" "b"},
        {"a bare LF, which would forge a line", "a\nb", "a\x08" "b"},
        {"a bare CR", "a\rb", "a\x09" "b"},
        {"NUL in a multi-line text", "a\0\r\n"s, "a\x01\x09\x08"},
        {"NUL in a one-line text stays", "a\0b"s, "a\0b"s},
        {"packed wide text as its characters", PackWideText(u"\u0416\u00e9"), "\u0416\u00e9"},
        {"packed wide text with a line break", PackWideText(u"a\r\nb"), "a\x09\x08" "b"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(EncodeCellText(C.Text), C.Encoded);
    }
}

// The encoding is not fully reversible; these losses are part of the format.
TEST(TextFormatLines, DecodesOnlyTextsHoldingCharacter8)
{
    struct Case {
        const char* Name;
        std::string Written;
        bool MultiLine;
        std::string Read;
    };
    // Decoding turns characters 9, 8 and 1 back into CR, LF and NUL only when the text holds
    // character 8. A one-line grid keeps the text up to the first CR LF, yet a bare LF, written as
    // character 8 alone, comes back whole even there.
    const Case Cases[] = {
        {"two lines, multi-line", EncodeCellText("a\r\nb"), true, "a\r\nb"},
        {"two lines, one-line grid keeps the first", EncodeCellText("a\r\nb"), false, "a"},
        {"a tab beside a line break reads as CR", EncodeCellText("a\tb\r\nc"), true, "a\rb\r\nc"},
        {"CRs alone keep their character 9", EncodeCellText("a\rb"), true, "a\x09" "b"},
        {"character 1 beside a line break reads as NUL", EncodeCellText("a\x01\r\n"), true, "a\0\r\n"s},
        {"a bare LF comes back", EncodeCellText("a\nb"), false, "a\nb"},
        {"old files: no CR needed to decode", "a\x08" "b", true, "a\nb"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(DecodeCellText(C.Written, C.MultiLine), C.Read);
    }
}

TEST(TextFormatLines, FileLinesReadLenientlyAndSkipWhatPlacesNothing)
{
    using K = TTextFormatLine::TKind;
    struct Case {
        const char* Line;
        K Kind;
        int Col;
        int Row;
        int WidthPx;
        const char* Text;
    };
    // Worked lenient reads: " +3x" gives 3, since the leading space and plus are passed and the
    // trailing x is ignored. A field with no number gives 0, and 99999999999 is held at INT_MAX. A
    // line needs two commas to be a cell, so "3,text" places nothing.
    const Case Cases[] = {
        {"3,4,text", K::lkCell, 3, 4, 0, "text"},
        {"3,4,a,b,", K::lkCell, 3, 4, 0, "a,b,"},
        {"3,4,", K::lkCell, 3, 4, 0, ""},
        {" +3x,-2 ,t", K::lkCell, 3, -2, 0, "t"},
        {"x,y,t", K::lkCell, 0, 0, 0, "t"},
        {"99999999999,1,t", K::lkCell, INT_MAX, 1, 0, "t"},
        {"3,text", K::lkNone, 0, 0, 0, ""},
        {"text", K::lkNone, 0, 0, 0, ""},
        {"", K::lkNone, 0, 0, 0, ""},
        {"cw 2,80", K::lkWidth, 2, 0, 80, ""},
        {"cw -2,80", K::lkWidth, -2, 0, 80, ""},
        {"cw2,80", K::lkWidth, 0, 0, 80, ""},  // the column starts at the fourth character
        {"cw 2", K::lkNone, 0, 0, 0, ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Line);
        const TTextFormatLine Read = ReadFileLine(C.Line);
        EXPECT_EQ(Read.Kind, C.Kind);
        EXPECT_EQ(Read.Col, C.Col);
        EXPECT_EQ(Read.Row, C.Row);
        EXPECT_EQ(Read.WidthPx, C.WidthPx);
        EXPECT_EQ(Read.Text, C.Text);
    }
}

TEST(TextFormatLines, StreamLinesReadStrictly)
{
    const TTextFormatLine Cell = ReadStreamLine("0,12,a,b");
    EXPECT_EQ(Cell.Kind, TTextFormatLine::lkCell);
    EXPECT_EQ(Cell.Col, 0);
    EXPECT_EQ(Cell.Row, 12);
    EXPECT_EQ(Cell.Text, "a,b");
    const TTextFormatLine Width = ReadStreamLine("cw 3,70");
    EXPECT_EQ(Width.Kind, TTextFormatLine::lkWidth);
    EXPECT_EQ(Width.Col, 3);
    EXPECT_EQ(Width.WidthPx, 70);

    // Lines lacking the cell or width shape, including an empty column or row field, come back as
    // lkNone without an exception.
    for (const char* End : {"", "tail", "1", "1,", ",1,a", "1,,a"}) {
        SCOPED_TRACE(End);
        EXPECT_EQ(ReadStreamLine(End).Kind, TTextFormatLine::lkNone);
    }
    // Lines that have the shape but carry a number with trailing characters, or a width line
    // missing its width, throw instead; from a file "cw 3" only gave lkNone.
    for (const char* Bad : {"1x,2,a", "1,2y,a", "cw 3", "cw 3,7px", "cw x,7"}) {
        SCOPED_TRACE(Bad);
        EXPECT_THROW(ReadStreamLine(Bad), plat::EConvertError);
    }
}

TEST(TextFormatLines, CountsReadLenientlyFromFilesAndStrictlyFromStreams)
{
    const TTextFormatCounts File = ReadFileCounts(" 5x,-3");
    EXPECT_EQ(File.Cols, 5);
    EXPECT_EQ(File.Rows, -3);
    // A counts line without a second field gives 0 rows from a file, while the stream reader
    // throws for the same shortage.
    EXPECT_EQ(ReadFileCounts("7").Rows, 0);
    const TTextFormatCounts Stream = ReadStreamCounts("5,3");
    EXPECT_EQ(Stream.Cols, 5);
    EXPECT_EQ(Stream.Rows, 3);
    EXPECT_THROW(ReadStreamCounts("5x,3"), plat::EConvertError);
    EXPECT_THROW(ReadStreamCounts("5"), plat::EConvertError);
}

}  // namespace
}  // namespace skelda::grid
