#pragma once

#include "grid/data/dragdrop/OleInterfaces.h"

#include "platform/controls/core/DropTargets.h"

#include <functional>
#include <memory>

namespace skelda::grid {

// Hands the window system's drags over a registered window to a drop target of the drag
// protocol: the offer as a data object (TMimeDataObject), client points as screen points, and the
// target's effect back as the window's answer. The target lives through each call, also when a
// handler it calls frees the control that registered it, and this object with it.
class TPlatformDropTarget final : public plat::IDropTarget {
public:
    using TToScreen = std::function<plat::TPoint(plat::TPoint ClientPt)>;

    TPlatformDropTarget(std::shared_ptr<grid::IDropTarget> ATarget, TToScreen AToScreen)
        : FTarget(std::move(ATarget)), FToScreen(std::move(AToScreen))
    {
    }

    std::uint32_t DragEnter(const plat::IMimeSource& Data, std::uint32_t KeyState, plat::TPoint ClientPoint,
                            std::uint32_t AllowedEffects) override;
    std::uint32_t DragOver(std::uint32_t KeyState, plat::TPoint ClientPoint, std::uint32_t AllowedEffects) override;
    void DragLeave() override;
    std::uint32_t Drop(const plat::IMimeSource& Data, std::uint32_t KeyState, plat::TPoint ClientPoint,
                       std::uint32_t AllowedEffects) override;

private:
    std::shared_ptr<grid::IDropTarget> FTarget;
    TToScreen FToScreen;
};

}  // namespace skelda::grid
