#pragma once

#include "grid/cells/TGridInteractionHost.h"
#include "platform/grids/GridTypes.h"

namespace skelda::grid {

// The shown cell under a client point as the mouse's steps pass it on: (-1, -1) outside the cells.
inline plat::TGridCoord PointedCell(const TGridInteractionHost& AHost, int X, int Y)
{
    const std::optional<TShownCell> Cell = AHost.MouseToCell(X, Y);
    return Cell ? plat::TGridCoord{Cell->Col.Index(), Cell->Row.Index()} : plat::TGridCoord{-1, -1};
}

}  // namespace skelda::grid
