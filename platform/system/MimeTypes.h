#pragma once

#include <string_view>

namespace plat {

// The formats the clipboard and the drag service exchange, as MIME types. Text is UTF-8
// throughout; the grid's own formats carry bytes the grid defines (docs/clipboard-and-drag.md).
inline constexpr std::string_view kMimeText = "text/plain";
inline constexpr std::string_view kMimeRtf = "text/rtf";
// An HTML document or fragment as it stands: no clipboard envelope with byte offsets.
inline constexpr std::string_view kMimeHtml = "text/html";
// Files and links: one URI a line, each line ended by CR LF (UriList.h).
inline constexpr std::string_view kMimeUriList = "text/uri-list";
// A block of the string grid's cells in its cell stream.
inline constexpr std::string_view kMimeGridCells = "application/x-skelda-grid-cells";
// One column of a string grid: its index, 4 bytes, little-endian, signed.
inline constexpr std::string_view kMimeGridColumn = "application/x-skelda-grid-column";

}  // namespace plat
