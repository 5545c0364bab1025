/*
 * Paints the bars and pies that value cells show. DrawProgressBar turns a value into text and a
 * percentage through ProgressBarText, then writes the text twice, clipped once to the filled part
 * and once to the rest. DrawProgressXP builds a TProgressXPPainter over the rectangle and fills
 * the frame. DrawStacked or DrawSingleLevel then places the segments, the latter through
 * ProgressXPBlocks when the bar is not smooth. Last come the percentage text and a redraw of the
 * frame outline. The painter holds a reference to the appearance, so it lives only within one
 * DrawProgressXP call.
 */
#include "foundation/drawing/ProgressDrawing.h"

#include "foundation/drawing/DrawingBasics.h"
#include "foundation/drawing/GradientDrawing.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/RectOps.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"
#include "platform/system/MathRoutines.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace skelda::foundation {

namespace {

constexpr plat::TColor kPieRingColor = 0x808080;
// Chord length, in pixels, of the steps that trace a pie's arc.
constexpr double kArcStepPx = 2.0;

// A cell value as the bar's text shows it: rounded, held to int, and 0 for no number.
int RoundedValue(double Value)
{
    // NaN maps to 0. The clamp to int's range comes before rounding, so the cast always receives a
    // value that fits.
    if (std::isnan(Value))
        return 0;
    return static_cast<int>(plat::Round(std::clamp(Value, double(INT_MIN), double(INT_MAX))));
}

struct TBarText {
    std::string Text;
    int Percent;
};

TBarText ProgressBarText(double Value, int Minimum, int Maximum, const std::string& Format)
{
    const std::string plain = std::to_string(RoundedValue(Value)) + "%";
    if (Format.empty())
        return {plain, static_cast<int>(plat::Round(Limit(Value)))};
    // Computed in double so that Maximum - Minimum cannot overflow int; Minimum 0, Maximum 200 and
    // Value 50 give a share of 25.
    const double range = double(Maximum) - Minimum;
    const double share = range == 0 ? 0 : (Value - Minimum) * 100 / range;
    const int percent = static_cast<int>(plat::Round(Limit(share)));
    try {
        // Any 'd' or 'u' anywhere in Format, literal text included, selects the rounded integer
        // argument; otherwise the double is passed.
        if (Format.find_first_of("du") != std::string::npos)
            return {plat::Format(Format, {RoundedValue(Value)}), percent};
        return {plat::Format(Format, {Value}), percent};
    } catch (const plat::EConvertError&) {
        return {plain, percent};
    }
}

// Text clipped to Area on a solid brush of BackColor, which fills Area first.
void WriteOver(plat::TCanvas& Canvas, const plat::TRect& Area, plat::TColor BackColor, plat::TColor TextColor,
               plat::TPoint At, const std::string& Text)
{
    SelectSolid(Canvas, BackColor);
    Canvas.Font().SetColor(TextColor);
    Canvas.TextRect(Area, At.X, At.Y, Text);
}

}  // namespace

void DrawProgressBar(plat::TCanvas& Canvas, plat::TRect R, plat::TColor FillColor, plat::TColor FillTextColor,
                     plat::TColor RestColor, plat::TColor RestTextColor, double Value, int MarginX, int MarginY,
                     int Minimum, int Maximum, const std::string& Format, plat::TColor FrameColor, bool InvertedY)
{
    // Read before anything changes the brush; it paints the outermost ring, so the bar's
    // surroundings keep the cell colour.
    const plat::TColor cellColor = Canvas.Brush().GetColor();
    const TBarText bar = ProgressBarText(Value, Minimum, Maximum, Format);
    R = plat::InflatedRect(R, -MarginX, -MarginY);
    // A bar 80 pixels wide at 25 percent ends its filled part 20 pixels in.
    const int filledEnd = R.Left + static_cast<int>(plat::Round(bar.Percent * double(R.Width()) / 100));
    const plat::TSize extent = Canvas.TextExtent(bar.Text);
    // Negated with InvertedY so that the centring offset below moves the start point the other way
    // in a y-up mapping.
    const int textHeight = InvertedY ? -extent.cy : extent.cy;
    const plat::TPoint at{R.Left + (R.Width() - extent.cx) / 2, R.Top + (R.Height() - textHeight) / 2};
    // Both writes share one start point, so the two clipped halves join into one line of text that
    // changes colour at filledEnd.
    WriteOver(Canvas, {R.Left, R.Top, filledEnd, R.Bottom}, FillColor, FillTextColor, at, bar.Text);
    WriteOver(Canvas, {filledEnd, R.Top, R.Right, R.Bottom}, RestColor, RestTextColor, at, bar.Text);
    R = plat::InflatedRect(R, 1, 1);
    if (FrameColor != plat::clNone) {
        Canvas.Brush().SetColor(FrameColor);
        Canvas.FrameRect(R);
    }
    Canvas.Brush().SetColor(cellColor);
    Canvas.FrameRect(plat::InflatedRect(R, 1, 1));
}

