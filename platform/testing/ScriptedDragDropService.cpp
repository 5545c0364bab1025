#include "platform/testing/ScriptedDragDropService.h"

#include "platform/controls/core/ExceptionBoundary.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/graphics/TBitmap.h"
#include "platform/testing/SyntheticDrag.h"

namespace plat::testing {

void ScriptedDragDropService::DropOn(TWinControl& Target, TPoint ClientPoint, std::uint32_t KeyState)
{
    FDrops.push_back({&Target, ClientPoint, KeyState});
}

std::uint32_t ScriptedDragDropService::Execute(const TDragRequest& Request)
{
    TOfferedDrag offered{Request.Source, Request.Data, Request.AllowedEffects, {}, Request.HotSpot};
    if (Request.Image && !Request.Image->GetEmpty())
        offered.Image = Request.Image->Image().copy();
    FOffered.push_back(std::move(offered));
    auto feedback = [&](std::uint32_t Effect) {
        if (Request.OnFeedback)
            Guarded(nullptr, [&] { Request.OnFeedback(Effect); });
    };
    if (FDrops.empty()) {
        feedback(FEffect);
        return FEffect;
    }
    const TScriptedDrop drop = FDrops.front();
    FDrops.erase(FDrops.begin());
    // A handler may free the window on the way, as a window system's drag then finds no target.
    const TControlRef<TWinControl> target(drop.Target);
    SyntheticDrag drag(*drop.Target, Request.Data, Request.AllowedEffects);
    drag.Enter(drop.ClientPoint, drop.KeyState);
    if (!target)
        return DROPEFFECT_NONE;
    const std::uint32_t moved = drag.Move(drop.ClientPoint, drop.KeyState);
    feedback(target ? moved : DROPEFFECT_NONE);
    if (!target)
        return DROPEFFECT_NONE;
    // The release of the button ends the drag: the drop hears the keys without the buttons.
    return drag.Drop(drop.ClientPoint, drop.KeyState & ~std::uint32_t{MK_LBUTTON | MK_RBUTTON | MK_MBUTTON});
}

}  // namespace plat::testing
