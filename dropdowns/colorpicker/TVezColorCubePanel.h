#pragma once

#include "dropdowns/colorpicker/TVezCustomColorSelectorPanel.h"
#include "platform/graphics/Colors.h"

#include <array>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::dropdowns {

// A honeycomb of 127 hexagonal colour cells, numbered 1 to 127 row by row from the top, with
// white (cell 64) in the middle. The cell under the mouse is hot (red and white mark) and may
// show its colour as a hint; a press picks a cell (black and white mark) and fires OnSelect.
// Coordinates are client pixels; a cell is 12 × 12 around its centre and hit within 6 pixels of
// it.
//
// Cost: a move or pick repaints the squares of the two cells concerned; a paint draws all 127.
// Errors: none; indices outside 1..127 draw and hit nothing.
class TVezColorCubePanel : public TVezCustomColorSelectorPanel {
public:
    static constexpr int CellCount = 127;
    static constexpr int WhiteCell = 64;

    struct TCubeCell {
        plat::TPoint Centre;
        plat::TColor Color = plat::clNone;
    };

    explicit TVezColorCubePanel(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TVezColorCubePanel"; }

    plat::TColor GetSelectedColor() const { return FSelectedColor; }
    // SetSelection(Value, -1): the first cell of that colour, or none; no repaint.
    void SetSelectedColor(plat::TColor Value) { SetSelection(Value, -1); }
    // Index, when it is a cell, becomes the selected one; otherwise the first cell of Colour, or
    // none. Nothing repaints: the marks follow at the next paint.
    void SetSelection(plat::TColor Colour, int Index);
    int GetSelectedIndex() const { return FSelectedIndex; }
    int GetHotIndex() const { return FHotIndex; }

    bool GetShowRGBHint() const { return FShowRGBHint; }
    // Sets ShowHint as well.
    void SetShowRGBHint(bool Value);

    // Loads the cells' centres and colours and the hexagon size (6, 3).
    void InitCells();
    // No hot cell; the panel becomes 182 × 160.
    void ResetHot();

    // The cell with that number; a default cell outside 1..127.
    TCubeCell Cell(int Index) const;
    // The first cell, from 1 upward, within 6 pixels of the point; -1 for none.
    int CellAtPos(int X, int Y) const;
    bool CellHit(int Index, plat::TPoint Point) const;

    void DrawCell(int Index, plat::TCanvas& Canvas);
    void DrawCells(plat::TCanvas& Canvas);
    // A hexagon standing on a point, 2 × HalfWidth wide and 4 × Unit high, in the canvas's pen
    // and brush.
    static void DrawHexagon(plat::TCanvas& Canvas, plat::TPoint Centre, int HalfWidth, int Unit);

    plat::TNotifyEvent OnSelect;

protected:
    void Paint() override;
    void MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseMove(plat::TShiftState Shift, int X, int Y) override;
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;

private:
    static bool IsCell(int Index) { return Index >= 1 && Index <= CellCount; }
    // Repaints the cell's square, marks included.
    void InvalidateCell(int Index);
    void DrawMark(int Index, plat::TColor Outer, plat::TCanvas& Canvas) const;
    void ShowCellHint(int Index);

    std::array<TCubeCell, CellCount> FCubeCells{};
    plat::TPoint FCubeSize{6, 3};
    plat::TColor FSelectedColor = plat::clNone;
    int FSelectedIndex = -1;
    int FHotIndex = -1;
    bool FShowRGBHint = true;
};

}  // namespace skelda::dropdowns
