#pragma once

#include "platform/controls/core/ControlTypes.h"

namespace skelda::grid {

// The grid's own cursors, drawn by the grid and entered with the screen under these numbers
// (RegisterGridCursors): whole rows and whole columns are selected with an arrow pointing along
// them, the whole grid (and the selection-resize grip) with a cross, single cells in the
// cell-selector mode with a cell frame.
constexpr plat::TCursor crGridRowSelect = 8010;
constexpr plat::TCursor crGridColumnSelect = 8011;
constexpr plat::TCursor crGridAllSelect = 8012;
constexpr plat::TCursor crGridCellSelector = 8014;

// Middle-button panning: the origin (no movement yet), then a pointer for each direction the
// grid moves in, all with the hot spot at the middle dot.
constexpr plat::TCursor crPanOrigin = 8000;
constexpr plat::TCursor crPanDown = 8001;
constexpr plat::TCursor crPanLeft = 8002;
constexpr plat::TCursor crPanRight = 8003;
constexpr plat::TCursor crPanUp = 8004;
constexpr plat::TCursor crPanUpRight = 8005;
constexpr plat::TCursor crPanUpLeft = 8006;
constexpr plat::TCursor crPanDownRight = 8007;
constexpr plat::TCursor crPanDownLeft = 8008;

// Draws the cursors and enters them with the screen; only the first call does anything.
void RegisterGridCursors();

}  // namespace skelda::grid
