// The item look of the list-like drop-downs: its presets per selection colour style and a copy
// that looks as its source does.

#include "dropdowns/base/TItemAppearance.h"

#include "platform/core/Exception.h"
#include "platform/graphics/TFont.h"

#include <gtest/gtest.h>

#include <array>

namespace skelda::dropdowns {
namespace {

// Shorthand for the "no colour" value, so preset rows and expectations stay one line each.
constexpr plat::TColor None = plat::clNone;

// The twelve colours a selection colour style loads, in this order.
using TTwelve = std::array<plat::TColor, 12>;

// Reads the twelve colours in the same order as each kPresets row, so one EXPECT_EQ compares a
// whole preset; changing the order here means changing every row too.
TTwelve PresetColors(const TItemAppearance& A)
{
    return {A.GetColorHot(),          A.GetColorHotTo(),          A.GetColorMirrorHot(),
            A.GetColorMirrorHotTo(),  A.GetBorderColorTop(),      A.GetBorderColorBottom(),
            A.GetBorderColor(),       A.GetEdgeColor(),           A.GetColorSelected(),
            A.GetColorSelectedTo(),   A.GetColorMirrorSelected(), A.GetColorMirrorSelectedTo()};
}

// One row per selection colour style; the first row doubles as the default look checked at
// construction, so scOffice2007 must stay first.
const struct StylePreset {
    TSelectionColorStyle Style;
    TTwelve Colors;
} kPresets[] = {
    {scOffice2007,
     {0xD7FFFD, 0x58D4FC, 0x58D4FC, 0xB3F1FC, 0xF4FEFF, 0xCAF8FF, 0x8DD7D3, 0xC3D9DF, 0xA6FFFB, 0x04B9F4, 0x15C1FB,
      0x68E3F9}},
    {scWindowsVista,
     {0xFDF8F1, 0xFCEFD5, None, None, 0xFDFBF6, 0xFDF5E7, 0xFDDE99, 0xFCEDCB, 0xFAEEDE, 0xFAE3B4, None, None}},
    {scWindows7,
     {0xFCEBDC, 0xFCDBC1, None, None, 0xFDF4EB, 0xFDEADB, 0xCEA27D, 0xE0C5AE, 0xF9D8B9, 0xFBCAA2, None, None}},
};

TEST(ItemAppearance, StartsInOffice2007WithTahomaAndBlackTexts)
{
    TItemAppearance appearance;
    EXPECT_EQ(appearance.GetColorStyle(), scOffice2007);
    // A fresh appearance already holds the full scOffice2007 preset, without any SetColorStyle
    // call.
    EXPECT_EQ(PresetColors(appearance), kPresets[0].Colors);
    EXPECT_EQ(appearance.Font().GetName(), "Tahoma");
    EXPECT_EQ(appearance.GetColorSelectedText(), 0);
    EXPECT_EQ(appearance.GetColorHotText(), 0);
    // The hot and selected border colours are not part of any preset and start as no colour.
    EXPECT_EQ(appearance.GetBorderColorHot(), None);
    EXPECT_EQ(appearance.GetBorderColorSelected(), None);
}

TEST(ItemAppearance, ColorStyleLoadsItsPresetOnlyWhenItChanges)
{
    TItemAppearance appearance;
    int changes = 0;
    appearance.OnChange = [&](plat::TObject*) { ++changes; };
    for (const StylePreset& preset : kPresets) {
        // Going through scCustom first makes each preset.Style a real change, so its preset loads
        // even when the style is already set, as scOffice2007 is on the first pass.
        appearance.SetColorStyle(scCustom);
        appearance.SetColorStyle(preset.Style);
        EXPECT_EQ(appearance.GetColorStyle(), preset.Style);
        EXPECT_EQ(PresetColors(appearance), preset.Colors) << preset.Style;
    }

    // The loop ends on scWindows7, so setting it again is no change and the custom hot colour
    // survives.
    appearance.SetColorHot(0x123456);
    appearance.SetColorStyle(scWindows7);
    EXPECT_EQ(appearance.GetColorHot(), 0x123456) << "the style it already has";
    appearance.SetColorStyle(scCustom);
    EXPECT_EQ(appearance.GetColorStyle(), scCustom);
    EXPECT_EQ(appearance.GetColorHot(), 0x123456) << "scCustom keeps the colours";
    // None of the style or colour setters above raised OnChange.
    EXPECT_EQ(changes, 0);
}

// A copy taken from an appearance of another style must look as the source does: loading the
// source's style preset after the colours would throw the source's own colours away.
TEST(ItemAppearance, AssignCopiesTheLookWhateverTheStyles)
{
    TItemAppearance source;
    // The style goes first because loading the Vista preset overwrites colours; the setters after
    // it make the source differ from its own preset.
    source.SetColorStyle(scWindowsVista);
    source.SetColorHot(0x010203);
    source.SetColorSelectedTo(0x040506);
    source.SetEdgeColor(None);
    source.SetColorSelectedText(0x0000FF);
    source.SetColorHotText(0x00FF00);
    source.SetBorderColorHot(0x111111);
    source.SetBorderColorSelected(0x222222);
    source.Font().SetName("Arial");
    source.Font().SetSize(13);

    TItemAppearance copy;
    int changes = 0;
    copy.OnChange = [&](plat::TObject*) { ++changes; };
    // The copy starts as scOffice2007, so these expectations hold only if the source's colours win
    // over its style's preset; the whole Assign raises no OnChange.
    copy.Assign(source);
    EXPECT_EQ(copy.GetColorStyle(), scWindowsVista);
    EXPECT_EQ(PresetColors(copy), PresetColors(source));
    EXPECT_EQ(copy.GetColorHot(), 0x010203);
    EXPECT_EQ(copy.GetColorSelectedText(), 0x0000FF);
    EXPECT_EQ(copy.GetColorHotText(), 0x00FF00);
    EXPECT_EQ(copy.GetBorderColorHot(), 0x111111);
    EXPECT_EQ(copy.GetBorderColorSelected(), 0x222222);
    EXPECT_EQ(copy.Font().GetName(), "Arial");
    EXPECT_EQ(copy.Font().GetSize(), 13);
    EXPECT_EQ(changes, 0);

    // A font is not an item appearance, so Assign rejects it with EConvertError.
    plat::TFont font;
    EXPECT_THROW(copy.Assign(font), plat::EConvertError) << "the generic way";
}

}  // namespace
}  // namespace skelda::dropdowns
