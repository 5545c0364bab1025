#pragma once

#include "platform/core/Types.h"

#include "platform/controls/core/ControlTypes.h"

#include <array>
#include <cstdint>

namespace plat {

// What controls ask of the keyboard and the mouse, answered from the input state the adapters
// keep (plat::Input()).

// The high bit (negative result) when the key is down, the low bit when it is toggled.
// VK_SHIFT, VK_CONTROL and VK_MENU answer for either of their left and right keys.
std::int16_t GetKeyState(unsigned VirtualKey);
// The high bit when the key or mouse button (VK_LBUTTON, ...) is down at the moment of asking;
// the left and right keys of Shift, Ctrl and Alt answer for VK_SHIFT, VK_CONTROL and VK_MENU.
std::int16_t GetAsyncKeyState(unsigned VirtualKey);
// Every key's state at once, indexed by virtual key: 0x80 when down, 0x01 when toggled.
using TKeyboardState = std::array<std::uint8_t, 256>;
TKeyboardState GetKeyboardState();
// The modifiers and mouse buttons a keyboard state holds down.
TShiftState KeyboardStateToShiftState(const TKeyboardState& State);
TPoint GetCursorPos();
// Longest time in milliseconds between the presses of a double click.
unsigned GetDoubleClickTime();

}  // namespace plat
