#pragma once

#include "grid/data/clipboard/TClipboardSettings.h"
#include "grid/data/clipboard/TOwnCopy.h"
#include "grid/support/GridLines.h"
#include "platform/core/Types.h"

#include <string>

namespace skelda::grid {

class TClipboardHost;

// Renders a range of shown cells as the clipboard's text: a tab between the cells of a row,
// CR LF after each row when the range has several rows (a single row has no break). Each cell is
// its save text (SaveCell, real column), a packed wide text unpacked, mini-HTML without its tags
// unless CopyHTMLTagsToClipboard, rich text (a text that starts with "{\") as its plain text,
// with ExcelClipboardFormat the line breaks of a cell of several lines as the character 11; then
// written as its field (ClipboardFields.h), so that no tab, line break or quote of a cell splits
// a row or a cell on the paste.
// With SelectedOnly the rows (columns) of a disjunct row (column) selection that are not
// selected are left out. Kept, when given, receives the cells whose field a paste would not read
// back as the cell's save text, by line and field of the text.
//
// Cost: one pass over the range's cells; the text is built once. Notices: ExportNotification
// per row as the grid's writers give it, between the caller's start and done.
class TRangeRenderer {
public:
    explicit TRangeRenderer(TClipboardHost& AHost) : FHost(AHost) {}

    std::string Render(const plat::TRect& Rect, bool SelectedOnly, const TClipboardSettings& Settings,
                       TFieldCells* Kept = nullptr);
    // Whether the rendering leaves a row or a column of the range out.
    bool RowLeftOut(TShownRow ARow, bool SelectedOnly, const TClipboardSettings& Settings) const;
    bool ColLeftOut(TShownCol ACol, bool SelectedOnly, const TClipboardSettings& Settings) const;

private:
    // The cell's field; Saved receives the cell's save text.
    std::string CellField(TShownCol ACol, TShownRow ARow, const TClipboardSettings& Settings, std::string& Saved);

    TClipboardHost& FHost;
};

}  // namespace skelda::grid
