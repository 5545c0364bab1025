#pragma once

#include "grid/painting/CellPaintTypes.h"
#include "grid/settings/TPrintSettings.h"
#include "grid/support/GridLines.h"
#include "platform/core/Types.h"

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

struct TPrintRun;

// The lines every cell gets from the settings' pattern; the patterns that frame the whole table
// give the cells none.
TCellBorders PrintBorderSet(TPrintBorders Borders);

// A printed cell's border lines in R (y upward) with the canvas's pen. Vertical lines stand
// inside the cell by the pen's width, so neighbours do not draw over each other; the first
// column of a call keeps its left line on its edge, the grid's last column its right one.
void DrawPrintCellBorders(plat::TCanvas& Canvas, const plat::TRect& R, TCellBorders Borders, bool FirstOfCall,
                          bool LastGridColumn);

// The lines that close the table of a page whose rows end at Y, for the pattern: the frame of
// the framing patterns, the line under the last row, the left edges of repeated fixed columns.
// FirstCol..LastCol is the band's columns; FixedCols counts when the band repeats them.
void DrawPrintClosingLines(plat::TCanvas& Canvas, const TPrintRun& Run, const TPrintSettings& Settings,
                           int FixedCols, TShownCol FirstCol, TShownCol LastCol, int Y);

}  // namespace skelda::grid
