/*
 * Converts UTF-8 text to the bytes of a grid text file, in Windows-1252 or UTF-16 little endian,
 * and splits such a file back into UTF-8 lines. Both directions copy ASCII runs untouched, finding
 * them eight bytes at a time, and convert only the bytes between them. TTextFileLines picks the
 * encoding from a leading mark. UTF-16 files are read whole and converted once; other files are
 * read a block at a time, with FPos and FScan tracking the line begun, and each line is converted
 * as Next returns it.
 */
#include "grid/data/textformat/TextFileBytes.h"

#include "platform/core/TStream.h"
#include "platform/core/Utf8.h"

#include <algorithm>

#include <array>
#include <cstdint>
#include <cstring>

namespace skelda::grid {

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LEBom = UnicodeFileMark;
constexpr std::string_view Utf16BEBom = "\xFE\xFF";

// The end of the ASCII run from Pos on, eight bytes at a time: files are mostly ASCII.
std::size_t AsciiRunEnd(std::string_view Text, std::size_t Pos)
{
    constexpr std::uint64_t HighBits = 0x8080808080808080ULL;
    while (Pos + 8 <= Text.size()) {
        std::uint64_t Word;
        std::memcpy(&Word, Text.data() + Pos, 8);
        // Any byte with its top bit set makes the masked word non-zero; a word holding one byte
        // 0xC3 stops the fast scan, and the byte loop below finds its exact place.
        if (Word & HighBits)
            break;
        Pos += 8;
    }
    while (Pos < Text.size() && static_cast<unsigned char>(Text[Pos]) < 0x80)
        ++Pos;
    return Pos;
}

std::size_t NonAsciiRunEnd(std::string_view Text, std::size_t Pos)
{
    while (Pos < Text.size() && static_cast<unsigned char>(Text[Pos]) >= 0x80)
        ++Pos;
    return Pos;
}

// The UTF-8 form of each Windows-1252 byte from 0x80 on.
const std::array<std::string, 128>& Windows1252HighBytes()
{
    // Built once on first use by converting each byte on its own, so reading a line costs one
    // lookup per byte.
    static const std::array<std::string, 128> Table = [] {
        std::array<std::string, 128> Forms;
        for (int Byte = 0x80; Byte <= 0xFF; ++Byte)
            Forms[Byte - 0x80] = plat::Windows1252ToUtf8(std::string(1, static_cast<char>(Byte)));
        return Forms;
    }();
    return Table;
}

}  // namespace

std::string TextToFileBytes(std::string_view Utf8Text, bool Unicode)
{
    if (!Unicode) {
        // What lies between the ASCII runs holds whole UTF-8 sequences: no byte of a sequence is
        // ASCII.
        std::string Bytes;
        Bytes.reserve(Utf8Text.size());
        for (std::size_t Pos = 0; Pos < Utf8Text.size();) {
            const std::size_t Ascii = AsciiRunEnd(Utf8Text, Pos);
            Bytes.append(Utf8Text.substr(Pos, Ascii - Pos));
            const std::size_t Other = NonAsciiRunEnd(Utf8Text, Ascii);
            // Only runs that are not empty are converted; the run is empty when the text ends in
            // ASCII.
            if (Other > Ascii)
                Bytes += plat::Utf8ToWindows1252(Utf8Text.substr(Ascii, Other - Ascii));
            Pos = Other;
        }
        return Bytes;
    }
    const std::u16string Units = plat::Utf8ToUtf16(Utf8Text);
    std::string Bytes(2 * Units.size(), '\0');
    char* Out = Bytes.data();
    // Two bytes per unit, low byte first: U+00E9 gives E9 00, and a character beyond U+FFFF takes
    // two units and four bytes.
    for (const char16_t Unit : Units) {
        *Out++ = static_cast<char>(Unit & 0xFF);
        *Out++ = static_cast<char>(Unit >> 8);
    }
    return Bytes;
}

