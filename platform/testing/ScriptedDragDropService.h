#pragma once

#include "platform/controls/services/DragDropService.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace plat {
class TWinControl;
}

namespace plat::testing {

// A drag as the service was asked for it: the picture copied, so that it outlives the drag.
struct TOfferedDrag {
    HWND Source = 0;
    TMimeData Data;
    std::uint32_t AllowedEffects = 0;
    QImage Image;
    TPoint HotSpot;
};

// Records each drag and ends it from a script, without a drag loop. By default a drag ends
// with the scripted effect (DROPEFFECT_NONE until one is set), told to the feedback first. A
// drag scripted with DropOn is carried over a window of the test instead, as a drag from this
// program reaches it (SyntheticDrag: enter, move, drop), and ends with the effect that window
// gave; the feedback hears the move's answer, and the drop the key state without its buttons.
// DropOn scripts hold for one drag each, in order. A window freed on the way ends the drag with no
// effect, as a window system's drag that finds no target there.
class ScriptedDragDropService : public IDragDropService {
public:
    std::uint32_t Execute(const TDragRequest& Request) override;

    void SetEffect(std::uint32_t Effect) { FEffect = Effect; }
    // The target must still be there when the drag runs.
    void DropOn(TWinControl& Target, TPoint ClientPoint, std::uint32_t KeyState);
    // The scripts no drag took, whose targets may be gone: a test whose drag never started.
    void ForgetDrops() { FDrops.clear(); }
    const std::vector<TOfferedDrag>& Offered() const { return FOffered; }

private:
    struct TScriptedDrop {
        TWinControl* Target;
        TPoint ClientPoint;
        std::uint32_t KeyState;
    };

    std::uint32_t FEffect = DROPEFFECT_NONE;
    std::vector<TScriptedDrop> FDrops;
    std::vector<TOfferedDrag> FOffered;
};

}  // namespace plat::testing
