#pragma once

#include <vector>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

// What one print command asks of the page layout.
enum class TPrintMode {
    DrawPreview = 0,
    DrawPrint = 1,
    CountPrint = 2,
    CountPreview = 3,
};

// The state of one print run, shared by the page layout, the cell painter and the page header
// and footer. Lengths are in tenths of a millimetre of the canvas's metric mapping mode, y
// upward: a page's points have y <= 0. Column tables are indexed by shown column and hold one
// entry per column of the grid (Indents one more: entry c + 1 is column c's right edge).
struct TPrintRun {
    plat::TCanvas* Canvas = nullptr;
    TPrintMode Mode = TPrintMode::CountPrint;
    bool SelectedOnly = false;
    // Pages counted before drawing; -1 when no count ran (fast printing).
    int KnownPages = -1;

    // Target dpi over screen dpi, for the mini-HTML renderer.
    double ResFactor = 1.0;
    // One screen pixel in tenths of a millimetre.
    double ScreenToPrint = 1.0;
    // Column widths' scale from fitting to the page; fonts scale with it while rows are measured
    // and drawn.
    double FitScale = 1.0;
    // The font scale MapFontHeight applies at this moment: FitScale inside rows and the header,
    // 1 elsewhere.
    double FontScale = 1.0;

    int HeaderLineHeight = 0;
    int FooterLineHeight = 0;
    // An eighth of the print font's line height, between rows and around the header and footer.
    int Pad = 0;
    // Half the width of "g" in the print font: the indent of aligned text.
    int HalfG = 0;
    int ColSpacing = 0;
    int PageWidth = 0;
    // The page's bottom edge, <= 0.
    int PageBottom = 0;
    int HeaderBlock = 0;
    int FooterBlock = 0;

    std::vector<int> MaxWidths;
    std::vector<int> Indents;

    // 0-based over every page of the run.
    int PageIndex = 0;
    // 1-based.
    int Band = 0;
    int PagesInBand = 0;
    bool MultiBand = false;
    // The fixed columns repeat at the left of this band.
    bool RepeatCols = false;
    // 1-based page range that is drawn.
    int PageFrom = 1;
    int PageTo = 1;

    bool DrawingMode() const { return Mode == TPrintMode::DrawPreview || Mode == TPrintMode::DrawPrint; }
    // Whether the current page is put on the canvas.
    bool Draws() const { return DrawingMode() && PageIndex + 1 >= PageFrom && PageIndex + 1 <= PageTo; }
};

// A point size as a font height in tenths of a millimetre (negative: the characters' height).
inline int MapFontHeight(int PointSize, double FontScale)
{
    return -static_cast<int>(PointSize * 254.0 / 72.0 * FontScale);
}

inline int MapFontSize(int Height)
{
    return static_cast<int>(Height * 72.0 / 254.0);
}

}  // namespace skelda::grid
