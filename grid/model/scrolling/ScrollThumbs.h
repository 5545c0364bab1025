#pragma once

#include <cstdint>
#include <optional>

namespace skelda::grid {

// The window scroll bars' thumbs run 0 .. ThumbPosMax whatever the number of lines.
constexpr int ThumbPosMax = 127;

// The first line shown for a thumb position: MulDiv(APos, ACount - AVisible - AFixed, 127) +
// AFixed.
int LineAtThumb(int APos, int ACount, int AVisible, int AFixed);

// A thumb sized in proportion to the visible part: the range 0 .. Max with Page, so that its
// positions still run 0 .. 127.
struct TProportionalThumb {
    int Max = 0;
    int Page = 0;
    // nullopt when the control is not shorter than the lines: the caller keeps or sets its own.
    std::optional<int> Pos;
    friend bool operator==(const TProportionalThumb&, const TProportionalThumb&) = default;
};

// From the pixels of one axis, each sum with the leading grid line: the fixed lines, all
// scrolled lines and the scrolled lines before the first one shown, and the control's length.
// Nothing when there are no scrolled pixels or the visible part is 0.9999 of them or more.
std::optional<TProportionalThumb> ProportionalThumb(std::int64_t AFixedPx, std::int64_t ATotalPx,
                                                    std::int64_t AAbovePx, int AControlPx);

// The flat horizontal bar's thumb reports positions of a track shortened by its thumb; this
// stretches them back to 0 .. 127: c = round(visible * 128 / count), then round(pos * 127 /
// (128 - c)), halves to even. Kept when c is 128 or more, or there are no columns.
int RescaleFlatThumb(int APos, int AVisibleCols, int AColCount);

// The position the in-cell scroll bar moves to for a request code (SB_LINEUP ...): lines of 10,
// pages of 100 kept within AMin .. AMax, the thumb to ATrackPos. nullopt for other codes.
std::optional<int> CellScrollTarget(unsigned ACode, int APos, int AMin, int AMax, int ATrackPos);

}  // namespace skelda::grid
