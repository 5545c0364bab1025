#pragma once

namespace plat {

// The lines one notch of the mouse wheel scrolls, as the desktop's setting gives it (3 unless
// the user changed it). The desktop has no page setting, so the answer is always a line count,
// at least 1.
int GetWheelScrollLines();

// Whether the desktop's high-contrast accessibility setting is on. The desktops we run on give
// no such setting to read, so the answer is off.
bool HighContrastOn();

}  // namespace plat
