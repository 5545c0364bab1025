#pragma once

#include "grid/painting/GridMiniHtml.h"
#include "grid/painting/TCellPaintSettings.h"
#include "grid/support/GridLines.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

#include <string>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

class TGridLookSettings;
class TCellPainterHost;
struct TCellPaintContext;

// The text stage of the cell painter: the selection's colours for the text, the filter glyph,
// the background picture or gradient, the selection rectangle, then the text in one of its
// three renderings (mini-HTML, rich text, plain) with the sort glyph beside it.
class TCellTextPainter {
public:
    TCellTextPainter(TCellPainterHost& AHost, const TCellPaintSettings& ASettings)
        : FHost(AHost)
        , FSettings(ASettings)
    {
    }

    void DrawCellText(TCellPaintContext& P);
    // The sort glyph of a column centred on (X, Y): the index sort's numbered triangle, else
    // the direction's glyph or a 3-D arrow. A right-to-left grid shows it at the mirrored place
    // but not mirrored.
    void DrawSortIndicator(plat::TCanvas& Canvas, TRealCol ACol, int Y, int X);
    // The cell shows its column's sort glyph: the sort row of a sorted column (a merged block
    // counts with its last row), in a fixed column only with SortSettings.FixedCols, past the
    // first sort column only with IndexShow.
    bool IsSortGlyphCell(TRealCol ACol, TShownRow ARow);
    // The cell lies in the row that shows sort glyphs: SortSettings.Row with Show on and more
    // than one normal row (a merged block counts with its last row).
    bool IsSortIndicatorCell(TRealCol ACol, TShownRow ARow);

private:
    // DT_RTLREADING for a right-to-left grid.
    unsigned ReadingFormat() const;
    const TGridLookSettings& Look() const
    {
        return FSettings.Look;
    }
    // The glyphs, backgrounds and text in T, after the text was chosen.
    void DrawCellTextIn(TCellPaintContext& P, plat::TRect T, std::string Text, plat::TColor LinkColor);
    void ApplyTextSelectionColors(TCellPaintContext& P, plat::TColor& LinkColor);
    void RestoreDisjunctColors(TCellPaintContext& P, plat::TColor& LinkColor);
    // Outside the disjunct row or column picks that are on.
    bool OutsideDisjunctPicks(const TCellPaintContext& P) const;
    void DrawFilterGlyph(TCellPaintContext& P, const plat::TRect& T);
    void DrawCellBackground(TCellPaintContext& P, const plat::TRect& T);
    void DrawCellPicture(plat::TCanvas& Canvas, const plat::TRect& B);
    void DrawCellTiles(TCellPaintContext& P, const plat::TRect& B);
    void DrawCellGradient(plat::TCanvas& Canvas, const plat::TRect& B);
    void DrawSelectionRectangle(TCellPaintContext& P, const plat::TRect& T);
    void DrawPlainText(TCellPaintContext& P, plat::TRect T, std::string Text, plat::TColor LinkColor,
                       int SortObjectOffset, bool SortGlyph);
    int SortGlyphY(const TCellPaintContext& P, const plat::TRect& T) const;
    TGridHtmlRoles HtmlRoles(const TCellPaintContext& P, plat::TColor LinkColor);

    TCellPainterHost& FHost;
    TCellPaintSettings FSettings;
};

}  // namespace skelda::grid
