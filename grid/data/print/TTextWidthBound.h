#pragma once

#include "platform/graphics/TFont.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

// An upper bound of the width TCanvas::TextWidth gives a line of printable ASCII in the canvas's
// font, found without shaping the line: its characters' widths, each measured once per font,
// summed, plus what rounding and kerning may add. Measuring column widths uses it to leave
// unshaped the texts that cannot be a column's widest.
//
// Model: for each of the last kMaxFonts fonts asked for (the font's look, the canvas's mapping
// mode and resolution), the widths of the 95 printable ASCII characters in logical units.
// Slack: a line's advance is rounded to device pixels and to logical units once, each
// character's separately, so each character may add half a pixel and half a logical unit;
// kerning may add a sixteenth of the line height, at least a pixel, per character.
// Cost: one pass over the line; a font not held costs 96 measured single characters. A line
// with any other character, or too long to sum safely, has no bound.
class TTextWidthBound {
public:
    static constexpr std::size_t kMaxFonts = 8;

    std::optional<int> Of(plat::TCanvas& Canvas, std::string_view Line);

private:
    struct TLook {
        std::string Name;
        int Height = 0;
        plat::TFontStyles Style;
        plat::TFontPitch Pitch = plat::fpDefault;
        plat::TFontCharset Charset = 0;
        int Orientation = 0;
        int PixelsPerInch = 0;
        int MapMode = 0;
        // Logical units per device pixel, in thousandths.
        int PixelMilli = 0;
        bool operator==(const TLook&) const = default;
    };
    struct TFontWidths {
        TLook Look;
        std::array<int, 95> Widths{};
        double SlackPerChar = 0.0;
        double SlackPerLine = 0.0;
    };

    const TFontWidths& WidthsIn(plat::TCanvas& Canvas);

    std::vector<TFontWidths> FFonts;
};

}  // namespace skelda::grid
