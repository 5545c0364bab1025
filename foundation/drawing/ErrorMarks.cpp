/*
 * Draws a spelling-error style zigzag under a range of UTF-8 characters. It measures text widths
 * with the canvas font to find where the range starts and ends, then builds the zigzag as a
 * polyline.
 */
#include "foundation/drawing/ErrorMarks.h"

#include "platform/core/Utf8.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace skelda::foundation {

namespace {

constexpr plat::TColor kMarkColor = 0x0000FF;
constexpr int kMarkWidthPx = 2;
constexpr int kStepPx = 3;
constexpr int kBelowTextPx = 3;
constexpr int kPastEndPx = 4;

}  // namespace

void DrawErrorMarks(plat::TCanvas& Canvas, const std::string& Text, int Length, int Start, int TextHeightPx,
                    const plat::TRect& R)
{
    const int count = plat::Utf8Length(Text);
    const int first = std::clamp(Start, 0, count);
    // The sum is taken in 64 bits so a large Length cannot overflow; a negative or zero Length
    // leaves end == first and nothing is drawn.
    const auto end = std::clamp<std::int64_t>(std::int64_t(Start) + Length, first, count);
    if (end == first)
        return;
    auto edgeBefore = [&](std::int64_t Index) {
        // The width of the first Index characters gives the x of the edge before character Index.
        return R.Left + Canvas.TextWidth(plat::Utf8Copy(Text, 1, static_cast<int>(Index)));
    };
    const int fromX = edgeBefore(first);
    const int toX = end == count ? edgeBefore(count) + kPastEndPx : edgeBefore(end);
    const int baseY = R.Top + TextHeightPx + kBelowTextPx;
    std::vector<plat::TPoint> zigzag;
    // Example: fromX 10 and toX 20 give x = 10, 13, 16 and 19, alternating between baseY and baseY
    // - 3.
    for (int x = fromX, i = 0; x <= toX; x += kStepPx, ++i)
        zigzag.push_back({x, i % 2 == 0 ? baseY : baseY - kStepPx});
    // A range narrower than one step yields a single point, which cannot form a line.
    if (zigzag.size() < 2)
        return;
    Canvas.Pen().SetStyle(plat::psSolid);
    Canvas.Pen().SetColor(kMarkColor);
    Canvas.Pen().SetWidth(kMarkWidthPx);
    Canvas.Polyline(zigzag);
}

}  // namespace skelda::foundation
