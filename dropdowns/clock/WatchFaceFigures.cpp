/*
 * Turns a TWatchFaceInput into flat lists of TWatchFigure, each a line, polygon, filled ellipse or
 * outlined ellipse with an ARGB colour and REAL coordinates. TFigureList wraps the output vector
 * and drops any figure whose colour is clNone, so the builders add every part without checks.
 * AddMark works in screen angles, with 0° pointing right and turning clockwise because y grows
 * downward, while HandPoint works in clock angles, with 0° at 12. The order of the list is the
 * order of drawing: each shadow precedes its hand, and the centre dot comes last. WatchMarkRadii
 * is shared with the number layout.
 */
#include "dropdowns/clock/WatchFaceFigures.h"

#include "dropdowns/clock/TWatchAppearance.h"
#include "foundation/GPColors.h"
#include "platform/system/MathRoutines.h"

#include <cmath>
#include <numbers>

namespace skelda::dropdowns {

using namespace skelda::foundation;

namespace {

// Shadows use this alpha so the face shows through them; hands and marks use 0xFF.
constexpr std::uint8_t kShadowAlpha = 0x50;

double Radians(double Degrees) { return Degrees * std::numbers::pi / 180; }

TGPPointF Pt(double X, double Y) { return {static_cast<REAL>(X), static_cast<REAL>(Y)}; }

// Holds a reference to the caller's vector, so it must not outlive it.
class TFigureList {
public:
    explicit TFigureList(std::vector<TWatchFigure>& Figures) : FFigures(Figures) {}

