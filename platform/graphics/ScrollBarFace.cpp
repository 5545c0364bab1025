/*
 * Draws a scroll bar face on a TCanvas: an arrow button at each end, the track between them in
 * clScrollBar, and a thumb drawn as a push button. The thumb's length and offset are shares of the
 * track, computed in 64 bits from Min, Max, Position and PageSize.
 */
#include "platform/graphics/ScrollBarFace.h"

#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>
#include <cstdint>

namespace plat {

namespace {

// Part / Whole of TotalPx, rounded half up; all of them non-negative, Whole above 0.
int ShareOf(int TotalPx, std::int64_t Part, std::int64_t Whole)
{
    // Doubling both sides rounds half up: TotalPx 10, Part 1, Whole 3 gives (20 + 3) / 6 = 3 for
    // 3.33.
    return static_cast<int>((2 * TotalPx * Part + Whole) / (2 * Whole));
}

// A rectangle across the bar from Start to End along it.
TRect Across(const TRect& R, bool Vertical, int Start, int End)
{
    return Vertical ? TRect{R.Left, Start, R.Right, End} : TRect{Start, R.Top, End, R.Bottom};
}

}  // namespace

void DrawScrollBarFace(TCanvas& Canvas, const TRect& R, bool Vertical, int Min, int Max, int Position, int PageSize,
                       bool Enabled)
{
    const int thicknessPx = Vertical ? R.Width() : R.Height();
    const int lengthPx = Vertical ? R.Height() : R.Width();
    if (thicknessPx <= 0 || lengthPx <= 0)
        return;
    const int start = Vertical ? R.Top : R.Left;
    const int end = Vertical ? R.Bottom : R.Right;
    // Buttons are as long as the bar is thick, but at most half its length: a 16-thick bar 20 long
    // gets 10-pixel buttons and no track.
    const int buttonPx = std::min(thicknessPx, lengthPx / 2);
    const unsigned inactive = Enabled ? 0u : unsigned{DFCS_INACTIVE};
    TRect lowButton = Across(R, Vertical, start, start + buttonPx);
    TRect highButton = Across(R, Vertical, end - buttonPx, end);
    Canvas.DrawFrameControl(lowButton, DFC_SCROLL, (Vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | inactive);
    Canvas.DrawFrameControl(highButton, DFC_SCROLL, (Vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | inactive);

    const int trackStart = start + buttonPx;
    const int trackPx = lengthPx - 2 * buttonPx;
    if (trackPx <= 0)
        return;
    Canvas.Brush().SetStyle(bsSolid);
    Canvas.Brush().SetColor(clScrollBar);
    Canvas.FillRect(Across(R, Vertical, trackStart, trackStart + trackPx));

    const std::int64_t span = std::int64_t(Max) - Min;
    // No thumb when the bar is disabled, the range is empty, the page is wider than the range, or
    // the track is shorter than kMinThumbPx.
    if (!Enabled || span <= 0 || PageSize > span || trackPx < kMinThumbPx)
        return;
    const std::int64_t page = std::max(PageSize, 0);
    // The thumb takes the page's share of span + 1 positions: track 100, Min 0, Max 99 and page 10
    // give 100 * 10 / 100 = 10 pixels.
    const int thumbPx = std::clamp(ShareOf(trackPx, page, span + 1), kMinThumbPx, trackPx);
    // The last position a full page can start at: 99 - 9 = 90 in that example.
    const std::int64_t last = Max - std::max<std::int64_t>(page - 1, 0);
    const std::int64_t position = std::clamp<std::int64_t>(Position, Min, last);
    // The offset is the share of the free track that position has reached. With position 45, it is
    // 90 * 45 / 90 = 45 pixels.
    const int offsetPx = last > Min ? ShareOf(trackPx - thumbPx, position - Min, last - Min) : 0;
    TRect thumb = Across(R, Vertical, trackStart + offsetPx, trackStart + offsetPx + thumbPx);
    Canvas.DrawFrameControl(thumb, DFC_BUTTON, DFCS_BUTTONPUSH);
}

}  // namespace plat
