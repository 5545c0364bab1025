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

    // Whether the canvas was mirrored (and is switched now).
    bool Switched() const { return FMirrorWidthPx.has_value(); }
    TRect Place(const TRect& R) const;

private:
    TCanvas& FCanvas;
    std::optional<int> FMirrorWidthPx;
};

}  // namespace plat