    // The alpha is merged into the colour here; the width is stored as REAL.
    void Line(plat::TColor Color, std::uint8_t Alpha, double Width, TGPPointF From, TGPPointF To)
    {
        if (Color != plat::clNone)
            FFigures.push_back({TWatchFigure::wfLine, {From, To}, {}, ColorWithAlphaToARGB(Alpha, Color),
                                static_cast<REAL>(Width)});
    }
    void Polygon(plat::TColor Color, std::uint8_t Alpha, std::vector<TGPPointF> Points)
    {
        if (Color != plat::clNone)
            FFigures.push_back(
                {TWatchFigure::wfPolygon, std::move(Points), {}, ColorWithAlphaToARGB(Alpha, Color), 1});
    }
    // Ignores alpha and uses the plain colour; the bounds are a square of side Diameter centred on
    // Center, so d = 4 at (50,40) gives (48,38,4,4).
    void Ellipse(TWatchFigure::TKind Kind, plat::TColor Color, double Diameter, double Width, TGPPointF Center)
    {
        if (Color == plat::clNone)
            return;
        const auto d = static_cast<REAL>(Diameter);
        FFigures.push_back({Kind, {}, {Center.X - d / 2, Center.Y - d / 2, d, d}, ColorToARGB(Color),
                            static_cast<REAL>(Width)});
    }

private:
    std::vector<TWatchFigure>& FFigures;
};

// A mark at screen angle Degrees from radius Inner to Outer, moved by (Dx, Dy).
void AddMark(TFigureList& List, const TWatchFaceInput& Face, plat::TColor Color, int Width, double Degrees,
             double Inner, double Outer, double Dx = 0, double Dy = 0)
{
    // Degrees 90 with Inner 45 and Outer 50 runs from (cx, cy+45) to (cx, cy+50), straight down.
    const double c = std::cos(Radians(Degrees));
    const double s = std::sin(Radians(Degrees));
    const double cx = Face.Center.X + Dx;
    const double cy = Face.Center.Y + Dy;
    List.Line(Color, 0xFF, Width, Pt(cx + c * Inner, cy + s * Inner), Pt(cx + c * Outer, cy + s * Outer));
}

// The point at clock angle Theta and distance Length (a fraction of the radius) from the centre;
// a negative Length lies behind the centre.
TGPPointF HandPoint(const TWatchFaceInput& Face, double Theta, double Length, double Dx = 0, double Dy = 0)
{
    // Theta 90 with Length 0.5 and Radius 40 gives (cx+20, cy), which is 3 o'clock.
    const double r = Face.Radius;
    return Pt(Face.Center.X + Dx + Length * r * std::sin(Radians(Theta)),
              Face.Center.Y + Dy - Length * r * std::cos(Radians(Theta)));
}

// A filled hand: tail at 0.1 r behind the centre, sides at 0.05 r across, tip at Length ahead.
std::vector<TGPPointF> PointerPolygon(const TWatchFaceInput& Face, double Theta, double Length, double Dx = 0,
                                      double Dy = 0)
{
    // The points go round the outline in the order tail, side, tip, other side, so the kite never
    // crosses itself.
    return {HandPoint(Face, Theta, -0.1, Dx, Dy), HandPoint(Face, Theta + 90, -0.05, Dx, Dy),
            HandPoint(Face, Theta, Length, Dx, Dy), HandPoint(Face, Theta - 90, -0.05, Dx, Dy)};
}

void AddLineHands(TFigureList& List, const TWatchFaceInput& Face, double HourAngle, double MinuteAngle)
{
    const TWatchAppearance& a = *Face.Appearance;
    // Line shadows are shorter than their hands (0.46 against 0.5, 0.65 against 0.7) and shifted 3
    // pixels down, the hour shadow also 1 pixel left; polygon shadows keep the full length and
    // shift by (1,3).
    List.Line(a.GetHourPointerShadow(), kShadowAlpha, a.GetHourPointerSize(), HandPoint(Face, HourAngle, -0.1, -1, 3),
              HandPoint(Face, HourAngle, 0.46, -1, 3));
    List.Line(a.GetHourPointer(), 0xFF, a.GetHourPointerSize(), HandPoint(Face, HourAngle, -0.1),
              HandPoint(Face, HourAngle, 0.5));
    List.Line(a.GetMinutePointerShadow(), kShadowAlpha, a.GetMinutePointerSize(),
              HandPoint(Face, MinuteAngle, -0.1, 0, 3), HandPoint(Face, MinuteAngle, 0.65, 0, 3));
    List.Line(a.GetMinutePointer(), 0xFF, a.GetMinutePointerSize(), HandPoint(Face, MinuteAngle, -0.1),
              HandPoint(Face, MinuteAngle, 0.7));
}

void AddPointerHands(TFigureList& List, const TWatchFaceInput& Face, double HourAngle, double MinuteAngle)
{
    const TWatchAppearance& a = *Face.Appearance;
    List.Polygon(a.GetHourPointerShadow(), kShadowAlpha, PointerPolygon(Face, HourAngle, 0.5, 1, 3));
    List.Polygon(a.GetHourPointer(), 0xFF, PointerPolygon(Face, HourAngle, 0.5));
    List.Polygon(a.GetMinutePointerShadow(), kShadowAlpha, PointerPolygon(Face, MinuteAngle, 0.7, 1, 3));
    List.Polygon(a.GetMinutePointer(), 0xFF, PointerPolygon(Face, MinuteAngle, 0.7));
}

void AddCenterDot(TFigureList& List, const TWatchFaceInput& Face)
{
    const TWatchAppearance& a = *Face.Appearance;
    const int d = a.GetCenterPointSize();
    // The size is unsigned, so this returns only for 0.
    if (d <= 0)
        return;
    const TGPPointF center = Pt(Face.Center.X, Face.Center.Y);
    // Ring widths scale with the dot: d = 10 gives an outer border 10 across and 2 wide, then an
    // inner border 8 across and 1 wide.
    const auto ring = static_cast<int>(plat::Round(0.2 * d));
    List.Ellipse(TWatchFigure::wfFillEllipse, a.GetCenterPointColor(), d, 1, center);
    List.Ellipse(TWatchFigure::wfEllipse, a.GetCenterPointOuterBorderColor(), d, ring, center);
    List.Ellipse(TWatchFigure::wfEllipse, a.GetCenterPointBorderColor(), d - ring,
                 static_cast<double>(plat::Round(0.1 * d)), center);
}

}  // namespace

TWatchMarkRadii WatchMarkRadii(const TWatchAppearance& Appearance, double Radius)
{
    TWatchMarkRadii radii;
    // Integer division: a border 4 or 5 wide both put Outer 2 pixels inside Radius.
    radii.Outer = Radius - Appearance.GetBorderWidth() / 2;
    // Radius 50 and border 4 with no explicit lengths give Outer 48, HourInner 43.2 and
    // MinuteInner 45.6.
    radii.HourInner =
        Appearance.GetHourMarkLength() > 0 ? radii.Outer - Appearance.GetHourMarkLength() : 0.9 * radii.Outer;
    radii.MinuteInner =
        Appearance.GetMinuteMarkLength() > 0 ? radii.Outer - Appearance.GetMinuteMarkLength() : 0.95 * radii.Outer;
    return radii;
}

std::vector<TWatchFigure> WatchTickFigures(const TWatchFaceInput& Face)
{
    std::vector<TWatchFigure> figures;
    const TWatchAppearance& a = *Face.Appearance;
    if (a.GetTickMarks() == tmNone)
        return figures;
    TFigureList list(figures);
    const TWatchMarkRadii radii = WatchMarkRadii(a, Face.Radius);
    // The four quarter marks appear for every TickMarks value other than tmNone, tmQuartHours
    // included.
    for (int i = 0; i <= 3; ++i) {
        const double angle = 90.0 * i;
        if (a.GetHourMarkStyle() == hmsQuartDblLine) {
            // 3 and 9 o'clock are horizontal marks, doubled across y; 6 and 12 across x.
            const bool horizontal = i % 2 == 0;
            for (const double shift : {-2.0, 2.0})
                AddMark(list, Face, a.GetHourColor(), a.GetHourMarkWidth(), angle, radii.HourInner, radii.Outer,
                        horizontal ? 0 : shift, horizontal ? shift : 0);
        } else {
            AddMark(list, Face, a.GetHourColor(), a.GetHourMarkWidth(), angle, radii.HourInner, radii.Outer);
        }
    }
    // Skipping multiples of 3 avoids redrawing the quarter marks above.
    if (a.GetTickMarks() == tmAll || a.GetTickMarks() == tmHours)
        for (int i = 0; i < 12; ++i)
            if (i % 3 != 0)
                AddMark(list, Face, a.GetHourColor(), a.GetHourMarkWidth(), 30.0 * i, radii.HourInner, radii.Outer);
    // Skipping multiples of 5 leaves the positions of the hour marks free of minute marks.
    if (a.GetTickMarks() == tmAll)
        for (int i = 0; i < 60; ++i)
            if (i % 5 != 0)
                AddMark(list, Face, a.GetMinuteColor(), a.GetMinuteMarkWidth(), 6.0 * i, radii.MinuteInner,
                        radii.Outer);
    return figures;
}

std::vector<TWatchFigure> WatchPointerFigures(const TWatchFaceInput& Face)
{
    std::vector<TWatchFigure> figures;
    const TWatchAppearance& a = *Face.Appearance;
    TFigureList list(figures);
    // Folds any hour into 0-11, negatives included: -1 gives 11 and 15 gives 3.
    const int hour = ((Face.Hour % 12) + 12) % 12;
    // The hour hand moves on half a degree a minute; the minute hand does not follow the seconds.
    const double hourAngle = 30.0 * hour + (Face.Minute / 12.0) * 6;
    const double minuteAngle = 6.0 * Face.Minute;
    if (a.GetPointerStyle() == psPointer)
        AddPointerHands(list, Face, hourAngle, minuteAngle);
    else
        AddLineHands(list, Face, hourAngle, minuteAngle);
    // The second hand reaches from 0.2 r behind the centre to 0.9 r ahead, the longest of the
    // three hands.
    if (Face.Auto && Face.ShowSecondHand) {
        const double secondAngle = 6.0 * Face.Second;
        list.Line(a.GetSecondPointer(), 0xFF, a.GetSecondPointerSize(), HandPoint(Face, secondAngle, -0.2),
                  HandPoint(Face, secondAngle, 0.9));
    }
    // Added last so the dot covers the roots of the hands.
    AddCenterDot(list, Face);
    return figures;
}

}  // namespace skelda::dropdowns
