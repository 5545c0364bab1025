/*
 * Runs the grid's push-button editor. Dispatch claims Escape and the arrows through
 * CM_WANTSPECIALKEY, so they reach KeyDown, which hands them to the grid once the button has left.
 * Releasing Space or the left mouse button runs EllipsisClick, which passes the caption through
 * the owner's event into the current cell. Without a host the key and mouse handlers act as a
 * plain button. A TControlRef guards each step that may free the button.
 */
#include "grid/editing/celleditors/TGridButton.h"

namespace skelda::grid {

namespace {

bool IsArrow(unsigned Key)
{
    return Key == plat::VK_LEFT || Key == plat::VK_RIGHT || Key == plat::VK_UP || Key == plat::VK_DOWN;
}

}  // namespace

TGridButton::TGridButton(plat::TComponent* AOwner) : TCellEditor<plat::TButton>(AOwner) {}

void TGridButton::ReCreate()
{
    if (HandleAllocated())
        RecreateWnd();
}

bool TGridButton::LeaveButton()
{
    // Hiding and disabling can each run events that free the button, so liveness is checked after
    // each.
    const plat::TControlRef<> Alive(this);
    SetVisible(false);
    if (!Alive)
        return false;
    SetEnabled(false);
    if (!Alive)
        return false;
    Host().SetEditMode(false);
    return Host().TakeGridFocus();
}

void TGridButton::DoExit()
{
    ExitToGrid();
}

void TGridButton::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    if (!GetHost()) {
        plat::TButton::KeyDown(Key, Shift);
        return;
    }
    const unsigned Pressed = Key;
    // Key is zeroed so the base button ignores the arrow. The refusal counter is read before the
    // grid moves, so a refusal during the move can be detected afterwards.
    if (IsArrow(Pressed)) {
        Key = 0;
        const unsigned Refusals = Host().RefusedValues();
        if (!Host().SendKeyToGrid(plat::WM_KEYDOWN, Pressed))
            return;
        // A refused value kept the edit on its cell, where the button opened again.
        if (Host().RefusedValues() == Refusals && LeaveButton())
            (void)Host().SendKeyToGrid(plat::WM_KEYUP, Pressed);
        return;
    }
    if (Pressed == plat::VK_ESCAPE) {
        Key = 0;
        Host().CancelEdit();
        // The cell's text comes back before the grid takes the focus, whose check of the cell
        // remembers the text it then holds as the one to come back to.
        if (Host().CommitCellCache() && LeaveButton())
            (void)Host().SendKeyToGrid(plat::WM_KEYDOWN, plat::VK_ESCAPE);
        return;
    }
    plat::TButton::KeyDown(Key, Shift);
}

void TGridButton::EllipsisClick()
{
    std::string Value = GetText();
    // The owner's event starts from the current caption and may replace it. The event's liveness
    // answer ends the click when the grid is gone.
    if (!Host().FireEllipsClick(Host().ToReal(Host().CurrentCol()), Host().CurrentRow(), Value))
        return;
    const plat::TControlRef<> Alive(this);
    SetText(Value);
    if (!Alive || !Host().SetCurrentCell(Value))
        return;
    if (CanFocus())
        SetFocus();
    if (Alive)
        Invalidate();
}

void TGridButton::KeyUp(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> Alive(this);
    const unsigned Released = Key;
    // The base handler runs first and may free the button, hence the check before the click.
    plat::TButton::KeyUp(Key, Shift);
    if (Alive && GetHost() && Released == plat::VK_SPACE)
        EllipsisClick();
}

void TGridButton::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    const plat::TControlRef<> Alive(this);
    plat::TButton::MouseUp(Button, Shift, X, Y);
    if (Alive && GetHost() && Button == plat::mbLeft)
        EllipsisClick();
}

void TGridButton::Dispatch(plat::TMessage& Message)
{
    if (GetHost() && Message.Msg == plat::CM_WANTSPECIALKEY) {
        plat::TButton::Dispatch(Message);
        const unsigned Key = plat::TWMKey(Message).CharCode();
        // A result of 1 claims the key for this control instead of letting it serve as navigation.
        if (Key == plat::VK_ESCAPE || IsArrow(Key))
            Message.Result = 1;
        return;
    }
    plat::TButton::Dispatch(Message);
}

}  // namespace skelda::grid
