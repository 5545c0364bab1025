#pragma once

#include "platform/core/Types.h"

namespace plat {
class TCanvas;
}
namespace skelda::foundation {
class TGPGraphics;
}

namespace skelda::dropdowns {

class TWatchAppearance;

// What the clock's face is drawn from: its look, its geometry in client pixels and the time it
// shows. The clock fills one per paint.
struct TWatchFaceInput {
    // Never nil when drawing.
    const TWatchAppearance* Appearance = nullptr;
    // The whole client area: wsRect and wsRoundRect faces and a picture cover it.
    plat::TRect ClientRect;
    plat::TPoint Center;
    double Radius = 0;
    plat::TRect AMPMRect;
    bool AM = true;
    bool ShowNumbers = true;
    bool ShowAMPM = true;
    // The second hand is drawn only for a running clock (Auto) that shows it (ShowSecondHand).
    bool Auto = false;
    bool ShowSecondHand = true;
    // Hour 0-23; the hands use it modulo 12.
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// The elements of the face, in the order a full paint draws them: background (with the border),
// marks and numbers, the AM/PM box, then the hands. Each draws nothing when the surface it needs
// is nil, and no part whose colour is clNone. Every pen, brush and path lives for one element.

// The face by Shape and BackgroundGradient, or the picture stretched over the whole client area
// (a picture that does not decode leaves the plain face); then the border unless it is wbNone or
// thinner than one pixel. Canvas serves the picture.
void DrawWatchBackground(foundation::TGPGraphics* Graphics, plat::TCanvas* Canvas, const TWatchFaceInput& Face);
// Quarter, hour and minute marks by TickMarks and HourMarkStyle.
void DrawWatchTicks(foundation::TGPGraphics* Graphics, const TWatchFaceInput& Face);
// The hour numbers in HourFont through the canvas's plain text output: all twelve with tmAll,
// 3, 6, 9 and 12 with tmQuartHours, none otherwise or without ShowNumbers.
void DrawWatchNumbers(plat::TCanvas* Canvas, const TWatchFaceInput& Face);
// DrawWatchTicks, then DrawWatchNumbers.
void DrawWatchMarks(foundation::TGPGraphics* Graphics, plat::TCanvas* Canvas, const TWatchFaceInput& Face);
// With ShowAMPM: the box (filled unless AMPMColor is clNone, framed in AMPMBorderColor) and "AM"
// or "PM" centred in it in AMPMFont with antialiased text.
void DrawWatchAMPM(foundation::TGPGraphics* Graphics, plat::TCanvas* Canvas, const TWatchFaceInput& Face);
// The AM/PM box's frame alone, unfilled, in AMPMBorderColor (a rectangle, or rounded by 5 pixels
// for apRoundRect): what the AM/PM scroll draws over its moving strip.
void DrawWatchAMPMFrame(plat::TCanvas& Canvas, const TWatchFaceInput& Face);
// The hour and minute hands with their shadows, the second hand, then the centre dot.
void DrawWatchPointers(foundation::TGPGraphics* Graphics, const TWatchFaceInput& Face);

}  // namespace skelda::dropdowns
