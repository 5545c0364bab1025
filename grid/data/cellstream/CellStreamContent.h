#pragma once

#include "grid/cells/CellPropertyTypes.h"
#include "grid/cells/TEditorType.h"
#include "foundation/drawing/CheckBoxTypes.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TCellType.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TIcon.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

using namespace foundation;

// A cell stream as read and checked, before anything of it reaches a grid: the header, then one
// entry per cell record in stream order. Pictures are decoded already, so that a damaged picture
// fails the stream as a whole.

// The rectangle's size, its lines' sizes in pixels, whether it was the whole grid, and which
// grid wrote it.
struct TStreamHeader {
    int ColCount = 0;
    int RowCount = 0;
    std::vector<int> ColWidthsPx;
    std::vector<int> RowHeightsPx;
    bool FullGrid = false;
    std::int64_t ID = 0;
};

// The data a cell object owns, by its kind: a bitmap (ctBitmap, ctBitButton), an icon, a
// picture, a file picture's name, or a list of texts (radio items; image indexes as decimal
// numbers).
struct TStreamCellData {
    std::unique_ptr<plat::TBitmap> Bitmap;
    std::unique_ptr<plat::TIcon> Icon;
    // A picture's graphic; nullptr for a picture record without one.
    std::unique_ptr<plat::TGraphic> Picture;
    std::string FileName;
    std::vector<std::string> Strings;
};

// The stored fields of a cell object, with its data.
struct TStreamCellObject {
    TCellType CellType = ctNone;
    TCellVAlign CellVAlign = vaTop;
    TCellHAlign CellHAlign = haLeft;
    int CellIndex = 0;
    bool CellTransparent = false;
    bool CellCreated = false;
    bool CellBoolean = false;
    TCheckBoxState CellCheckBoxState = cbUnchecked;
    int CellAngle = 0;
    double CellValue = 0;
    int CellErrFrom = 0;
    int CellErrLen = 0;
    std::string CellText;
    int MarkerFrom = 0;
    int MarkerLen = 0;
    // The colours an indicator keeps in its references, where they hold colours.
    std::optional<plat::TColor> BitmapColor;
    std::optional<plat::TColor> IconColor;
    // A balloon's title and text, for a kind without a data record of its own.
    std::optional<std::vector<std::string>> Lines;
    bool Expanded = false;
    TStreamCellData Data;
};

// The stored properties of a cell's properties record. CellObject travels as 0 and Control by
// name; neither is given back to a grid. The Booleans start false, as an absent one reads.
struct TStreamCellLook {
    bool IsBaseCell = false;
    int CellSpanX = -1;
    int CellSpanY = -1;
    plat::TAlignment Alignment = plat::taLeftJustify;
    plat::TColor BorderColor = 0;
    int BorderWidth = 0;
    plat::TColor BrushColor = plat::clNone;
    plat::TColor BrushColorTo = plat::clNone;
    plat::TBrushStyle BrushStyle = plat::bsSolid;
    int CellObject = 0;
    plat::TColor FontColor = plat::clNone;
    std::string FontName;
    int FontSize = 0;
    plat::TFontStyles FontStyle;
    TEditorType Editor = edNormal;
    TCellGradientDirection GradientDirection = GradientVertical;
    bool ReadOnly = false;
    TVAlignment VAlignment = vtaTop;
    bool WordWrap = false;
    int NodeLevel = 0;
    std::string Control;
    // The cell object that followed the record (HasGraphic), or none.
    std::unique_ptr<TStreamCellObject> Object;
};

// One cell record: its position in the writing grid, its text (a view of the stream's bytes,
// which outlive the description), and what followed it.
struct TStreamCell {
    int Col = 0;
    int Row = 0;
    std::string_view Text;
    // A million plain cells hold nothing else, so the entry stays small.
    std::unique_ptr<TStreamCellLook> Look;
};

struct TCellStreamContent {
    TStreamHeader Header;
    std::vector<TStreamCell> Cells;
};

}  // namespace skelda::grid
