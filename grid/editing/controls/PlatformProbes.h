#pragma once

namespace skelda::grid {

// What the editor controls ask of the platform before they pick a drawing path; production
// answers a themed modern system (plat::IPlatformInformation).

// The common controls are of version 6 or later (their major version is above 5).
bool CommonControlsThemed();
// Themed drawing is on: common controls 6 or later and a visual style active.
bool IsThemedDraw();
// Windows 5.1 or later.
bool IsWinXPOrLater();
// Windows 6 or later, which the controls tell by the locale call that came with it.
bool IsVistaOrLater();

}  // namespace skelda::grid
