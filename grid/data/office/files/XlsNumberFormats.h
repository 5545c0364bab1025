#pragma once

#include <string_view>

namespace skelda::grid {

// Whether a number format shows its number as a date or a time, so that the workbook readers
// (.xlsx and legacy .xls) load such a number as a date: a built-in format by its id, the
// workbook's own formats by their code.
[[nodiscard]] bool BuiltInDateFormat(int Id);
[[nodiscard]] bool DateFormatCode(std::string_view Code);

}  // namespace skelda::grid
