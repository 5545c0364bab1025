/*
 * Draws mini-HTML text in a rectangle with roles filled from the grid's reading order, window,
 * picture container, image cache, images and link colour, the same fields PrintHtmlRoles fills.
 */
#include "grid/model/hosts/GridPanelHtml.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/painting/GridMiniHtml.h"
#include "platform/controls/core/WindowHandles.h"

#include <cstdint>

namespace skelda::grid {

void DrawGridPanelHtml(TVezEzuzorEvad& AGrid, plat::TCanvas& ACanvas, const std::string& AText, const plat::TRect& ARect)
{
    TGridHtmlRoles Roles;
    Roles.BiDiMode = static_cast<std::uint8_t>(AGrid.GetBiDiMode());
    Roles.Window = plat::WindowHandleOf(AGrid);
    Roles.Container = AGrid.GetPictureContainer();
    Roles.Cache = &AGrid.ImageCache();
    Roles.Images = AGrid.GetGridImages();
    Roles.LinkColor = AGrid.GetURLColor();
    DrawGridHtml(ACanvas, AText, ARect, Roles);
}

}  // namespace skelda::grid