void DrawProgressPie(plat::TCanvas& Canvas, const plat::TRect& R, plat::TColor Color, [[maybe_unused]] bool InvertedY,
                     int Percent)
{
    const int centreX = R.Left + R.Width() / 2;
    const int centreY = R.Top + R.Height() / 2;
    Canvas.Pen().SetStyle(plat::psSolid);
    Canvas.Pen().SetWidth(1);
    Canvas.Pen().SetColor(kPieRingColor);
    Canvas.Ellipse(R);
    Canvas.MoveTo(centreX, centreY);
    Canvas.LineTo(centreX, R.Top);
    Percent = std::clamp(Percent, 0, 100);
    if (Percent == 0)
        return;
    SelectSolid(Canvas, Color);
    if (Percent == 100) {
        Canvas.Ellipse(R);
    } else {
        // Traced on the pixels the ring covers: from the first to the last pixel of each side,
        // signed so that a rectangle given bottom-up starts the sector at its Top.
        const int signX = R.Right >= R.Left ? 1 : -1;
        const int signY = R.Bottom >= R.Top ? 1 : -1;
        // R from 0 to 21 gives radiusX 10 and midX 10, so the arc reaches pixels 0 and 20; a
        // bottom-up rectangle gives a negative radiusY.
        const double radiusX = (R.Width() - signX) / 2.0;
        const double radiusY = (R.Height() - signY) / 2.0;
        const double midX = R.Left + radiusX;
        const double midY = R.Top + radiusY;
        const double sweep = Percent * 2 * std::numbers::pi / 100;
        const double longest = std::max(std::abs(radiusX), std::abs(radiusY));
        // About one point every kArcStepPx along the longer radius. A quarter pie with radius 10
        // takes ceil(1.571 * 10 / 2) = 8 steps, which gives 9 arc points after the centre.
        const int steps = std::max(1, static_cast<int>(std::ceil(sweep * longest / kArcStepPx)));
        std::vector<plat::TPoint> sector{{static_cast<int>(std::lround(midX)), static_cast<int>(std::lround(midY))}};
        for (int step = 0; step <= steps; ++step) {
            const double angle = sweep * step / steps;
            // Angle 0 points straight at the Top side (sin 0, -cos 0), and x grows with the angle,
            // so the sector runs clockwise.
            sector.push_back({static_cast<int>(std::lround(midX + radiusX * std::sin(angle))),
                              static_cast<int>(std::lround(midY - radiusY * std::cos(angle)))});
        }
        Canvas.Polygon(sector);
    }
    // The ring is drawn again with a clear brush so the grey outline lies over the sector's edge;
    // the pen colour is set again because SelectSolid changed it.
    Canvas.Brush().SetStyle(plat::bsClear);
    Canvas.Pen().SetColor(kPieRingColor);
    Canvas.Ellipse(R);
}

void DrawRangeIndicator(plat::TCanvas& Canvas, plat::TRect R, int Value, int Range, plat::TColor PosColor,
                        plat::TColor NegColor, bool ShowNumber)
{
    if (Range <= 0)
        return;
    R = plat::InflatedRect(R, -2, -2);
    Value = std::clamp(Value, -Range, Range);
    const int half = R.Width() / 2;
    const int centre = R.Left + half;
    // Half the width stands for Range. With width 40 and Range 10, Value 5 reaches 10 pixels right
    // of centre and Value -3 reaches 6 pixels left; a value that rounds to 0 pixels draws no bar.
    const int length = static_cast<int>(plat::Round(double(half) * Value / Range));
    if (length != 0) {
        SelectSolid(Canvas, Value < 0 ? NegColor : PosColor);
        Canvas.Rectangle(std::min(centre, centre + length), R.Top, std::max(centre, centre + length), R.Bottom);
    }
    if (ShowNumber) {
        Canvas.Brush().SetStyle(plat::bsClear);
        Canvas.SetBkMode(plat::TRANSPARENT);
        Canvas.DrawText(std::to_string(Value), R, plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE);
    }
}

