/*
 * Switches a right-to-left canvas to left-to-right for its lifetime and mirrors rectangles and
 * text alignment by the width it saved; a canvas that was not mirrored passes through untouched.
 */
#include "platform/graphics/UnmirroredDrawing.h"

#include "platform/core/RectOps.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"

namespace plat {

TUnmirroredDrawing::TUnmirroredDrawing(TCanvas& Canvas) : FCanvas(Canvas)
{
    if (Canvas.GetCanvasOrientation() != coRightToLeft)
        return;
    // Read before switching: the destructor restores this width, and its presence alone marks the
    // canvas as switched.
    FMirrorWidthPx = Canvas.GetMirrorWidth();
    Canvas.SetCanvasOrientation(coLeftToRight, 0);
}

TUnmirroredDrawing::~TUnmirroredDrawing()
{
    if (FMirrorWidthPx)
        FCanvas.SetCanvasOrientation(coRightToLeft, *FMirrorWidthPx);
}

TRect TUnmirroredDrawing::Place(const TRect& R) const
{
    if (!FMirrorWidthPx)
        return R;
    return MirroredRect(R, *FMirrorWidthPx);
}

unsigned TUnmirroredDrawing::TextFormat(unsigned Format) const
{
    // Toggling DT_RIGHT turns left into right and right into left; centred text needs no change.
    if (!FMirrorWidthPx || (Format & DT_CENTER) != 0)
        return Format;
    // DT_LEFT is 0: a text without DT_RIGHT is left aligned.
    return Format ^ DT_RIGHT;
}

}  // namespace plat
