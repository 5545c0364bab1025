#pragma once

#include "platform/core/TSet.h"

#include <cstdint>

namespace skelda::grid {

enum TScrollType : std::uint8_t { ssNormal, ssFlat, ssEncarta, ssMetro };
enum TScrollHintType : std::uint8_t { shNone, shVertical, shHorizontal, shBoth };
// Scroll bars shown even when everything fits.
enum TScrollBarAlways : std::uint8_t { saNone, saVert, saHorz, saBoth };
// Where a drag near the grid's edges scrolls it.
enum TDragScrollDirections : std::uint8_t { dsdUp, dsdDown, dsdLeft, dsdRight };
using TDragScrollDirection = plat::TSet<TDragScrollDirections>;

}  // namespace skelda::grid
