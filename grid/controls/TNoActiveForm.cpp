/*
 * Keeps the form's layered state in step with AlphaBlend and AlphaBlendValue. The setters apply a
 * change at once if the window exists, and CreateWnd applies the stored values to each new window.
 */
#include "grid/controls/TNoActiveForm.h"

#include "grid/controls/LayeredWindowCalls.h"

namespace skelda::grid {

void TNoActiveForm::SetAlphaBlend(bool Value)
{
    if (Value == FAlphaBlend)
        return;
    FAlphaBlend = Value;
    ApplyAlphaBlend();
}

void TNoActiveForm::SetAlphaBlendValue(std::uint8_t Value)
{
    if (Value == FAlphaBlendValue)
        return;
    FAlphaBlendValue = Value;
    ApplyAlphaBlend();
}

void TNoActiveForm::CreateParams(plat::TCreateParams& Params) const
{
    plat::TForm::CreateParams(Params);
    // A tool window that is not activated is never given the focus by the window system.
    Params.ExStyle |= plat::WS_EX_NOACTIVATE | plat::WS_EX_TOOLWINDOW;
}

void TNoActiveForm::CreateWnd()
{
    plat::TForm::CreateWnd();
    ApplyAlphaBlend();
}

void TNoActiveForm::ApplyAlphaBlend()
{
    // Before the window exists there is nothing to set; CreateWnd applies the values later.
    if (!HandleAllocated())
        return;
    plat::SetWindowLayered(*this, FAlphaBlend);
    // Only the constant alpha is used, with no colour key.
    if (FAlphaBlend)
        DynSetLayeredWindowAttributes(*this, plat::clNone, FAlphaBlendValue, plat::LWA_ALPHA);
}

}  // namespace skelda::grid
