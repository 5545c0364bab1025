#pragma once

// Typing into a drop-down's edit with the editing keys among the characters.

#include "platform/controls/core/VirtualKeys.h"
#include "platform/testing/InputSimulator.h"

#include <string>

namespace skelda::dropdowns::testing {

// Types Keys into the focused edit; a backspace character presses Backspace, DEL presses Delete.
inline void TypeKeys(plat::testing::InputSimulator& Simulator, const std::string& Keys)
{
    std::string run;
    const auto flush = [&] {
        if (!run.empty())
            Simulator.TypeText(run);
        run.clear();
    };
    for (char c : Keys) {
        if (c == '\b' || c == '\x7f') {
            flush();
            Simulator.KeyPress(c == '\b' ? plat::VK_BACK : plat::VK_DELETE);
        } else {
            run += c;
        }
    }
    flush();
}

}  // namespace skelda::dropdowns::testing