namespace {

struct TLevelColors {
    plat::TColor Color;
    plat::TColor ColorTo;
};

// Places the multi-level bar's segments: offsets and lengths along the bar, measured from the
// first pixel inside the frame, turned into rectangles across it.
class TProgressXPPainter {
public:
    // The extent leaves out the one-pixel frame on each side, so segment offsets and lengths count
    // only the pixels inside it.
    TProgressXPPainter(plat::TCanvas& Canvas, const plat::TRect& R, const TProgressXPAppearance& Look)
        : FCanvas(Canvas), FR(R), FLook(Look), FExtentPx((Look.Vertical ? R.Height() : R.Width()) - 2)
    {
    }

    int ExtentPx() const { return FExtentPx; }

    // Along the bar from OffsetPx; nothing past the frame's inside.
    void Segment(int OffsetPx, int LengthPx, TLevelColors Colors) const
    {
        // Clipped to what is left inside the frame; a length of zero or less, or an offset at or
        // past the end, draws nothing.
        LengthPx = std::min(LengthPx, FExtentPx - OffsetPx);
        if (LengthPx <= 0)
            return;
        plat::TRect area = plat::InflatedRect(FR, -1, -1);
        if (FLook.Vertical) {
            // A vertical bar grows upwards from the inside bottom, a horizontal one rightwards
            // from the inside left.
            area.Bottom -= OffsetPx;
            area.Top = area.Bottom - LengthPx;
        } else {
            area.Left += OffsetPx;
            area.Right = area.Left + LengthPx;
        }
        if (!FLook.ShowGradient) {
            FillRectColor(FCanvas, area, Colors.Color);
            return;
        }
        // Two halves across the bar, mirrored, so the bar looks rounded.
        plat::TRect first = area;
        plat::TRect second = area;
        if (FLook.Vertical)
            first.Right = second.Left = area.Left + area.Width() / 2;
        else
            first.Bottom = second.Top = area.Top + area.Height() / 2;
        // The first half runs from ColorTo to Color and the second from Color to ColorTo, so Color
        // lies along the bar's middle and ColorTo along both outer edges.
        DrawGradient(FCanvas, Colors.ColorTo, Colors.Color, FLook.Vertical, first, FLook.Steps);
        DrawGradient(FCanvas, Colors.Color, Colors.ColorTo, FLook.Vertical, second, FLook.Steps);
    }

    void Frame(plat::TColor Fill) const
    {
        FCanvas.Pen().SetStyle(plat::psSolid);
        FCanvas.Pen().SetWidth(1);
        FCanvas.Pen().SetColor(FLook.ShowBorder ? FLook.BorderColor : FLook.BackColor);
        FCanvas.Brush().SetColor(Fill);
        // With clNone only the outline is drawn, which lets the last call redraw the frame over
        // the segments and text without erasing them.
        FCanvas.Brush().SetStyle(Fill == plat::clNone ? plat::bsClear : plat::bsSolid);
        FCanvas.Rectangle(FR);
    }

