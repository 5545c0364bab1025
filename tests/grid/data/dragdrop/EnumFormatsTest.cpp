/*
 * Checks TEnumFormats, the reader a drop uses on a data object, against two sources: the grid's
 * own TSourceDataObject and FakeDataObject, whose entries and recorded requests show what the
 * reader asked for. The cases pin down several behaviours. A Has call walks the format list and
 * leaves the reader on the entry it found. GlobalHandle asks only for that entry's medium. Short
 * blocks read as missing, and text stops at its first null. A data object without a format list
 * makes the constructor throw.
 */
#include "FakeDataObject.h"

#include "grid/data/dragdrop/DropBlocks.h"
#include "grid/data/dragdrop/DropFormats.h"
#include "grid/data/dragdrop/TEnumFormats.h"
#include "grid/data/dragdrop/TSourceDataObject.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

using testing::FakeDataObject;

TEST(EnumFormatsTest, ReadsWhatADragOutOfAGridOffers)
{
    const std::vector<std::uint8_t> Cells{9, 8, 7};
    // A cell drag: text plus a three-byte cell stream, with column -1 since no column is dragged.
    TEnumFormats Cell(std::make_shared<TSourceDataObject>("Zelle\r\n", "", -1, Cells));
    TEnumFormats Column(std::make_shared<TSourceDataObject>("", "", 4, std::nullopt));

    EXPECT_EQ(Cell.Text(), "Zelle\r\n");
    EXPECT_EQ(Cell.Col(), -1);
    const auto Stream = Cell.Stream();
    ASSERT_TRUE(Stream);
    EXPECT_EQ(Stream->Bytes(), Cells);
    // The stream handed out is rewound, so a reader starts at its first byte.
    EXPECT_EQ(Stream->GetPosition(), 0);
    EXPECT_FALSE(Cell.HasFile());
    EXPECT_FALSE(Cell.HasURL());

    EXPECT_EQ(Column.Col(), 4);
    // Listed, but a column drag gives no text and no RTF.
    EXPECT_TRUE(Column.HasText());
    EXPECT_EQ(Column.Text(), "");
    EXPECT_EQ(Column.RTF(), "");
    // The nullopt stream of a column drag reads as no stream at all, unlike the empty vector
    // further down.
    EXPECT_EQ(Column.Stream(), nullptr);
}

TEST(EnumFormatsTest, HasFormatStandsOnTheEntryAndCountsTheWalk)
{
    FakeDataObject Object;
    Object.Add(CF_TEXT, AnsiTextBlock("a")).Add(CF_UNICODETEXT, UnicodeTextBlock("a")).Add(CF_URL(), std::nullopt);
    // The no-op deleter keeps the reader's shared pointer from deleting the stack object.
    TEnumFormats Reader(std::shared_ptr<IDataObject>(&Object, [](IDataObject*) {}));

    EXPECT_TRUE(Reader.HasURL());
    EXPECT_TRUE(Reader.GetValid());
    // GetCount counts the walk's steps: the URL is the third entry, so finding it takes three.
    EXPECT_EQ(Reader.GetCount(), 3);
    EXPECT_EQ(Reader.GetFormatEtc().Format, CF_URL());
    EXPECT_FALSE(Reader.HasRTF());
    EXPECT_FALSE(Reader.GetValid());
    // HasRTF finds nothing and runs one step past the three entries, leaving the reader invalid
    // with a count of 4.
    EXPECT_EQ(Reader.GetCount(), 4);
    // With the walk off the end, there is no entry to fetch a handle for.
    EXPECT_EQ(Reader.GlobalHandle(), nullptr);
    EXPECT_TRUE(Reader.Reset());
    EXPECT_EQ(Reader.GetCount(), 0);
}

