#pragma once

#include "platform/core/Types.h"
#include "platform/system/TMimeData.h"

#include <cstdint>
#include <functional>

namespace plat {

class TBitmap;

// Drop effects, a set of bits with the desktop drag protocol's numbers (Qt's drop actions have
// the same bits).
inline constexpr std::uint32_t DROPEFFECT_NONE = 0;
inline constexpr std::uint32_t DROPEFFECT_COPY = 1;
inline constexpr std::uint32_t DROPEFFECT_MOVE = 2;
inline constexpr std::uint32_t DROPEFFECT_LINK = 4;

// A drag out of one of the program's windows, as DoDragDrop (core/DragDrop.h) hands it to the
// drag service.
struct TDragRequest {
    // The window the drag starts from (WindowHandleOf).
    HWND Source = 0;
    // The formats offered to the targets.
    TMimeData Data;
    // The effects the source allows, DROPEFFECT_ bits.
    std::uint32_t AllowedEffects = DROPEFFECT_COPY;
    // The picture that follows the pointer, or nullptr for the window system's own. The window
    // system draws it (on Wayland no window of ours may follow the pointer); it must live until
    // the drag ends.
    const TBitmap* Image = nullptr;
    // Where the pointer is on the picture; a point outside it puts the picture beside the
    // pointer ((-4, -4): 4 pixels right of and below it).
    TPoint HotSpot;
    // Told the effect the target under the pointer would give whenever it changes (the drop
    // source's feedback). Runs inside the drag; what it raises reaches the exception boundary.
    std::function<void(std::uint32_t Effect)> OnFeedback;
};

// Runs drags out of the program. Production runs QDrag::exec (the window system's drag loop,
// which also reaches other programs); tests answer with a scripted effect or drop on a window
// of the test, and record what was offered (platform/testing/ScriptedDragDropService.h).
class IDragDropService {
public:
    virtual ~IDragDropService() = default;
    // Waits until the drag ends; the effect the target chose, DROPEFFECT_NONE when the user
    // cancelled or dropped where nothing accepted.
    virtual std::uint32_t Execute(const TDragRequest& Request) = 0;
};

}  // namespace plat
