#pragma once

#include "platform/controls/core/TWinControl.h"

namespace skelda::grid {

// Where the focus goes after a press on an editor's button part: to the editor it serves
// (FocusControl) when that can take it, else to the button part itself when it is a tab stop.
// A freed FocusControl reads as none.
void FocusAfterPress(plat::TWinControl& Part, const plat::TControlRef<plat::TWinControl>& FocusControl);

}  // namespace skelda::grid
