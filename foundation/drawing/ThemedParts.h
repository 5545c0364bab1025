#pragma once

#include "platform/core/Types.h"

#include <string_view>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::foundation {

// Whether the desktop's theme may draw the grid's check boxes and radio buttons: a theme is on
// and the common controls are version 6 or later. Without both, csTheme draws as csClassic.
bool ThemedControlsAvailable();

// Platform version 5.1 or later, where visual styles began.
bool IsWinXPOrLater();

// Whether the grid's buttons and check boxes draw themed: platform version 5.1 or later, a theme
// on and common controls of version 6 or later. Our platform offers version 6 whenever themes
// are on; the version is read from the platform's answers all the same, as tests vary it.
bool IsThemedComCtl();
// The desktop's colour scheme: 1 "NormalColor", 2 "HomeStead", 3 "Metallic", 0 for any other,
// and 0 below platform version 5.1 or without an active theme.
int GetXPColorScheme();

// Draws one part of a visual-style class ("button", "combobox", "spin") in a state into Rect,
// opening the class's theme data before and closing it after, as every themed face of the grid
// does. False, with nothing drawn, when no theme is on or it has no such class or part; the
// caller then draws its classic face.
bool DrawThemedPart(plat::TCanvas& Canvas, std::string_view ClassName, int PartId, int StateId,
                    const plat::TRect& Rect);

}  // namespace skelda::foundation
