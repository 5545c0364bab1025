#include "grid/editing/link/TLinkPopupForm.h"

namespace skelda::grid {

TLinkPopupForm::TLinkPopupForm(plat::TComponent* AOwner) : plat::TForm(AOwner)
{
    SetBorderStyle(plat::bsNone);
    SetFormStyle(plat::fsStayOnTop);
}

void TLinkPopupForm::CreateParams(plat::TCreateParams& Params) const
{
    plat::TForm::CreateParams(Params);
    // A tool window gets no task-bar button.
    Params.ExStyle |= plat::WS_EX_TOOLWINDOW;
}

}  // namespace skelda::grid
