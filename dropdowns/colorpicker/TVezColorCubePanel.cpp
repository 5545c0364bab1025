/*
 * Draws a honeycomb of hexagonal colour cells with a hot cell that follows the mouse and a
 * selected cell set by clicks, and can show the RGB values under the mouse as the hint. InitCells
 * fixes every centre and colour once, in the constructor, and painting, hit tests and invalidation
 * all read those centres. Cells count from 1; -1 means no cell. A click selects and fires
 * OnSelect; each mouse release calls DoShouldHide.
 */
#include "dropdowns/colorpicker/TVezColorCubePanel.h"

#include "platform/controls/forms/TApplication.h"
#include "platform/core/Format.h"
#include "platform/graphics/TCanvas.h"

#include <cstddef>
#include <string>

namespace skelda::dropdowns {

namespace {

// The honeycomb's rows: 7 cells at the top, growing by one to 13 in the middle row and
// shrinking again, each row's colours from left to right.
constexpr std::array<int, 13> RowLengths{7, 8, 9, 10, 11, 12, 13, 12, 11, 10, 9, 8, 7};

constexpr std::array<plat::TColor, TVezColorCubePanel::CellCount> CellColors{
    0x663300, 0x996633, 0xCC6633, 0x993300, 0x990000, 0xCC0000, 0x660000,
    0x666600, 0x996600, 0xCC9900, 0xCC6600, 0xCC3300, 0xFF0000, 0xFF3333, 0x993333,
    0x808000, 0x999900, 0xCCCC33, 0xFFCC00, 0xFF9900, 0xFF6600, 0xFF6633, 0xCC3333, 0x996666,
    0x669933, 0x99CC00, 0xCCFF00, 0xFFFF00, 0xFFCC33, 0xFF9933, 0xFF9966, 0xFF6666, 0xFF0066, 0xCC0066,
    0x339933, 0x66CC00, 0x99FF00, 0xCCFF66, 0xFFFF66, 0xFFCC66, 0xFFCC99, 0xFF9999, 0xFF6699, 0xFF3399,
    0xFF0099,
    0x006600, 0x00CC00, 0x00FF00, 0x99FF66, 0xCCFF99, 0xFFFFCC, 0xFFECCC, 0xFFCCCC, 0xFF99CC, 0xFF66CC,
    0xFF00CC, 0xCC0099,
    0x003300, 0x008000, 0x33CC33, 0x66FF66, 0x99FF99, 0xCCFFCC, 0xFFFFFF, 0xFFCCFF, 0xFF99FF, 0xFF66FF,
    0xFF00FF, 0xCC00CC, 0x660066,
    0x006633, 0x009900, 0x33FF66, 0x66FF99, 0x99FFCC, 0xCCFFFF, 0xCCCCFF, 0xCC99FF, 0xCC66FF, 0xCC33FF,
    0x9900CC, 0x800080,
    0x003333, 0x009966, 0x33FF99, 0x66FFCC, 0x99FFFF, 0x99CCFF, 0x9999FF, 0x9966FF, 0x9933FF, 0x9933CC,
    0x990099,
    0x336666, 0x00CC99, 0x33FFCC, 0x66FFFF, 0x66CCFF, 0x6699FF, 0x807CFF, 0x6600FF, 0x9300D6, 0x663399,
    0x008080, 0x00CCCC, 0x00FFFF, 0x00CCFF, 0x3399FF, 0x0066FF, 0x5050FF, 0x6600CC, 0x330066,
    0x336699, 0x0099CC, 0x0099FF, 0x0066CC, 0x0033FF, 0x0000FF, 0x0000CC, 0x330099,
    0x003366, 0x006699, 0x0033CC, 0x003399, 0x000099, 0x000080, 0x2100A5,
};

constexpr plat::TColor HotMarkColor = 0x0000FF;
constexpr plat::TColor SelectedMarkColor = 0x000000;
constexpr plat::TColor InnerMarkColor = 0xFFFFFF;
constexpr int CubePanelWidthPx = 182;
constexpr int CubePanelHeightPx = 160;

}  // namespace

TVezColorCubePanel::TVezColorCubePanel(plat::TComponent* AOwner)
    : TVezCustomColorSelectorPanel(AOwner)
{
    SetDoubleBuffered(true);
    InitCells();
    SetShowRGBHint(true);
}

void TVezColorCubePanel::InitCells()
{
    // X is the half-width and hit radius, Y the vertical unit. Row r lies at y = 10 + 10r; its
    // first centre moves 6 left per row down to row 7 and back after it, with cells stepping 12,
    // so rows sit half a cell apart: row 1 starts at (55, 20), row 7 at (19, 80).
    FCubeSize = {6, 3};
    std::size_t cell = 0;
    for (int row = 1; row <= static_cast<int>(RowLengths.size()); ++row) {
        const int y = 10 + 10 * row;
        const int firstX = row <= 7 ? 55 - 6 * (row - 1) : 19 + 6 * (row - 7);
        for (int k = 0; k < RowLengths[static_cast<std::size_t>(row - 1)]; ++k, ++cell)
            FCubeCells[cell] = {{firstX + 2 * FCubeSize.X * k, y}, CellColors[cell]};
    }
}

// The hot cell is dropped without repainting it.
void TVezColorCubePanel::ResetHot()
{
    FHotIndex = -1;
    SetPanelSize(CubePanelWidthPx, CubePanelHeightPx);
}

void TVezColorCubePanel::SetShowRGBHint(bool Value)
{
    FShowRGBHint = Value;
    SetShowHint(Value);
}

// A valid Index wins even over another colour; otherwise the first cell holding Colour is
// selected, or none. The colour is kept either way.
void TVezColorCubePanel::SetSelection(plat::TColor Colour, int Index)
{
    FSelectedColor = Colour;
    if (IsCell(Index)) {
        FSelectedIndex = Index;
        return;
    }
    FSelectedIndex = -1;
    for (int i = 1; i <= CellCount; ++i)
        if (Cell(i).Color == Colour) {
            FSelectedIndex = i;
            return;
        }
}

TVezColorCubePanel::TCubeCell TVezColorCubePanel::Cell(int Index) const
{
    return IsCell(Index) ? FCubeCells[static_cast<std::size_t>(Index - 1)] : TCubeCell{};
}

bool TVezColorCubePanel::CellHit(int Index, plat::TPoint Point) const
{
    if (!IsCell(Index))
        return false;
    const plat::TPoint c = Cell(Index).Centre;
    const int dx = c.X - Point.X;
    const int dy = c.Y - Point.Y;
    // A circle of radius X: around (55, 20), (59, 24) hits (32 ≤ 36) and (60, 24) misses (41).
    // Circles of adjacent rows overlap, since (55, 20) and (49, 30) are √136 < 12 apart, so
    // CellAtPos gives such points to the lower index.
    return dx * dx + dy * dy <= FCubeSize.X * FCubeSize.X;
}

int TVezColorCubePanel::CellAtPos(int X, int Y) const
{
    for (int i = 1; i <= CellCount; ++i)
        if (CellHit(i, {X, Y}))
            return i;
    return -1;
}

void TVezColorCubePanel::DrawHexagon(plat::TCanvas& Canvas, plat::TPoint Centre, int HalfWidth, int Unit)
{
    const int x = Centre.X;
    const int y = Centre.Y;
    const int w = HalfWidth;
    const int u = Unit;
    // Pointed top and bottom: 2 × HalfWidth wide, sides Unit above and below the centre, tips 2 ×
    // Unit away.
    Canvas.Polygon({{x - w, y - u}, {x, y - 2 * u}, {x + w, y - u}, {x + w, y + u}, {x, y + 2 * u}, {x - w, y + u}});
}

void TVezColorCubePanel::DrawMark(int Index, plat::TColor Outer, plat::TCanvas& Canvas) const
{
    const plat::TPoint centre = Cell(Index).Centre;
    Canvas.Brush().SetStyle(plat::bsClear);
    Canvas.Pen().SetColor(Outer);
    // Outlines only: a coloured hexagon one pixel inside the cell, then a white one inside that.
    DrawHexagon(Canvas, centre, FCubeSize.X - 1, FCubeSize.Y);
    Canvas.Pen().SetColor(InnerMarkColor);
    DrawHexagon(Canvas, centre, FCubeSize.X - 2, FCubeSize.Y - 1);
}

void TVezColorCubePanel::DrawCell(int Index, plat::TCanvas& Canvas)
{
    if (!IsCell(Index))
        return;
    const TCubeCell cell = Cell(Index);
    Canvas.Pen().SetColor(cell.Color);
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(cell.Color);
    DrawHexagon(Canvas, cell.Centre, FCubeSize.X, FCubeSize.Y);
    if (Index == FHotIndex)
        DrawMark(Index, HotMarkColor, Canvas);
    // Drawn after the hot mark, so a cell both hot and selected shows the selected one.
    if (Index == FSelectedIndex)
        DrawMark(Index, SelectedMarkColor, Canvas);
}

void TVezColorCubePanel::DrawCells(plat::TCanvas& Canvas)
{
    for (int i = 1; i <= CellCount; ++i)
        DrawCell(i, Canvas);
}

void TVezColorCubePanel::InvalidateCell(int Index)
{
    if (!IsCell(Index))
        return;
    const plat::TPoint c = Cell(Index).Centre;
    const int w = FCubeSize.X;
    const int h = 2 * FCubeSize.Y;
    // The hexagon's bounding box with both edges included: centre (55, 20) gives (49, 14, 62, 27).
    InvalidateRect({c.X - w, c.Y - h, c.X + w + 1, c.Y + h + 1});
}

void TVezColorCubePanel::Paint()
{
    DrawCells(Canvas());
}

void TVezColorCubePanel::ShowCellHint(int Index)
{
    std::string text;
    if (IsCell(Index)) {
        const plat::TColor c = Cell(Index).Color;
        // From a 0x00BBGGRR value, 0x0080FF reads as Red: 255, Green: 128, Blue: 0; outside the
        // cells the text is empty.
        text = plat::Format("Red: %d,  Green: %d,  Blue: %d", {plat::GetRValue(c), plat::GetGValue(c), plat::GetBValue(c)});
    }
    if (text == GetHint())
        return;
    SetHint(text);
    // A hint already showing keeps its text; cancelling it lets the new text show.
    plat::Application->CancelHint();
}

void TVezColorCubePanel::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    TVezCustomColorSelectorPanel::MouseMove(Shift, X, Y);
    const int cell = CellAtPos(X, Y);
    // Over a gap the hot cell keeps its mark but not its hint, which comes back with the cell.
    if (FShowRGBHint)
        ShowCellHint(cell);
    if (cell < 1 || cell == FHotIndex)
        return;
    // A new hot cell repaints the old one (none when it was -1) and then itself.
    InvalidateCell(FHotIndex);
    FHotIndex = cell;
    InvalidateCell(cell);
}

void TVezColorCubePanel::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    TVezCustomColorSelectorPanel::MouseDown(Button, Shift, X, Y);
    const int cell = CellAtPos(X, Y);
    if (cell < 1)
        return;
    // Clicking the selected cell repaints it and fires OnSelect again.
    InvalidateCell(FSelectedIndex);
    SetSelection(Cell(cell).Color, cell);
    InvalidateCell(cell);
    if (OnSelect)
        OnSelect(this);
}

void TVezColorCubePanel::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    TVezCustomColorSelectorPanel::MouseUp(Button, Shift, X, Y);
    // Called on every release, whether or not it landed on a cell.
    DoShouldHide();
}

}  // namespace skelda::dropdowns
