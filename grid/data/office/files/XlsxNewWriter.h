#pragma once

#include "grid/data/office/files/WorkbookContent.h"

#include <string>

namespace skelda::grid {

// A whole new .xlsx package of the content's sheets and cells, made by libxlsxwriter one row at a
// time, so that the library's memory does not grow with the cells: texts as inline strings
// (cells with line feeds wrap, so that the breaks show), numbers, dates as numbers in a
// date or time format, booleans, errors as
// their texts; the active sheet active. Raises plat::Exception naming Origin when the library
// refuses, e.g. a text beyond the 32,767 characters a cell may hold.
std::string WriteNewXlsx(const TWorkbookContent& Content, const std::string& Origin);

}  // namespace skelda::grid
