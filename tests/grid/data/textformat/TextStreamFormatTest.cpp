/*
 * Exercises the stream form of the grid's text format. It writes a counts line, one width line per
 * column and one line per non-empty cell as UTF-16 text, into a stream that may hold other data
 * before and after. Loading starts at the stream's position, reads until the first line that is
 * not a grid line and leaves the position at that line, so several grids and other text can share
 * one stream. The fake grid records notices, changed rectangles and texts for the checks.
 */
#include "grid/data/textformat/TTextStreamFormat.h"

#include "grid/data/textformat/TBlockTextWriter.h"
#include "grid/data/textformat/TUtf16LineReader.h"
#include "platform/core/Exception.h"
#include "platform/core/TStream.h"
#include "tests/grid/data/textformat/FakeTextFormatGrid.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using testing::FakeTextFormatGrid;
using testing::TGridError;
using namespace std::string_literals;
using TTexts = std::map<std::pair<int, int>, std::string>;

void WriteUtf16(plat::TStream& Stream, const std::string& Utf8)
{
    TBlockTextWriter Writer(Stream, true);
    Writer.Pending() = Utf8;
    Writer.Flush();
}

// Rereads the whole stream from its start, joining lines with a bar, so a line break written
// inside a cell shows as characters 9 and 8 rather than ending a line.
std::string ReadUtf16(plat::TMemoryStream& Stream)
{
    std::string Text;
    Stream.SetPosition(0);
    TUtf16LineReader Reader(Stream);
    while (Reader.HasUnit())
        Text += Reader.ReadLine() + "|";
    return Text;
}

TEST(TextStreamFormat, WritesPositionsRelativeToTheSaveRange)
{
    FakeTextFormatGrid Grid;
    Grid.Fill(3, 3);
    Grid.FixedC = 1;
    Grid.FixedR = 1;
    Grid.FixedCells = false;
    Grid.Texts[{2, 2}] = "a\r\nb";
    Grid.Texts.erase({1, 2});
    plat::TMemoryStream Stream;
    Grid.Format.Stream.SaveToStream(Stream);
    // With one fixed column and row left out, the counts are 2,2 and grid cell 1,1 is written at
    // 0,0, yet width lines cover all three columns. The erased cell writes no line.
    EXPECT_EQ(ReadUtf16(Stream), "2,2|cw 0,64|cw 1,64|cw 2,64|0,0,1:1|1,0,2:1|1,1,a\x09\x08" "b|");
    // Every UTF-16 unit takes two bytes, so the written size stays even.
    EXPECT_EQ(Stream.Bytes().size() % 2, 0u);
    EXPECT_EQ(Grid.Notices.front(), "export start 1");
    EXPECT_EQ(Grid.Notices.back(), "export done -1");
    EXPECT_TRUE(Grid.Progress.empty());
}

TEST(TextStreamFormat, RoundTripsAndLeavesWhatFollowsTheGrid)
{
    FakeTextFormatGrid Grid;
    Grid.Fill(3, 2);
    Grid.MultiLine = true;
    Grid.Texts[{1, 1}] = "\u0416\U0001F600\r\nline";
    Grid.Widths[2] = 70;
    plat::TMemoryStream Stream;
    WriteUtf16(Stream, "head\r\n");
    Grid.Format.Stream.SaveToStream(Stream);
    Grid.Format.Stream.SaveToStream(Stream);  // a second object after the first
    WriteUtf16(Stream, "tail\r\n");

    // The 12 bytes are the six UTF-16 units of head and its CR LF, so the first load starts at the
    // first grid.
    Stream.SetPosition(12);
    for (int Object = 0; Object < 2; ++Object) {
        SCOPED_TRACE(Object);
        FakeTextFormatGrid Loaded;
        Loaded.MultiLine = true;
        Loaded.Format.Stream.LoadFromStream(Stream);
        EXPECT_EQ(Loaded.ColCount(), 3);
        EXPECT_EQ(Loaded.RowCount(), 2);
        EXPECT_EQ(Loaded.Widths[2], 70);
        EXPECT_EQ(Loaded.Texts, Grid.Texts);
        EXPECT_EQ(Loaded.Notices, (std::vector<std::string>{"import start -1", "import done -1"}));
        // Each load reports one changed rectangle covering the whole 3 by 2 grid.
        EXPECT_EQ(Loaded.Changed, (std::vector<plat::TRect>{{0, 0, 3, 2}}));
    }
    // Each load ended where the next object began, so after the second one the stream stands on
    // the tail line.
    TUtf16LineReader Rest(Stream);
    EXPECT_EQ(Rest.ReadLine(), "tail");
}

TEST(TextStreamFormat, ReadsPositionsFromTheTargetsRangeStart)
{
    plat::TMemoryStream Stream;
    WriteUtf16(Stream, "2,1\r\n0,0,first\r\n1,0,second\r\n5,0,outside\r\n-1,0,negative\r\ncw 9,10\r\ncw 1,-3\r\n");
    Stream.SetPosition(0);
    FakeTextFormatGrid Grid;
    Grid.FixedC = 1;
    Grid.FixedR = 2;
    Grid.FixedCells = false;
    Grid.Texts[{0, 0}] = "fixed stays";
    Grid.Texts[{1, 2}] = "emptied";
    Grid.Texts[{2, 2}] = "emptied too";
    Grid.Format.Stream.LoadFromStream(Stream);
    EXPECT_EQ(Grid.ColCount(), 3);
    EXPECT_EQ(Grid.RowCount(), 3);
    // The fixed cell keeps its text, the cells inside the range are replaced, and none of the
    // dropped lines leaves a trace.
    EXPECT_EQ(Grid.Texts, (TTexts{{{0, 0}, "fixed stays"}, {{1, 2}, "first"}, {{2, 2}, "second"}}));
    EXPECT_TRUE(Grid.Widths.empty());
    EXPECT_EQ(Stream.GetPosition(), Stream.GetSize());
}

