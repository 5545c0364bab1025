#pragma once

#include "platform/controls/core/ControlTypes.h"

namespace skelda::grid {

// The shift state the grid's own mouse events carry: at most one modifier, read from the
// keyboard now: ssAlt when Alt is down, else ssShift when Shift is, else ssCtrl when Ctrl is.
plat::TShiftState SingleModifier();

// Whether Shift (Ctrl, Alt) is down now.
[[nodiscard]] bool ShiftDown();
[[nodiscard]] bool CtrlDown();
[[nodiscard]] bool AltDown();

}  // namespace skelda::grid
