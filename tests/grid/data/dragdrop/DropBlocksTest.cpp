/*
 * Checks the byte blocks exchanged in drag and drop: 8-bit and UTF-16 text blocks ending in a
 * terminator, a four-byte column number, a grid-cells block of a length header followed by the
 * stream, and a file list behind a 20-byte header. Each builder is paired with a reader, and the
 * readers are also fed cut, overlong and empty blocks to show they stay within the block they are
 * given.
 */
#include "grid/data/dragdrop/DropBlocks.h"

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

// Builds a block from byte values so that expected contents can be written as lists.
TGlobalMemory Bytes(std::initializer_list<int> Values)
{
    TGlobalMemory Block;
    for (const int Value : Values)
        Block.push_back(static_cast<std::uint8_t>(Value));
    return Block;
}

TEST(DropBlocksTest, TextBlocksAreSizedInBytesOfTheConvertedText)
{
    // "Grüße" is 7 bytes in UTF-8, 5 in Windows-1252 and 5 units in UTF-16; the clef needs a
    // surrogate pair and has no 8-bit character.
    EXPECT_EQ(AnsiTextBlock("Grüße"), Bytes({'G', 'r', 0xFC, 0xDF, 'e', 0}));
    EXPECT_EQ(UnicodeTextBlock("Grüße").size(), 2u * 5 + 2);
    // The clef's four UTF-8 bytes become a single '?' in 8-bit text.
    EXPECT_EQ(AnsiTextBlock("a\xF0\x9D\x84\x9E"), Bytes({'a', '?', 0}));
    // The surrogate pair's two units, two bytes each, then a two-byte terminator.
    EXPECT_EQ(UnicodeTextBlock("\xF0\x9D\x84\x9E"), Bytes({0x34, 0xD8, 0x1E, 0xDD, 0, 0}));
    // An empty text is just its terminator.
    EXPECT_EQ(AnsiTextBlock(""), Bytes({0}));
    EXPECT_EQ(UnicodeTextBlock(""), Bytes({0, 0}));

    EXPECT_EQ(ReadAnsiText(AnsiTextBlock("Grüße")), "Grüße");
    EXPECT_EQ(ReadUnicodeText(UnicodeTextBlock("Grüße \xF0\x9D\x84\x9E")), "Grüße \xF0\x9D\x84\x9E");
}

TEST(DropBlocksTest, TextsEndAtTheirTerminatorOrTheBlock)
{
    EXPECT_EQ(ReadAnsiText(Bytes({'a', 'b', 0, 'c'})), "ab");
    EXPECT_EQ(ReadAnsiText(Bytes({'a', 'b'})), "ab");
    EXPECT_EQ(ReadAnsiText({}), "");
    // The Unicode reader stops at the first zero 16-bit unit, not at a zero byte.
    EXPECT_EQ(ReadUnicodeText(Bytes({'a', 0, 0, 0, 'b', 0})), "a");
    // An odd last byte is no character.
    EXPECT_EQ(ReadUnicodeText(Bytes({'a', 0, 'b'})), "a");
    EXPECT_EQ(ReadUnicodeText(Bytes({'a'})), "");
}

TEST(DropBlocksTest, ColumnIsFourBytesOrMissing)
{
    // 258 is 1 × 256 + 2, stored low byte first as a 32-bit value.
    EXPECT_EQ(ColumnBlock(258), Bytes({2, 1, 0, 0}));
    EXPECT_EQ(ReadColumn(ColumnBlock(-7)), -7);
    // Bytes past the first four are ignored; fewer than four give -1.
    EXPECT_EQ(ReadColumn(Bytes({5, 0, 0, 0, 9})), 5);
    EXPECT_EQ(ReadColumn(Bytes({5, 0, 0})), -1);
}

TEST(DropBlocksTest, GridCellsBlockHasItsHeaderAndIsReadWithinItsSize)
{
    // An eight-byte header holding the stream's length, 3 here, comes before the stream's bytes.
    EXPECT_EQ(GridCellsBlock(Bytes({7, 8, 9})), Bytes({3, 0, 0, 0, 0, 0, 0, 0, 7, 8, 9}));
    EXPECT_EQ(GridCellsBlock({}), Bytes({0, 0, 0, 0, 0, 0, 0, 0}));

    struct TCase {
        const char* Name;
        TGlobalMemory Block;
        std::optional<TGlobalMemory> Stream;
    };
    // A length claiming more than the block holds, or a header shorter than eight bytes, gives no
    // stream at all, while an empty stream is still a stream.
    const TCase Cases[] = {
        {"whole", Bytes({2, 0, 0, 0, 0, 0, 0, 0, 5, 6}), Bytes({5, 6})},
        {"bytes after the stream are left", Bytes({1, 0, 0, 0, 0, 0, 0, 0, 5, 6}), Bytes({5})},
        {"empty stream", Bytes({0, 0, 0, 0, 0, 0, 0, 0}), TGlobalMemory{}},
        {"N past the block", Bytes({3, 0, 0, 0, 0, 0, 0, 0, 5, 6}), std::nullopt},
        {"N wrapping round", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 5}), std::nullopt},
        {"short header", Bytes({0, 0, 0, 0, 0, 0, 0}), std::nullopt},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const auto Stream = ReadGridCellsStream(Case.Block);
        // Presence is asserted first, so *Case.Stream is reached only when both hold a value.
        ASSERT_EQ(Stream.has_value(), Case.Stream.has_value());
        if (Stream) {
            EXPECT_EQ(TGlobalMemory(Stream->begin(), Stream->end()), *Case.Stream);
        }
    }
}

TEST(DropBlocksTest, FileListsReadBackInBothWidths)
{
    const std::vector<std::string> Names{"C:\\Data\\Über.csv", "D:\\b.xls"};
    EXPECT_EQ(ReadFileList(FileListBlock(Names, true)), Names);
    EXPECT_EQ(ReadFileList(FileListBlock(Names, false)), Names);
    // The first header field is the offset 20 at which the names start; the other fields, the wide
    // flag among them, stay zero for 8-bit names, and a second zero ends the list.
    EXPECT_EQ(FileListBlock({"ab"}, false),
              Bytes({20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'a', 'b', 0, 0}));
}

TEST(DropBlocksTest, FileListsFromOtherProgramsAreReadWithinTheirBlock)
{
    TGlobalMemory CutName = FileListBlock({"a.csv", "b.csv"}, false);
    CutName.resize(CutName.size() - 5);  // "b." is left, no terminators
    TGlobalMemory NamesPastEnd = FileListBlock({"a.csv"}, false);
    // The names offset now points past the end of the block.
    NamesPastEnd[0] = 0xFF;
    TGlobalMemory OddWide = FileListBlock({"a"}, true);
    OddWide.resize(OddWide.size() - 3);  // the name's terminator is cut in half

    // A name cut off by the end of the block is kept up to that end.
    EXPECT_EQ(ReadFileList(CutName), (std::vector<std::string>{"a.csv", "b."}));
    EXPECT_TRUE(ReadFileList(NamesPastEnd).empty());
    // The half terminator is dropped and the whole name is still read.
    EXPECT_EQ(ReadFileList(OddWide), std::vector<std::string>{"a"});
    // A header shorter than 20 bytes gives an empty list.
    EXPECT_TRUE(ReadFileList(Bytes({20, 0, 0, 0})).empty());
    EXPECT_TRUE(ReadFileList(FileListBlock({}, true)).empty());
}

}  // namespace
}  // namespace skelda::grid
