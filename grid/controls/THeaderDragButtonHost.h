#pragma once

#include "platform/core/Types.h"

#include <string>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

// How the floating header caption reaches the grid that owns it for its face.
class THeaderDragButtonHost {
public:
    virtual ~THeaderDragButtonHost() = default;

    // A fixed cell's background and lines, without content, over Rect.
    virtual void PaintFixedCellBackground(plat::TCanvas& Canvas, const plat::TRect& Rect) = 0;
    // A mini-HTML text in the grid's pictures, images and link colour.
    virtual void DrawHtml(plat::TCanvas& Canvas, const std::string& Text, const plat::TRect& Rect) = 0;
};

}  // namespace skelda::grid
