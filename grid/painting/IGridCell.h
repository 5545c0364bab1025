#pragma once

#include "grid/support/TCellGraphic.h"
#include "platform/core/Types.h"

namespace plat {
class TCanvas;
class TObject;
}  // namespace plat

namespace skelda::grid {

// What an owner's object in an interfaced cell does to be drawn by the grid. The grid finds it
// on the cell's object by dynamic_cast and never owns the object.
//
// Draw paints inside Rect (the cell, one pixel wider at the left and top) and may use the whole
// of it; Grid is the grid that asks. GetWidth and GetHeight are the room it asks for when the
// grid sizes its lines or prints; 0 means the cell's own side. An object whose IsBackground
// answers true is painted before the cell text, which then shows on top of it; otherwise it is
// painted after the text and borders.
class IGridCell {
public:
    virtual ~IGridCell() = default;

    virtual void Draw(plat::TCanvas& Canvas, const plat::TRect& Rect, int ACol, int ARow, bool Selected,
                      plat::TObject* Grid) = 0;
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    virtual bool IsBackground() = 0;
};

// The drawing interface of an interfaced cell's object; nullptr for other kinds or objects.
inline IGridCell* GridCellOf(const TCellGraphic& Object)
{
    if (Object.GetCellType() != ctInterface)
        return nullptr;
    return dynamic_cast<IGridCell*>(Object.CellBitmap().GetObject());
}

}  // namespace skelda::grid
