/*
 * Tests the rich-text writer mostly by round trip: every text it writes must be seven-bit ASCII
 * and must read back through the reader equal to what went in, with runs, styles and offsets
 * included. The further tests fix the exact bytes of one small document, the rounding of offsets
 * to whole half-points and the replacement of ill-formed UTF-8.
 */
#include "foundation/text/TRtfReader.h"
#include "foundation/text/TRtfWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::foundation {
namespace {

using plat::fsBold;
using plat::fsItalic;
using plat::fsUnderline;

TRtfRun Piece(const std::string& Text, plat::TFontStyles Style = {}, int OffsetTwips = 0)
{
    return {Text, Style, OffsetTwips};
}

bool IsSevenBit(const std::string& Text)
{
    for (const char C : Text)
        if (static_cast<unsigned char>(C) > 0x7F)
            return false;
    return true;
}

TEST(RtfWriter, WhatItWritesReadsBackUnchanged)
{
    struct Case {
        const char* Name;
        TRtfText Text;
    };
    // Each text is a list of lines, each line a list of runs, so {{{}}} is one empty line. The
    // control-character run is built with an explicit length of 10 so that its NUL and the "e"
    // after it are kept.
    const std::vector<Case> Cases{
        {"one plain line", {{{Piece("Hello")}}}},
        {"empty", {{{}}}},
        {"empty lines first, between and last", {{{}, {Piece("a")}, {}, {Piece("b")}, {}}}},
        {"styles side by side", {{{Piece("p"), Piece("b", {fsBold}), Piece("bi", {fsBold, fsItalic}), Piece("u", {fsUnderline}),
                                   Piece("q")}}}},
        {"offsets", {{{Piece("H"), Piece("2", {}, -40), Piece("O"), Piece("x", {fsBold}, 60), Piece("y", {}, 40)}}}},
        {"rich-text syntax as text", {{{Piece("{\\rtf1 \\b x} \\par"), Piece("{}", {fsItalic})}}}},
        {"blanks, tabs and digits after control words", {{{Piece(" 1\t2  "), Piece(" 3", {fsBold}), Piece("4", {}, 40)}}}},
        {"control characters and breaks inside a run", {{{Piece(std::string("a\rb\nc\x01\x7F" "d\0e", 10))}}}},
        {"beyond ASCII", {{{Piece("Ж€漢 αβγ \u00A0é"), Piece("\U0001F600\U0010FFFF", {fsBold})}}}},
    };
    for (const Case& C : Cases) {
        const std::string Rtf = TRtfWriter::Write(C.Text);
        EXPECT_TRUE(IsSevenBit(Rtf)) << C.Name;
        EXPECT_EQ(TRtfReader::Read(Rtf), C.Text) << C.Name << "\n" << Rtf;
    }
}

TEST(RtfWriter, WritesARichEditsDocument)
{
    EXPECT_EQ(TRtfWriter::Write({{{Piece("a\u20AC"), Piece("b", {fsBold}, -40)}, {}}}),
              "{\\rtf1\\ansi\\uc1 a\\u8364?{\\b\\dn4 b}\\par\r\n\\par\r\n}");
}

TEST(RtfWriter, OffsetsBetweenHalfPointsGoToTheNearest)
{
    // 45, 55 and -37 twips are 4.5, 5.5 and -3.7 half-points, and they read back as 40, 60 and
    // -40.
    const TRtfText Read = TRtfReader::Read(TRtfWriter::Write({{{Piece("a", {}, 45), Piece("b", {}, 55), Piece("c", {}, -37)}}}));
    ASSERT_EQ(Read.Lines.size(), 1u);
    ASSERT_EQ(Read.Lines[0].size(), 3u);
    EXPECT_EQ(Read.Lines[0][0].OffsetTwips, 40);
    EXPECT_EQ(Read.Lines[0][1].OffsetTwips, 60);
    EXPECT_EQ(Read.Lines[0][2].OffsetTwips, -40);
}

TEST(RtfWriter, IllFormedUtf8IsWrittenAsReplacementCharacters)
{
    // 0xFF never occurs in UTF-8, so the run is ill-formed and reads back with U+FFFD in place of
    // that byte.
    const TRtfText Read = TRtfReader::Read(TRtfWriter::Write({{{Piece("a\xFF" "b")}}}));
    EXPECT_EQ(Read.PlainText(), "a\uFFFDb");
}

}  // namespace
}  // namespace skelda::foundation
