#pragma once

#include "dropdowns/clock/WatchFace.h"
#include "foundation/GPTypes.h"

#include <vector>

namespace skelda::dropdowns {

class TWatchAppearance;

// The marks and hands of a face as figures in client pixels, in the order they are drawn, so that
// their geometry is worked out in one place and drawn in another.
//
// Marks use the mathematical direction on screen: angle a (degrees) is the point
// (cx + cos a * rho, cy + sin a * rho), 0 at 3 o'clock, 90 at 6. Numbers and hands use clock
// angles: theta (degrees from 12, clockwise) is (cx + sin theta * rho, cy - cos theta * rho).

struct TWatchFigure {
    enum TKind {
        // Points[0] to Points[1] with a pen of Width.
        wfLine,
        // The closed polygon through Points, filled.
        wfPolygon,
        // The ellipse in Bounds, filled.
        wfFillEllipse,
        // The ellipse in Bounds, outlined with a pen of Width.
        wfEllipse
    };
    TKind Kind = wfLine;
    std::vector<foundation::TGPPointF> Points;
    foundation::TGPRectF Bounds{};
    foundation::ARGB Color = 0;
    foundation::REAL Width = 1;
};

// R1, the outer end of every mark (the radius less half the border), and the inner ends of the
// hour and minute marks: R1 less the mark's length, or 0.9 and 0.95 of R1 for a length of 0.
struct TWatchMarkRadii {
    double Outer = 0;
    double HourInner = 0;
    double MinuteInner = 0;
};
TWatchMarkRadii WatchMarkRadii(const TWatchAppearance& Appearance, double Radius);

// The four quarter marks (doubled 2 pixels to either side with hmsQuartDblLine), then the other
// hour marks (tmAll, tmHours), then the minute marks (tmAll); none for tmNone. A colour of
// clNone draws no figure.
std::vector<TWatchFigure> WatchTickFigures(const TWatchFaceInput& Face);

// Hour shadow, hour hand, minute shadow, minute hand, the second hand (Auto with the second
// hand shown), then the centre dot's fill, outer and inner outlines. Shadows have alpha 0x50;
// a shadow or any other colour of clNone draws no figure.
std::vector<TWatchFigure> WatchPointerFigures(const TWatchFaceInput& Face);

}  // namespace skelda::dropdowns
