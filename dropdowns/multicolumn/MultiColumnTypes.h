#pragma once

// The column kinds and the event types of the multi-column drop-down and its popup grid.

#include "platform/core/TObject.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

#include <functional>
#include <string>

namespace plat {
class TCanvas;
class TFont;
}  // namespace plat

namespace skelda::dropdowns::multicolumn {

// ctImage draws the item's image of the drop-down's image list in the column.
enum TColumnType { ctText, ctImage };

// Sender is the drop-down; Column and Row are popup grid coordinates: row 0 is the header, row
// r shows item r - 1.
using TGetCellTextEvent = std::function<void(plat::TObject* Sender, int Column, int Row, std::string& Text)>;
using TDrawCellEvent =
    std::function<void(plat::TObject* Sender, int Column, int Row, plat::TCanvas& ACanvas, plat::TRect ARect)>;
using TGetCellPropEvent = std::function<void(plat::TObject* Sender, int Column, int Row, plat::TFont& Font,
                                             plat::TColor& AColor, plat::TColor& AColorTo)>;

}  // namespace skelda::dropdowns::multicolumn
