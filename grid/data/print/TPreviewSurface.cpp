/*
 * Renders a preview page off-screen. The constructor picks the largest whole dpi at which the page
 * fits the target, then builds a transparent image of the target's size and a canvas whose back
 * end reports that dpi. PutOn copies the image into the target rectangle of another canvas.
 */
#include "grid/data/print/TPreviewSurface.h"

#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"

#include <algorithm>
#include <cmath>

namespace skelda::grid {

namespace {

// The platform's image back end at a chosen resolution, which scales everything the metric mode
// draws.
class TScaledImageBackend final : public plat::TCanvasBackend {
public:
    // Forwards painting, pixels and device size to the image back end, and overrides only
    // PixelsPerInch, so metric units land at the chosen scale.
    TScaledImageBackend(QImage& AImage, int APixelsPerInch)
        : FImage(plat::MakeImageCanvasBackend(AImage))
        , FPixelsPerInch(APixelsPerInch)
    {
    }

    QPainter* BeginPaint() override { return FImage->BeginPaint(); }
    void EndPaint() override { FImage->EndPaint(); }
    QImage* Pixels() override { return FImage->Pixels(); }
    plat::TSize DeviceSize() const override { return FImage->DeviceSize(); }
    int PixelsPerInch() const override { return FPixelsPerInch; }

private:
    std::unique_ptr<plat::TCanvasBackend> FImage;
    int FPixelsPerInch;
};

}  // namespace

TPreviewSurface::TPreviewSurface(plat::TSize PageSize, const plat::TRect& Target)
    : FTarget(Target)
{
    const double ByWidth = Target.Width() * TenthsMmPerInch / std::max(PageSize.cx, 1);
    const double ByHeight = Target.Height() * TenthsMmPerInch / std::max(PageSize.cy, 1);
    // The tighter fit wins, floored and at least 1. For A4 (2100 x 2970) in 500 x 700, the fits
    // are 500 * 254 / 2100 ≈ 60.5 and 700 * 254 / 2970 ≈ 59.9, giving 59 dpi.
    FPixelsPerInch = std::max(1, static_cast<int>(std::floor(std::min(ByWidth, ByHeight))));
    FImage = QImage(std::max(Target.Width(), 1), std::max(Target.Height(), 1), QImage::Format_ARGB32_Premultiplied);
    FImage.fill(Qt::transparent);
    FCanvas = std::make_unique<plat::TCanvas>(std::make_unique<TScaledImageBackend>(FImage, FPixelsPerInch));
}

TPreviewSurface::~TPreviewSurface() = default;

void TPreviewSurface::PutOn(plat::TCanvas& Target) const
{
    // FTarget is in device pixels, so it is converted to Target's logical units for DrawImage.
    Target.DrawImage(Target.DPtoLP(FTarget), FImage, plat::TRect{0, 0, FImage.width(), FImage.height()});
}

}  // namespace skelda::grid
