/*
 * Intercepts Enter before the edit sees it. An Enter key-down goes to OnReturn or OnCtrlReturn,
 * the carriage return and line feed characters go to OnKeyPress and are dropped, and every other
 * message takes the edit's usual path.
 */
#include "grid/controls/TRetEdit.h"

#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"

namespace skelda::grid {

void TRetEdit::Dispatch(plat::TMessage& Message)
{
    switch (Message.Msg) {
    case plat::WM_GETDLGCODE:
        plat::TEdit::Dispatch(Message);
        Message.Result |= plat::DLGC_WANTALLKEYS;
        return;
    case plat::WM_KEYDOWN:
        if (Message.WParam != plat::VK_RETURN)
            break;
        Message.Result = 0;
        // A negative key state means Ctrl is held down right now.
        if (plat::GetKeyState(plat::VK_CONTROL) < 0) {
            if (OnCtrlReturn)
                OnCtrlReturn(this);
        } else if (OnReturn) {
            OnReturn(this);
        }
        // Returning here skips the edit's own handling, so Enter does nothing more.
        return;
    case plat::WM_CHAR: {
        auto Key = static_cast<char32_t>(Message.WParam);
        if (Key != U'\r' && Key != U'\n')
            break;
        if (OnKeyPress && !IsDestroying())
            OnKeyPress(this, Key);
        Message.Result = 0;
        return;
    }
    default:
        break;
    }
    plat::TEdit::Dispatch(Message);
}

}  // namespace skelda::grid
