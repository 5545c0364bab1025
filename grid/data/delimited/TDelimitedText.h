#pragma once

#include "grid/data/delimited/TGridCsvFile.h"
#include "grid/data/delimited/TGridFixedWidthFile.h"
#include "grid/data/delimited/TGridPlainTextFile.h"

namespace skelda::grid {

// The delimited, fixed-width and plain text files of one grid, all on the grid's host.
struct TDelimitedText {
    explicit TDelimitedText(TDelimitedHost& AHost) : Csv(AHost), Fixed(AHost), Plain(AHost) {}

    TGridCsvFile Csv;
    TGridFixedWidthFile Fixed;
    TGridPlainTextFile Plain;
};

}  // namespace skelda::grid
