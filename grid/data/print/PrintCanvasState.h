#pragma once

#include "platform/core/Types.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TPen.h"

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

// Puts the canvas's font, brush and pen back as they were when the scope ends, also when an
// owner's handler raises on the way.
class TPrintToolsGuard {
public:
    explicit TPrintToolsGuard(plat::TCanvas& Canvas);
    ~TPrintToolsGuard();
    TPrintToolsGuard(const TPrintToolsGuard&) = delete;
    TPrintToolsGuard& operator=(const TPrintToolsGuard&) = delete;

private:
    plat::TCanvas& FCanvas;
    plat::TFont FFont;
    plat::TBrush FBrush;
    plat::TPen FPen;
};

// Renderers that lay out in pixels (mini-HTML, rich text, the owner's drawing) get a metric
// canvas switched to pixels for the scope: Rect is the metric rectangle where it now lies, and
// the font keeps its size on paper. Mode and font come back when the scope ends.
class TPixelDrawing {
public:
    TPixelDrawing(plat::TCanvas& Canvas, const plat::TRect& MetricRect);
    ~TPixelDrawing();
    TPixelDrawing(const TPixelDrawing&) = delete;
    TPixelDrawing& operator=(const TPixelDrawing&) = delete;

    const plat::TRect& Rect() const { return FRect; }

private:
    plat::TCanvas& FCanvas;
    plat::TFont FFont;
    int FSavedMode;
    plat::TRect FRect;
};

}  // namespace skelda::grid
