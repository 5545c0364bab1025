#pragma once

#include "platform/core/Types.h"

#include <optional>

namespace plat {

class TCanvas;

// Switches a mirrored canvas (TCanvas::SetCanvasOrientation) to left to right for a drawing that
// must not come out mirrored (text placed by its alignment, pictures, frame faces), and back
// when it goes. Place gives where a rectangle of the mirrored picture lands once the canvas is
// switched. A canvas that is not mirrored is left alone and rectangles stay where they are, so
// the same painting serves a printer or a bitmap as well as a right-to-left window.
class TUnmirroredDrawing {
public:
    explicit TUnmirroredDrawing(TCanvas& Canvas);
    ~TUnmirroredDrawing();
    TUnmirroredDrawing(const TUnmirroredDrawing&) = delete;
    TUnmirroredDrawing& operator=(const TUnmirroredDrawing&) = delete;

    TRect Place(const TRect& R) const;
    // Where pixel column X of the mirrored picture lands.
    int PlaceX(int X) const { return FMirrorWidthPx ? *FMirrorWidthPx - 1 - X : X; }
    // A DrawText format for a rectangle placed here: left and right alignment exchanged, so
    // that the text keeps to the side of its rectangle it had in the mirrored picture.
    unsigned TextFormat(unsigned Format) const;

private:
    TCanvas& FCanvas;
    std::optional<int> FMirrorWidthPx;
};

}  // namespace plat
