#pragma once

#include "platform/controls/core/ControlTypes.h"
#include "platform/core/Types.h"

namespace skelda::grid {

// Middle-button panning while it runs: where it started and what it switched off, to be put back.
struct TPanState {
    bool Active = false;
    // The origin in client coordinates.
    plat::TPoint Origin;
    plat::TCursor PrevCursor = plat::crDefault;
    bool PrevHintsShown = true;
};

}  // namespace skelda::grid
