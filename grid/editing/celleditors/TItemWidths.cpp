/*
 * Caches item widths per font. Of builds a key from the font properties that affect width and
 * drops the whole cache when that key differs. Otherwise it measures again only the items whose
 * text differs from the cached text at the same index, or that lie past the cached count.
 */
#include "grid/editing/celleditors/TItemWidths.h"

#include "platform/core/TStrings.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace skelda::grid {

TItemWidths::TFontKey TItemWidths::KeyOf(const plat::TFont& Font)
{
    return {Font.GetName(),    Font.GetHeight(),      Font.GetStyle(),         Font.GetPitch(),
            Font.GetCharset(), Font.GetOrientation(), Font.GetPixelsPerInch(), Font.GetStretch()};
}

const std::vector<int>& TItemWidths::Of(const plat::TStrings& Items, const plat::TFont& Font, const TMeasure& Measure)
{
    const TFontKey Key = KeyOf(Font);
    if (!(Key == FFont)) {
        FFont = Key;
        FTexts.clear();
        FWidthsPx.clear();
    }
    const std::size_t Count = static_cast<std::size_t>(Items.Count());
    // Example: with 5 items cached and 7 items now, items 5 and 6 are measured. With 3 items now,
    // both vectors shrink to 3.
    const std::size_t Known = std::min(Count, FTexts.size());
    FTexts.resize(Count);
    FWidthsPx.resize(Count);
    for (std::size_t I = 0; I < Count; ++I) {
        std::string Text = Items.GetStrings(static_cast<int>(I));
        if (I >= Known || Text != FTexts[I]) {
            FWidthsPx[I] = Measure(Text);
            FTexts[I] = std::move(Text);
        }
    }
    return FWidthsPx;
}

}  // namespace skelda::grid
