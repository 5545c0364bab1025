#pragma once

#include "grid/editing/selection/TSelectionHost.h"

#include <string>

namespace skelda::grid {

// Where the screen picture of a block of cells is taken from: Source in the grid's picture,
// Size the picture's size.
struct TBlockPicture {
    plat::TRect Source;
    plat::TSize Size;
};

// Whether a cell counts as selected under the four selection modes, the selection as text, and
// the screen geometry of a block of cells.
class TSelectionQueries {
public:
    explicit TSelectionQueries(TSelectionHost& Host) : FHost(Host) {}

    // Never a fixed cell; the listed cells, flagged rows or flagged columns of a disjunct
    // selection; else the selection rectangle.
    [[nodiscard]] bool IsSelected(TShownCol ACol, TShownRow ARow);
    // The cells as shown, hidden columns left out: TAB between cells, CR LF between rows and none
    // after the last; each cell as the clipboard's copy writes it (ClipboardFields.h): rich text
    // as its plain text, the lines of a multi-line cell joined by character 11 with
    // ExcelClipboardFormat.
    std::string SelectedText();
    // One cell as SelectedText writes it.
    std::string ClipboardCellText(TShownCol ACol, TShownRow ARow);

    // The union of two cells' screen rectangles; a cell out of view (empty) adds nothing.
    static plat::TRect CellRangeRect(const plat::TRect& A, const plat::TRect& B);
    // The picture of the cells from the rectangle of one corner cell (A) to that of the opposite
    // one (B), whichever corner was given first: one pixel right and down of the cells.
    static TBlockPicture BlockPicture(plat::TRect A, plat::TRect B);

private:
    // The text of the cell stored at the real column, as the clipboard's copy writes it.
    std::string CellPlainText(TShownCol ACol, TShownRow ARow, const TSelectingSettings& Settings);

    TSelectionHost& FHost;
};

}  // namespace skelda::grid