TTextFileLines::TTextFileLines(plat::TStream& AStream) : FStream(AStream)
{
    // Counted from the current position, so a file inside a larger stream is read from there to
    // the end; never below 0.
    FLeft = std::max<std::int64_t>(0, AStream.GetSize() - AStream.GetPosition());
    ReadBlock();
    const bool BigEndian = FText.starts_with(Utf16BEBom);
    if (BigEndian || FText.starts_with(Utf16LEBom)) {
        // FPos stays 0 while the whole file is gathered, so ReadBlock drops nothing; the two mark
        // bytes are skipped in the conversion.
        while (ReadBlock()) {
        }
        FText = plat::Utf16BytesToUtf8(std::string_view(FText).substr(2), BigEndian);
        FEncoding = TEncoding::Plain;
    } else if (FText.starts_with(Utf8Bom)) {
        // Moving FPos and FScan past the mark leaves it out of the first line.
        FPos = FScan = Utf8Bom.size();
        FEncoding = TEncoding::Utf8;
    }
}

bool TTextFileLines::ReadBlock()
{
    if (FLeft == 0)
        return false;
    // Dropping the consumed text keeps FText to the line begun plus one block; FScan moves back by
    // the same amount, so it still marks where scanning resumes.
    FText.erase(0, FPos);
    FScan -= FPos;
    FPos = 0;
    const auto Count = static_cast<std::size_t>(std::min<std::int64_t>(FLeft, BlockBytes));
    const std::size_t Old = FText.size();
    FText.resize(Old + Count);
    FStream.ReadBuffer(FText.data() + Old, static_cast<std::int64_t>(Count));
    FLeft -= static_cast<std::int64_t>(Count);
    return true;
}

bool TTextFileLines::Next(std::string_view& Line)
{
    for (;;) {
        while (FScan < FText.size() && FText[FScan] != '\r' && FText[FScan] != '\n')
            ++FScan;
        // A CR that ends the block may have its LF in the next one.
        const bool Ended = FScan < FText.size() && (FScan + 1 < FText.size() || FText[FScan] == '\n' || FLeft == 0);
        if (!Ended && ReadBlock())
            continue;
        // Reached once the text is used up: a final line end has moved FPos to the size, so no
        // empty last line follows it.
        if (FPos >= FText.size())
            return false;
        const std::size_t End = FScan;
        Line = std::string_view(FText).substr(FPos, End - FPos);
        // A line ended by the data's end has no line-end byte to skip.
        if (End == FText.size())
            FPos = End;
        else
            FPos = End + (FText[End] == '\r' && End + 1 < FText.size() && FText[End + 1] == '\n' ? 2 : 1);
        FScan = FPos;
        // Line may now point into FLine or into FText, and the next call may change either one.
        Line = Converted(Line);
        return true;
    }
}

std::string_view TTextFileLines::Converted(std::string_view Line)
{
    if (FEncoding == TEncoding::Plain || AsciiRunEnd(Line, 0) == Line.size())
        return Line;
    if (FEncoding == TEncoding::Utf8) {
        if (plat::IsValidUtf8(Line))
            return Line;
        FLine = plat::Utf8Sanitize(Line);
        return FLine;
    }
    // Windows-1252: each byte from 0x80 on is replaced by its UTF-8 form from the table.
    const auto& HighBytes = Windows1252HighBytes();
    FLine.clear();
    for (std::size_t Pos = 0; Pos < Line.size();) {
        const std::size_t Ascii = AsciiRunEnd(Line, Pos);
        FLine.append(Line.substr(Pos, Ascii - Pos));
        for (Pos = Ascii; Pos < Line.size() && static_cast<unsigned char>(Line[Pos]) >= 0x80; ++Pos)
            FLine += HighBytes[static_cast<unsigned char>(Line[Pos]) - 0x80];
    }
    return FLine;
}

}  // namespace skelda::grid
