#pragma once

namespace skelda::grid {

// What the editor controls ask of the platform before they pick a drawing path, beyond the theme
// probes of foundation/drawing/ThemedParts.h; production answers a themed modern system
// (plat::IPlatformInformation).

// The common controls are of version 6 or later (their major version is above 5).
bool CommonControlsThemed();
// Platform version 6 or later.
bool IsVistaOrLater();

}  // namespace skelda::grid
