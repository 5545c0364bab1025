#pragma once

#include "dropdowns/colorpicker/TVezCustomColorSelectorPanel.h"
#include "platform/graphics/Colors.h"

namespace plat {
class TCanvas;
class TImage;
}  // namespace plat

namespace skelda::dropdowns {

// The cursor number the spectrum's picture shows ("ZOR_POINTER").
inline constexpr plat::TCursor crSpectrumPointer = 54;

// A 128 × 128 spectrum picture (resource "ZOR_SPECTRUM") from which any pixel's colour can be
// picked, with a box for the selected colour below it on the left and one for the colour under
// the mouse on the right. Colours are read back from what the panel shows, so a pick is the
// colour the user saw. Coordinates are client pixels.
//
// Errors: a program without the "ZOR_SPECTRUM" or "ZOR_POINTER" resource raises
// plat::EResNotFound at construction.
class TVezColorSpectrumPanel : public TVezCustomColorSelectorPanel {
public:
    explicit TVezColorSpectrumPanel(plat::TComponent* AOwner);
    ~TVezColorSpectrumPanel() override;

    std::string ClassName() const override { return "TVezColorSpectrumPanel"; }

    plat::TColor GetSelectedColor() const { return FSelectedColor; }
    // Stored only: the selected box shows it at the next paint.
    void SetSelectedColor(plat::TColor Value) { FSelectedColor = Value; }
    // The colour under the mouse since its last move over the picture; clNone before.
    plat::TColor GetHotColor() const { return FHotColor; }

    // The panel becomes 150 × 174, the picture centred 10 pixels below its top, the boxes below
    // the picture; no hot colour.
    void ArrangeSpectrum();
    plat::TImage& SpectrumImage() { return *FSpectrumImage; }
    const plat::TRect& SelectedRect() const { return FSelectedRect; }
    const plat::TRect& HotRect() const { return FHotRect; }

    void DrawSelectedBox(plat::TCanvas& Canvas);
    void DrawHotBox(plat::TCanvas& Canvas);

    plat::TNotifyEvent OnSelect;

protected:
    void Paint() override;
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;

private:
    void DrawBox(plat::TCanvas& Canvas, const plat::TRect& Rect, plat::TColor Colour);
    // The colour the panel shows at the picture point (X, Y).
    plat::TColor PictureColorAt(int X, int Y);
    void SpectrumMouseMove(int X, int Y);
    void SpectrumMouseDown(int X, int Y);

    plat::TImage* FSpectrumImage = nullptr;
    plat::TColor FHotColor = plat::clNone;
    plat::TColor FSelectedColor = 0xFFFFFF;
    plat::TRect FHotRect;
    plat::TRect FSelectedRect;
};

}  // namespace skelda::dropdowns
