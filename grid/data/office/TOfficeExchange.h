#pragma once

#include "grid/data/office/TGridDatabaseImport.h"
#include "grid/data/office/TGridWordDocument.h"
#include "grid/data/office/TGridWorkbook.h"

namespace skelda::grid {

// The exchange of one grid with the office programs, all on the grid's host.
struct TOfficeExchange {
    explicit TOfficeExchange(TOfficeHost& AHost) : Workbook(AHost), Document(AHost), Database(AHost) {}

    TGridWorkbook Workbook;
    TGridWordDocument Document;
    TGridDatabaseImport Database;
};

}  // namespace skelda::grid
