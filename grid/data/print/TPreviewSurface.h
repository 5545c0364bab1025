#pragma once

#include "platform/core/Types.h"

#include <QImage>

#include <memory>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

// The page's unit, the metric mode's tenth of a millimetre, to the inch.
inline constexpr double TenthsMmPerInch = 254.0;

// A page drawn at the resolution that makes it fit a rectangle of device pixels: the layout
// draws on Canvas() in the metric mode as it draws on paper, and PutOn puts the picture into the
// rectangle of another canvas, top-left, keeping the page's proportions. Where the page draws
// nothing the target keeps its own pixels.
class TPreviewSurface {
public:
    // PageSize in tenths of a millimetre, Target in device pixels; both must not be empty.
    TPreviewSurface(plat::TSize PageSize, const plat::TRect& Target);
    ~TPreviewSurface();
    TPreviewSurface(const TPreviewSurface&) = delete;
    TPreviewSurface& operator=(const TPreviewSurface&) = delete;

    plat::TCanvas& Canvas() { return *FCanvas; }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void PutOn(plat::TCanvas& Target) const;

private:
    plat::TRect FTarget;
    int FPixelsPerInch = 1;
    QImage FImage;
    std::unique_ptr<plat::TCanvas> FCanvas;
};

}  // namespace skelda::grid
