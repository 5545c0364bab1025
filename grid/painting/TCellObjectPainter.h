#pragma once

#include "grid/painting/TCellPaintSettings.h"
#include "grid/support/TCellGraphic.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

class TCellPainterHost;
class TCellTextPainter;
class TGridLookSettings;
struct TCellPaintContext;

// Draws a cell's object, the content painter's step after the text and borders: pictures,
// icons and images from the grid's image list, check boxes and radio buttons, buttons, progress
// bars and pies, range indicators, rotated text, node glyphs, comment corners, shapes and
// ratings, and interfaced cells. The object is placed beside the text by its alignments
// (CellObjectPlacement.h) and the kinds read their values from the cell text without raising.
//
// Nothing leaves the cell: drawing is clipped to the cell's rectangle, and the canvas keeps its
// clip, background mode and font (a rotated text's font is put back). A file picture that cannot
// be read draws nothing.
class TCellObjectPainter {
public:
    TCellObjectPainter(TCellPainterHost& AHost, const TCellPaintSettings& ASettings, TCellTextPainter& AText);

    // The object of P.Layout in P.R, the cell grown by one pixel to take its grid lines (one
    // pixel lower in a fixed cell); an interfaced object that paints under the text is left out.
    void DrawCellGraphic(TCellPaintContext& P);
    // Before the text: an interfaced object whose IsBackground holds, in P.R grown by one pixel.
    void PaintBackground(TCellPaintContext& P);

private:
    const TGridLookSettings& Look() const
    {
        return FSettings.Look;
    }
    void PaintClipped(TCellPaintContext& P, const plat::TRect& Cell, const plat::TRect& R);
    void PaintKind(TCellPaintContext& P, const TCellGraphic& Object, plat::TRect R);
    plat::TRect PlaceObject(const TCellPaintContext& P, const TCellGraphic& Object, const plat::TRect& R) const;
    bool CellEnabled(const TCellPaintContext& P) const;

    void PaintBitmap(TCellPaintContext& P, const TCellGraphic& Object, const plat::TRect& G);
    void PaintIcon(TCellPaintContext& P, const TCellGraphic& Object, const plat::TRect& G);
    void PaintImages(TCellPaintContext& P, const TCellGraphic& Object, plat::TRect G);
    void PaintPicture(TCellPaintContext& P, const TCellGraphic& Object, plat::TRect G);
    void PaintCheckKind(TCellPaintContext& P, const TCellGraphic& Object, const plat::TRect& R, plat::TRect G);
    void PaintRadio(TCellPaintContext& P, const TCellGraphic& Object, const plat::TRect& R);
    void PaintRotated(TCellPaintContext& P, const TCellGraphic& Object, plat::TRect R, const plat::TRect& G);
    void PaintNode(TCellPaintContext& P, const TCellGraphic& Object, plat::TRect R);
    void PaintProgress(TCellPaintContext& P, const TCellGraphic& Object, plat::TRect R);
    void PaintProgressXP(TCellPaintContext& P, const TCellGraphic& Object, plat::TRect R);
    void PaintComment(TCellPaintContext& P, const TCellGraphic& Object, const plat::TRect& Cell);
    void PaintButton(TCellPaintContext& P, const TCellGraphic& Object, const plat::TRect& Cell, const plat::TRect& R,
                     plat::TRect G);
    void PaintRating(TCellPaintContext& P, const TCellGraphic& Object, plat::TRect G);
    void PaintInterface(TCellPaintContext& P, const TCellGraphic& Object, const plat::TRect& R);
    TCellPainterHost& FHost;
    TCellPaintSettings FSettings;
    TCellTextPainter& FText;
};

}  // namespace skelda::grid
