/*
 * Runs the action of the first listed button that exists, is visible and enabled, and whose
 * caption claims Char as its accelerator, then stops.
 */
#include "grid/controls/AcceleratedButtons.h"

#include "platform/controls/core/TControl.h"

namespace skelda::grid {

bool RunAcceleratedButton(char32_t Char, std::span<const TAcceleratedButton> Buttons)
{
    for (const TAcceleratedButton& B : Buttons) {
        if (!B.Button || !B.Button->GetVisible() || !B.Button->GetEnabled())
            continue;
        if (!plat::IsAccel(Char, B.Button->GetCaption()))
            continue;
        B.Action();
        return true;
    }
    return false;
}

}  // namespace skelda::grid
