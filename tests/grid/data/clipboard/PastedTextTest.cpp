#include "grid/data/clipboard/PastedText.h"

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

std::vector<std::vector<std::string>> Split(std::string_view Text, bool VerticalTabBreaks = false)
{
    std::vector<std::vector<std::string>> Lines;
    for (const TPastedLine& Line : SplitPastedText(Text)) {
        std::vector<std::string>& Fields = Lines.emplace_back();
        for (std::string_view Field : Line.Fields)
            Fields.push_back(PastedFieldText(Field, VerticalTabBreaks));
    }
    return Lines;
}

using TLines = std::vector<std::vector<std::string>>;

// How text from the grid and from other programs falls into lines and cells.
TEST(PastedTextTest, SplitsLinesAndFields)
{
    const struct {
        const char* Text;
        TLines Lines;
    } Cases[] = {
        {"", {}},
        {"a", {{"a"}}},
        {"a\tb", {{"a", "b"}}},
        {"a\t", {{"a", ""}}},
        {"a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
        {"a\rb", {{"a"}, {"b"}}},
        // Lines of LF alone, as programs of this desktop write them.
        {"a\nb\n", {{"a"}, {"b"}}},
        // The grid's own multi-line cell: its lines are one LF apart inside the quotes.
        {"\"x\ny\"\tz\r\nw\r\n", {{"x\r\ny", "z"}, {"w"}}},
        // An older copy's quotes, not doubled, around a cell of several lines.
        {"\"say \"hi\"\nthere\"\r\n", {{"say \"hi\"\r\nthere"}}},
        // Doubled quotes inside a quoted field stand for one, and its tabs and breaks are its own.
        {"\"say \"\"hi\"\"\nthere\"\tz\r\n", {{"say \"hi\"\r\nthere", "z"}}},
        {"\"a\tb\"\tc\nd", {{"a\tb", "c"}, {"d"}}},
        {"\"x\"\"\r\ny\"\r\n\"\"\"\"\r\n", {{"x\"\r\ny"}, {"\""}}},
        // A lone CR inside a quoted field is kept; LF lines become CR LF only where the field has no CR.
        {"\"a\rb\nc\"", {{"a\rb\nc"}}},
        // Quotes not all doubled: the field is bare.
        {"\"a\"b\tc\"", {{"\"a\"b", "c\""}}},
        // The same from a program of LF lines: the quoted field keeps its break.
        {"\"x\ny\"\tz\nw\n", {{"x\r\ny", "z"}, {"w"}}},
        // A quote that never closes is text, and the lines split as ever.
        {"\"x\ny\n", {{"\"x"}, {"y"}}},
        // Quotes around a single-line cell are the cell's own.
        {"\"q\"\tr", {{"\"q\"", "r"}}},
        // A quoted character 11 is the cell's own.
        {"\"a\x0B" "b\"", {{"a\x0B" "b"}}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Split(Case.Text), Case.Lines) << Case.Text;
    // The spreadsheet form: the character 11 stands for a line break.
    EXPECT_EQ(Split("\"a\x0B" "b\"\t\"\"\"\x0B\"", true), (TLines{{"a\r\nb", "\"\r\n"}}));
}

// The breaks between lines: empty inner lines count, the empty rest after a final break does not.
TEST(PastedTextTest, DimensionsCountFieldsAndLines)
{
    const struct {
        const char* Text;
        std::array<int, 2> Dims;
    } Cases[] = {
        {"", {0, 0}},
        {"a", {1, 0}},
        {"a\r\nb\r\n", {1, 1}},
        {"a\r\n\r\nb", {1, 2}},
        {"a\tb\tc\r\nd", {3, 1}},
        {"a\nb\n\n", {1, 2}},
    };
    for (const auto& Case : Cases) {
        std::array<int, 2> Dims{-1, -1};
        GetTextDimensions(Case.Text, Dims);
        EXPECT_EQ(Dims, Case.Dims) << Case.Text;
    }
}

}  // namespace
}  // namespace skelda::grid
