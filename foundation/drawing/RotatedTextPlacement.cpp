#include "foundation/drawing/RotatedTextPlacement.h"

#include "platform/core/RectOps.h"
#include "platform/graphics/TCanvas.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace skelda::foundation {

namespace {

// The turned box's reach from the start point, in whole pixels: a and c are the text height's
// vertical and horizontal parts, d and b the text width's.
struct TTurnedBox {
    int A, B, C, D;
};

TTurnedBox TurnedBox(int AngleDeg, int TextWidthPx, int TextHeightPx)
{
    const double angle = AngleDeg * std::numbers::pi / 180;
    auto part = [](double Value) { return std::abs(static_cast<int>(std::trunc(Value))); };
    return {part(TextHeightPx * std::cos(angle)), part(TextWidthPx * std::sin(angle)),
            part(TextHeightPx * std::sin(angle)), part(TextWidthPx * std::cos(angle))};
}

int Pick(plat::TAlignment HAlign, int Left, int Right, int Centre)
{
    switch (HAlign) {
    case plat::taRightJustify: return Right;
    case plat::taCenter: return Centre;
    default: return Left;
    }
}

int Pick(plat::TTextLayout VAlign, int Top, int Centre, int Bottom)
{
    switch (VAlign) {
    case plat::tlCenter: return Centre;
    case plat::tlBottom: return Bottom;
    default: return Top;
    }
}

}  // namespace

plat::TPoint PlaceRotatedText(const plat::TRect& R, int AngleDeg, plat::TTextLayout VAlign, plat::TAlignment HAlign,
                              int TextWidthPx, int TextHeightPx)
{
    AngleDeg = (AngleDeg % 360 + 360) % 360;
    const auto [a, b, c, d] = TurnedBox(AngleDeg, TextWidthPx, TextHeightPx);
    const int w = R.Width();
    const int h = R.Height();
    // The start point is the unturned text's top-left corner, so each quarter of the circle puts
    // it at another corner of the turned box.
    if (AngleDeg <= 90)
        return {Pick(HAlign, R.Left, R.Right - d - c, R.Left + (w - c - d) / 2),
                Pick(VAlign, R.Top + b, R.Top + b + (h - a - b) / 2, R.Bottom - a)};
    if (AngleDeg <= 180)
        return {Pick(HAlign, R.Left + d, R.Right - c, R.Right - (w + c - d) / 2),
                Pick(VAlign, R.Top + a + b, R.Top + a + b + (h - a - b) / 2, R.Bottom)};
    if (AngleDeg <= 270)
        return {Pick(HAlign, R.Left + c + d, R.Right, R.Right - (w - c - d) / 2),
                Pick(VAlign, R.Top + a, R.Top + a + (h - a - b) / 2, R.Bottom - b)};
    return {Pick(HAlign, R.Left + c, R.Right - d, R.Left + (w + c - d) / 2),
            Pick(VAlign, R.Top, R.Top + (h - a - b) / 2, R.Bottom - a - b)};
}

plat::TPoint PlaceRotatedTextInCell(plat::TCanvas& Canvas, const plat::TRect& R, int AngleDeg,
                                    plat::TTextLayout VAlign, plat::TAlignment HAlign, const std::string& Text)
{
    // Extents are the unturned text's whatever the font's orientation.
    const plat::TSize extent = Canvas.TextExtent(Text);
    return PlaceRotatedText(plat::InflatedRect(R, -2, -2), AngleDeg, VAlign, HAlign, extent.cx, extent.cy);
}

}  // namespace skelda::foundation
