// The grid's focus window: the glow around the edited cell, and the window hook that keeps it
// over the cell while windows move.

#include "grid/controls/TGridFocusWindow.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/WindowHooks.h"
#include "platform/core/ScopedRestore.h"

namespace skelda::grid {

namespace {

// One for the module, as the hook is: the grid whose focus window shows. A grid, or its focus
// window, that is freed is forgotten before it goes.
class TFocusWindowHook {
public:
    TFocusWindowHook()
        : FWindowHook(plat::SetCallWndProcHook([this](plat::TWinControl&, const plat::TMessage& Message) {
              Follow(Message);
          })),
          FRelease(plat::TControl::AddReleaseHook([this](plat::TControl& Control) { Forget(Control); }))
    {
    }

    TVezEzuzorEvad* Grid() const { return FGrid; }
    void Activate(TVezEzuzorEvad* Grid, TGridFocusWindow* Window)
    {
        FGrid = Grid;
        FWindow = Window;
    }
    void Deactivate(const TVezEzuzorEvad* Grid)
    {
        if (FGrid == Grid)
            Activate(nullptr, nullptr);
    }

private:
    void Follow(const plat::TMessage& Message)
    {
        if (Message.Msg != plat::WM_WINDOWPOSCHANGING && Message.Msg != plat::WM_WINDOWPOSCHANGED)
            return;
        // Moving the focus window sends these messages too.
        if (!FGrid || FMoving || FGrid->ComponentState().Contains(plat::csDestroying))
            return;
        const plat::TScopedRestore Moving(FMoving, true);
        FGrid->MoveFocusWindow();
    }
    void Forget(const plat::TControl& Control)
    {
        if (&Control == FGrid || &Control == FWindow)
            Activate(nullptr, nullptr);
    }

    TVezEzuzorEvad* FGrid = nullptr;
    TGridFocusWindow* FWindow = nullptr;
    bool FMoving = false;
    plat::TWindowHookRegistration FWindowHook;
    plat::TReleaseHookRegistration FRelease;
};

TFocusWindowHook& FocusWindowHook()
{
    static TFocusWindowHook Hook;
    return Hook;
}

}  // namespace

void TVezEzuzorEvad::ShowFocusWindow(const plat::TRect& ARect)
{
    if (!FState->FocusWindow)
        return;
    const plat::TPoint At = ClientToScreen({ARect.Left, ARect.Top});
    FState->FocusWindow->ShowAround(plat::Bounds(At.X, At.Y, ARect.Width(), ARect.Height()));
    FocusWindowHook().Activate(this, FState->FocusWindow);
}

void TVezEzuzorEvad::MoveFocusWindow()
{
    if (!FState->FocusWindow)
        return;
    const plat::TRect Cell = CellRect(GetCol(), GetRow());
    const plat::TPoint At = ClientToScreen({Cell.Left, Cell.Top});
    FState->FocusWindow->MoveAround(plat::Bounds(At.X, At.Y, Cell.Width(), Cell.Height()));
}

void TVezEzuzorEvad::HideFocusWindow()
{
    FocusWindowHook().Deactivate(this);
    if (FState->FocusWindow)
        FState->FocusWindow->SetVisible(false);
}

void TVezEzuzorEvad::UpdateLayeredFocus(TGridFocusWindow& Window, const TGridAlphaMask& Mask)
{
    Window.UpdateLayered(Mask);
}

TVezEzuzorEvad* TVezEzuzorEvad::FocusWindowGrid()
{
    return FocusWindowHook().Grid();
}

}  // namespace skelda::grid
