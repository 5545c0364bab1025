#pragma once

#include "platform/controls/core/TControl.h"

#include <utility>

namespace plat {

// Runs a step that fires an owner's event, or may reach one: whether AControl (a grid or its
// editor, a pager) still lives afterwards. Any handler may free the control with its parts, or
// the form that owns it, so the grids and the pager fire their events through here and end the
// work under way at once on false, touching nothing of the control.
template <typename F>
[[nodiscard]] bool FireAlive(TControl& AControl, F&& AFire)
{
    const TControlRef<> Alive(&AControl);
    std::forward<F>(AFire)();
    return static_cast<bool>(Alive);
}

}  // namespace plat
