#pragma once

#include "grid/support/GridLines.h"

#include <string>

namespace plat {
class TCustomRichEdit;
}

namespace skelda::grid {

class TRichEditHost;

// The conversions between a cell's text and a rich edit that the rich-text editor, painting and
// printing use. A cell is where the store keeps it: its real column and its shown row.
//
// Every character goes both ways: the cell text is UTF-8, and rich text is written 7-bit with
// Unicode escapes (TRtfWriter) and read with them (TRtfReader). Inside the rich edit, U+2029
// (Qt's paragraph mark) becomes a line break, and U+FDD0 and U+FDD1 (Qt's frame marks) U+FFFD.
class TRichTextCells {
public:
    explicit TRichTextCells(TRichEditHost& Host) : FHost(Host) {}

    // Loads the cell's text into the rich edit: a text starting "{\" as rich text, any other
    // as plain lines (CR LF, LF or CR between them); an empty cell clears it.
    void CellToRich(TRealCol ACol, TShownRow ARow, plat::TCustomRichEdit& RichEditor);
    // The cell's text becomes RichToString's.
    [[nodiscard]] bool RichToCell(TRealCol ACol, TShownRow ARow, plat::TCustomRichEdit& RichEditor);
    // The rich edit's content as rich text; nothing while the grid is being destroyed.
    std::string RichToString(const plat::TCustomRichEdit& RichEditor) const;

private:
    TRichEditHost& FHost;
};

}  // namespace skelda::grid
