#pragma once

#include "platform/core/TSet.h"

#include <cstdint>

namespace skelda::grid {

// The formats a drag carries. The standard ones have fixed numbers; the others are registered by
// name when the module starts, through the same registry as the grid's clipboard, so a grid's cells
// carry the same number in a drag as on the clipboard.
constexpr std::uint16_t CF_TEXT = 1;
constexpr std::uint16_t CF_UNICODETEXT = 13;
// A dropped file list; read only, never offered.
constexpr std::uint16_t CF_HDROP = 15;

// "Rich Text Format": RTF as 8-bit text.
std::uint16_t CF_RTF();
// "Grid Column": a dragged column's index.
std::uint16_t CF_GRIDCOL();
// "TVezEzuzorEvad Cells": the grid-cells block (DropBlocks.h).
std::uint16_t CF_GRIDCELLS();
// "UniformResourceLocator": detected only; a link's address is its Unicode text.
std::uint16_t CF_URL();

// What a dropped data object offers.
enum TDropFormat { dfText, dfFile, dfCol, dfRTF, dfURL, dfGridCells };
using TDropFormats = plat::TSet<TDropFormat>;

// Process-wide: whether RTF is offered by every data object and accepted by every drop target of
// the process. False until set; the grid's OleDropRTF setting sets it. User-interface thread only.
[[nodiscard]] bool OleDropRTFEnabled();
void SetOleDropRTFFlag(bool Value);

}  // namespace skelda::grid
