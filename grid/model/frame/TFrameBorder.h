#pragma once

#include "grid/model/frame/TFrameHost.h"

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

// The one-pixel border in BorderColor that the soft and the modern looks draw in the grid's
// non-client area, over the window's own frame.
class TFrameBorder {
public:
    explicit TFrameBorder(TFrameHost& AHost) : FHost(AHost) {}

    // The soft look or one of the looks from ZOR to Office 2007, a border style, a colour and
    // not flat.
    [[nodiscard]] static bool Shows(const TFrameBorderLook& Look);
    // On the window's canvas, whose (0, 0) is the window's top-left corner.
    void DrawNCBorder(plat::TCanvas& Canvas);

private:
    TFrameHost& FHost;
};

}  // namespace skelda::grid
