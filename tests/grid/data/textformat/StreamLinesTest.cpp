/*
 * Tests the block text writer and the UTF-16 line reader over an in-memory stream. The writer
 * gathers text in Pending and writes it at the stream's current position when flushed, as UTF-16
 * or as single bytes. The reader turns UTF-16 code units into UTF-8 lines and keeps the stream's
 * position in step with what it has consumed.
 */
#include "grid/data/textformat/TBlockTextWriter.h"
#include "grid/data/textformat/TUtf16LineReader.h"

#include "platform/core/TStream.h"

#include <gtest/gtest.h>

#include <string>

namespace skelda::grid {
namespace {

using namespace std::string_literals;

std::string BytesOf(const plat::TMemoryStream& Stream)
{
    return {Stream.Bytes().begin(), Stream.Bytes().end()};
}

void Put(plat::TMemoryStream& Stream, const std::string& Bytes)
{
    Stream.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
}

TEST(StreamLines, WritesBlocksAtThePositionInTheirEncoding)
{
    plat::TMemoryStream Stream;
    Put(Stream, "hd");
    TBlockTextWriter Utf16(Stream, true);
    Utf16.Pending() += "a\u0416\r\n";
    // FlushWhenFull writes only once the pending text fills a block, so these few characters are
    // not written yet.
    Utf16.FlushWhenFull();
    EXPECT_EQ(BytesOf(Stream), "hd");  // a small text waits for its block
    Utf16.Flush();
    TBlockTextWriter Ansi(Stream, false);
    Ansi.Pending() += "\u00e9\r\n";
    Ansi.Flush();
    // The UTF-16 writer puts each character as little-endian units right after "hd", and the ANSI
    // writer follows with a single byte for é.
    EXPECT_EQ(BytesOf(Stream), "hda\0\x16\x04\r\0\n\0\xe9\r\n"s);
}

TEST(StreamLines, ReadsLinesConsumingAnLfOnlyRightAfterTheCr)
{
    plat::TMemoryStream Stream;
    // Three lines: one ended by CR LF, one ended by a lone CR before "c", and a third that holds a
    // bare LF and ends with a final CR.
    Put(Stream, "a\0\r\0\n\0b\0\r\0c\0\n\0d\0\r\0"s);
    Stream.SetPosition(0);
    TUtf16LineReader Reader(Stream);
    EXPECT_EQ(Reader.ReadLine(), "a");
    EXPECT_EQ(Stream.GetPosition(), 6);  // the stream follows the reader
    EXPECT_EQ(Reader.ReadLine(), "b");
    EXPECT_EQ(Reader.ReadLine(), "c\nd");  // a unit after a CR that is no LF starts the next line
    EXPECT_FALSE(Reader.HasUnit());
}

TEST(StreamLines, StopsBeforeAnOddLastByte)
{
    plat::TMemoryStream Stream;
    Put(Stream, "a\0b\0x"s);
    Stream.SetPosition(0);
    TUtf16LineReader Reader(Stream);
    EXPECT_EQ(Reader.ReadLine(), "ab");
    EXPECT_FALSE(Reader.HasUnit());
    // Five bytes hold two whole units and one stray byte, so the reader stops after the fourth
    // byte and leaves the stray byte unread.
    EXPECT_EQ(Stream.GetPosition(), 4);
}

TEST(StreamLines, ReadsLinesAcrossBlocksAndSeeksBack)
{
    // 100000 characters make 200000 bytes of UTF-16, so the first line has to be gathered across
    // blocks.
    const std::string Long(100000, 'q');
    plat::TMemoryStream Stream;
    TBlockTextWriter Writer(Stream, true);
    Writer.Pending() += Long + "\r\nshort\r\n\xF0\x9F\x98\x80\r\n";
    Writer.Flush();
    Stream.SetPosition(0);
    TUtf16LineReader Reader(Stream);
    EXPECT_EQ(Reader.ReadLine(), Long);
    // Position is where the reader has got to, here just past the first CR LF. SeekTo returns
    // there and moves the stream with it.
    const std::int64_t Second = Reader.Position();
    EXPECT_EQ(Reader.ReadLine(), "short");
    EXPECT_EQ(Reader.ReadLine(), "\xF0\x9F\x98\x80");
    Reader.SeekTo(Second);
    EXPECT_EQ(Stream.GetPosition(), Second);
    EXPECT_EQ(Reader.ReadLine(), "short");
}

TEST(StreamLines, ALoneSurrogateReadsAsReplacement)
{
    plat::TMemoryStream Stream;
    Put(Stream, "\x3D\xD8" "a\0"s);
    Stream.SetPosition(0);
    TUtf16LineReader Reader(Stream);
    // A high surrogate followed by an ordinary unit cannot form a pair, so it reads as U+FFFD and
    // the "a" is kept.
    EXPECT_EQ(Reader.ReadLine(), "\uFFFDa");
}

}  // namespace
}  // namespace skelda::grid
