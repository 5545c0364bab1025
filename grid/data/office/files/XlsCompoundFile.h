#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skelda::grid {

// The bytes of the stream Name (a top-level stream, "Workbook") of a compound document, from its
// regular sectors or, below the document's cutoff, from its mini stream. Nothing for bytes that
// are no compound document, a stream it does not hold, or a chain that loops, leaves the file or
// ends before the stream's size. Every chain (DIFAT, FAT, directory, mini FAT, mini stream, the
// stream) is walked once, its sectors each taken at most once, so that time and memory stay
// within a small multiple of the file's size whatever its tables claim.
std::optional<std::string> ReadCompoundStream(std::string_view File, std::string_view Name);

}  // namespace skelda::grid