TEST(EnumFormatsTest, HandleAsksOnlyForAMediumTheEntryLists)
{
    FakeDataObject Object;
    // The text entry lists two media, but the fake only gives a block when asked for exactly
    // TYMED_HGLOBAL.
    Object.Add(CF_UNICODETEXT, UnicodeTextBlock("x"), TYMED_HGLOBAL | TYMED_ISTREAM)
        .Add(CF_GRIDCOL(), ColumnBlock(1), TYMED_ISTREAM);
    TEnumFormats Reader(std::shared_ptr<IDataObject>(&Object, [](IDataObject*) {}));

    ASSERT_TRUE(Reader.HasText());
    ASSERT_TRUE(Reader.GlobalHandle());
    ASSERT_EQ(Object.Requests.size(), 1u);
    EXPECT_EQ(Object.Requests[0].Tymed,
              TYMED_HGLOBAL);  // narrowed to the medium asked for

    // The column entry lists only a stream medium, so GlobalHandle makes no request and Col falls
    // back to -1.
    ASSERT_TRUE(Reader.HasCol());
    EXPECT_EQ(Reader.GlobalHandle(), nullptr);
    EXPECT_EQ(Reader.Col(), -1);
    EXPECT_EQ(Object.Requests.size(), 1u);
}

TEST(EnumFormatsTest, ShortOrMissingBlocksReadAsMissing)
{
    // Dropping the last byte makes the cell block shorter than its contents claim.
    TGlobalMemory ShortCells = GridCellsBlock(std::vector<std::uint8_t>{1, 2, 3, 4});
    ShortCells.pop_back();
    FakeDataObject Object;
    Object.Add(CF_GRIDCELLS(), ShortCells)
        .Add(CF_GRIDCOL(), TGlobalMemory{1, 0})
        .Add(CF_UNICODETEXT, TGlobalMemory{'o', 0, 'k'})
        .Add(CF_RTF(), TGlobalMemory{'{', 'r'})
        .Add(CF_HDROP, TGlobalMemory(12, 0));
    TEnumFormats Reader(std::shared_ptr<IDataObject>(&Object, [](IDataObject*) {}));

    EXPECT_EQ(Reader.Stream(), nullptr);
    EXPECT_EQ(Reader.Col(), -1);
    // The text block stops at its null, so 'k' is never read.
    EXPECT_EQ(Reader.Text(), "o");
    // The RTF block has no terminator and reads as its two bytes.
    EXPECT_EQ(Reader.RTF(), "{r");
    // A zeroed file block is listed, but it yields no file list.
    ASSERT_TRUE(Reader.HasFile());
    EXPECT_FALSE(Reader.ReadFileList());
    EXPECT_TRUE(Reader.Files().empty());
}

TEST(EnumFormatsTest, AnEmptyCellStreamReadsAsAnEmptyStream)
{
    // An empty vector, unlike nullopt, still gives a stream, of size 0.
    TEnumFormats Reader(std::make_shared<TSourceDataObject>("", "", -1, std::vector<std::uint8_t>{}));
    const auto Stream = Reader.Stream();
    ASSERT_TRUE(Stream);
    EXPECT_EQ(Stream->GetSize(), 0);
}

TEST(EnumFormatsTest, ReadsDroppedFileListsOfBothWidths)
{
    // The same two paths must come back from an ANSI list and a wide one.
    for (const bool Wide : {false, true}) {
        FakeDataObject Object;
        Object.Add(CF_HDROP, FileListBlock({"/tmp/a.csv", "/tmp/b.xlsx"}, Wide));
        TEnumFormats Reader(std::shared_ptr<IDataObject>(&Object, [](IDataObject*) {}));
        ASSERT_TRUE(Reader.HasFile());
        ASSERT_TRUE(Reader.ReadFileList());
        EXPECT_EQ(Reader.Files(), (std::vector<std::string>{"/tmp/a.csv", "/tmp/b.xlsx"}));
    }
}

TEST(EnumFormatsTest, AnObjectWithoutFormatListIsAnAssertionFailure)
{
    auto Object = std::make_shared<FakeDataObject>();
    // EnumFormatEtc now answers E_NOTIMPL, so the constructor throws before FAIL can run.
    Object->GivesEnumerator = false;
    try {
        TEnumFormats Reader(Object);
        FAIL() << "no assertion failure";
    } catch (const plat::EAssertionFailed& Error) {
        EXPECT_EQ(Error.Message(), "Cannot get the format enumerator");
    }
}

}  // namespace
}  // namespace skelda::grid