TEST(TextStreamFormat, StopsAtTheFirstLineThatIsNoGridLine)
{
    struct Case {
        const char* Name;
        std::string Stop;
    };
    const Case Cases[] = {{"no comma", "tail\r\n"}, {"empty line", "\r\n"}, {"one field", "1,\r\n"}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        plat::TMemoryStream Stream;
        WriteUtf16(Stream, "1,1\r\n0,0,a\r\n");
        // This is where the load must stop, before the line that is no grid line, so the b cell
        // after it is never read.
        const std::int64_t StopAt = Stream.GetPosition();
        WriteUtf16(Stream, C.Stop + "0,0,b\r\n");
        Stream.SetPosition(0);
        FakeTextFormatGrid Grid;
        Grid.Format.Stream.LoadFromStream(Stream);
        EXPECT_EQ(Grid.At(0, 0), "a");
        EXPECT_EQ(Stream.GetPosition(), StopAt);
    }
}

TEST(TextStreamFormat, LineEndsAndOddBytes)
{
    plat::TMemoryStream Stream;
    // A CR without its LF: the next line starts right after it. Then an odd byte ends the data.
    Stream.WriteBuffer("1\0,\0" "1\0\r\0" "0\0,\0" "0\0,\0" "a\0\r\0" "x"s.data(), 21);
    Stream.SetPosition(0);
    FakeTextFormatGrid Grid;
    Grid.Format.Stream.LoadFromStream(Stream);
    EXPECT_EQ(Grid.Texts, (TTexts{{{0, 0}, "a"}}));
    // The load stops before the lone byte, which makes no whole unit, so 20 of the 21 bytes are
    // read.
    EXPECT_EQ(Stream.GetPosition(), 20);
}

TEST(TextStreamFormat, AnEmptyStreamChangesNoCount)
{
    plat::TMemoryStream Stream;
    FakeTextFormatGrid Grid;
    Grid.Fill(2, 2);
    Grid.Format.Stream.LoadFromStream(Stream);
    EXPECT_EQ(Grid.ColCount(), 2);
    EXPECT_EQ(Grid.RowCount(), 2);
    // The empty stream keeps both counts, yet every text is gone.
    EXPECT_TRUE(Grid.Texts.empty());
}

TEST(TextStreamFormat, BadCountsChangeNothing)
{
    // Each of these counts lines makes the load throw before the grid is touched: counts, texts
    // and notices all stay as they were.
    for (const char* Counts : {"-1,2\r\n", "2,-1\r\n", "65537,1\r\n", "1,67108865\r\n", "x,1\r\n"}) {
        SCOPED_TRACE(Counts);
        plat::TMemoryStream Stream;
        WriteUtf16(Stream, std::string(Counts) + "0,0,a\r\n");
        Stream.SetPosition(0);
        FakeTextFormatGrid Grid;
        Grid.Fill(2, 2);
        const TTexts Before = Grid.Texts;
        EXPECT_ANY_THROW(Grid.Format.Stream.LoadFromStream(Stream));
        EXPECT_EQ(Grid.ColCount(), 2);
        EXPECT_EQ(Grid.Texts, Before);
        EXPECT_TRUE(Grid.Notices.empty());
    }
}

// A number that does not convert, found after cells and widths were read, ends the import and
// leaves the grid as it was (the grid's keep gives back what the load replaced) and the stream
// where the load found it.
TEST(TextStreamFormat, AConversionErrorEndsTheImportAndLeavesTheGridAndTheStreamAsTheyWere)
{
    plat::TMemoryStream Stream;
    WriteUtf16(Stream, "skip\r\n");
    // The load starts after an unrelated line, so the final check shows the stream goes back to
    // this start and not to its beginning.
    const std::int64_t Start = Stream.GetPosition();
    WriteUtf16(Stream, "2,2\r\n0,0,a\r\ncw 1,9\r\n1,x,b\r\n1,1,c\r\n");
    Stream.SetPosition(Start);
    FakeTextFormatGrid Grid;
    Grid.Fill(3, 3);
    const TTexts Before = Grid.Texts;
    EXPECT_THROW(Grid.Format.Stream.LoadFromStream(Stream), plat::EConvertError);
    EXPECT_EQ(Grid.Texts, Before);
    EXPECT_EQ(Grid.TotalCols, 3);
    EXPECT_EQ(Grid.Rows, 3);
    EXPECT_EQ(Grid.Widths.count(1), 0u);
    EXPECT_EQ(Stream.GetPosition(), Start);
    EXPECT_EQ(Grid.Notices, (std::vector<std::string>{"import start -1", "import done -1"}));
    // Even after the error, the done notice is sent and one changed rectangle is reported.
    EXPECT_EQ(Grid.Changed.size(), 1u);
}

}  // namespace
}  // namespace skelda::grid
