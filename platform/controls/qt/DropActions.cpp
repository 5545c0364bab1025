/*
 * Converts between Qt's drag terms and the desktop's flags by testing each source flag and setting
 * its counterpart, so a flag with no counterpart on the other side is dropped. DragKeyStateOf
 * packs buttons and modifiers into one key state, which DragButtonsOf and DragModifiersOf each
 * read only their own share of.
 */
#include "platform/controls/qt/DropActions.h"

#include "platform/controls/core/DropTargets.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/services/DragDropService.h"

namespace plat {

// Left button with Shift held gives MK_LBUTTON | MK_SHIFT; buttons other than left, right and
// middle are not carried.
std::uint32_t DragKeyStateOf(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers)
{
    std::uint32_t keys = 0;
    if (Buttons & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (Buttons & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (Buttons & Qt::MiddleButton)
        keys |= MK_MBUTTON;
    if (Modifiers & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (Modifiers & Qt::ControlModifier)
        keys |= MK_CONTROL;
    if (Modifiers & Qt::AltModifier)
        keys |= MK_ALT;
    return keys;
}

// Only copy, move and link are carried; an empty set of actions gives DROPEFFECT_NONE.
std::uint32_t DropEffectsOf(Qt::DropActions Actions)
{
    std::uint32_t effects = DROPEFFECT_NONE;
    if (Actions & Qt::CopyAction)
        effects |= DROPEFFECT_COPY;
    if (Actions & Qt::MoveAction)
        effects |= DROPEFFECT_MOVE;
    if (Actions & Qt::LinkAction)
        effects |= DROPEFFECT_LINK;
    return effects;
}

Qt::DropActions DropActionsOf(std::uint32_t Effects)
{
    Qt::DropActions actions = Qt::IgnoreAction;
    if (Effects & DROPEFFECT_COPY)
        actions |= Qt::CopyAction;
    if (Effects & DROPEFFECT_MOVE)
        actions |= Qt::MoveAction;
    if (Effects & DROPEFFECT_LINK)
        actions |= Qt::LinkAction;
    return actions;
}

// Modifier bits in KeyState are skipped here and left to DragModifiersOf.
Qt::MouseButtons DragButtonsOf(std::uint32_t KeyState)
{
    Qt::MouseButtons buttons;
    if (KeyState & MK_LBUTTON)
        buttons |= Qt::LeftButton;
    if (KeyState & MK_RBUTTON)
        buttons |= Qt::RightButton;
    if (KeyState & MK_MBUTTON)
        buttons |= Qt::MiddleButton;
    return buttons;
}

// Button bits in KeyState are skipped here and left to DragButtonsOf.
Qt::KeyboardModifiers DragModifiersOf(std::uint32_t KeyState)
{
    Qt::KeyboardModifiers modifiers;
    if (KeyState & MK_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (KeyState & MK_CONTROL)
        modifiers |= Qt::ControlModifier;
    if (KeyState & MK_ALT)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

}  // namespace plat
