#pragma once

// Between Qt's drag terms and the desktop's: drop actions and DROPEFFECT_ masks, mouse buttons
// and keyboard modifiers and the MK_ key state of a drag. Each pair converts both ways, so that
// the drop adapter and a synthetic drag in the tests agree.

#include <cstdint>

#include <QtCore/qnamespace.h>

namespace plat {

std::uint32_t DropEffectsOf(Qt::DropActions Actions);
Qt::DropActions DropActionsOf(std::uint32_t Effects);
std::uint32_t DragKeyStateOf(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers);
Qt::MouseButtons DragButtonsOf(std::uint32_t KeyState);
Qt::KeyboardModifiers DragModifiersOf(std::uint32_t KeyState);

}  // namespace plat
