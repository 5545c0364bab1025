/*
 * Fills mini-HTML drawing roles from the grid's reading order, window, picture container, image
 * cache, images and link colour; every other role keeps its default.
 */
#include "grid/model/hosts/PrintHtmlRoles.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "platform/controls/core/WindowHandles.h"

#include <cstdint>

namespace skelda::grid {

TGridHtmlRoles PrintHtmlRoles(TVezEzuzorEvad& AGrid)
{
    TGridHtmlRoles Roles;
    Roles.BiDiMode = static_cast<std::uint8_t>(AGrid.GetBiDiMode());
    Roles.Window = plat::WindowHandleOf(AGrid);
    Roles.Container = AGrid.GetPictureContainer();
    Roles.Cache = &AGrid.ImageCache();
    Roles.Images = AGrid.GetGridImages();
    Roles.LinkColor = AGrid.GetURLColor();
    return Roles;
}

}  // namespace skelda::grid
