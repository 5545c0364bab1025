/*
 * Answers the key queries from one input state: GetKeyState reads the down and toggled flags, and
 * the asynchronous, whole-keyboard and shift-state queries are all built from its answer.
 */
#include "platform/controls/core/InputQueries.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/services/InputState.h"
#include "platform/controls/services/UiServices.h"

namespace plat {

std::int16_t GetKeyState(unsigned VirtualKey)
{
    const IInputState& input = Input();
    // With only right Shift held, VK_SHIFT still reads down, while VK_RSHIFT asked for alone goes
    // through the default branch and sees just its own key.
    bool down = input.IsKeyDown(VirtualKey);
    switch (VirtualKey) {
    case VK_SHIFT:
        down = down || input.IsKeyDown(VK_LSHIFT) || input.IsKeyDown(VK_RSHIFT);
        break;
    case VK_CONTROL:
        down = down || input.IsKeyDown(VK_LCONTROL) || input.IsKeyDown(VK_RCONTROL);
        break;
    case VK_MENU:
        down = down || input.IsKeyDown(VK_LMENU) || input.IsKeyDown(VK_RMENU);
        break;
    default:
        break;
    }
    // The toggled bit comes from the key asked for only, never from its left and right keys.
    std::uint16_t state = input.IsKeyToggled(VirtualKey) ? 1 : 0;
    if (down)
        state |= 0x8000;
    return static_cast<std::int16_t>(state);
}

std::int16_t GetAsyncKeyState(unsigned VirtualKey)
{
    // Keeps only the down bit, read from the same state as GetKeyState.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(GetKeyState(VirtualKey)) & 0x8000);
}

TKeyboardState GetKeyboardState()
{
    TKeyboardState state{};
    for (unsigned key = 0; key < state.size(); ++key) {
        const auto bits = static_cast<std::uint16_t>(GetKeyState(key));
        // Each 16-bit answer shrinks to a byte: 0x8001 (down and toggled) becomes 0x81.
        state[key] = static_cast<std::uint8_t>(((bits & 0x8000) ? 0x80 : 0) | (bits & 1));
    }
    return state;
}

TShiftState KeyboardStateToShiftState(const TKeyboardState& State)
{
    TShiftState shift;
    const auto down = [&State](unsigned Key) { return (State[Key] & 0x80) != 0; };
    if (down(VK_SHIFT))
        shift.Include(ssShift);
    if (down(VK_CONTROL))
        shift.Include(ssCtrl);
    if (down(VK_MENU))
        shift.Include(ssAlt);
    if (down(VK_LBUTTON))
        shift.Include(ssLeft);
    if (down(VK_RBUTTON))
        shift.Include(ssRight);
    if (down(VK_MBUTTON))
        shift.Include(ssMiddle);
    return shift;
}

TPoint GetCursorPos()
{
    return Input().CursorPos();
}

unsigned GetDoubleClickTime()
{
    // A fixed value; the input state is not asked.
    return 500;
}

}  // namespace plat
