/*
 * Forwards the platform's drop callbacks to the grid's drop target. Each offer is wrapped in a
 * TMimeDataObject, and FToScreen turns client points into screen points. The effect starts as the
 * allowed effects and comes back as whatever the target leaves in it.
 */
#include "grid/data/dragdrop/TPlatformDropTarget.h"

#include "grid/data/dragdrop/TMimeDataObject.h"

namespace skelda::grid {

std::uint32_t TPlatformDropTarget::DragEnter(const plat::IMimeSource& Data, std::uint32_t KeyState,
                                             plat::TPoint ClientPoint, std::uint32_t AllowedEffects)
{
    // The local copy of the shared pointer keeps the target alive through the call, even if
    // FTarget is reset while it runs.
    const std::shared_ptr<grid::IDropTarget> Target = FTarget;
    std::uint32_t Effect = AllowedEffects;
    // The offer is read into the data object here, during the callback, since it can be read only
    // then.
    Target->DragEnter(std::make_shared<TMimeDataObject>(Data), KeyState, FToScreen(ClientPoint), Effect);
    return Effect;
}

std::uint32_t TPlatformDropTarget::DragOver(std::uint32_t KeyState, plat::TPoint ClientPoint,
                                            std::uint32_t AllowedEffects)
{
    const std::shared_ptr<grid::IDropTarget> Target = FTarget;
    std::uint32_t Effect = AllowedEffects;
    Target->DragOver(KeyState, FToScreen(ClientPoint), Effect);
    return Effect;
}

void TPlatformDropTarget::DragLeave()
{
    const std::shared_ptr<grid::IDropTarget> Target = FTarget;
    Target->DragLeave();
}

std::uint32_t TPlatformDropTarget::Drop(const plat::IMimeSource& Data, std::uint32_t KeyState,
                                        plat::TPoint ClientPoint, std::uint32_t AllowedEffects)
{
    const std::shared_ptr<grid::IDropTarget> Target = FTarget;
    std::uint32_t Effect = AllowedEffects;
    // The target's HRESULT is not passed on; only the effect it set reaches the platform.
    Target->Drop(std::make_shared<TMimeDataObject>(Data), KeyState, FToScreen(ClientPoint), Effect);
    return Effect;
}

}  // namespace skelda::grid
