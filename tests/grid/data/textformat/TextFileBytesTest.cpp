/*
 * Tests the file byte conversions. TextToFileBytes turns UTF-8 text into ANSI bytes or into UTF-16
 * little-endian bytes without a mark. TTextFileLines reads a stream back as UTF-8 lines, choosing
 * the encoding by the byte order mark and falling back to Windows-1252. Lines end at CR LF, CR or
 * LF, even when the ending is split across read blocks. A stream shorter than its reported size
 * raises.
 */
#include "grid/data/textformat/TextFileBytes.h"

#include "platform/core/Exception.h"
#include "platform/core/TStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using namespace std::string_literals;

// Every line of a file, as TTextFileLines gives them.
std::vector<std::string> LinesOf(const std::string& Bytes)
{
    plat::TMemoryStream Stream;
    Stream.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    Stream.SetPosition(0);
    TTextFileLines Lines(Stream);
    std::vector<std::string> Read;
    std::string_view Line;
    while (Lines.Next(Line))
        Read.emplace_back(Line);
    return Read;
}

TEST(TextFileBytes, AnsiKeepsWindows1252AndLosesTheRest)
{
    // The euro sign and é have Windows-1252 bytes. Ж and the lone lead byte of an ill-formed UTF-8
    // sequence each become "?".
    EXPECT_EQ(TextToFileBytes("a\u20ac\u00e9\u0416 b\xC3", false), "a\x80\xe9? b?");
    // With no mark the bytes read back as Windows-1252, so 0x80 returns as the euro sign.
    EXPECT_EQ(LinesOf("a\x80\xe9?\r\nplain"), (std::vector<std::string>{"a\u20ac\u00e9?", "plain"}));
}

TEST(TextFileBytes, UnicodeIsUtf16LittleEndianWithoutItsMark)
{
    const std::string Bytes = TextToFileBytes("a\u0416\U0001F600", true);
    EXPECT_EQ(Bytes, "a\0\x16\x04\x3D\xD8\x00\xDE"s);
    // The bytes carry no mark, so the reader takes them as UTF-16 only once UnicodeFileMark is put
    // in front. The emoji's surrogate pair comes back as one character.
    EXPECT_EQ(LinesOf(std::string(UnicodeFileMark) + Bytes), std::vector<std::string>{"a\u0416\U0001F600"});
}

TEST(TextFileBytes, ReadsByByteOrderMark)
{
    struct Case {
        const char* Name;
        std::string Bytes;
        std::vector<std::string> Lines;
    };
    // In UTF-8, a lead byte cut off by the LF gives one U+FFFD and the next line still reads. In
    // little-endian UTF-16, a stray last byte reads as U+FFFD, whereas TUtf16LineReader stops
    // before it. Without a mark, each byte is one Windows-1252 character, so UTF-8 é reads as two
    // characters.
    const Case Cases[] = {
        {"UTF-8", "\xEF\xBB\xBF\xC3\xA9\r\nx", {"\u00e9", "x"}},
        {"UTF-8 ill-formed", "\xEF\xBB\xBF\xC3\nok", {"\uFFFD", "ok"}},
        {"UTF-16 big endian", "\xFE\xFF\x04\x16\x00" "a\x00\n\x00" "b"s, {"\u0416a", "b"}},
        {"UTF-16 with an odd last byte", "\xFF\xFE" "a\0b"s, {"a\uFFFD"}},
        {"no mark: Windows-1252", "\xC3\xA9", {"\u00c3\u00a9"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(LinesOf(C.Bytes), C.Lines);
    }
}

TEST(TextFileBytes, SplitsLinesAtCrLfCrOrLf)
{
    struct Case {
        const char* Text;
        std::vector<std::string> Lines;
    };
    // A final terminator ends the last line without adding an empty one, and empty input gives no
    // lines. In the third case the CR after "b\n" ends an empty line of its own, so LF followed by
    // CR is not taken as one terminator.
    const Case Cases[] = {
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\nb\n\r", {"a", "", "b", ""}},
        {"\n", {""}},
        {"", {}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        EXPECT_EQ(LinesOf(C.Text), C.Lines);
    }
}

TEST(TextFileBytes, LinesCrossBlocks)
{
    const std::size_t B = TTextFileLines::BlockBytes;
    // Long fills all but the last byte of a block, so the CR ends the first block and whatever
    // follows starts the next one.
    const std::string Long(B - 1, 'a');
    struct Case {
        const char* Name;
        std::string Bytes;
        std::vector<std::string> Lines;
    };
    // An LF arriving in the next block must join its CR instead of ending an empty line. A lone CR
    // at a block end must not swallow "b". A line of 2 * B + 5 bytes spans three blocks, and the
    // 0xE9 line after it checks that decoding goes on as Windows-1252.
    const Case Cases[] = {
        {"CR LF split by the block end", Long + "\r\nb", {Long, "b"}},
        {"CR alone at the block end", Long + "\rb", {Long, "b"}},
        {"a line longer than two blocks", std::string(2 * B + 5, 'c') + "\n\xE9",
         {std::string(2 * B + 5, 'c'), "\u00e9"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(LinesOf(C.Bytes), C.Lines);
    }
}

// A file that ends before the size it told.
class TShortStream final : public plat::TStream {
public:
    // Copies at most what is left of Data, so reads come up one byte short of GetSize.
    std::int64_t Read(void* Buffer, std::int64_t Count) override
    {
        const auto Moved = std::min<std::int64_t>(Count, static_cast<std::int64_t>(Data.size()) - Pos);
        std::memcpy(Buffer, Data.data() + Pos, static_cast<std::size_t>(Moved));
        Pos += Moved;
        return Moved;
    }
    std::int64_t Write(const void*, std::int64_t) override { return 0; }
    std::int64_t Seek(std::int64_t Offset, plat::TSeekOrigin Origin) override
    {
        Pos = Origin == plat::soBeginning ? Offset : Origin == plat::soCurrent ? Pos + Offset : GetSize() + Offset;
        return Pos;
    }
    // Reports one byte more than Data holds, so a reader that trusts the size finds the stream
    // ending early.
    std::int64_t GetSize() const override { return static_cast<std::int64_t>(Data.size()) + 1; }
    void SetSize(std::int64_t) override {}

    std::string Data = "a\r\n";
    std::int64_t Pos = 0;
};

TEST(TextFileBytes, AStreamEndingEarlyRaises)
{
    TShortStream Stream;
    // The constructor already reads the stream, so the shortfall raises before any line is asked
    // for.
    EXPECT_THROW(TTextFileLines Lines(Stream), plat::EReadError);
}

}  // namespace
}  // namespace skelda::grid
