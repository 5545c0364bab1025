#pragma once

#include "platform/controls/core/ControlTypes.h"
#include "platform/core/Types.h"

namespace skelda::grid {

// The axes middle-button panning may move along; neither means panning is off.
struct TPanAxes {
    bool Vertical = true;
    bool Horizontal = false;
};

// The mark left at the pan origin: both directions, sideways only, up and down only.
enum class TPanMark { Both, Horizontal, Vertical };

// Middle-button panning while it runs: where it started and what it switched off, to be put back.
struct TPanState {
    bool Active = false;
    // The origin in client coordinates.
    plat::TPoint Origin;
    plat::TCursor PrevCursor = plat::crDefault;
    bool PrevHintsShown = true;
};

}  // namespace skelda::grid
