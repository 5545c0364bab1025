#pragma once

#include "grid/data/textformat/TCellExchange.h"
#include "grid/data/textformat/TTextFileFormat.h"
#include "grid/data/textformat/TTextStreamFormat.h"

namespace skelda::grid {

// The save range's cell hooks and the grid's own text format of one grid, all on the grid's
// host: the string grid's answers to SaveCell and LoadCell with the used cells and a cell's
// number, the file form and the stream form.
struct TTextFormat {
    explicit TTextFormat(TTextFormatHost& AHost) : Cells(AHost), File(AHost), Stream(AHost) {}

    TCellExchange Cells;
    TTextFileFormat File;
    TTextStreamFormat Stream;
};

}  // namespace skelda::grid
