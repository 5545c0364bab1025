/*
 * Checks the plain-text layout helpers: LongestLineChars counts the characters of the first line,
 * or of every line when asked, and PlainTextRowLines pads each cell to its column width, follows
 * it with one blank and puts a multi-line cell's further lines on continuation lines.
 */
#include "grid/data/delimited/PlainTextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using enum TPlainTextAlignment;

TEST(PlainTextLayout, MeasuresTheLongestLine)
{
    EXPECT_EQ(LongestLineChars("", false), 0);
    EXPECT_EQ(LongestLineChars("ab\r\nlonger", false), 2);
    EXPECT_EQ(LongestLineChars("ab\r\nlonger\nx", true), 6);
    // Three characters though five UTF-8 bytes, so the count is by character, not by byte.
    EXPECT_EQ(LongestLineChars("\u00E9t\u00E9", false), 3);
}

TEST(PlainTextLayout, AlignsCellsInPaddedColumns)
{
    const std::vector<int> widths = {4, 5, 3};
    const TPlainTextCell cells[] = {{"ab", Left}, {"12", Right}, {"x", Center}};
    EXPECT_EQ(PlainTextRowLines(cells, widths, false), std::vector<std::string>{"ab      12  x  "});
    const TPlainTextCell even[] = {{"ab", Center}};
    EXPECT_EQ(PlainTextRowLines(even, std::vector<int>{5}, false), std::vector<std::string>{" ab   "})
        << "an odd blank goes right, and one blank always separates";
    const TPlainTextCell tooWide[] = {{"abcdef", Left}, {"x", Left}};
    // A text wider than its column is not cut; it pushes the later columns to the right.
    EXPECT_EQ(PlainTextRowLines(tooWide, std::vector<int>{2, 1}, false), std::vector<std::string>{"abcdef x "});
}

TEST(PlainTextLayout, PutsFurtherLinesOnContinuationLinesUnderTheirColumn)
{
    const std::vector<int> widths = {3, 4, 4};
    const TPlainTextCell cells[] = {{"a", Left}, {"1\r\n22\r\n333", Right}, {"x\r\ny", Left}};
    // Continuation lines leave a column with no further line blank and carry no blanks after their
    // last text.
    EXPECT_EQ(PlainTextRowLines(cells, widths, true),
              (std::vector<std::string>{"a      1 x    ", "      22 y", "     333"}));
    EXPECT_EQ(PlainTextRowLines(cells, widths, false), std::vector<std::string>{"a      1 x    "});
}

}  // namespace
}  // namespace skelda::grid
