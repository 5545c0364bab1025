#pragma once

#include "platform/core/Types.h"

namespace plat {
class TBitmap;
}  // namespace plat

namespace skelda::grid {

class TCellGraphic;
class TPrintCellHost;
struct TPrintCellContext;
struct TPrintRun;

// A printed cell's object: where it stands in the cell by its alignments (and what room it
// leaves the text), and how each kind goes on paper. Pictures go through bitmaps stretched onto
// the page, icons and image-list images with their transparency; check boxes and radio buttons
// are frame controls grown to the page's scale. Kinds that have no printed form print nothing,
// and a missing picture or image list leaves its place empty.
class TPrintObjectPainter {
public:
    TPrintObjectPainter(TPrintCellHost& AHost, TPrintRun& ARun)
        : FHost(AHost)
        , FRun(ARun)
    {
    }

    // The object's rectangle in C.R; C.T gives up the room it takes beside, above or under the
    // text.
    plat::TRect Place(TPrintCellContext& C, const TCellGraphic& Object);
    void Draw(const TPrintCellContext& C, const TCellGraphic& Object, const plat::TRect& G);

private:
    plat::TSize PrintSize(const TPrintCellContext& C);
    void DrawListImage(const TPrintCellContext& C, int Index, const plat::TRect& G);
    void DrawImages(const TPrintCellContext& C, const TCellGraphic& Object, const plat::TRect& G);
    void DrawPicture(const TPrintCellContext& C, const TCellGraphic& Object, const plat::TRect& G);
    void DrawCheck(const TPrintCellContext& C, const TCellGraphic& Object, plat::TRect G);
    void DrawRadio(const TPrintCellContext& C, const TCellGraphic& Object, const plat::TRect& G);
    void DrawNode(const TCellGraphic& Object, const plat::TRect& G);
    void DrawProgress(const TPrintCellContext& C, const TCellGraphic& Object, const plat::TRect& G);
    void DrawInterface(const TPrintCellContext& C, const TCellGraphic& Object, const plat::TRect& G);
    // A bitmap of WidthPx x HeightPx filled with the cell's colour, for kinds painted off the page.
    static void Prepare(plat::TBitmap& Bitmap, const TPrintCellContext& C, int WidthPx, int HeightPx);
    int Scaled(double Px) const;

    TPrintCellHost& FHost;
    TPrintRun& FRun;
};

}  // namespace skelda::grid
