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

// Draws the four cursors and enters them with the screen; only the first call does anything.
void RegisterGridCursors();

}  // namespace skelda::grid
