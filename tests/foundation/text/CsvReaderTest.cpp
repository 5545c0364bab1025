#include "RecordingCellSink.h"

#include "foundation/text/CsvDelimiterDetection.h"
#include "foundation/text/CsvReader.h"
#include "foundation/text/CsvWriter.h"
#include "foundation/text/DelimitedLimits.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace skelda::foundation {
namespace {

using testing::RecordingCellSink;
using TRows = RecordingCellSink::TRows;

TRows Read(std::string_view Text, const TCsvReadOptions& Options = {})
{
    RecordingCellSink sink;
    ReadCsvText(Text, Options, sink);
    EXPECT_EQ(sink.SizedRows, static_cast<int>(sink.Cells.size()));
    std::size_t widest = 0;
    for (const std::vector<std::string>& row : sink.Cells)
        widest = std::max(widest, row.size());
    EXPECT_EQ(sink.SizedCols, static_cast<int>(widest)) << "the sink sized to other than the widest record";
    return sink.Cells;
}

TEST(CsvReader, ReadsFieldsQuotesAndLineBreaks)
{
    const struct {
        const char* Name;
        std::string Text;
        TRows Cells;
    } cases[] = {
        {"documented row", "a,\"b,c\",\"\",\"x\"\"y\"\r\n", {{"a", "b,c", "", "x\"y"}}},
        {"character 11 is a line break", "\"a\x0B" "b\"", {{"a\r\nb"}}},
        {"character 11 unquoted too", "a\x0B" "b,c", {{"a\r\nb", "c"}}},
        {"an empty last field is a field", "a,b,\r\nc", {{"a", "b", ""}, {"c"}}},
        {"an empty line is one empty field", "a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
        {"CR and LF end records as well", "a\rb\nc", {{"a"}, {"b"}, {"c"}}},
        {"raw breaks inside quotes stay, as CR LF", "\"a\nb\r\nc\",d\n", {{"a\r\nb\r\nc", "d"}}},
        {"doubled quotes before a raw break", "\"x\"\"\r\ny\",z", {{"x\"\r\ny", "z"}}},
        {"an unclosed quote keeps the rest", "a,\"b,c\r\nd", {{"a", "b,c\r\nd"}}},
        {"text after the closing quote is kept", "\"a\"b,c", {{"ab", "c"}}},
        {"a quote inside a plain field is text", "a\"b,c", {{"a\"b", "c"}}},
        {"leading quote of the last field", "a,\"b\"", {{"a", "b"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.Text), c.Cells) << c.Name;
}

TEST(CsvReader, SplitsOnDelimitersOfOneOrMoreBytes)
{
    // A delimiter of several UTF-8 bytes splits only where all of them stand: a character that
    // shares its first byte (the en dash with the euro sign) stays inside the field.
    const struct {
        char32_t Delimiter;
        std::string Text;
        TRows Cells;
    } cases[] = {
        {U';', "a;b,c;\"d;e\"f\r\ng", {{"a", "b,c", "d;ef"}, {"g"}}},
        {U'\t', "a\tb c\t\r\n\t", {{"a", "b c", ""}, {"", ""}}},
        {U'\u00A7', "a\u00A7b\u00A7\u00A7c", {{"a", "b", "", "c"}}},
        {U'\u20AC', "x\u2013y\u20ACz\u20AC\"q\u20ACr\"s\u2013", {{"x\u2013y", "z", "q\u20ACrs\u2013"}}},
        {U'\u20AC', "\u2013\u20AC\u20AC\xE2\x82", {{"\u2013", "", "\xE2\x82"}}},
    };
    for (const auto& c : cases) {
        TCsvReadOptions options;
        options.Csv.Delimiter = c.Delimiter;
        EXPECT_EQ(Read(c.Text, options), c.Cells) << static_cast<unsigned>(c.Delimiter);
    }
}

// Fields are split in steps of several bytes at a time: a stop must be found at whatever place
// it takes within a step, bytes near the stops or with the high bit set must not pass for them,
// and the text's last bytes, fewer than a step, must split as well.
TEST(CsvReader, SplitsFieldsOfEveryLengthAtEveryPlace)
{
    // Bytes one off the stops, bytes with the high bit set, and the stops' own bytes with it.
    const std::string filler = "+-\x0C\x0E\x08\x80\xFF\xAC\x8D\x8A" "ab:<\xE2\x80\x93";
    const struct {
        char32_t Delimiter;
        std::string Text;
    } delimiters[] = {{U',', ","}, {U';', ";"}, {U'\t', "\t"}, {U'\u20AC', "\u20AC"}};
    const std::string lineEnds[] = {"\r\n", "\r", "\n"};
    for (const auto& d : delimiters)
        for (std::size_t lead = 0; lead < 9; ++lead)
            for (std::size_t length = 0; length < 20; ++length)
                for (const std::string& lineEnd : lineEnds) {
                    // A field of each length after a first field that moves it to each place of a
                    // step, then a record of one field, ended by the text's end (none when that
                    // field is empty: the text then ends with the line).
                    const std::string first = filler.substr(0, lead);
                    std::string field;
                    for (std::size_t i = 0; i < length; ++i)
                        field += filler[(lead + i) % filler.size()];
                    const std::string text = first + d.Text + field + d.Text + field + lineEnd + field;
                    TCsvReadOptions options;
                    options.Csv.Delimiter = d.Delimiter;
                    TRows expected = {{first, field, field}};
                    if (!field.empty())
                        expected.push_back({field});
                    EXPECT_EQ(Read(text, options), expected)
                        << static_cast<unsigned>(d.Delimiter) << " lead " << lead << " length " << length;
                }
}

TEST(CsvReader, ReadsJavaFields)
{
    TCsvReadOptions java;
    java.Csv.JavaCSV = true;
    const struct {
        std::string Text;
        TRows Cells;
    } cases[] = {
        {"a~b,^,\"c,d~e\",x\x0By\r\n", {{"a\r\nb", "", "c,d\r\ne", "x\x0By"}}},
        // A lone caret empties its field also in a text without a tilde.
        {"x,^\r\n^", {{"x", ""}, {""}}},
        {"~", {{"\r\n"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.Text, java), c.Cells) << c.Text;
}

TEST(CsvReader, DetectsTheDelimiter)
{
    const struct {
        std::string Text;
        char32_t Delimiter;
        TRows Cells;
    } cases[] = {
        {"x;y;z\r\n1;2;3\r\n", U';', {{"x", "y", "z"}, {"1", "2", "3"}}},
        {"a|b|c", U'|', {{"a", "b", "c"}}},
        // Both lines close two fields at ";", while "," differs between them.
        {"a;b,c;d\r\ne;f;g", U';', {{"a", "b,c", "d"}, {"e", "f", "g"}}},
        {"plain\r\nwords", 0, {{"plain"}, {"words"}}},
        // Records, not lines: the first record's quoted field holds a line break.
        {"\"a\nb\";c\r\nd;e", U';', {{"a\r\nb", "c"}, {"d", "e"}}},
    };
    for (const auto& c : cases) {
        RecordingCellSink sink;
        const TCsvReadResult result = ReadCsvText(c.Text, {}, sink);
        EXPECT_EQ(result.Delimiter, c.Delimiter) << c.Text;
        EXPECT_EQ(sink.Cells, c.Cells) << c.Text;
    }
}

TEST(CsvDelimiterDetection, FollowsItsRulesInTurn)
{
    const struct {
        const char* Name;
        std::string_view First;
        std::string_view Second;
        char32_t Delimiter;
    } cases[] = {
        {"same closing count in both lines", "x;y;z", "1;2;3", U';'},
        {"earlier candidate wins a tie", "a,b;c", "d,e;f", U','},
        {"more closings beat an earlier candidate", "a,b;c;d", "e,f;g;h", U';'},
        {"doubled candidates do not close fields", "a;;b;c;d|||||", "e;f;g", U';'},
        {"plain counts when closings differ", "a,,b", "c,d,e", U','},
        {"most in either line at last", "a|b|c", "", U'|'},
        {"tab", "a\tb", "c\td", U'\t'},
        {"candidates inside quoted fields do not count", "\"a;b;c\",d", "\"e;f;g\",h", U','},
        {"doubled quotes stay inside the field", "\"a\"\";b;c\",d", "\"\"\"e;f;g\",h", U','},
        {"a field quoted after another candidate hides its text from all", "\"\",\"x;y;z\"", "", U','},
        {"a quote inside a plain field opens nothing", "5\" a;b;c", "6\" d;e;f", U';'},
        {"none", "abc", "def", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DetectCsvDelimiter(c.First, c.Second), c.Delimiter) << c.Name;
}

TEST(CsvReader, KeepsToMaxRowsAndSkipsTheHeaderWhenAsked)
{
    const std::string text = "h1,h2\r\na,b\r\nc,d\r\ne,f\r\n";
    TCsvReadOptions two;
    two.MaxRows = 2;
    EXPECT_EQ(Read(text, two), (TRows{{"h1", "h2"}, {"a", "b"}}));
    two.LoadFirstRow = false;
    EXPECT_EQ(Read(text, two), (TRows{{"a", "b"}, {"c", "d"}}));
    TCsvReadOptions all;
    all.LoadFirstRow = false;
    all.MaxRows = -1;
    EXPECT_EQ(Read(text, all).size(), 3u);
}

TEST(CsvReader, SizesTheSinkOnceToTheWidestRecord)
{
    RecordingCellSink sink;
    const TCsvReadResult result = ReadCsvText("a\r\nb,c,d\r\ne,f", {}, sink);
    EXPECT_EQ(sink.SizedCols, 3);
    EXPECT_EQ(sink.SizedRows, 3);
    EXPECT_EQ(result.Cols, 3);
    EXPECT_EQ(result.Rows, 3);
}

// Records of different widths, their delimiters at every place of an eight-byte step, some
// holding a quote inside a field (kept as it is) or a quoted field over two lines, the widest
// early, late or in the middle.
TEST(CsvReader, SizesTheSinkToRecordsOfEveryWidth)
{
    const std::string lineEnds[] = {"\r\n", "\r", "\n"};
    for (int widest = 0; widest < 3; ++widest)
        for (const std::string& lineEnd : lineEnds) {
            std::string text;
            TRows expected;
            for (int r = 0; r < 40; ++r) {
                const int fields = r == widest * 19 ? 30 : 1 + (r * 7) % 11;
                std::vector<std::string> row;
                for (int c = 0; c < fields; ++c) {
                    std::string field(static_cast<std::size_t>((r + c) % 10), static_cast<char>('a' + c % 26));
                    if (r % 5 == 1 && c == fields / 2 && !field.empty())
                        field.insert(1, "\"");
                    const bool quoted = r % 7 == 3 && c == 0;
                    text += (c > 0 ? "," : "") + (quoted ? "\"" + field + "\r\n" + field + "\"" : field);
                    row.push_back(quoted ? field + "\r\n" + field : field);
                }
                text += lineEnd;
                expected.push_back(row);
            }
            TCsvReadOptions options;
            options.Csv.Delimiter = U',';
            EXPECT_EQ(Read(text, options), expected) << "widest " << widest << " line end " << lineEnd.size();
        }
}

TEST(CsvReader, ReadsFromTheOemCodePage)
{
    TCsvReadOptions oem;
    oem.Csv.OemConvert = true;
    oem.Csv.Delimiter = U',';
    EXPECT_EQ(Read("\u201A,b", oem), (TRows{{"\u00E9", "b"}}));
}

TEST(CsvReader, RefusesWhatItCannotHoldBeforeStoringAnything)
{
    const auto refuses = [](const std::string& Text, const char* Name) {
        RecordingCellSink sink;
        EXPECT_THROW(ReadCsvText(Text, {}, sink), EDelimitedTextError) << Name;
        EXPECT_EQ(sink.SizeCalls, 0) << Name;
    };
    refuses("ok\r\n" + std::string(MaxDelimitedColumns, ','), "too many columns");
    refuses("a,b\r\n\"" + std::string(MaxDelimitedFieldBytes + 1, 'x'), "an unclosed quote past the field cap");
    refuses("a,b\r\n" + std::string(MaxDelimitedFieldBytes + 1, 'x'), "a field past the cap");

    std::string widest = std::string(MaxDelimitedColumns - 1, ',');
    EXPECT_EQ(Read(widest)[0].size(), static_cast<std::size_t>(MaxDelimitedColumns));

    RecordingCellSink sink;
    EXPECT_THROW(ReadCsvText("", {}, sink), plat::Exception);
    try {
        ReadCsvText("", {}, sink);
    } catch (const plat::Exception& error) {
        EXPECT_EQ(error.Message(), "File is empty");
    }
    TCsvReadOptions quoteDelimited;
    quoteDelimited.Csv.Delimiter = U'"';
    EXPECT_THROW(ReadCsvText("a", quoteDelimited, sink), EDelimitedTextError);
}

TEST(CsvReader, ReadsBackWhatTheWriterWrote)
{
    const std::vector<std::vector<std::string>> rows = {
        {"a", "b,c", "", "x\"y", "\"", "\"\""},
        {"two\r\nlines", "semi;colon", " blank ", "tab\there", "end,"},
        {"", "", ""},
    };
    TCsvOptions java;
    java.JavaCSV = true;
    TCsvOptions always;
    always.AlwaysQuotes = true;
    TCsvOptions bare;
    bare.QuoteEmptyCells = false;
    bare.Delimiter = U'\t';
    for (const TCsvOptions& options : {TCsvOptions{}, java, always, bare}) {
        std::string text;
        for (const auto& row : rows)
            AppendCsvLine(text, row, options);
        TCsvReadOptions read;
        read.Csv = options;
        EXPECT_EQ(Read(text, read), rows) << text;
    }
}

}  // namespace
}  // namespace skelda::foundation
