#pragma once

#include "grid/data/dragdrop/OleTypes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

// The bytes of each format's block, as a data object writes them and a drop target reads them.
// Integers are little-endian. Texts are UTF-8 on our side; the 8-bit blocks hold Windows-1252
// (characters it lacks become "?"), the Unicode blocks UTF-16. A block is sized in bytes of the
// converted text.
//
// The readers take blocks from any program, so no read goes past the block: a text ends at its
// terminator or at the end of the block, a number or a header that does not fit is missing.

// Text ended by one zero byte.
TGlobalMemory AnsiTextBlock(std::string_view Text);
// Text ended by one zero character.
TGlobalMemory UnicodeTextBlock(std::string_view Text);
// A column index in 4 bytes.
TGlobalMemory ColumnBlock(std::int32_t Column);

// The grid-cells block: N, the byte length of the cell stream (4 bytes, unsigned), 4 zero bytes,
// then the stream's N bytes. A stream longer than MaxGridCellsStreamBytes raises EInvalidArgument,
// since N could not tell its length.
constexpr std::uint64_t MaxGridCellsStreamBytes = 0xFFFFFFFFu;
constexpr std::size_t GridCellsHeaderBytes = 8;
TGlobalMemory GridCellsBlock(std::span<const std::uint8_t> Stream);

// A dropped file list: a 20-byte header (offset of the names, drop point, non-client flag, wide
// flag), then each name ended by a zero character and an empty name after the last, in UTF-16 with
// the wide flag and in 8-bit characters without it.
constexpr std::size_t FileListHeaderBytes = 20;
TGlobalMemory FileListBlock(const std::vector<std::string>& Names, bool Wide);

std::string ReadAnsiText(std::span<const std::uint8_t> Block);
std::string ReadUnicodeText(std::span<const std::uint8_t> Block);
// -1 for a block shorter than 4 bytes.
std::int32_t ReadColumn(std::span<const std::uint8_t> Block);
// The cell stream's bytes; none for a block shorter than its header or than N says.
std::optional<std::span<const std::uint8_t>> ReadGridCellsStream(std::span<const std::uint8_t> Block);
// The names up to the empty one or the end of the block; none for a block shorter than its header
// or whose names start past its end.
std::vector<std::string> ReadFileList(std::span<const std::uint8_t> Block);

}  // namespace skelda::grid
