#pragma once

#include "platform/graphics/TFont.h"

#include <functional>
#include <string>
#include <vector>

namespace plat {
class TStrings;
}  // namespace plat

namespace skelda::grid {

// The widths of a list's items as last measured, kept while the items and the font stay as they
// were: a long list is measured once rather than at every opening. An item whose text changed, or
// that came in, is measured again; another font measures everything again.
class TItemWidths {
public:
    using TMeasure = std::function<int(const std::string&)>;

    // The width in pixels of every item, in the items' order.
    const std::vector<int>& Of(const plat::TStrings& Items, const plat::TFont& Font, const TMeasure& Measure);

private:
    // What the width of a text depends on: the font but its colour.
    struct TFontKey {
        std::string Name;
        int Height = 0;
        plat::TFontStyles Style;
        plat::TFontPitch Pitch = plat::fpDefault;
        plat::TFontCharset Charset = plat::DEFAULT_CHARSET;
        int Orientation = 0;
        int PixelsPerInch = 0;
        int Stretch = 0;
        bool operator==(const TFontKey&) const = default;
    };
    static TFontKey KeyOf(const plat::TFont& Font);

    TFontKey FFont;
    std::vector<std::string> FTexts;
    std::vector<int> FWidthsPx;
};

}  // namespace skelda::grid
