#pragma once

#include <cstdint>

namespace skelda::grid {

// Where a reader of cells stands, told to descendants around its work.
enum TGridImportState : std::uint8_t { isImportStart, isImportNewRow, isImportDone, isImportSelRow };

}  // namespace skelda::grid
