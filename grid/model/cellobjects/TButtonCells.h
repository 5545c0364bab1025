#pragma once

#include "grid/support/GridLines.h"
#include "grid/support/TCellGraphic.h"
#include "platform/core/Types.h"

#include <string>

namespace plat {
class TBitmap;
}  // namespace plat

namespace skelda::grid {

class TCellObjectStore;

// Button cells (plain and with a glyph) and where the painter put them, and the expand cell's
// toggle area. Sizes are packed in CellIndex (width in the low 16 bits, height in the high
// ones); the painter writes the button's offset in the cell into CellValue the same way.
// The caption, the push and the button's rectangle take the column as it shows, where the mouse
// and the painter find the button; the others take its real column. Nothing happens outside the
// grid; rectangles there are empty.
class TButtonCells {
public:
    explicit TButtonCells(TCellObjectStore& AStore) : FStore(AStore) {}

    void AddButton(TRealCol ACol, TShownRow ARow, int bw, int bh, const std::string& Caption, TCellHAlign hal,
                   TCellVAlign val);
    void AddBitButton(TRealCol ACol, TShownRow ARow, int bw, int bh, const std::string& Caption, plat::TBitmap* Glyph,
                      TCellHAlign hal, TCellVAlign val);
    // The glyph, made for the cell and owned by it.
    plat::TBitmap* CreateBitButton(TRealCol ACol, TShownRow ARow, int bw, int bh, const std::string& Caption,
                                   TCellHAlign hal, TCellVAlign val);
    // Set repaints.
    void SetButtonText(TShownCol ACol, TShownRow ARow, const std::string& Caption);
    std::string GetButtonText(TShownCol ACol, TShownRow ARow) const;
    // Buttons, bit buttons and expand cells show pushed; repaints.
    void PushButton(TShownCol ACol, TShownRow ARow, bool Push);
    bool HasButton(TRealCol ACol, TShownRow ARow) const;
    // Both button kinds.
    void RemoveButton(TRealCol ACol, TShownRow ARow);
    void RemoveAllButtons();
    // The button in client pixels, the cell's corner plus the offset the painter stored, with
    // the packed size; vaFull and haFull take the cell's edges. Empty without object.
    plat::TRect GetButtonRect(TShownCol ACol, TShownRow ARow) const;
    // The 11 x 11 toggle area in the top right corner of an expand cell.
    plat::TRect GetExpandRect(TRealCol ACol, TShownRow ARow) const;

private:
    TCellGraphic* ButtonOf(TShownCol ACol, TShownRow ARow) const;

    TCellObjectStore& FStore;
};

}  // namespace skelda::grid
