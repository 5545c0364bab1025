#pragma once

// The plain colours the clock's pictures are painted and probed in, as the canvas takes them
// (blue in the high byte).

#include "platform/graphics/Colors.h"

namespace skelda::dropdowns::testing {

inline constexpr plat::TColor kSilver = 0xC0C0C0;
inline constexpr plat::TColor kWhite = 0xFFFFFF;
inline constexpr plat::TColor kBlack = 0;
inline constexpr plat::TColor kRed = 0x0000FF;
inline constexpr plat::TColor kBlue = 0xFF0000;
inline constexpr plat::TColor kGreen = 0x00FF00;
inline constexpr plat::TColor kMagenta = 0xFF00FF;

}  // namespace skelda::dropdowns::testing
