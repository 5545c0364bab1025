/*
 * Picks the drop effect from the keys held and the effects the source allows.
 */
#include "grid/data/dragdrop/DropEffects.h"

#include "grid/data/dragdrop/OleTypes.h"

namespace skelda::grid {

// Ctrl asks for a copy and gives none if copy is not allowed; otherwise move wins, then copy, then
// none.
std::uint32_t DropEffectFromKeys(std::uint32_t KeyState, std::uint32_t AllowedEffects)
{
    if ((KeyState & MK_CONTROL) != 0)
        return AllowedEffects & DROPEFFECT_COPY;
    if ((AllowedEffects & DROPEFFECT_MOVE) != 0)
        return DROPEFFECT_MOVE;
    return AllowedEffects & DROPEFFECT_COPY;
}

}  // namespace skelda::grid