    void Percentage(int Percent) const
    {
        plat::TFont& font = FCanvas.Font();
        font.SetName(FLook.FontName);
        font.SetSize(FLook.FontSizePt);
        font.SetStyle(FLook.FontStyle);
        font.SetColor(FLook.CompleteFontColor);
        font.SetOrientation(0);
        const std::string text = std::to_string(Percent) + "%";
        const plat::TSize extent = FCanvas.TextExtent(text);
        plat::TPoint at{FR.Left + (FR.Width() - extent.cx) / 2, FR.Top + (FR.Height() - extent.cy) / 2};
        if (FLook.Vertical) {
            // Turned about its top-left corner, the text runs upwards from its start point.
            font.SetOrientation(900);
            // Orientation 900 turns the text by 90 degrees. The start point lies half the text
            // length below the centre, so the upward text ends the same distance above it, and its
            // height is centred across the width.
            at = {FR.Left + (FR.Width() - extent.cy) / 2, FR.Top + (FR.Height() + extent.cx) / 2};
        }
        FCanvas.Brush().SetStyle(plat::bsClear);
        FCanvas.SetBkMode(plat::TRANSPARENT);
        FCanvas.TextRect(FR, at.X, at.Y, text);
        // The canvas's font is shared, so the orientation is put back for later text.
        font.SetOrientation(0);
    }

private:
    plat::TCanvas& FCanvas;
    plat::TRect FR;
    const TProgressXPAppearance& FLook;
    int FExtentPx;
};

// The part of the bar up to Percent, rounded to whole pixels.
int ShareOf(int ExtentPx, double Percent)
{
    return static_cast<int>(plat::Round(Percent / 100 * ExtentPx));
}

void DrawStacked(const TProgressXPPainter& Bar, int Percent, const TProgressXPAppearance& Look)
{
    const int extentPx = Bar.ExtentPx();
    // Each segment starts where the rounded ones before it ended, so the segments abut. With
    // extent 100, Level1Perc 30, Level2Perc 70 and Percent 50, the bar shows 30 pixels of Level0
    // and 20 of Level1.
    const int first = ShareOf(extentPx, std::min(Percent, Look.Level1Perc));
    Bar.Segment(0, first, {Look.Level0Color, Look.Level0ColorTo});
    if (Percent < Look.Level1Perc)
        return;
    const int second = ShareOf(extentPx, std::min(Percent, Look.Level2Perc) - Look.Level1Perc);
    Bar.Segment(first, second, {Look.Level1Color, Look.Level1ColorTo});
    if (Percent < Look.Level2Perc)
        return;
    // At 100 the last segment takes whatever the first two left, so the bar ends at the frame:
    // with the numbers above, 100 - 30 - 40 = 30.
    const int third = Percent == 100 ? extentPx - first - second : ShareOf(extentPx, Percent - Look.Level2Perc);
    Bar.Segment(first + second, third, {Look.Level3Color, Look.Level3ColorTo});
}

TLevelColors LevelOf(int Percent, const TProgressXPAppearance& Look)
{
    if (Percent < Look.Level1Perc)
        return {Look.Level0Color, Look.Level0ColorTo};
    if (Percent < Look.Level2Perc)
        return {Look.Level1Color, Look.Level1ColorTo};
    // Checked after both thresholds, so when Level2Perc is above 100 a full bar keeps the Level1
    // pair.
    if (Percent >= 100)
        return {Look.Level3Color, Look.Level3ColorTo};
    return {Look.Level2Color, Look.Level2ColorTo};
}

void DrawSingleLevel(const TProgressXPPainter& Bar, int Percent, const TProgressXPAppearance& Look)
{
    const TLevelColors colors = LevelOf(Percent, Look);
    const int filledPx = ShareOf(Bar.ExtentPx(), Percent);
    if (Look.CompletionSmooth) {
        Bar.Segment(0, filledPx, colors);
        return;
    }
    // Block offsets count from the frame's outer edge, segments from the pixel inside it.
    for (const TProgressBlock& block : ProgressXPBlocks(filledPx))
        Bar.Segment(block.OffsetPx - 1, block.LengthPx, colors);
}

}  // namespace

std::vector<TProgressBlock> ProgressXPBlocks(int FilledPx)
{
    constexpr int kFirstPx = 2;
    constexpr int kBlockPx = 7;
    constexpr int kPitchPx = 9;
    // FilledPx 5 gives a single block at offset 2 of 4 pixels.
    if (FilledPx < 10)
        return FilledPx > 1 ? std::vector<TProgressBlock>{{kFirstPx, FilledPx - 1}} : std::vector<TProgressBlock>{};
    std::vector<TProgressBlock> blocks;
    const int whole = FilledPx / kPitchPx;
    // Whole 7-pixel blocks every 9 pixels, with 2-pixel gaps between them: FilledPx 25 gives
    // blocks at 2 and 11.
    for (int i = 0; i < whole; ++i)
        blocks.push_back({kFirstPx + i * kPitchPx, kBlockPx});
    // A tail is added only when the remainder is above 2, so a tail block is at least 2 pixels:
    // FilledPx 25 leaves 7 and adds a 6-pixel block at 20.
    if (FilledPx % kPitchPx > 2)
        blocks.push_back({kFirstPx + whole * kPitchPx, FilledPx % kPitchPx - 1});
    return blocks;
}

void DrawProgressXP(plat::TCanvas& Canvas, const plat::TRect& R, int Percent, const TProgressXPAppearance& Appearance)
{
    Percent = std::clamp(Percent, 0, 100);
    const TProgressXPPainter bar(Canvas, R, Appearance);
    // Background and outline go first, then the segments and text over them, then the outline
    // again on top.
    bar.Frame(Appearance.BackColor);
    if (Percent > 0) {
        if (Appearance.Stacked)
            DrawStacked(bar, Percent, Appearance);
        else
            DrawSingleLevel(bar, Percent, Appearance);
        if (Appearance.ShowPercentage)
            bar.Percentage(Percent);
    }
    bar.Frame(plat::clNone);
}

}  // namespace skelda::foundation
