/*
 * Gives a quick upper bound of a printable-ASCII line's width without shaping it. Of sums
 * per-character widths taken from WidthsIn and adds slack for rounding and kerning. WidthsIn keeps
 * a small cache keyed by the font's look, mapping mode and pixel size, measures the 95 characters
 * on a miss, and drops the oldest entry when the cache is full.
 */
#include "grid/data/print/TTextWidthBound.h"

#include "platform/graphics/TCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace skelda::grid {

namespace {

constexpr char FirstPrintable = ' ';
constexpr char LastPrintable = '~';
// Lines longer than this are shaped: their sum could near int's range, and they are rare.
constexpr std::size_t MaxBoundedLength = 4096;
constexpr int PixelSample = 1000;

}  // namespace

const TTextWidthBound::TFontWidths& TTextWidthBound::WidthsIn(plat::TCanvas& Canvas)
{
    const plat::TFont& Font = Canvas.Font();
    // Logical units spanned by 1000 device pixels, e.g. 2540 when each pixel is 2.54 logical
    // units.
    const int PixelMilli = std::abs(Canvas.DPtoLP(plat::TPoint{PixelSample, 0}).X - Canvas.DPtoLP(plat::TPoint{0, 0}).X);
    const TLook Look{Font.GetName(), Font.GetHeight(), Font.GetStyle(), Font.GetPitch(), Font.GetCharset(),
                     Font.GetOrientation(), Font.GetPixelsPerInch(), Canvas.GetMapMode(), PixelMilli};
    for (const TFontWidths& Known : FFonts)
        if (Known.Look == Look)
            return Known;
    // Entries are appended at the back and never moved when found, so the first entry is always
    // the oldest, and it goes first.
    if (FFonts.size() >= kMaxFonts)
        FFonts.erase(FFonts.begin());
    TFontWidths& Widths = FFonts.emplace_back();
    Widths.Look = Look;
    for (char C = FirstPrintable; C <= LastPrintable; ++C)
        Widths.Widths[static_cast<std::size_t>(C - FirstPrintable)] = Canvas.TextWidth(std::string(1, C));
    const double PixelLogical = static_cast<double>(PixelMilli) / PixelSample;
    // E.g. PixelMilli 2540 and text height 32 give PixelLogical 2.54 and Kerning max(2.54, 2) =
    // 2.54, so SlackPerChar = 0.5 + 1.27 + 2.54 = 4.31 and SlackPerLine = 1 + 1.27 = 2.27.
    const double Kerning = std::max(PixelLogical, Canvas.TextHeight("gh") / 16.0);
    Widths.SlackPerChar = 0.5 + 0.5 * PixelLogical + Kerning;
    Widths.SlackPerLine = 1.0 + 0.5 * PixelLogical;
    return Widths;
}

std::optional<int> TTextWidthBound::Of(plat::TCanvas& Canvas, std::string_view Line)
{
    if (Line.size() > MaxBoundedLength)
        return std::nullopt;
    const TFontWidths& Font = WidthsIn(Canvas);
    // A 64-bit sum of at most 4096 widths cannot overflow.
    std::int64_t Sum = 0;
    for (const char C : Line) {
        if (C < FirstPrintable || C > LastPrintable)
            return std::nullopt;
        Sum += Font.Widths[static_cast<std::size_t>(C - FirstPrintable)];
    }
    const double Bound = std::ceil(static_cast<double>(Sum) + Font.SlackPerChar * static_cast<double>(Line.size()) +
                                   Font.SlackPerLine);
    // Even with a bounded length, the rounded-up sum plus slack can pass int's range, and then no
    // bound is given.
    if (Bound > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(Bound);
}

}  // namespace skelda::grid
