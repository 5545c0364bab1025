#pragma once

#include "platform/core/Types.h"

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::foundation {

struct TRtfText;

// Writes rich text into Rect, line under line from its top-left corner, each run in the
// canvas font with the run's style added, on a transparent background and clipped to Rect.
// The canvas font comes back as it was. Returns the width of the widest line.
int DrawRtfText(plat::TCanvas& Canvas, const TRtfText& Text, const plat::TRect& Rect);

// The size rich text takes when laid out in the canvas font as DrawRtfText writes it: with
// WordWrap, a line that would pass WidthPx breaks before the word that does not fit (a word wider
// than WidthPx keeps a line of its own); without it, lines break only where the text does.
plat::TSize MeasureRtfText(plat::TCanvas& Canvas, const TRtfText& Text, int WidthPx, bool WordWrap);

}  // namespace skelda::foundation
