#pragma once

#include "dropdowns/clock/WatchTypes.h"
#include "foundation/ZORStyle.h"
#include "platform/graphics/Colors.h"

#include <optional>
#include <span>

namespace skelda::dropdowns {

class TWatchAppearance;

// The clock's own properties a preset sets beside the appearance; an empty one stays as it was.
struct TWatchPresetOptions {
    std::optional<bool> ShowAMPM;
    std::optional<bool> ShowNumbers;
    std::optional<bool> Animation;
    std::optional<int> AnimationFactor;
};

// Resets Appearance to its defaults (TWatchAppearance::SetDefaults) and loads the preset Style
// through the appearance's setters. MinSidePx is the smaller side of the clock control: wsSuperNova
// sizes its marks and wsSports its centre dot by it (only the low 8 bits of a size are kept).
TWatchPresetOptions ApplyWatchStyle(TWatchAppearance& Appearance, TWatchStyle Style, int MinSidePx);

// The colours a component style gives a clock. HandsAndMarks serves the hour and minute marks
// and hands, Shadows both hand shadows; FontColor, where a style has one, colours both fonts.
// System colours stand as their constants so that they follow the desktop.
struct TWatchStyleColors {
    foundation::TZORStyle Style;
    plat::TColor AMPMBorderColor;
    plat::TColor AMPMColor;
    plat::TColor BackgroundColor;
    plat::TColor BackgroundColorTo;
    plat::TColor BorderColor;
    plat::TColor CenterPointBorderColor;
    plat::TColor CenterPointColor;
    plat::TColor HandsAndMarks;
    plat::TColor Shadows;
    plat::TColor SecondPointer;
    std::optional<plat::TColor> FontColor;
};

// One record per TZORStyle but tsCustom.
std::span<const TWatchStyleColors> WatchStyleColorTable();

// Blackens both fonts and the centre dot's outer border for every style, then sets the colours
// of Style's record; tsCustom and values outside the enumeration set nothing more.
void ApplyWatchColorStyle(TWatchAppearance& Appearance, foundation::TZORStyle Style);

}  // namespace skelda::dropdowns
