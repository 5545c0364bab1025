#pragma once

#include <cstdint>

namespace skelda::grid {

// The last operation that put cells on the clipboard, which CellsPasted is told.
enum TClipOperation : std::uint8_t { coCut, coCopy };

}  // namespace skelda::grid
