#pragma once

#include <optional>

namespace skelda::grid {

// One axis of the grid as the metro bar sees it: the control's length, the track (the length
// without the fixed lines at the start and the footer lines at the end) and where it starts, the
// lines, and the pixels of line 0.
struct TMetroAxis {
    int ControlPx = 0;
    int TrackStartPx = 0;
    int TrackPx = 0;
    int First = 0;
    int Fixed = 0;
    int Count = 0;
    int Visible = 0;
    int FirstLinePx = 0;
};

struct TMetroThumbSpan {
    int StartPx = 0;
    int SizePx = 0;
    friend bool operator==(const TMetroThumbSpan&, const TMetroThumbSpan&) = default;
};

// The metro bar's thumbs are never shorter than this.
constexpr int MetroThumbMinPx = 20;

// The thumb on the track: at the share of the scrolled lines before First, as long as the share
// of the visible lines but at least MetroThumbMinPx, moved back to end at the control's end.
// Nothing without scrolled lines.
std::optional<TMetroThumbSpan> MetroThumb(const TMetroAxis& AAxis);

// The first line after dragging the thumb ADistancePx from where it was pressed with APressFirst
// shown: kept within Fixed .. Count - Visible. Nothing when the control is no longer than line 0.
std::optional<int> MetroDragTarget(const TMetroAxis& AAxis, int APressFirst, int ADistancePx);

}  // namespace skelda::grid
