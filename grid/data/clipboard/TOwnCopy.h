#pragma once

#include <map>
#include <string>
#include <utility>

namespace skelda::grid {

// Cells of a copied range by the line and field of the copy's text that stands for them.
using TFieldCells = std::map<std::pair<int, int>, std::string>;

// What one copy of the grid put on a clipboard as text, and the cells whose field a paste would
// not read back as they were (a cell whose line breaks are lone LFs, a rich text or mini-HTML
// rendered as plain text, ...). A paste of that very text into the same grid gives those cells
// back as they were; every other cell reads back from its field.
struct TOwnCopy {
    std::string Text;
    TFieldCells Cells;
};

}  // namespace skelda::grid
