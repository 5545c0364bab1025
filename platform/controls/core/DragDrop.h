#pragma once

#include "platform/controls/services/DragDropService.h"

#include <cstdint>

namespace plat {

// Drags Request.Data out of the window Request.Source through the drag service (Env().Drags),
// to a window of this program or of another one, and waits until it ends. The drag takes the
// mouse: the control holding the capture loses it first (WM_CAPTURECHANGED), and hears no
// release of the button that ends the drag. Answers the effect the target chose, one of
// Request.AllowedEffects, or DROPEFFECT_NONE when the user cancelled or dropped where nothing
// accepted. Raises EInvalidOperation when no drag service is installed.
std::uint32_t DoDragDrop(const TDragRequest& Request);

}  // namespace plat
