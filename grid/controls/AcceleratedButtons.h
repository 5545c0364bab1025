#pragma once

#include <functional>
#include <span>

namespace plat {
class TControl;
}

namespace skelda::grid {

// A button of a panel the grid hosts and what its accelerator runs.
struct TAcceleratedButton {
    const plat::TControl* Button = nullptr;
    std::function<void()> Action;
};

// Runs the action of the first button whose caption marks Char as its accelerator and that is
// visible and enabled: a hidden or disabled button's key must not act behind the user's back.
// Whether an action ran.
bool RunAcceleratedButton(char32_t Char, std::span<const TAcceleratedButton> Buttons);

}  // namespace skelda::grid
