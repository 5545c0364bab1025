#include "foundation/text/CsvWriter.h"
#include "foundation/text/DelimitedLimits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::foundation {
namespace {

std::string Line(const std::vector<std::string>& Cells, const TCsvOptions& Options = {})
{
    std::string out;
    AppendCsvLine(out, Cells, Options);
    return out;
}

TEST(CsvWriter, WritesTheDocumentedRow)
{
    EXPECT_EQ(Line({"a", "b,c", "", "x\"y"}), "a,\"b,c\",\"\",\"x\"\"y\"\r\n");
}

TEST(CsvWriter, EncodesFieldsByTheOptions)
{
    TCsvOptions java;
    java.JavaCSV = true;
    TCsvOptions always;
    always.AlwaysQuotes = true;
    TCsvOptions bare;
    bare.QuoteEmptyCells = false;
    TCsvOptions semicolon;
    semicolon.Delimiter = U';';
    TCsvOptions section;
    section.Delimiter = U'§';
    const struct {
        const char* Name;
        TCsvOptions Options;
        std::string Text;
        std::string Field;
    } cases[] = {
        {"default two lines", {}, "a\r\nb", "\"a\x0B" "b\""},
        {"lone CR and LF are breaks too", {}, "a\rb\nc", "\"a\x0B" "b\x0B" "c\""},
        {"quoted text keeps its breaks encoded", {}, "a\"\r\nb", "\"a\"\"\x0B" "b\""},
        {"java empty", java, "", "^"},
        {"java two lines", java, "a\r\nb", "a~b"},
        {"java with the delimiter is still quoted", java, "a,b\r\nc", "\"a,b~c\""},
        {"always quotes", always, "a", "\"a\""},
        {"always quotes an empty text", always, "", "\"\""},
        {"empty without the marker", bare, "", ""},
        {"a negative number stands as it is", {}, "-12.5", "-12.5"},
        {"so does a date", {}, "2024-01-05", "2024-01-05"},
        {"and the other detection candidates", {}, "a;b#c\td|e@f*g+h&i", "a;b#c\td|e@f*g+h&i"},
        {"comma is plain under another delimiter", semicolon, "a,b", "a,b"},
        {"the chosen delimiter is quoted", semicolon, "a;b", "\"a;b\""},
        {"a delimiter beyond ASCII", section, "1§2", "\"1§2\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeCsvField(c.Text, c.Options), c.Field) << c.Name;
}

// With the delimiter left to detection, the "," written is the only candidate outside quotes in
// the first two records of the text, those appended to a text that holds one or none; below them
// numbers and dates stand bare. A given delimiter quotes only itself.
TEST(CsvWriter, QuotesEveryCandidateWhereDetectionReads)
{
    const std::vector<std::string> cells = {"2024-01-05", "-12", "a;b#c\td|e@f*g+h&i", "x"};
    const std::string quoted = "\"2024-01-05\",\"-12\",\"a;b#c\td|e@f*g+h&i\",x\r\n";
    const std::string bare = "2024-01-05,-12,a;b#c\td|e@f*g+h&i,x\r\n";
    TCsvOptions semicolon;
    semicolon.Delimiter = U';';
    const std::string semicolonLine = "2024-01-05;-12;\"a;b#c\td|e@f*g+h&i\";x\r\n";
    const struct {
        const char* Name;
        std::string Before;
        TCsvOptions Options;
        std::string Appended;
    } cases[] = {
        {"a new text", "", {}, quoted + quoted + bare},
        {"after one record", "head\r\n", {}, quoted + bare + bare},
        {"after two records", "head\r\n\"quoted\r\nbreak\"\r\n", {}, bare + bare + bare},
        {"a given delimiter", "", semicolon, semicolonLine + semicolonLine + semicolonLine},
    };
    for (const auto& c : cases) {
        std::string text = c.Before;
        for (int row = 0; row < 3; ++row)
            AppendCsvLine(text, cells, c.Options);
        EXPECT_EQ(text, c.Before + c.Appended) << c.Name;
    }
}

TEST(CsvWriter, ConvertsFieldsToTheOemCodePage)
{
    TCsvOptions oem;
    oem.OemConvert = true;
    // U+00E9 is byte 0x82 in code page 437, carried as the Windows-1252 character of that byte.
    EXPECT_EQ(EncodeCsvField("\u00E9", oem), "\u201A");
    // The delimiter is carried the same way, so that the reader's conversion gives it back.
    oem.Delimiter = U'\u00E9';
    EXPECT_EQ(Line({"a", "b"}, oem), "a\u201Ab\r\n");
}

TEST(CsvWriter, RefusesDelimitersThatCannotSeparateFields)
{
    TCsvOptions java;
    java.JavaCSV = true;
    for (const char32_t delimiter : {U'"', U'\r', U'\n', char32_t{11}}) {
        TCsvOptions options;
        options.Delimiter = delimiter;
        EXPECT_THROW(Line({"a"}, options), EDelimitedTextError) << static_cast<unsigned>(delimiter);
    }
    for (const char32_t delimiter : {U'~', U'^'}) {
        java.Delimiter = delimiter;
        EXPECT_THROW(EncodeCsvField("a", java), EDelimitedTextError) << static_cast<unsigned>(delimiter);
    }
    // Code page 437 has no "§": written as "?", it would separate nothing.
    TCsvOptions oem;
    oem.OemConvert = true;
    oem.Delimiter = U'§';
    EXPECT_THROW(Line({"a", "b"}, oem), EDelimitedTextError);
    oem.Delimiter = U'?';
    EXPECT_EQ(Line({"a", "b"}, oem), "a?b\r\n");
}

}  // namespace
}  // namespace skelda::foundation
