#include "grid/data/dragdrop/TPlatformDropTarget.h"

#include "grid/data/dragdrop/TMimeDataObject.h"

namespace skelda::grid {

std::uint32_t TPlatformDropTarget::DragEnter(const plat::IMimeSource& Data, std::uint32_t KeyState,
                                             plat::TPoint ClientPoint, std::uint32_t AllowedEffects)
{
    std::uint32_t Effect = AllowedEffects;
    FTarget.DragEnter(std::make_shared<TMimeDataObject>(Data), KeyState, FToScreen(ClientPoint), Effect);
    return Effect;
}

std::uint32_t TPlatformDropTarget::DragOver(std::uint32_t KeyState, plat::TPoint ClientPoint,
                                            std::uint32_t AllowedEffects)
{
    std::uint32_t Effect = AllowedEffects;
    FTarget.DragOver(KeyState, FToScreen(ClientPoint), Effect);
    return Effect;
}

void TPlatformDropTarget::DragLeave()
{
    FTarget.DragLeave();
}

std::uint32_t TPlatformDropTarget::Drop(const plat::IMimeSource& Data, std::uint32_t KeyState,
                                        plat::TPoint ClientPoint, std::uint32_t AllowedEffects)
{
    std::uint32_t Effect = AllowedEffects;
    FTarget.Drop(std::make_shared<TMimeDataObject>(Data), KeyState, FToScreen(ClientPoint), Effect);
    return Effect;
}

}  // namespace skelda::grid
