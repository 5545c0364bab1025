// What the page's header and footer ask of the grid: the exchange host's answers.
#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/TVezEzuzorEvadExchangeHost.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/system/Clock.h"
#include "platform/system/Environment.h"

namespace skelda::grid {

TGridHtmlRoles TVezEzuzorEvad::TExchangeHost::PrintHtmlRoles()
{
    TGridHtmlRoles Roles;
    Roles.BiDiMode = static_cast<std::uint8_t>(FGrid.GetBiDiMode());
    Roles.Window = plat::WindowHandleOf(FGrid);
    Roles.Container = FGrid.GetPictureContainer();
    Roles.Cache = &FGrid.ImageCache();
    Roles.Images = FGrid.GetGridImages();
    Roles.LinkColor = FGrid.GetURLColor();
    return Roles;
}

plat::TDateTime TVezEzuzorEvad::TExchangeHost::PrintNow() const
{
    return plat::Env().Clock->Now();
}

}  // namespace skelda::grid
