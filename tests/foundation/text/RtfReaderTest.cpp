/*
 * Tests the rich-text reader by rendering each read line back into one marked string. A single
 * expected string then fixes both the characters of a line and the bold, italic, underline and
 * offset of every run in it. Lines maps the read document's lines through Marked, and the case
 * table drives most of the reader. Two further tests cover control symbols beyond ASCII and how
 * PlainText joins lines.
 */
#include "foundation/text/TRtfReader.h"

#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::foundation {
namespace {

// A line as text with its styled and raised runs marked: [b:...], [i:...], [u:...], [bi:...],
// [+40:...], [b-60:...].
std::string Marked(const std::vector<TRtfRun>& Line)
{
    // Tags go in the fixed order b, i, u, then the offset, so a case reads "bi" or "b-40" and
    // never "ib".
    std::string Text;
    for (const TRtfRun& Run : Line) {
        std::string Tags;
        if (Run.Style.Contains(plat::fsBold))
            Tags += "b";
        if (Run.Style.Contains(plat::fsItalic))
            Tags += "i";
        if (Run.Style.Contains(plat::fsUnderline))
            Tags += "u";
        // A zero offset adds no tag, and to_string already puts a minus on negatives, so only
        // positive offsets need the "+", as in +40 against -60.
        if (Run.OffsetTwips != 0)
            Tags += (Run.OffsetTwips > 0 ? "+" : "") + std::to_string(Run.OffsetTwips);
        // Runs with no tag go in bare, so neighbouring plain runs read the same as one run.
        Text += Tags.empty() ? Run.Text : "[" + Tags + ":" + Run.Text + "]";
    }
    return Text;
}

std::vector<std::string> Lines(const std::string& Rtf)
{
    std::vector<std::string> Result;
    for (const auto& Line : TRtfReader::Read(Rtf).Lines)
        Result.push_back(Marked(Line));
    return Result;
}

TEST(RtfReader, ReadsTheCellSubset)
{
    struct Case {
        const char* Name;
        std::string Rtf;
        std::vector<std::string> Expected;
    };
    const std::vector<Case> Cases{
        {"plain text", R"({\rtf1\ansi\deff0 Hello})", {"Hello"}},
        {"paragraphs and line breaks", R"({\rtf1 one\par two\line three})", {"one", "two", "three"}},
        {"closing paragraph mark starts no line", "{\\rtf1 one\\par\r\n}", {"one"}},
        {"an empty line before it stays", R"({\rtf1 one\par\par})", {"one", ""}},
        {"groups keep their style", R"({\rtf1 a{\b b{\i c}d}e})", {"a[b:b][bi:c][b:d]e"}},
        {"switches with parameter 0 and none", R"({\rtf1 \b x\b0 y\ul z\ulnone w\i v\plain u})",
         {"[b:x]y[u:z]w[i:v]u"}},
        {"escaped characters", R"({\rtf1 \{a\}\\b \'e9t\'E9})", {"{a}\\b \xC3\xA9t\xC3\xA9"}},
        {"tables and starred destinations skipped",
         R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red255\green0\blue0;})"
         R"({\*\generator Pad;}{\stylesheet{s}}text})",
         {"text"}},
        {"a blank ends a control word, further blanks are text", R"({\rtf1\b  two})", {"[b: two]"}},
        {"source line ends are not text", "{\\rtf1 a\r\nb\nc}", {"abc"}},
        {"tab", R"({\rtf1 a\tab b})", {"a\tb"}},
        {"unknown words and symbols ignored", R"({\rtf1\fs20\cf1 x\-y\uc1})", {"xy"}},
        {"non-breaking space and hyphen", R"({\rtf1 a\~b\_c})", {"a\xC2\xA0" "b-c"}},
        {"unbalanced closing brace", R"(a}}b)", {"ab"}},
        {"unclosed group", R"({\rtf1 {\b x)", {"[b:x]"}},
        {"cut-off escape", R"({\rtf1 x\'4)", {"x"}},
        {"trailing backslash", "x\\", {"x"}},
        {"empty", "", {""}},
        {"unicode with its fallback", R"({\rtf1 a\u8364?b\u1046 ?\u-3844?})", {"a\u20ACb\u0416\uF0FC"}},
        {"a character beyond U+FFFF in two units", R"({\rtf1 \u-10179?\u-8704?!})", {"\U0001F600!"}},
        {"lone surrogates", R"({\rtf1 \u-10179?x\u-8704?y\u-10179?)", {"\uFFFDx\uFFFDy\uFFFD"}},
        {"out of range", R"({\rtf1 \u70000?\u-70000?.})", {"\uFFFD\uFFFD."}},
        {"fallback of \\ucN characters: plain, escapes and words count one",
         R"({\rtf1\uc2 \u8364xyz\u8364\'80\par w\u8364\b\i v\uc0\u8364 u})", {"\u20ACz\u20ACw\u20ACv\u20ACu"}},
        {"a brace ends the fallback, \\uc is the group's", R"({\rtf1{\uc3\u8364}ab\u8364?c})", {"\u20ACab\u20ACc"}},
        {"offsets in half-points and scripts", R"({\rtf1 a{\up4 b}{\dn c}\super d\nosupersub e\sub\b f\plain g\up0 h})",
         {"a[+40:b][-60:c][+40:d]e[b-40:f]gh"}},
        {"offsets held to 16 bits of half-points", R"({\rtf1\up999999999 x\dn99999 y})", {"[+327670:x][-327670:y]"}},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Lines(C.Rtf), C.Expected) << C.Name;
}

// A backslash before a character beyond ASCII is a control symbol of one character, however
// many bytes UTF-8 gives it; a byte of it left behind would make the text ill-formed.
TEST(RtfReader, SymbolBeyondAsciiGoesWhole)
{
    // The three symbols take two, three and four bytes in UTF-8.
    for (const std::string Symbol : {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x93\xA1"}) {
        // Each symbol appears once inside the text and once right before the closing brace, so a
        // symbol at the end of the input is covered too.
        const std::string Text = TRtfReader::Read("{\\rtf1 a\\" + Symbol + "b\\" + Symbol + "}").PlainText();
        EXPECT_EQ(Text, "ab") << Symbol;
        EXPECT_TRUE(plat::IsValidUtf8(Text)) << Symbol;
    }
}

TEST(RtfReader, PlainTextJoinsLinesWithLineBreaks)
{
    // The lines are joined with CR LF and the styles dropped, so the bold "one" comes out as plain
    // text.
    EXPECT_EQ(TRtfReader::Read(R"({\rtf1 {\b one}\par two})").PlainText(), "one\r\ntwo");
}

}  // namespace
}  // namespace skelda::foundation
