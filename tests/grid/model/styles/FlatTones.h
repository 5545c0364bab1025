#pragma once

#include "foundation/ColorTones.h"

namespace skelda::grid::testing {

// Flat tones of a blue accent on white, each colour distinct.
inline foundation::TColorTones FlatTones()
{
    foundation::TColorTones Tones;
    Tones.Background = {0xFAFAFA, 0xB0B0B0, 0x202020};
    Tones.Foreground = {0xD77800, 0xB06000, 0xFFFFFF};
    Tones.Selected = {0xF0C890, 0xD77800, 0x000000};
    Tones.Hover = {0xF8E0C0, 0xD77800, 0x010101};
    Tones.Disabled = {0xE0E0E0, 0xC0C0C0, 0x909090};
    return Tones;
}

}  // namespace skelda::grid::testing
