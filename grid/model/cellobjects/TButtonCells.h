#pragma once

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
// Operations marked display take a display column, the others a real one. Nothing happens
// outside the grid; rectangles there are empty.
class TButtonCells {
public:
    explicit TButtonCells(TCellObjectStore& AStore) : FStore(AStore) {}

    void AddButton(int ACol, int ARow, int bw, int bh, const std::string& Caption, TCellHAlign hal,
                   TCellVAlign val);
    void AddBitButton(int ACol, int ARow, int bw, int bh, const std::string& Caption, plat::TBitmap* Glyph,
                      TCellHAlign hal, TCellVAlign val);
    // The glyph, made for the cell and owned by it.
    plat::TBitmap* CreateBitButton(int ACol, int ARow, int bw, int bh, const std::string& Caption, TCellHAlign hal,
                                   TCellVAlign val);
    // Display column; Set repaints.
    void SetButtonText(int ADisplCol, int ARow, const std::string& Caption);
    std::string GetButtonText(int ADisplCol, int ARow) const;
    // Display column: buttons, bit buttons and expand cells show pushed; repaints.
    void PushButton(int ADisplCol, int ARow, bool Push);
    bool HasButton(int ACol, int ARow) const;
    // Both button kinds.
    void RemoveButton(int ACol, int ARow);
    void RemoveAllButtons();
    // Display column: the button in client pixels, the cell's corner plus the offset the painter
    // stored, with the packed size; vaFull and haFull take the cell's edges. Empty without object.
    plat::TRect GetButtonRect(int ADisplCol, int ARow) const;
    // The 11 x 11 toggle area in the top right corner of an expand cell.
    plat::TRect GetExpandRect(int ACol, int ARow) const;

private:
    TCellGraphic* ButtonOf(int ADisplCol, int ARow) const;

    TCellObjectStore& FStore;
};

}  // namespace skelda::grid
