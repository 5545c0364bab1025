#pragma once

#include "grid/data/office/files/TSheetCells.h"
#include "grid/data/office/files/ZipPackage.h"

#include <memory>
#include <string>
#include <vector>

namespace skelda::grid {

// One sheet of a workbook as the files keep it: its cells, and where it came from so that a
// save can leave what the grid did not touch as it was.
struct TWorkbookSheet {
    std::string Name;
    TSheetCells Cells;
    int ActiveCellRow = 1;
    // The sheet's part in the package and its relationship id in the workbook; empty for a sheet
    // that no saved package holds yet.
    std::string PartName;
    std::string RelationshipId;
    // The areas written since the package was read; a save rewrites these cells only.
    std::vector<TSheetArea> Written;
};

// A workbook's sheets in tab order, with the package they were read from (empty for a new
// workbook or one read from a legacy file).
struct TWorkbookContent {
    std::vector<std::unique_ptr<TWorkbookSheet>> Sheets;
    int ActiveSheet = 0;
    // The sheet the package shows active. A save of the package keeps it: every sheet part keeps
    // its own tab selection, and a second selected tab would open the sheets grouped.
    const TWorkbookSheet* PackageActive = nullptr;
    TPackageParts Package;
    std::string WorkbookPart;
};

}  // namespace skelda::grid
