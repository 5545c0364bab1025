#pragma once

#include "grid/model/frame/TFrameHost.h"
#include "grid/model/frame/TOutsideBackground.h"

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

// What the grid's paint pass draws once the cells are done: the frame around the cell being
// edited, and the background outside the cells when there is a picture or a gradient.
class TPaintOverlay {
public:
    TPaintOverlay(TFrameHost& AHost, TOutsideBackground& ABackground) : FHost(AHost), FBackground(ABackground) {}

    void AfterCells(plat::TCanvas& Canvas);

private:
    void DrawEditingFrame(plat::TCanvas& Canvas);

    TFrameHost& FHost;
    TOutsideBackground& FBackground;
};

// The dotted lines that follow the mouse while a column or row is sized or moved. They invert
// what lies under them, so drawing the same line again takes it away.
class TSizingLines {
public:
    explicit TSizingLines(TFrameHost& AHost) : FHost(AHost) {}

    // From the top down to the grid's height or the last row's bottom, whichever is lower.
    void DrawColSizingLine(int X);
    // From the left to the grid's width or the last column's right edge, whichever is further.
    void DrawRowSizingLine(int Y);

private:
    void DrawInverted(plat::TPoint From, plat::TPoint To);

    TFrameHost& FHost;
};

}  // namespace skelda::grid
