// The editor link: an owner's own control as the editor of edCustom cells.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/TVezEzuzorEvadState.h"

namespace skelda::grid {

void TVezEzuzorEvad::ShowLinkEditor(int /*ACol*/, int /*ARow*/) {}

void TVezEzuzorEvad::HideLinkEditor(int /*ACol*/, int /*ARow*/) {}

plat::TWinControl* TVezEzuzorEvad::LinkEditControl() const
{
    return nullptr;
}

}  // namespace skelda::grid
