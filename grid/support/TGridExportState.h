#pragma once

#include <cstdint>

namespace skelda::grid {

// Progress reported by long walks over the rows (calculations, sizing, files) to descendants
// that show it.
enum TGridExportState : std::uint8_t {
    esExportStart,
    esExportNewRow,
    esExportDone,
    esExportSelRow,
    esExportFail,
    esExportNextRow
};

}  // namespace skelda::grid
