#include "grid/controls/GridButtonLayout.h"

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

TEST(GridButtonLayout, GlyphAndCaptionFollowTheLayoutMarginAndSpacing)
{
    const plat::TSize area{100, 40};
    const plat::TSize glyph{16, 16};
    const plat::TSize caption{30, 13};
    const struct {
        const char* Name;
        plat::TButtonLayout Layout;
        int Margin, Spacing;
        bool RightToLeft;
        plat::TPoint Glyph, Caption;
    } cases[] = {
        // Centred: (100 - (16 + 4 + 30) + 1) div 2 = 25; across, (40 - 16 + 1) div 2 and (40 - 13 + 1) div 2.
        {"left, centred", plat::blGlyphLeft, -1, 4, false, {25, 12}, {45, 14}},
        {"right, centred", plat::blGlyphRight, -1, 4, false, {59, 12}, {25, 14}},
        {"left read right to left", plat::blGlyphLeft, -1, 4, true, {59, 12}, {25, 14}},
        {"right read right to left", plat::blGlyphRight, -1, 4, true, {25, 12}, {45, 14}},
        // Margin and spacing share the free room in thirds: (100 - 16 - 30) div 3 = 18.
        {"left, both free", plat::blGlyphLeft, -1, -1, false, {18, 12}, {52, 14}},
        // Spacing takes half the room after the margin: (100 - 5 - 16 - 30) div 2 = 24.
        {"left, margin 5", plat::blGlyphLeft, 5, -1, false, {5, 12}, {45, 14}},
        {"right, margin 5", plat::blGlyphRight, 5, 2, false, {79, 12}, {47, 14}},
        // Along the height: (40 - (16 + 4 + 13) + 1) div 2 = 4; across, (100 - 16 + 1) div 2 and (100 - 30 + 1) div 2.
        {"top, centred", plat::blGlyphTop, -1, 4, false, {42, 4}, {35, 24}},
        {"bottom, centred", plat::blGlyphBottom, -1, 4, false, {42, 20}, {35, 3}},
        {"top read right to left", plat::blGlyphTop, 3, 1, true, {42, 3}, {35, 20}},
    };
    for (const auto& c : cases) {
        const TButtonContentPlaces places = LayOutButtonContent(area, glyph, caption, c.Layout, c.Margin, c.Spacing,
                                                                c.RightToLeft);
        EXPECT_EQ(places.Glyph, c.Glyph) << c.Name;
        EXPECT_EQ(places.Caption, c.Caption) << c.Name;
    }
}

TEST(GridButtonLayout, WithoutGlyphOrCaptionThereIsNoSpacing)
{
    // The caption alone is centred: (100 - 30 + 1) div 2, as if the spacing were 0.
    EXPECT_EQ(LayOutButtonContent({100, 40}, {}, {30, 13}, plat::blGlyphLeft, -1, 10, false).Caption,
              (plat::TPoint{35, 14}));
    EXPECT_EQ(LayOutButtonContent({100, 40}, {16, 16}, {}, plat::blGlyphLeft, -1, -1, false).Glyph,
              (plat::TPoint{42, 12}))
        << "without a caption a free spacing is 0 too: the glyph is centred";
}

}  // namespace
}  // namespace skelda::grid
