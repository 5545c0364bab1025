/*
 * Draws on a TCanvasBackend in one of two mapping modes: text mode, where logical units are page
 * pixels with y down, and MM_LOMETRIC, where they are tenths of a millimetre with y up. Each
 * public drawing call first opens a CallScope, which fires OnChanging, records a description and
 * later fires OnChange. It then turns its logical coordinates into page pixels (PagePoint,
 * PageCorners, PageRect) and opens DeviceUnits, which swaps in a page-pixel pen and font. Finally
 * PainterScope hands it a QPainter that applies the viewport origin, the clip and any
 * right-to-left mirror. Pixel reads, writes, flood fills and blits go straight to the backend's
 * QImage through PixelSurface, in device pixels (PageToDevice, DeviceToPage). SaveDC and RestoreDC
 * keep a stack of the mapping, origin, mirror, clip, background and pen position.
 */
#include "platform/graphics/TCanvas.h"

#include "platform/core/Exception.h"
#include "platform/core/MulDiv.h"
#include "platform/core/RectOps.h"
#include "platform/graphics/ControlCharacters.h"
#include "platform/graphics/CosmeticLine.h"
#include "platform/graphics/EdgePainter.h"
#include "platform/graphics/FrameControlPainter.h"
#include "platform/graphics/PainterScope.h"
#include "platform/graphics/PixelSurface.h"
#include "platform/graphics/QtConversions.h"
#include "platform/graphics/RasterOperation.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/graphics/TGraphic.h"
#include "platform/graphics/QtFontCache.h"
#include "platform/graphics/TextFormatter.h"
#include "platform/graphics/TextWidthCache.h"

#include <QFontMetrics>
#include <QPaintEngine>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <numbers>
#include <utility>

