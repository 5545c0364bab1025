/*
 * Grows or shrinks the grid by the form's change since the remembered form size.
 */
#include "grid/editing/selection/TOwnerFormSizing.h"

namespace skelda::grid {

std::optional<plat::TSize> TOwnerFormSizing::Follow(plat::TSize FormSize, plat::TSize GridSize)
{
    // Form 450, remembered 400, grid 200: new width 250.
    const plat::TSize New{FormSize.cx + GridSize.cx - FPrev.cx, FormSize.cy + GridSize.cy - FPrev.cy};
    if (New.cx <= 0 || New.cy <= 0)
        return std::nullopt;
    FPrev = FormSize;
    return New;
}

}  // namespace skelda::grid
