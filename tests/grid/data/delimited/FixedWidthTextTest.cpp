/*
 * Tests the fixed-width writer and reader without a grid: AppendFixedWidthLine cuts or pads each
 * text to its column's width, and ReadFixedWidthText cuts lines at 1-based start positions and
 * hands the cells to a RecordingCellSink. Read wraps the reader and checks along the way that the
 * returned row count matches the rows the sink got and that the sink was sized to one column fewer
 * than the positions.
 */
#include "tests/foundation/text/RecordingCellSink.h"

#include "foundation/text/DelimitedLimits.h"
#include "grid/data/delimited/FixedWidthText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using testing::RecordingCellSink;
using TRows = RecordingCellSink::TRows;

TRows Read(std::string_view Text, std::vector<int> Positions, bool DoTrim = false, int MaxRows = -1)
{
    RecordingCellSink sink;
    // Options are {DoTrim, MaxRows}; MaxRows -1 reads every line.
    const int rows = ReadFixedWidthText(Text, Positions, {DoTrim, MaxRows}, sink);
    EXPECT_EQ(rows, static_cast<int>(sink.Cells.size()));
    // N positions bound N-1 columns: the last position only marks where the last column ends.
    EXPECT_EQ(sink.SizedCols, static_cast<int>(Positions.size()) - 1);
    return sink.Cells;
}

TEST(FixedWidthText, WritesCellsCutOrPaddedToTheirWidths)
{
    std::string out;
    // Widths 3, 3, 2, 2: abcdef is cut to abc, x is padded with two spaces, the empty cell becomes
    // two spaces and été is cut to its first two characters, not bytes. In the second line the
    // cell's break becomes a space, it is padded to 12, and the width left over for a missing cell
    // adds nothing.
    AppendFixedWidthLine(out, std::vector<std::string>{"abcdef", "x", "", "\u00E9t\u00E9"},
                         std::vector<int>{3, 3, 2, 2});
    AppendFixedWidthLine(out, std::vector<std::string>{"two\r\nlines"}, std::vector<int>{12, 5});
    EXPECT_EQ(out, "abcx    \u00E9t\r\ntwo lines   \r\n");
}

TEST(FixedWidthText, RefusesColumnsWithoutAUsableWidth)
{
    std::string out;
    // Fewer widths than texts and a negative width both raise EDelimitedTextError.
    EXPECT_THROW(AppendFixedWidthLine(out, std::vector<std::string>{"a", "b"}, std::vector<int>{1}),
                 EDelimitedTextError);
    EXPECT_THROW(AppendFixedWidthLine(out, std::vector<std::string>{"a"}, std::vector<int>{-1}), EDelimitedTextError);
}

TEST(FixedWidthText, ReadsFieldsAtTheirStartPositions)
{
    // Positions 1, 6, 11 cut characters 1 to 5 and 6 to 10; trimming turns "abcd " into abcd, and
    // the j at position 11 falls outside every column.
    EXPECT_EQ(Read("abcd efghij", {1, 6, 11}, true), (TRows{{"abcd", "efghi"}}));
    // Out-of-order positions are sorted first; without trimming the trailing space stays.
    EXPECT_EQ(Read("abcd efghij", {11, 1, 6}), (TRows{{"abcd ", "efghi"}})) << "positions are sorted";
    // CR LF and a lone LF both end lines, positions count characters so each accented letter takes
    // one, and short or empty lines give empty cells.
    EXPECT_EQ(Read("ab\r\n\r\n\u00E9t\u00E9xyz\nq", {1, 3, 5}),
              (TRows{{"ab", ""}, {"", ""}, {"\u00E9t", "\u00E9x"}, {"q", ""}}));
    // Position 2 given twice makes an empty first column; an end far past the line takes the rest,
    // bc.
    EXPECT_EQ(Read("abc", {2, 2, 100000000}), (TRows{{"", "bc"}}));
}

TEST(FixedWidthText, KeepsToMaxRowsButReadsOneLineAtLeast)
{
    const std::string text = "a\r\nb\r\nc\r\n";
    EXPECT_EQ(Read(text, {1, 2}, false, -1).size(), 3u);
    EXPECT_EQ(Read(text, {1, 2}, false, 2).size(), 2u);
    // MaxRows 0 still reads one line, while empty text reads none.
    EXPECT_EQ(Read(text, {1, 2}, false, 0).size(), 1u);
    EXPECT_EQ(Read("", {1, 2}).size(), 0u);
}

TEST(FixedWidthText, RoundTripsWrittenRows)
{
    const std::vector<std::vector<std::string>> rows = {{"abcd", "x", "\u00E9\u00E9"}, {"", "yz", "q"}};
    // Widths 5, 3, 2 put the starts at 1, 6 and 9 and the end at 11; reading with trimming gives
    // back the unpadded texts.
    const std::vector<int> widths = {5, 3, 2};
    std::string text;
    for (const auto& row : rows)
        AppendFixedWidthLine(text, row, widths);
    EXPECT_EQ(Read(text, {1, 6, 9, 11}, true), rows);
}

TEST(FixedWidthText, RefusesBadPositionsBeforeStoringAnything)
{
    // No positions, a single position, or a position below 1 all raise before the sink is sized.
    const std::vector<int> positionLists[] = {{}, {5}, {0, 4}, {-3, 2}};
    for (const auto& positions : positionLists) {
        RecordingCellSink sink;
        EXPECT_THROW(ReadFixedWidthText("abc", positions, {}, sink), EDelimitedTextError) << positions.size();
        EXPECT_EQ(sink.SizeCalls, 0);
    }
    // MaxDelimitedColumns + 2 positions make one column more than the limit.
    std::vector<int> tooMany(MaxDelimitedColumns + 2);
    for (std::size_t i = 0; i < tooMany.size(); ++i)
        tooMany[i] = static_cast<int>(i) + 1;
    RecordingCellSink sink;
    EXPECT_THROW(ReadFixedWidthText("abc", tooMany, {}, sink), EDelimitedTextError);
    // The second column runs from position 3 over MaxDelimitedFieldBytes + 1 x's, one byte over
    // the field limit; each refusal comes before the sink is sized.
    const std::string longLine = "ab" + std::string(MaxDelimitedFieldBytes + 1, 'x');
    EXPECT_THROW(ReadFixedWidthText(longLine, std::vector<int>{1, 3, 1 << 30}, {}, sink), EDelimitedTextError);
    EXPECT_EQ(sink.SizeCalls, 0);
}

}  // namespace
}  // namespace skelda::grid