namespace plat {

namespace {

// The name arrays are indexed by the enum's value (kPenStyleNames[FPen->GetStyle()]), so their
// order has to follow the enum's order.
constexpr const char* kPenStyleNames[] = {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"};
constexpr const char* kPenModeNames[] = {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot",
                                         "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge",
                                         "pmMask", "pmNotMask", "pmXor", "pmNotXor"};
constexpr const char* kBrushStyleNames[] = {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"};

// Prints "$" and then the value in upper-case hex, zero-padded to Digits; for example Hex(0xFF, 4)
// gives "$00FF". A 32-bit value needs at most nine characters plus the terminator, so 16 bytes is
// enough.
std::string Hex(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "$%0*X", digits, value);
    return text;
}

// The corners are printed as given, Left,Top,Right,Bottom, without normalising, so a reversed
// rectangle is recorded as the caller passed it.
std::string RectText(const TRect& r)
{
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," + std::to_string(r.Bottom);
}

// Gives "(1,2),(3,4)" for two points and an empty string for none.
std::string PointsText(const std::vector<TPoint>& points)
{
    std::string text;
    for (const TPoint& p : points)
        text += (text.empty() ? "(" : ",(") + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
    return text;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Orders the corners so that Left <= Right and Top <= Bottom; for example (10,5,2,8) becomes
// (2,5,10,8).
TRect Normalized(int x1, int y1, int x2, int y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

TRect Normalized(const TRect& r) { return Normalized(r.Left, r.Top, r.Right, r.Bottom); }

// Logical units per inch of MM_LOMETRIC.
constexpr int kTenthsMmPerInch = 254;

// The backend's resolution is held to at least 1, so the MulDiv conversions below never divide by
// zero.
int PixelsPerInchOf(const TCanvasBackend& backend) { return std::max(1, backend.PixelsPerInch()); }


// Qt's clip operations treat "no clip yet" differently from an intersection with everything.
Qt::ClipOperation CombinedClip(const QPainter& painter)
{
    return painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip;
}

// bsClear maps to Qt::NoBrush, which FillShape and FillRectWith treat as nothing to paint;
// bsSolid, and any value not listed, falls through to a solid pattern.
Qt::BrushStyle HatchStyle(TBrushStyle style)
{
    switch (style) {
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    case bsClear: return Qt::NoBrush;
    case bsSolid: break;
    }
    return Qt::SolidPattern;
}

// What a brush paints: its pattern, and the background behind hatch lines when the
// background mode is opaque.
struct BrushFill {
    QBrush brush;
    std::optional<QColor> background;

    // Only a clear brush counts as empty. A bitmap tile or a hatch always paints.
    bool Empty() const { return brush.style() == Qt::NoBrush; }
};

// A non-empty bitmap takes precedence over colour and style. It is drawn once, through a temporary
// canvas, into a tile pre-filled with white, and the tile becomes a texture brush with no
// background. Otherwise the colour goes through PenModeColor for Mode: filling calls pass pmCopy,
// and shapes pass their pen's mode. A hatch gets a background colour only while the canvas
// background mode is OPAQUE.
BrushFill MakeBrushFill(const TCanvas& canvas, TPenMode mode)
{
    const TBrush& brush = canvas.Brush();
    if (const TGraphic* bitmap = brush.GetBitmap(); bitmap && !bitmap->GetEmpty()) {
        QImage tile(bitmap->GetWidth(), bitmap->GetHeight(), QImage::Format_RGB32);
        tile.fill(Qt::white);
        TCanvas tileCanvas(MakeImageCanvasBackend(tile));
        bitmap->Draw(tileCanvas, Rect(0, 0, tile.width(), tile.height()));
        return {QBrush(tile), std::nullopt};
    }
    const QColor color = PenModeColor(mode, ToQColor(brush.GetColor()));
    const Qt::BrushStyle style = HatchStyle(brush.GetStyle());
    BrushFill fill{QBrush(color, style), std::nullopt};
    if (style != Qt::SolidPattern && style != Qt::NoBrush && canvas.GetBkMode() == OPAQUE)
        fill.background = PenModeColor(mode, ToQColor(canvas.GetBkColor()));
    return fill;
}

// The pen is cleared so that the fill adds no outline. Shape is called twice when there is a
// background, first with the background colour and then with the hatch on top of it.
void FillShape(QPainter& painter, const BrushFill& fill, const std::function<void(QPainter&)>& shape)
{
    if (fill.Empty())
        return;
    painter.setPen(Qt::NoPen);
    if (fill.background) {
        painter.setBrush(*fill.background);
        shape(painter);
    }
    painter.setBrush(fill.brush);
    shape(painter);
}

void FillRectWith(QPainter& painter, const BrushFill& fill, const QRect& area)
{
    if (fill.Empty())
        return;
    if (fill.background)
        painter.fillRect(area, *fill.background);
    painter.fillRect(area, fill.brush);
}

// A width of zero or less is drawn as one pixel.
int PenWidthPx(const TPen& pen) { return std::max(1, pen.GetWidth()); }

// Only one-pixel dashed or dotted pens qualify. These go through CosmeticLine or the dashed curve
// pen, and only these get their gaps filled in opaque mode.
bool IsStyledCosmetic(const TPen& pen)
{
    const TPenStyle s = pen.GetStyle();
    return PenWidthPx(pen) == 1 && s != psSolid && s != psInsideFrame && s != psClear;
}

// The gap colour is the background colour in the pen's mode, and exists only while the background
// mode is OPAQUE.
std::optional<QBrush> GapBrush(const TCanvas& canvas)
{
    if (canvas.GetBkMode() != OPAQUE)
        return std::nullopt;
    return QBrush(PenModeColor(canvas.Pen().GetMode(), ToQColor(canvas.GetBkColor())));
}

// The Qt pen that outlines curves: cosmetic and dashed like the platform's one-pixel pens,
// round-capped when wider (wide pens are always solid there).
QPen CurvePen(const TCanvas& canvas)
{
    const TPen& pen = canvas.Pen();
    const QColor color = PenModeColor(pen.GetMode(), ToQColor(pen.GetColor()));
    if (PenWidthPx(pen) > 1)
        return QPen(QBrush(color), PenWidthPx(pen), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen qpen(QBrush(color), 0, Qt::SolidLine, Qt::FlatCap);
    // A width-0 pen is cosmetic, so its dash lengths are in pixels; psDash, for example, is 18
    // pixels drawn and 6 left out. Other styles stay solid.
    switch (pen.GetStyle()) {
    case psDash: qpen.setDashPattern({18, 6}); break;
    case psDot: qpen.setDashPattern({3, 3}); break;
    case psDashDot: qpen.setDashPattern({9, 6, 3, 6}); break;
    case psDashDotDot: qpen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
    default: break;
    }
    return qpen;
}

void SelectCurvePen(QPainter& painter, const TCanvas& canvas)
{
    // Qt draws an aliased stroke on the pixels right of its path; mirrored, that side is the
    // left one, so a mirrored stroke moves one pixel back to land on the mirror of its pixels.
    if (painter.worldTransform().m11() < 0)
        painter.translate(1, 0);
    painter.setPen(CurvePen(canvas));
    painter.setBrush(Qt::NoBrush);
    // The gap brush is set only for styled one-pixel pens. Wider pens are always solid here, so
    // they have no gaps to fill.
    if (const auto gap = GapBrush(canvas); gap && IsStyledCosmetic(canvas.Pen())) {
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(*gap);
    }
}

// Straight segments with the canvas pen; each leaves out its end pixel, so joints and
// closed outlines touch every pixel once (which matters for XOR pens).
void StrokeSegments(QPainter& painter, const TCanvas& canvas, const std::vector<TPoint>& points, bool closed)
{
    const TPen& pen = canvas.Pen();
    // Wider pens are stroked by Qt as one polyline or polygon with the round-capped curve pen.
    // One-pixel pens go segment by segment through CosmeticLine.
    if (PenWidthPx(pen) > 1) {
        QPolygon polygon;
        for (const TPoint& p : points)
            polygon << QPoint(p.X, p.Y);
        SelectCurvePen(painter, canvas);
        if (closed)
            painter.drawPolygon(polygon);
        else
            painter.drawPolyline(polygon);
        return;
    }
    const QBrush dash(PenModeColor(pen.GetMode(), ToQColor(pen.GetColor())));
    const auto gap = GapBrush(canvas);
    CosmeticLine line(pen.GetStyle());
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        line.Draw(painter, points[i], points[i + 1], dash, gap ? &*gap : nullptr);
    // The closing segment is added only with three or more points, so a two-point outline is drawn
    // as one segment and not as the same line twice.
    if (closed && points.size() > 2)
        line.Draw(painter, points.back(), points.front(), dash, gap ? &*gap : nullptr);
}

// Angle in degrees (counter-clockwise, y up) of the ray from the centre of bounds to p.
double RayAngleDeg(const QRectF& bounds, TPoint p)
{
    // y is negated because the page runs y-down while the angle is measured y-up. A point straight
    // right of the centre gives 0 and a point straight above it gives 90.
    const QPointF c = bounds.center();
    return std::atan2(c.y() - p.Y, p.X - c.x()) * 180.0 / std::numbers::pi;
}

// Both values are in sixteenths of a degree, as QPainter's drawArc and drawPie take them.
struct ArcSpan {
    int start16;
    int span16;
};

// Counter-clockwise from start to end; equal rays make a whole ellipse, as on the platform.
ArcSpan ArcBetween(const QRectF& bounds, TPoint start, TPoint end)
{
    // The start and end points only give directions from the centre; they need not lie on the
    // ellipse. For a start at 0 degrees and an end at 90, the span is 90, so start16 = 0 and
    // span16 = 1440.
    const double from = RayAngleDeg(bounds, start);
    double span = RayAngleDeg(bounds, end) - from;
    // A negative difference wraps to go counter-clockwise; for example from 90 to 0 gives -90,
    // which becomes 270. A zero difference becomes 360.
    while (span <= 0)
        span += 360.0;
    return {static_cast<int>(std::lround(from * 16)), static_cast<int>(std::lround(span * 16))};
}

// Each segment's x is relative to the line's left edge, and the underlines are in line-relative
// coordinates too. widthPx sizes both the opaque background and the mirrored box.
struct TextLineRun {
    std::vector<std::pair<int, QString>> segments;
    int widthPx = 0;
    std::vector<QRect> underlines;
};

void PaintTextLine(QPainter& painter, const QFont& font, QPoint topLeft, const TextLineRun& run, const QColor& color,
                   const std::optional<QColor>& background)
{
    const QFontMetrics metrics(font);
    // On a mirrored canvas the line takes the mirrored place of its box but keeps its glyphs
    // readable: a second mirror about the box's middle undoes the first inside the box.
    const QTransform outer = painter.worldTransform();
    if (outer.determinant() < 0) {
        // For a box with left 10 and width 50 the added mapping is x -> 70 - x, which swaps 10 and
        // 60. The box stays in place while its contents are flipped back.
        painter.translate(2 * topLeft.x() + run.widthPx, 0);
        painter.scale(-1, 1);
    }
    // The background covers the line's advance and the font's full height, from ascent to descent.
    if (background)
        painter.fillRect(QRect(topLeft.x(), topLeft.y(), run.widthPx, metrics.height()), *background);
    painter.setFont(font);
    painter.setPen(color);
    // The baseline sits one ascent below the line's top.
    for (const auto& [x, segment] : run.segments)
        painter.drawText(QPoint(topLeft.x() + x, topLeft.y() + metrics.ascent()), segment);
    for (const QRect& u : run.underlines)
        painter.fillRect(u.translated(topLeft), color);
    // Only the world transform is put back; the font and pen set here stay on the painter.
    painter.setWorldTransform(outer);
}

// Text gets a background only in OPAQUE mode, which BrushChanged sets for a solid brush.
std::optional<QColor> TextBackground(const TCanvas& canvas)
{
    if (canvas.GetBkMode() != OPAQUE)
        return std::nullopt;
    return ToQColor(canvas.GetBkColor());
}

// The source pixels of a copy, mirrored and stretched to the destination's size.
QImage SourcePixels(QImage& pixels, const TRect& deviceSource, const TRect& dest)
{
    const TRect s = Normalized(deviceSource.Left, deviceSource.Top, deviceSource.Right, deviceSource.Bottom);
    // The copied rectangle is always normalised. A rectangle outside the image gives a null image,
    // which the caller treats as nothing to copy.
    QImage copied = pixels.copy(ToQRect(s)).convertToFormat(QImage::Format_ARGB32);
    if (copied.isNull())
        return copied;
    // The copy is mirrored on an axis where exactly one of the two rectangles is reversed; for
    // example a source width of 10 and a destination width of -10 flip it horizontally.
    const bool mirrorX = (dest.Width() < 0) != (deviceSource.Width() < 0);
    const bool mirrorY = (dest.Height() < 0) != (deviceSource.Height() < 0);
    if (mirrorX || mirrorY)
        copied = copied.mirrored(mirrorX, mirrorY);
    const QSize size(std::abs(dest.Width()), std::abs(dest.Height()));
    // Scaling uses nearest-pixel sampling and ignores the aspect ratio, so a 10x10 source copied
    // to 20x5 is stretched on one axis and squeezed on the other.
    if (copied.size() != size)
        copied = copied.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return copied;
}

}  // namespace

// Records a colour as "$" and six hex digits of the value that ColorToRGB gives.
std::string RecordedColor(TColor color)
{
    const auto value = static_cast<unsigned>(ColorToRGB(color));
    return Hex(value, 6);
}

// Brackets one drawing call a caller made: OnChanging, the record, the drawing, OnChange.
// Calls the routine makes on itself to do its work stay inside the bracket, unrecorded.
class TCanvas::CallScope {
public:
    template <typename Describe>
    CallScope(TCanvas& canvas, Describe&& describe)
        : FCanvas(canvas), FOuter(canvas.FCallDepth == 0), FExceptions(std::uncaught_exceptions())
    {
        // The describe callable runs only for the outermost call and only while the backend
        // records, so building a description costs nothing otherwise.
        if (FOuter) {
            if (canvas.OnChanging)
                canvas.OnChanging(&canvas);
            if (canvas.FBackend->IsRecording())
                canvas.FBackend->Record(describe());
        }
        ++canvas.FCallDepth;
    }
    ~CallScope() noexcept(false)
    {
        // The depth drops before OnChange runs, so a handler that draws on this canvas opens
        // brackets of its own and is recorded. noexcept(false) lets an exception from OnChange
        // leave the destructor.
        --FCanvas.FCallDepth;
        if (FOuter && FCanvas.OnChange && std::uncaught_exceptions() == FExceptions)
            FCanvas.OnChange(&FCanvas);
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    TCanvas& FCanvas;
    bool FOuter;
    int FExceptions;
};

// While a call draws in page pixels: coordinates pass unmapped, and the selected pen and font
// are stood in for by copies whose width and height are in page pixels, so the drawing code
// below sees a text-mode canvas. The caller's pen and font come back untouched at the end.
class TCanvas::DeviceUnits {
public:
    // This does nothing in text mode. In MM_LOMETRIC the font height and pen width are converted
    // from tenths of a millimetre to page pixels; at 96 dpi a font height of 50 becomes MulDiv(50,
    // 96, 254), about 19 pixels.
    explicit DeviceUnits(TCanvas& canvas) : FCanvas(canvas), FActive(canvas.Mapped())
    {
        if (!FActive)
            return;
        auto font = std::make_unique<TFont>();
        font->SetPixelsPerInch(canvas.FFont->GetPixelsPerInch());
        font->Assign(*canvas.FFont);
        font->SetHeight(canvas.PageLength(canvas.FFont->GetHeight()));
        auto pen = std::make_unique<TPen>();
        pen->Assign(*canvas.FPen);
        // A thin pen can convert to 0 pixels (width 2 at 96 dpi is 0.76 before rounding), so it is
        // held to at least one pixel.
        pen->SetWidth(std::max(1, canvas.PageLength(canvas.FPen->GetWidth())));
        // The canvas's own pen and font are moved out and kept here. Nothing else touches them
        // until the destructor moves them back, which also destroys the copies.
        FFont = std::exchange(canvas.FFont, std::move(font));
        FPen = std::exchange(canvas.FPen, std::move(pen));
        canvas.FInDeviceUnits = true;
    }
    ~DeviceUnits()
    {
        if (!FActive)
            return;
        FCanvas.FFont = std::move(FFont);
        FCanvas.FPen = std::move(FPen);
        FCanvas.FInDeviceUnits = false;
    }
    DeviceUnits(const DeviceUnits&) = delete;
    DeviceUnits& operator=(const DeviceUnits&) = delete;

private:
    TCanvas& FCanvas;
    bool FActive;
    std::unique_ptr<TFont> FFont;
    std::unique_ptr<TPen> FPen;
};

TCanvas::TCanvas(std::unique_ptr<TCanvasBackend> Backend)
    : FBackend(std::move(Backend)), FFont(std::make_unique<TFont>()), FPen(std::make_unique<TPen>()),
      FBrush(std::make_unique<TBrush>())
{
    // Every method uses FBackend without checking it, so a null backend is refused here with
    // EInvalidArgument.
    if (!FBackend)
        throw EInvalidArgument("A canvas needs a back end to draw on");
    // Fonts keep their point size on devices of another resolution (printers).
    const int sizePt = FFont->GetSize();
    FFont->SetPixelsPerInch(FBackend->PixelsPerInch());
    FFont->SetSize(sizePt);
    // The brush's change event keeps the background mode and colour in step with the brush. The
    // direct call sets them for the default brush, since the event does not fire for that.
    FBrush->OnChange = [this](TObject*) { BrushChanged(); };
    BrushChanged();
}

TCanvas::~TCanvas() = default;

void TCanvas::BrushChanged()
{
    // As the widget library selected brushes: a solid one paints the background behind text,
    // any other leaves it transparent.
    if (FBrush->GetStyle() == bsSolid) {
        FBkMode = OPAQUE;
        FBkColor = FBrush->GetColor();
    } else {
        FBkMode = TRANSPARENT;
    }
}

std::string TCanvas::PenText() const
{
    // Only attributes that differ from a one-pixel solid copy pen are listed; a dashed pen two
    // pixels wide reads "pen=$...... width=2 style=psDash".
    std::string text = "pen=" + RecordedColor(FPen->GetColor());
    if (FPen->GetWidth() != 1)
        text += " width=" + std::to_string(FPen->GetWidth());
    if (FPen->GetStyle() != psSolid)
        text += std::string(" style=") + kPenStyleNames[FPen->GetStyle()];
    if (FPen->GetMode() != pmCopy)
        text += std::string(" mode=") + kPenModeNames[FPen->GetMode()];
    return text;
}

std::string TCanvas::BrushText() const
{
    // A bitmap brush is recorded by the graphic's class name alone, and a clear brush without its
    // colour.
    if (FBrush->GetBitmap())
        return "brush=" + FBrush->GetBitmap()->ClassName();
    if (FBrush->GetStyle() == bsClear)
        return "brush=clear";
    std::string text = "brush=" + RecordedColor(FBrush->GetColor());
    if (FBrush->GetStyle() != bsSolid)
        text += std::string(" style=") + kBrushStyleNames[FBrush->GetStyle()];
    return text;
}

std::string TCanvas::FontText() const
{
    // Points mean nothing to a font whose height is in tenths of a millimetre.
    const std::string size =
        FMapMode == MM_TEXT ? std::to_string(FFont->GetSize()) : "height=" + std::to_string(FFont->GetHeight());
    std::string text = "font=" + FFont->GetName() + "," + size + "," + RecordedColor(FFont->GetColor());
    const TFontStyles style = FFont->GetStyle();
    // Style flags are appended in a fixed order, bold, italic, underline, strikeout, so equal
    // fonts always record equal text.
    if (style.Contains(fsBold))
        text += ",bold";
    if (style.Contains(fsItalic))
        text += ",italic";
    if (style.Contains(fsUnderline))
        text += ",underline";
    if (style.Contains(fsStrikeOut))
        text += ",strikeout";
    if (FFont->GetOrientation() != 0)
        text += ",orientation=" + std::to_string(FFont->GetOrientation());
    if (FFont->GetStretch() != 0)
        text += ",stretch=" + std::to_string(FFont->GetStretch());
    return text;
}

// This only moves the pen. It opens no CallScope, so nothing is recorded and neither change event
// fires.
void TCanvas::MoveTo(int X, int Y)
{
    FPenPos = {X, Y};
}

void TCanvas::LineTo(int X, int Y)
{
    // The pen position moves before any early return, so it ends at (X, Y) even when nothing is
    // drawn: with a psClear pen, with no painter, or when the pen mode is refused.
    const TPoint from = FPenPos;
    FPenPos = {X, Y};
    CallScope scope(*this, [&] {
        return "LineTo(" + std::to_string(X) + "," + std::to_string(Y) + ") from=" + PointsText({from}) + " " + PenText();
    });
    if (FPen->GetStyle() == psClear)
        return;
    // The points are mapped before DeviceUnits opens, because inside it coordinates pass unmapped.
    const std::vector<TPoint> segment = PagePoints({from, {X, Y}});
    DeviceUnits units(*this);
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    // When there is no painter, or SelectPenMode refuses the pen's mode on this painter, the call
    // ends without drawing; it has still been recorded and OnChange still fires.
    if (!p || !SelectPenMode(*p.get(), FPen->GetMode()))
        return;
    StrokeSegments(*p.get(), *this, segment, false);
}

void TCanvas::Polyline(const std::vector<TPoint>& Points)
{
    CallScope scope(*this, [&] { return "Polyline(" + PointsText(Points) + ") " + PenText(); });
    // With fewer than two points, or a clear pen, nothing is drawn, yet the call is recorded.
    // Unlike LineTo, Polyline leaves the pen position alone.
    if (Points.size() < 2 || FPen->GetStyle() == psClear)
        return;
    const std::vector<TPoint> points = PagePoints(Points);
    DeviceUnits units(*this);
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    if (!p || !SelectPenMode(*p.get(), FPen->GetMode()))
        return;
    StrokeSegments(*p.get(), *this, points, false);
}

void TCanvas::Polygon(const std::vector<TPoint>& Points)
{
    CallScope scope(*this, [&] { return "Polygon(" + PointsText(Points) + ") " + PenText() + " " + BrushText(); });
    if (Points.size() < 2)
        return;
    const std::vector<TPoint> points = PagePoints(Points);
    DeviceUnits units(*this);
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    if (!p || !SelectPenMode(*p.get(), FPen->GetMode()))
        return;
    QPolygon polygon;
    for (const TPoint& pt : points)
        polygon << QPoint(pt.X, pt.Y);
    // The fill comes before the outline so that the outline lands on top. The odd-even rule leaves
    // the overlapping parts of a self-crossing polygon unfilled.
    FillShape(*p.get(), MakeBrushFill(*this, FPen->GetMode()), [&](QPainter& painter) { painter.drawPolygon(polygon, Qt::OddEvenFill); });
    if (FPen->GetStyle() != psClear)
        StrokeSegments(*p.get(), *this, points, true);
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    CallScope scope(*this, [&] { return "Rectangle(" + RectText({X1, Y1, X2, Y2}) + ") " + PenText() + " " + BrushText(); });
    // The rectangle is normalised in page pixels, so reversed corners draw the same rectangle.
    const TRect r = Normalized(PageCorners({X1, Y1, X2, Y2}));
    DeviceUnits units(*this);
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    if (!p || !SelectPenMode(*p.get(), FPen->GetMode()))
        return;
    QPainter& painter = *p.get();
    const BrushFill fill = MakeBrushFill(*this, FPen->GetMode());
    if (FPen->GetStyle() == psClear) {
        // Without a pen the platform filled one pixel less to the right and bottom.
        FillRectWith(painter, fill, ToQRect({r.Left, r.Top, r.Right - 1, r.Bottom - 1}));
        return;
    }
    const int w = PenWidthPx(*FPen);
    // A wide pen is centred on the outline, unless psInsideFrame keeps it inside.
    const TRect outer = FPen->GetStyle() == psInsideFrame
                            ? r
                            : TRect{r.Left - (w - 1) / 2, r.Top - (w - 1) / 2, r.Right + w / 2, r.Bottom + w / 2};
    const TRect inner{outer.Left + w, outer.Top + w, outer.Right - w, outer.Bottom - w};
    // Only the inside of the frame is filled, so no pixel is painted both by the brush and by the
    // pen.
    if (!inner.IsEmpty())
        FillRectWith(painter, fill, ToQRect(inner));
    if (outer.IsEmpty())
        return;
    // A styled one-pixel pen runs along the last pixels inside r, since r's right and bottom edges
    // are exclusive.
    if (IsStyledCosmetic(*FPen)) {
        StrokeSegments(painter, *this,
                       {{r.Left, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1, r.Bottom - 1}, {r.Left, r.Bottom - 1}}, true);
        return;
    }
    const QColor penColor = PenModeColor(FPen->GetMode(), ToQColor(FPen->GetColor()));
    // When the pen is at least half as thick as the rectangle, there is no inside left, and the
    // whole outer rectangle is painted in the pen colour.
    if (inner.IsEmpty()) {
        painter.fillRect(ToQRect(outer), penColor);
        return;
    }
    // The four bands do not overlap: top and bottom span the full width, and the sides fill only
    // the rows between them. Each frame pixel is painted once.
    painter.fillRect(ToQRect({outer.Left, outer.Top, outer.Right, inner.Top}), penColor);
    painter.fillRect(ToQRect({outer.Left, inner.Bottom, outer.Right, outer.Bottom}), penColor);
    painter.fillRect(ToQRect({outer.Left, inner.Top, inner.Left, inner.Bottom}), penColor);
    painter.fillRect(ToQRect({inner.Right, inner.Top, outer.Right, inner.Bottom}), penColor);
}

namespace {

// Bounds of a curve for Qt: the platform's exclusive right and bottom edges, shrunk further
// so that a psInsideFrame pen stays inside.
QRectF CurveBounds(const TRect& r, const TPen& pen)
{
    // The rectangle's exclusive right and bottom edges are removed: (0,0,10,10) becomes the box
    // (0,0) with size 9x9. A psInsideFrame pen of width 4 then shrinks it by 2 on each side, to
    // (2,2) with size 5x5.
    QRectF bounds(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
    if (pen.GetStyle() == psInsideFrame && pen.GetWidth() > 1) {
        const qreal half = pen.GetWidth() / 2.0;
        bounds.adjust(half, half, -half, -half);
    }
    return bounds;
}

}  // namespace

void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3)
{
    CallScope scope(*this, [&] {
        return "RoundRect(" + RectText({X1, Y1, X2, Y2}) + "," + std::to_string(X3) + "," + std::to_string(Y3) + ") " + PenText() + " " + BrushText();
    });
    const TRect r = Normalized(PageCorners({X1, Y1, X2, Y2}));
    // X3 and Y3 are the width and height of the corner ellipse, taken in logical units and halved
    // into radii; for example 20 and 10 give rx 10 and ry 5. The absolute value keeps the radii
    // positive whatever the signs passed in.
    const qreal rx = std::abs(PageLength(X3)) / 2.0;
    const qreal ry = std::abs(PageLength(Y3)) / 2.0;
    DeviceUnits units(*this);
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    if (!p || !SelectPenMode(*p.get(), FPen->GetMode()))
        return;
    const QRectF bounds = CurveBounds(r, *FPen);
    // The same shape is used for the fill and for the outline. A clear pen leaves only the fill.
    auto shape = [&](QPainter& painter) { painter.drawRoundedRect(bounds, rx, ry, Qt::AbsoluteSize); };
    FillShape(*p.get(), MakeBrushFill(*this, FPen->GetMode()), shape);
    if (FPen->GetStyle() != psClear) {
        SelectCurvePen(*p.get(), *this);
        shape(*p.get());
    }
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2)
{
    CallScope scope(*this, [&] { return "Ellipse(" + RectText({X1, Y1, X2, Y2}) + ") " + PenText() + " " + BrushText(); });
    const TRect r = Normalized(PageCorners({X1, Y1, X2, Y2}));
    DeviceUnits units(*this);
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    if (!p || !SelectPenMode(*p.get(), FPen->GetMode()))
        return;
    const QRectF bounds = CurveBounds(r, *FPen);
    auto shape = [&](QPainter& painter) { painter.drawEllipse(bounds); };
    FillShape(*p.get(), MakeBrushFill(*this, FPen->GetMode()), shape);
    if (FPen->GetStyle() != psClear) {
        SelectCurvePen(*p.get(), *this);
        shape(*p.get());
    }
}

void TCanvas::Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4)
{
    CallScope scope(*this, [&] {
        return "Arc(" + RectText({X1, Y1, X2, Y2}) + "," + PointsText({{X3, Y3}, {X4, Y4}}) + ") " + PenText();
    });
    // A clear pen draws nothing. An arc has no fill, so its brush plays no part here or in the
    // recorded text.
    if (FPen->GetStyle() == psClear)
        return;
    const TRect r = Normalized(PageCorners({X1, Y1, X2, Y2}));
    const TPoint start = PagePoint({X3, Y3});
    const TPoint end = PagePoint({X4, Y4});
    DeviceUnits units(*this);
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    if (!p || !SelectPenMode(*p.get(), FPen->GetMode()))
        return;
    const QRectF bounds = CurveBounds(r, *FPen);
    const ArcSpan arc = ArcBetween(bounds, start, end);
    SelectCurvePen(*p.get(), *this);
    // The arc starts at the ray through start and runs counter-clockwise to the ray through end;
    // equal rays draw the whole ellipse.
    p->drawArc(bounds, arc.start16, arc.span16);
}

void TCanvas::Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4)
{
    CallScope scope(*this, [&] {
        return "Pie(" + RectText({X1, Y1, X2, Y2}) + "," + PointsText({{X3, Y3}, {X4, Y4}}) + ") " + PenText() + " " + BrushText();
    });
    const TRect r = Normalized(PageCorners({X1, Y1, X2, Y2}));
    const TPoint start = PagePoint({X3, Y3});
    const TPoint end = PagePoint({X4, Y4});
    DeviceUnits units(*this);
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    if (!p || !SelectPenMode(*p.get(), FPen->GetMode()))
        return;
    const QRectF bounds = CurveBounds(r, *FPen);
    const ArcSpan arc = ArcBetween(bounds, start, end);
    // drawPie closes the arc with two radii to the centre, so the fill covers the wedge between
    // the two rays.
    auto shape = [&](QPainter& painter) { painter.drawPie(bounds, arc.start16, arc.span16); };
    FillShape(*p.get(), MakeBrushFill(*this, FPen->GetMode()), shape);
    if (FPen->GetStyle() != psClear) {
        SelectCurvePen(*p.get(), *this);
        shape(*p.get());
    }
}

void TCanvas::FillRect(const TRect& Rect)
{
    CallScope scope(*this, [&] { return "FillRect(" + RectText(Rect) + ") " + BrushText(); });
    // The fill always uses pmCopy, whatever the pen mode, and no DeviceUnits is opened, because no
    // pen or font is involved. In text mode a reversed rectangle stays reversed and draws nothing.
    const TRect r = PageRect(Rect);
    if (r.IsEmpty())
        return;
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    if (p)
        FillRectWith(*p.get(), MakeBrushFill(*this, pmCopy), ToQRect(r));
}

void TCanvas::FrameRect(const TRect& Rect)
{
    CallScope scope(*this, [&] { return "FrameRect(" + RectText(Rect) + ") " + BrushText(); });
    const TRect r = PageRect(Rect);
    if (r.IsEmpty())
        return;
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    if (!p)
        return;
    // The frame is one page pixel wide, painted with the brush. The bottom row needs a height over
    // 1, the sides a height over 2, and the right side also a width over 1, so no pixel is painted
    // twice. A 1x1 rectangle paints only its top pixel.
    const BrushFill fill = MakeBrushFill(*this, pmCopy);
    FillRectWith(*p.get(), fill, ToQRect({r.Left, r.Top, r.Right, r.Top + 1}));
    if (r.Height() > 1)
        FillRectWith(*p.get(), fill, ToQRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}));
    if (r.Height() > 2) {
        FillRectWith(*p.get(), fill, ToQRect({r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1}));
        if (r.Width() > 1)
            FillRectWith(*p.get(), fill, ToQRect({r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1}));
    }
}

void TCanvas::DrawFocusRect(const TRect& Rect)
{
    CallScope scope(*this, [&] { return "DrawFocusRect(" + RectText(Rect) + ")"; });
    const TRect r = PageRect(Rect);
    if (r.IsEmpty())
        return;
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    // Without raster operations the frame could not be inverted, so painters that lack them draw
    // nothing.
    if (!p || !p->paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        return;
    // Every other pixel of a one-pixel frame inverted; the four sides never overlap, so a
    // second call restores the pixels exactly.
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // A white Dense4Pattern under XOR inverts every other pixel in a checkerboard and leaves the
    // rest as they were.
    const QBrush dots(Qt::white, Qt::Dense4Pattern);
    p->fillRect(ToQRect({r.Left, r.Top, r.Right, r.Top + 1}), dots);
    if (r.Height() > 1)
        p->fillRect(ToQRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}), dots);
    if (r.Height() > 2) {
        p->fillRect(ToQRect({r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1}), dots);
        if (r.Width() > 1)
            p->fillRect(ToQRect({r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1}), dots);
    }
}

// Reading opens no CallScope, so it is not recorded and fires no event. CLR_INVALID is returned
// when the backend has no readable pixels or the pixel lies outside the surface or the clip.
TColor TCanvas::GetPixels(int X, int Y)
{
    QImage* pixels = FBackend->Pixels();
    if (!pixels)
        return CLR_INVALID;
    const PixelSurface surface(*pixels, FClip);
    const auto [x, y] = DevicePixel(X, Y);
    return surface.Visible(x, y) ? surface.Get(x, y) : CLR_INVALID;
}

void TCanvas::SetPixels(int X, int Y, TColor Color)
{
    CallScope scope(*this, [&] { return "Pixels(" + std::to_string(X) + "," + std::to_string(Y) + ")=" + RecordedColor(Color); });
    // With readable pixels the colour is written straight into the image at the device pixel,
    // within the clip. Otherwise a 1x1 rectangle is filled through a painter, which applies the
    // origin, the clip and the mirror itself.
    if (QImage* pixels = FBackend->Pixels()) {
        PixelSurface surface(*pixels, FClip);
        const auto [x, y] = DevicePixel(X, Y);
        if (surface.Visible(x, y))
            surface.Set(x, y, Color);
        return;
    }
    const TPoint pixel = PagePoint({X, Y});
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    if (p)
        p->fillRect(pixel.X, pixel.Y, 1, 1, ToQColor(Color));
}

void TCanvas::FloodFill(int X, int Y, TColor Color, TFillStyle FillStyle)
{
    CallScope scope(*this, [&] {
        return "FloodFill(" + std::to_string(X) + "," + std::to_string(Y) + "," + RecordedColor(Color) + "," +
               (FillStyle == fsSurface ? "fsSurface" : "fsBorder") + ") " + BrushText();
    });
    // A flood fill has to read pixels, so on a backend without them it silently draws nothing.
    QImage* pixels = FBackend->Pixels();
    if (!pixels)
        return;
    const TPoint start = DevicePixel(X, Y);
    // The spans come back in device pixels and are turned back into page rectangles, because the
    // painter adds the origin and mirror again when it draws.
    const std::vector<TRect> spans = PixelSurface(*pixels, FClip).FloodSpans(start.X, start.Y, Color, FillStyle);
    if (spans.empty())
        return;
    std::vector<QRect> rects;
    rects.reserve(spans.size());
    for (const TRect& span : spans)
        rects.push_back(ToQRect(DeviceToPage(span)));
    QRegion area;
    area.setRects(rects.data(), static_cast<int>(rects.size()));
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    if (!p)
        return;
    // The spans are joined with any existing clip. Filling their bounding rectangle inside that
    // clip paints exactly the spans, with the brush in pmCopy mode.
    p->setClipRegion(area, CombinedClip(*p.get()));
    FillRectWith(*p.get(), MakeBrushFill(*this, pmCopy), area.boundingRect());
}

void TCanvas::TextOut(int X, int Y, const std::string& Text)
{
    CallScope scope(*this, [&] {
        return "TextOut(" + std::to_string(X) + "," + std::to_string(Y) + "," + Quoted(Text) + ") " + FontText();
    });
    const TPoint at = PagePoint({X, Y});
    int widthPx = 0;
    {
        DeviceUnits units(*this);
        const TQtFont qtFont = QtFontCache::FontOf(*FFont);
        const QFont& font = qtFont.Font;
        // Control characters are removed before both measuring and drawing, so the advance matches
        // what is painted.
        const QString text = WithoutControlCharacters(ToQString(Text));
        widthPx = TextWidthCache::Advance(font, qtFont.Key, text);
        PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
        if (p) {
            // An orientation turns the text about its top-left corner, counter-clockwise.
            p->translate(at.X, at.Y);
            // The orientation is in tenths of a degree. 900 turns by -90 on the y-down page, which
            // makes the text run upward, counter-clockwise.
            p->rotate(-FFont->GetOrientation() / 10.0);
            PaintTextLine(*p.get(), font, {0, 0}, {{{0, text}}, widthPx, {}}, ToQColor(FFont->GetColor()), TextBackground(*this));
        }
    }
    // This runs after DeviceUnits has closed, so the page-pixel width goes back to logical units.
    // The pen always moves along X, even for turned text.
    FPenPos = {X + LogicalLength(widthPx), Y};
}

void TCanvas::TextRect(const TRect& Rect, int X, int Y, const std::string& Text)
{
    CallScope scope(*this, [&] {
        return "TextRect(" + RectText(Rect) + "," + std::to_string(X) + "," + std::to_string(Y) + "," + Quoted(Text) + ") " + FontText();
    });
    const TRect r = PageRect(Rect);
    const TPoint at = PagePoint({X, Y});
    if (r.IsEmpty())
        return;
    DeviceUnits units(*this);
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    if (!p)
        return;
    // Any brush except a clear one fills the rectangle with FBkColor. BrushChanged takes that
    // colour from a solid brush and leaves it unchanged for any other style.
    if (FBrush->GetStyle() != bsClear)
        p->fillRect(ToQRect(r), ToQColor(FBkColor));
    // The text starts at (X, Y), which may lie outside the rectangle; the clip keeps the painting
    // inside it. The pen position is not moved.
    p->setClipRect(ToQRect(r), CombinedClip(*p.get()));
    const TQtFont qtFont = QtFontCache::FontOf(*FFont);
    const QFont& font = qtFont.Font;
    const QString text = WithoutControlCharacters(ToQString(Text));
    const int widthPx = TextWidthCache::Advance(font, qtFont.Key, text);
    p->translate(at.X, at.Y);
    p->rotate(-FFont->GetOrientation() / 10.0);
    PaintTextLine(*p.get(), font, {0, 0}, {{{0, text}}, widthPx, {}}, ToQColor(FFont->GetColor()), TextBackground(*this));
}

TSize TCanvas::TextExtent(const std::string& Text)
{
    // Empty text measures (0, 0) without looking up the font. Otherwise the height is the font's
    // line height, whatever the text holds.
    if (Text.empty())
        return {0, 0};
    TSize sizePx;
    {
        DeviceUnits units(*this);
        const TQtFont font = QtFontCache::FontOf(*FFont);
        sizePx = {TextWidthCache::Advance(font.Font, font.Key, WithoutControlCharacters(ToQString(Text))), font.LineHeightPx};
    }
    return {LogicalLength(sizePx.cx), LogicalLength(sizePx.cy)};
}

int TCanvas::DrawTextMapped(const std::string& Text, TRect& Rect, unsigned Format)
{
    // The logical rectangle becomes a normalised page rectangle. The inner DrawText then runs
    // under DeviceUnits, where the canvas is not mapped, so it takes its text-mode path.
    TRect page = PageRect(Rect);
    const auto drawInPagePixels = [&] {
        int heightPx = 0;
        {
            DeviceUnits units(*this);
            heightPx = DrawText(Text, page, Format);
        }
        return LogicalLength(heightPx);
    };
    if (Format & DT_CALCRECT) {
        const int height = drawInPagePixels();
        // The text needs room to the right and down the page, which is y downward.
        Rect.Right = Rect.Left + LogicalLength(page.Width());
        // Measuring writes the size back as logical units, with Bottom below Top on the y-up page.
        // At 96 dpi, 100 pixels of width become MulDiv(100, 254, 96), or 265.
        Rect.Bottom = Rect.Top - LogicalLength(page.Height());
        return height;
    }
    // The bracket opens here, so the inner DrawText runs at depth 1 and is not recorded a second
    // time. Measuring with DT_CALCRECT is never recorded.
    CallScope scope(*this, [&] {
        return "DrawText(" + Quoted(Text) + "," + RectText(Rect) + "," + Hex(Format, 4) + ") " + FontText();
    });
    return drawInPagePixels();
}

int TCanvas::DrawText(const std::string& Text, TRect& Rect, unsigned Format)
{
    if (Mapped())
        return DrawTextMapped(Text, Rect, Format);
    const TQtFont qtFont = QtFontCache::FontOf(*FFont);
    const QFont& font = qtFont.Font;
    const TextFormatter formatter(font, qtFont.Key, Format, Rect.Width());
    const bool measureOnly = Format & DT_CALCRECT;
    // Text mode starts here. Measuring returns before any CallScope is opened, so it records
    // nothing and fires no event.
    std::vector<FormattedLine> lines = formatter.Layout(ToQString(Text), !measureOnly);
    // External leading is the gap the font asks between lines; only callers that stack single
    // lines themselves ask for it.
    const int lineHeightPx =
        formatter.LineHeightPx() + ((Format & DT_EXTERNALLEADING) ? std::max(0, QFontMetrics(font).leading()) : 0);
    if (measureOnly) {
        int widestPx = 0;
        for (const FormattedLine& line : lines)
            widestPx = std::max(widestPx, line.widthPx);
        const int heightPx = static_cast<int>(lines.size()) * lineHeightPx;
        Rect.Right = Rect.Left + widestPx;
        Rect.Bottom = Rect.Top + heightPx;
        return heightPx;
    }
    CallScope scope(*this, [&] {
        return "DrawText(" + Quoted(Text) + "," + RectText(Rect) + "," + Hex(Format, 4) + ") " + FontText();
    });
    if ((Format & DT_EDITCONTROL) && !(Format & DT_SINGLELINE)) {
        // Like an edit control: no partly visible last line (the first one always shows).
        const std::size_t fullLines = std::max(1, Rect.Height() / std::max(1, lineHeightPx));
        if (lines.size() > fullLines) {
            lines.resize(fullLines);
            // The last line shown says that more follows.
            if (Format & DT_END_ELLIPSIS)
                lines.back() = formatter.WithEndEllipsis(lines.back());
        }
    }
    const int heightPx = static_cast<int>(lines.size()) * lineHeightPx;
    int top = Rect.Top;
    // Vertical centring and bottom alignment apply only to single-line text. With a rectangle from
    // 0 to 40 and one 16-pixel line, DT_VCENTER puts the top at 12.
    if (Format & DT_SINGLELINE) {
        if (Format & DT_VCENTER)
            top = Rect.Top + (Rect.Height() - heightPx) / 2;
        else if (Format & DT_BOTTOM)
            top = Rect.Bottom - heightPx;
    }
    const bool clipped = !(Format & DT_NOCLIP);
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    // An empty rectangle with clipping on draws nothing, but the computed height is still
    // returned.
    if (p && !(clipped && Rect.IsEmpty())) {
        if (clipped)
            p->setClipRect(ToQRect(Rect), CombinedClip(*p.get()));
        if (Format & DT_RTLREADING)
            p->setLayoutDirection(Qt::RightToLeft);
        const QFontMetrics metrics(font);
        const QColor color = ToQColor(FFont->GetColor());
        const std::optional<QColor> background = TextBackground(*this);
        int y = top;
        for (const FormattedLine& line : lines) {
            int x = Rect.Left;
            if (Format & DT_CENTER)
                x = Rect.Left + (Rect.Width() - line.widthPx) / 2;
            else if (Format & DT_RIGHT)
                x = Rect.Right - line.widthPx;
            TextLineRun run{formatter.Segments(line.text), line.widthPx, {}};
            for (int i : line.underlined) {
                // Each underlined character gets a bar that starts at the width of the text before
                // it and is as wide as the character's advance. The bar sits at least one pixel
                // below the baseline and is at least one pixel thick.
                const int underlineY = metrics.ascent() + std::max(1, metrics.underlinePos());
                run.underlines.emplace_back(formatter.WidthOf(line.text.left(i)), underlineY,
                                            metrics.horizontalAdvance(line.text.at(i)), std::max(1, metrics.lineWidth()));
            }
            if (FFont->GetOrientation() != 0) {
                // A turned font turns each line about its start, as TextOut does.
                p->save();
                p->translate(x, y);
                p->rotate(-FFont->GetOrientation() / 10.0);
                PaintTextLine(*p.get(), font, {0, 0}, run, color, background);
                p->restore();
            } else {
                PaintTextLine(*p.get(), font, {x, y}, run, color, background);
            }
            y += lineHeightPx;
        }
    }
    // With vertical alignment the result counts from the rectangle's top to the bottom of the
    // text. In the centring example above that is 12 + 16 = 28; otherwise it is the height of the
    // lines alone.
    return (Format & DT_SINGLELINE) && (Format & (DT_VCENTER | DT_BOTTOM)) ? top - Rect.Top + heightPx : heightPx;
}

bool TCanvas::DrawEdge(TRect& Rect, unsigned Edge, unsigned Flags)
{
    CallScope scope(*this, [&] { return "DrawEdge(" + RectText(Rect) + "," + Hex(Edge, 2) + "," + Hex(Flags, 4) + ")"; });
    TRect page = PageCorners(Rect);
    bool drawn = false;
    {
        PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
        // EdgePainter receives whatever PainterScope holds. It may change the page rectangle,
        // which is turned back into logical corners after the painter scope has closed.
        drawn = EdgePainter(p.get()).Draw(page, Edge, Flags);
    }
    Rect = LogicalCorners(page);
    return drawn;
}

bool TCanvas::DrawFrameControl(TRect& Rect, unsigned Type, unsigned State)
{
    CallScope scope(*this, [&] {
        return "DrawFrameControl(" + RectText(Rect) + "," + std::to_string(Type) + "," + Hex(State, 4) + ")";
    });
    TRect page = PageCorners(Rect);
    bool drawn = false;
    {
        PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
        drawn = FrameControlPainter(p.get()).Draw(page, Type, State);
    }
    Rect = LogicalCorners(page);
    return drawn;
}

void TCanvas::Draw(int X, int Y, const TGraphic* Graphic)
{
    if (!Graphic || Graphic->GetEmpty())
        return;
    // In MM_LOMETRIC a picture pixel is a logical unit, hanging down the page from (X, Y).
    const TRect r = Mapped() ? TRect{X, Y, X + Graphic->GetWidth(), Y - Graphic->GetHeight()}
                             : Bounds(X, Y, Graphic->GetWidth(), Graphic->GetHeight());
    CallScope scope(*this, [&] { return "Draw(" + std::to_string(X) + "," + std::to_string(Y) + ") " + Graphic->ClassName(); });
    const TRect page = PageCorners(r);
    // The graphic draws back onto this canvas in page pixels, and its own canvas calls run inside
    // this call's bracket, so they are not recorded.
    DeviceUnits units(*this);
    Graphic->Draw(*this, page);
}

void TCanvas::StretchDraw(const TRect& Rect, const TGraphic* Graphic)
{
    if (!Graphic || Graphic->GetEmpty())
        return;
    CallScope scope(*this, [&] { return "StretchDraw(" + RectText(Rect) + ") " + Graphic->ClassName(); });
    // The target rectangle is mapped corner by corner and is not normalised, so its corners reach
    // the graphic in the order the caller gave them.
    const TRect page = PageCorners(Rect);
    DeviceUnits units(*this);
    Graphic->Draw(*this, page);
}

void TCanvas::DrawImage(const TRect& Dest, const QImage& Image, const TRect& Source)
{
    CallScope scope(*this, [&] {
        return "DrawImage(" + RectText(Dest) + ") " + std::to_string(Image.width()) + "x" + std::to_string(Image.height());
    });
    const TRect dest = PageCorners(Dest);
    // Source is in the image's own pixels and is never mapped; only Dest goes through the canvas
    // mapping.
    if (Image.isNull() || dest.IsEmpty() || Source.IsEmpty())
        return;
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    if (p)
        p->drawImage(ToQRect(dest), Image, ToQRect(Source));
}

// Call is recorded word for word as the description.
void TCanvas::PaintWith(const std::string& Call, const std::function<void(QPainter&)>& Paint)
{
    CallScope scope(*this, [&] { return Call; });
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    if (!p)
        return;
    if (Mapped()) {
        // In MM_LOMETRIC the painter is scaled so that Paint works in logical units: at 96 dpi by
        // 96/254 (about 0.378) across and by the negative of that down, which makes y run up.
        const qreal scale = static_cast<qreal>(PixelsPerInchOf(*FBackend)) / kTenthsMmPerInch;
        p->scale(scale, -scale);
    }
    Paint(*p.get());
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas& Source, const TRect& SourceRect)
{
    // CopyRect uses the canvas's current copy mode as the raster operation; BitBlt takes one from
    // the caller.
    StretchBlt(Dest, Source, SourceRect, FCopyMode, "CopyRect");
}

void TCanvas::BitBlt(int X, int Y, int Width, int Height, TCanvas& Source, int XSrc, int YSrc, TRasterOp Rop)
{
    StretchBlt(Bounds(X, Y, Width, Height), Source, Bounds(XSrc, YSrc, Width, Height), Rop, "BitBlt");
}

void TCanvas::StretchBlt(const TRect& Dest, TCanvas& Source, const TRect& SourceRect, TRasterOp Rop, const char* callName)
{
    CallScope scope(*this, [&] {
        return std::string(callName) + "(" + RectText(Dest) + ",src=" + RectText(SourceRect) + "," + Hex(Rop, 8) + ")";
    });
    const RasterOperation rop(Rop);
    const TRect pageDest = PageCorners(Dest);
    const TRect dest = Normalized(pageDest);
    if (dest.IsEmpty())
        return;
    QImage source;
    if (rop.UsesSource()) {
        QImage* sourcePixels = Source.FBackend->Pixels();
        // An operation that reads the source throws when the source canvas has no readable pixels.
        // Operations that use only the pattern and the destination never look at Source.
        if (!sourcePixels)
            throw EInvalidOperation("Cannot copy from a canvas whose pixels cannot be read");
        // A source of zero width or height copies nothing, but the call is still recorded.
        if (SourceRect.Width() == 0 || SourceRect.Height() == 0)
            return;
        source = SourcePixels(*sourcePixels, Source.DeviceRect(SourceRect), pageDest);
        if (source.isNull())
            return;
        // A mirrored source reads its pixels the other way round.
        if (Source.FMirrorWidthPx)
            source = source.mirrored(true, false);
    }
    const QRgb pattern = ToQRgb(FBrush->GetColor());
    if (QImage* pixels = FBackend->Pixels()) {
        // Written straight into the pixels, past the painter that would mirror it.
        if (FMirrorWidthPx && !source.isNull())
            source = source.mirrored(true, false);
        // Writing directly skips the painter's mirror, so a mirrored destination flips the source
        // itself and maps the destination to device pixels. The brush colour serves as the
        // pattern.
        PixelSurface(*pixels, FClip).Combine(PageToDevice(dest), source, rop, pattern);
        return;
    }
    PainterScope p(*FBackend, FViewportOrg, FClip, FMirrorWidthPx);
    if (!p)
        return;
    const bool rasterOps = p->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    if (rop.UsesSource()) {
        // An operation with no composition mode of its own, or a painter without raster
        // operations, falls back to a plain copy of the source.
        QPainter::CompositionMode mode = rop.SourceCompositionMode().value_or(QPainter::CompositionMode_Source);
        if (!rasterOps)
            mode = QPainter::CompositionMode_Source;
        p->setCompositionMode(mode);
        p->drawImage(ToQRect(dest), source);
        return;
    }
    // Operations on pattern and destination alone that a painter can do.
    QColor fill;
    // Only five pattern-and-destination operations are done with a painter: a fill with the brush
    // colour, black, white, the brush colour XORed with the destination, and an inversion of the
    // destination. Every other value draws nothing.
    switch (rop.Table()) {
    case 0xF0: fill = QColor::fromRgb(pattern); break;
    case 0x00: fill = Qt::black; break;
    case 0xFF: fill = Qt::white; break;
    case 0x5A:
        fill = QColor::fromRgb(pattern);
        // Without raster operations the XOR case falls back to a plain fill with the brush colour,
        // while the inversion case below draws nothing at all.
        if (rasterOps)
            p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    case 0x55:
        if (!rasterOps)
            return;
        fill = Qt::black;
        p->setCompositionMode(QPainter::RasterOp_NotDestination);
        break;
    default: return;
    }
    p->fillRect(ToQRect(dest), fill);
}

void TCanvas::SelectClipRgn(const TRegion* Region)
{
    // The region is copied, so the caller keeps its own. Null removes the clip. FClip is compared
    // against device pixels, as the methods below convert before combining.
    if (Region)
        FClip = *Region;
    else
        FClip.reset();
}

void TCanvas::IntersectClipRect(const TRect& Rect)
{
    // With no clip yet, the starting region is the whole device. On a 100x100 device, intersecting
    // with (10,10,50,50) leaves just that rectangle.
    const TRegion area(PageToDevice(PageRect(Rect)));
    const TSize size = FBackend->DeviceSize();
    FClip = (FClip ? *FClip : TRegion(plat::Rect(0, 0, size.cx, size.cy))).Intersect(area);
}

void TCanvas::ExcludeClipRect(const TRect& Rect)
{
    const TRegion area(PageToDevice(PageRect(Rect)));
    const TSize size = FBackend->DeviceSize();
    FClip = (FClip ? *FClip : TRegion(plat::Rect(0, 0, size.cx, size.cy))).Subtract(area);
}

TRect TCanvas::GetClipRect() const
{
    const TSize size = FBackend->DeviceSize();
    // The clip's bounding rectangle goes back to logical units; in MM_LOMETRIC its Top therefore
    // comes out above its Bottom.
    const TRect bounds = FClip ? FClip->Bounds() : Rect(0, 0, size.cx, size.cy);
    return LogicalRect(bounds);
}

void TCanvas::SetCanvasOrientation(TCanvasOrientation Value, int MirrorWidthPx)
{
    // MirrorWidthPx is used only for right-to-left; any other orientation removes the mirror and
    // ignores it.
    if (Value == coRightToLeft)
        FMirrorWidthPx = MirrorWidthPx;
    else
        FMirrorWidthPx.reset();
}

int TCanvas::SetMapMode(int Mode)
{
    // An unknown mode throws before anything changes. Only the outermost call is recorded, and no
    // change event fires.
    if (Mode != MM_TEXT && Mode != MM_LOMETRIC)
        throw EInvalidArgument("Unknown mapping mode " + std::to_string(Mode));
    const int previous = FMapMode;
    FMapMode = Mode;
    if (FCallDepth == 0 && FBackend->IsRecording())
        FBackend->Record("SetMapMode(" + std::string(Mode == MM_TEXT ? "MM_TEXT" : "MM_LOMETRIC") + ")");
    return previous;
}

TPoint TCanvas::PagePoint(TPoint Logical) const
{
    if (!Mapped())
        return Logical;
    const int dpi = PixelsPerInchOf(*FBackend);
    // y flips because MM_LOMETRIC runs y up. At 96 dpi, (254, 254) becomes (96, -96): one inch
    // right and one inch up is 96 pixels above the origin.
    return {MulDiv(Logical.X, dpi, kTenthsMmPerInch), -MulDiv(Logical.Y, dpi, kTenthsMmPerInch)};
}

TPoint TCanvas::LogicalPoint(TPoint Page) const
{
    if (!Mapped())
        return Page;
    const int dpi = PixelsPerInchOf(*FBackend);
    // MulDiv rounds each way, so converting to page pixels and back can move a value by a few
    // logical units.
    return {MulDiv(Page.X, kTenthsMmPerInch, dpi), -MulDiv(Page.Y, kTenthsMmPerInch, dpi)};
}

TRect TCanvas::PageCorners(const TRect& Logical) const
{
    const TPoint topLeft = PagePoint({Logical.Left, Logical.Top});
    const TPoint bottomRight = PagePoint({Logical.Right, Logical.Bottom});
    return {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

TRect TCanvas::LogicalCorners(const TRect& Page) const
{
    const TPoint topLeft = LogicalPoint({Page.Left, Page.Top});
    const TPoint bottomRight = LogicalPoint({Page.Right, Page.Bottom});
    return {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

TRect TCanvas::PageRect(const TRect& Logical) const
{
    // Text mode keeps a reversed rectangle as the caller gave it (drawing nothing), as before;
    // y up reverses every rectangle whose Top lies above its Bottom, which is the usual one.
    return Mapped() ? Normalized(PageCorners(Logical)) : Logical;
}

int TCanvas::PageLength(int Logical) const
{
    // A length is scaled but, unlike a y coordinate, not negated.
    return Mapped() ? MulDiv(Logical, PixelsPerInchOf(*FBackend), kTenthsMmPerInch) : Logical;
}

int TCanvas::LogicalLength(int PagePx) const
{
    return Mapped() ? MulDiv(PagePx, kTenthsMmPerInch, PixelsPerInchOf(*FBackend)) : PagePx;
}

std::vector<TPoint> TCanvas::PagePoints(const std::vector<TPoint>& Logical) const
{
    std::vector<TPoint> page;
    page.reserve(Logical.size());
    for (const TPoint& p : Logical)
        page.push_back(PagePoint(p));
    return page;
}

TRect TCanvas::PageToDevice(const TRect& Page) const
{
    TRect r = Page;
    // The mirror is applied before the viewport origin is added, and DeviceToPage takes the two
    // steps in the opposite order, so each undoes the other.
    if (FMirrorWidthPx)
        r = MirroredRect(Page, *FMirrorWidthPx);
    return MovedRect(r, FViewportOrg);
}

TRect TCanvas::DeviceToPage(const TRect& Device) const
{
    const TRect r = MovedRect(Device, {-FViewportOrg.X, -FViewportOrg.Y});
    if (!FMirrorWidthPx)
        return r;
    return MirroredRect(r, *FMirrorWidthPx);
}

TRect TCanvas::DeviceRect(const TRect& Logical) const
{
    return PageToDevice(PageCorners(Logical));
}

TRect TCanvas::LogicalRect(const TRect& Device) const
{
    return LogicalCorners(DeviceToPage(Device));
}

TPoint TCanvas::LPtoDP(TPoint Logical) const
{
    // The point is passed as an empty rectangle so that it takes the same corner conversion,
    // mirror and origin as any rectangle.
    const TRect device = DeviceRect({Logical.X, Logical.Y, Logical.X, Logical.Y});
    return {device.Left, device.Top};
}

TPoint TCanvas::DPtoLP(TPoint Device) const
{
    const TRect logical = LogicalRect({Device.X, Device.Y, Device.X, Device.Y});
    return {logical.Left, logical.Top};
}

TPoint TCanvas::DevicePixel(int X, int Y) const
{
    const TPoint page = PagePoint({X, Y});
    // The point is mirrored as a one-pixel rectangle, so the pixel's own column is found rather
    // than its mirrored edge.
    const TRect pixel = PageToDevice(Rect(page.X, page.Y, page.X + 1, page.Y + 1));
    return {pixel.Left, pixel.Top};
}

int TCanvas::SaveDC()
{
    // Only the mapping, origin, mirror, clip, background and pen position are saved. Pen, brush
    // and font are left out. The result is the new 1-based depth.
    FSaved.push_back({FMapMode, FViewportOrg, FMirrorWidthPx, FClip, FBkMode, FBkColor, FPenPos});
    return static_cast<int>(FSaved.size());
}

bool TCanvas::RestoreDC(int SavedIndex)
{
    const int count = static_cast<int>(FSaved.size());
    // A negative index counts back from the top, so -1 means the last save. With three saves,
    // RestoreDC(2) restores the second and drops both it and the third, leaving one; an index out
    // of range returns false and changes nothing.
    const int index = SavedIndex < 0 ? count + SavedIndex + 1 : SavedIndex;
    if (index < 1 || index > count)
        return false;
    const SavedState& state = FSaved[index - 1];
    FMapMode = state.mapMode;
    FViewportOrg = state.viewportOrg;
    FMirrorWidthPx = state.mirrorWidthPx;
    FClip = state.clip;
    FBkMode = state.bkMode;
    FBkColor = state.bkColor;
    FPenPos = state.penPos;
    FSaved.resize(index - 1);
    return true;
}

void TCanvas::Lock()
{
    FLock.lock();
    ++FLockCount;
}

void TCanvas::Unlock()
{
    // Unlocking a canvas that is not locked throws before the mutex is touched. The count tracks
    // the Lock and TryLock calls that succeeded.
    if (FLockCount == 0)
        throw EInvalidOperation("Canvas is not locked");
    --FLockCount;
    FLock.unlock();
}

bool TCanvas::TryLock()
{
    // Returns false straight away when the lock is held, without waiting and without changing the
    // count.
    if (!FLock.try_lock())
        return false;
    ++FLockCount;
    return true;
}

}  // namespace plat
