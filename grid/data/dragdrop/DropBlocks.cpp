/*
 * Builds and reads the byte blocks exchanged in drags: plain and Unicode text, a column index, the
 * grid's cell stream and a dropped file list. Writers convert UTF-8 into each block's encoding;
 * readers convert back and stay inside the block they are given.
 */
#include "grid/data/dragdrop/DropBlocks.h"

#include "platform/core/Exception.h"
#include "platform/core/Utf8.h"

#include <algorithm>

namespace skelda::grid {

namespace {

// Low byte first, four bytes from Offset.
void PutUInt32(TGlobalMemory& Block, std::size_t Offset, std::uint32_t Value)
{
    for (int i = 0; i < 4; ++i)
        Block[Offset + i] = static_cast<std::uint8_t>(Value >> (8 * i));
}

std::uint32_t GetUInt32(std::span<const std::uint8_t> Block, std::size_t Offset)
{
    std::uint32_t Value = 0;
    for (int i = 0; i < 4; ++i)
        Value |= static_cast<std::uint32_t>(Block[Offset + i]) << (8 * i);
    return Value;
}

// Each UTF-16 unit goes as two bytes, low byte first.
void AppendUtf16(TGlobalMemory& Block, std::string_view Text)
{
    for (const char16_t Unit : plat::Utf8ToUtf16(Text)) {
        Block.push_back(static_cast<std::uint8_t>(Unit & 0xFF));
        Block.push_back(static_cast<std::uint8_t>(Unit >> 8));
    }
}

// The 8-bit characters from Offset up to a zero byte or the end; Offset moves past the zero.
std::string TakeAnsi(std::span<const std::uint8_t> Block, std::size_t& Offset)
{
    // Offset must not be past the block; when no zero is found Offset ends one past the block's
    // size, which still ends a caller's loop.
    const auto Begin = Block.begin() + static_cast<std::ptrdiff_t>(Offset);
    const auto End = std::find(Begin, Block.end(), std::uint8_t{0});
    Offset = static_cast<std::size_t>(End - Block.begin()) + 1;
    return plat::Windows1252ToUtf8(std::string(Begin, End));
}

// The UTF-16 characters from Offset up to a zero character or the end (an odd last byte is no
// character); Offset moves past the zero.
std::string TakeUtf16(std::span<const std::uint8_t> Block, std::size_t& Offset)
{
    std::u16string Units;
    // A unit needs two bytes, so an odd last byte is never read.
    for (; Offset + 1 < Block.size(); Offset += 2) {
        const auto Unit = static_cast<char16_t>(Block[Offset] | (Block[Offset + 1] << 8));
        if (Unit == 0) {
            Offset += 2;
            return plat::Utf16ToUtf8(Units);
        }
        Units.push_back(Unit);
    }
    // No terminator found: the reader ends at the block's end.
    Offset = Block.size();
    return plat::Utf16ToUtf8(Units);
}

}  // namespace

TGlobalMemory AnsiTextBlock(std::string_view Text)
{
    const std::string Ansi = plat::Utf8ToWindows1252(Text);
    TGlobalMemory Block(Ansi.begin(), Ansi.end());
    // One zero byte ends the 8-bit text.
    Block.push_back(0);
    return Block;
}

TGlobalMemory UnicodeTextBlock(std::string_view Text)
{
    TGlobalMemory Block;
    AppendUtf16(Block, Text);
    // Two zero bytes make the one zero UTF-16 character.
    Block.insert(Block.end(), 2, 0);
    return Block;
}

TGlobalMemory ColumnBlock(std::int32_t Column)
{
    TGlobalMemory Block(4);
    PutUInt32(Block, 0, static_cast<std::uint32_t>(Column));
    return Block;
}

TGlobalMemory GridCellsBlock(std::span<const std::uint8_t> Stream)
{
    // The length has to fit the header's 32 bits, so a longer stream is refused before any copy.
    if (Stream.size() > MaxGridCellsStreamBytes)
        throw plat::EInvalidArgument("A cell stream of %d bytes is too long to drag",
                                     {static_cast<std::int64_t>(Stream.size())});
    // The stream follows the header; only the first four header bytes are written here.
    TGlobalMemory Block(GridCellsHeaderBytes + Stream.size());
    PutUInt32(Block, 0, static_cast<std::uint32_t>(Stream.size()));
    std::copy(Stream.begin(), Stream.end(), Block.begin() + GridCellsHeaderBytes);
    return Block;
}

TGlobalMemory FileListBlock(const std::vector<std::string>& Names, bool Wide)
{
    TGlobalMemory Block(FileListHeaderBytes);
    // The names' offset equals the header size, so they follow it at once.
    PutUInt32(Block, 0, FileListHeaderBytes);
    PutUInt32(Block, 16, Wide ? 1 : 0);
    // A terminator is one byte in 8-bit names and two in UTF-16.
    const std::size_t ZeroBytes = Wide ? 2 : 1;
    for (const std::string& Name : Names) {
        if (Wide) {
            AppendUtf16(Block, Name);
        } else {
            const std::string Ansi = plat::Utf8ToWindows1252(Name);
            Block.insert(Block.end(), Ansi.begin(), Ansi.end());
        }
        Block.insert(Block.end(), ZeroBytes, 0);
    }
    // An extra terminator closes the list; narrow {"a"} gives 20 header bytes, 'a', 0, 0: 23
    // bytes.
    Block.insert(Block.end(), ZeroBytes, 0);
    return Block;
}

std::string ReadAnsiText(std::span<const std::uint8_t> Block)
{
    std::size_t Offset = 0;
    return TakeAnsi(Block, Offset);
}

std::string ReadUnicodeText(std::span<const std::uint8_t> Block)
{
    std::size_t Offset = 0;
    return TakeUtf16(Block, Offset);
}

std::int32_t ReadColumn(std::span<const std::uint8_t> Block)
{
    // The 4 bytes are read back as unsigned and reinterpreted, so a written -1 reads as -1.
    return Block.size() < 4 ? -1 : static_cast<std::int32_t>(GetUInt32(Block, 0));
}

std::optional<std::span<const std::uint8_t>> ReadGridCellsStream(std::span<const std::uint8_t> Block)
{
    if (Block.size() < GridCellsHeaderBytes)
        return std::nullopt;
    const std::uint32_t Length = GetUInt32(Block, 0);
    // The first check makes this subtraction safe; a length beyond the bytes present rejects the
    // block.
    if (Length > Block.size() - GridCellsHeaderBytes)
        return std::nullopt;
    return Block.subspan(GridCellsHeaderBytes, Length);
}

std::vector<std::string> ReadFileList(std::span<const std::uint8_t> Block)
{
    std::vector<std::string> Names;
    if (Block.size() < FileListHeaderBytes)
        return Names;
    // The names' offset comes from the block and may point anywhere; the loop guard keeps a far
    // offset from being read.
    std::size_t Offset = GetUInt32(Block, 0);
    const bool Wide = GetUInt32(Block, 16) != 0;
    // Each name takes at least its terminator, so the loop ends within the block.
    while (Offset < Block.size()) {
        std::string Name = Wide ? TakeUtf16(Block, Offset) : TakeAnsi(Block, Offset);
        // An empty name is the list's end marker.
        if (Name.empty())
            break;
        Names.push_back(std::move(Name));
    }
    return Names;
}

}  // namespace skelda::grid
