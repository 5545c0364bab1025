#pragma once

#include "platform/controls/core/LayeredWindow.h"

namespace skelda::grid {

// The layered-window calls as the grid makes them: they go to the window system's routine and
// report success where the system has none (an old system shows the window plain).
bool DynUpdateLayeredWindow(plat::TWinControl& Window, const plat::TPoint* Destination, const plat::TBitmap& Source,
                            const plat::TBlendFunction& Blend, std::uint32_t Flags);
bool DynSetLayeredWindowAttributes(plat::TWinControl& Window, plat::TColor Key, std::uint8_t Alpha,
                                   std::uint32_t Flags);

}  // namespace skelda::grid
