#pragma once

#include "grid/data/office/files/WorkbookContent.h"

#include <string>
#include <string_view>

namespace skelda::grid {

// .xlsx packages read into a workbook's content and written back from it. Origin names the file
// in messages (plat::Exception); the caps of ZipPackage.h and MaxWorkbookCells hold.

// The sheets in the workbook's order (chart sheets among them, without cells), the active tab,
// and the whole package kept for a later save.
TWorkbookContent ReadXlsxWorkbook(std::string_view Bytes, const std::string& Origin);

// Gives the content's sheets, in order, the parts and relationship ids that Package holds for
// them, makes Package the content's package (with its active tab) and forgets what was written: after a save the
// saved package is the one to update next.
void AttachXlsxPackage(TWorkbookContent& Content, TPackageParts Package, const std::string& Origin);

// The content's package updated: changed cells rewritten in their sheets' parts (the other
// cells and everything else of those parts kept), new sheets added as parts with their
// relationships and content types, workbook.xml's sheet list, names and active tab brought up
// to date (the active tab stays the package's, see PackageActive). Every other part is copied
// unchanged. Needs a content read from a package.
std::string PatchXlsxPackage(const TWorkbookContent& Content, const std::string& Origin);

}  // namespace skelda::grid
