#pragma once

#include "grid/model/frame/TFrameHost.h"

#include <optional>

namespace plat {
class TCanvas;
class TRegion;
}  // namespace plat

namespace skelda::grid {

// The grid's background picture or gradient where no cell is: right of the last column and below
// the last row, when the cells end inside the client area.
class TOutsideBackground {
public:
    explicit TOutsideBackground(TFrameHost& AHost) : FHost(AHost) {}

    // Clipped to the area outside the cells, above a visible search footer or floating footer.
    void PaintBackgroundOutsideCells(plat::TCanvas& Canvas);
    // The picture once at (BackGround.Left, BackGround.Top), cut to R.
    void DrawBackgroundPicture(plat::TCanvas& Canvas, const plat::TRect& R);
    // The picture tiled from one pixel left of and above R's top-left corner; the tiles of the
    // last column and row are cut at R's right and bottom.
    void DrawBackgroundTiles(plat::TCanvas& Canvas, const plat::TRect& R);

    // The client area less the footers that cover the grid's bottom.
    plat::TRect PaintArea() const;
    // The area right of the last column and below the last row; nothing when the cells reach the
    // client's edges.
    std::optional<plat::TRegion> OutsideCells(const plat::TRect& Area) const;

private:
    TFrameHost& FHost;
};

}  // namespace skelda::grid
