#pragma once

// How the grid answers the header drag button (THeaderDragButtonHost, grid/controls/). The button
// asks nothing about lines.

#include "grid/controls/THeaderDragButtonHost.h"

namespace skelda::grid {

class TVezEzuzorEvad;

class THeaderDragButtonHostAdapter final : public THeaderDragButtonHost {
public:
    explicit THeaderDragButtonHostAdapter(TVezEzuzorEvad& AGrid) : FGrid(AGrid) {}

    void PaintFixedCellBackground(plat::TCanvas& Canvas, const plat::TRect& Rect) override;
    void DrawHtml(plat::TCanvas& Canvas, const std::string& Text, const plat::TRect& Rect) override;

private:
    TVezEzuzorEvad& FGrid;
};

}  // namespace skelda::grid
