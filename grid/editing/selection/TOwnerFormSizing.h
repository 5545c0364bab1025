#pragma once

#include "platform/core/Types.h"

#include <optional>

namespace skelda::grid {

// The grid's size following its owner form's (SizeWithForm): the grid grows and shrinks by what
// the form grew or shrank since the last adjustment.
class TOwnerFormSizing {
public:
    // The form's size the next adjustment starts from.
    void Remember(plat::TSize FormSize) { FPrev = FormSize; }
    plat::TSize Remembered() const { return FPrev; }
    // The grid's new size for the form's new one; none when either side would not stay positive
    // (the form's size is then not remembered, so the change is kept for the next time).
    std::optional<plat::TSize> Follow(plat::TSize FormSize, plat::TSize GridSize);

private:
    plat::TSize FPrev;
};

}  // namespace skelda::grid
