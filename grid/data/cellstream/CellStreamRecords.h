#pragma once

#include "grid/support/TCellType.h"

#include <string_view>

namespace skelda::grid::CellStreamRecords {

// The nine record classes of a cell stream and their properties in stream order
// (docs/cell-stream.md). Nested records travel under dotted names.

inline constexpr std::string_view GridPropIO = "TGridPropIO";
inline constexpr std::string_view GridPropProps[] = {"ColCount", "RowCount", "ColWidths", "RowHeights", "FullGrid", "ID"};

inline constexpr std::string_view GridCellIO = "TGridCellIO";
inline constexpr std::string_view GridCellProps[] = {"Col", "Row", "Cell", "HasProp"};

inline constexpr std::string_view GridCellPropIO = "TGridCellPropIO";
inline constexpr std::string_view GridCellPropProps[] = {
    "CellProperties.IsBaseCell",  "CellProperties.CellSpanX",         "CellProperties.CellSpanY",
    "CellProperties.Alignment",   "CellProperties.BorderColor",       "CellProperties.BorderWidth",
    "CellProperties.BrushColor",  "CellProperties.BrushColorTo",      "CellProperties.BrushStyle",
    "CellProperties.CellObject",  "CellProperties.FontColor",         "CellProperties.FontName",
    "CellProperties.FontSize",    "CellProperties.FontStyle",         "CellProperties.Editor",
    "CellProperties.GradientDirection", "CellProperties.ReadOnly",    "CellProperties.VAlignment",
    "CellProperties.WordWrap",    "CellProperties.NodeLevel",         "CellProperties.Control",
    "HasGraphic"};

inline constexpr std::string_view GridGraphicIO = "TGridGraphicIO";
inline constexpr std::string_view GridGraphicProps[] = {
    "CellGraphic.CellType",  "CellGraphic.CellVAlign",       "CellGraphic.CellHAlign", "CellGraphic.CellIndex",
    "CellGraphic.CellTransparent", "CellGraphic.CellCreated", "CellGraphic.CellBoolean",
    "CellGraphic.CellCheckBoxState", "CellGraphic.CellAngle", "CellGraphic.CellValue", "CellGraphic.CellErrFrom",
    "CellGraphic.CellErrLen", "CellGraphic.CellText",
    // Written since error markers, indicator colours, balloon lines and expand states travel;
    // a stream without them reads as none of them.
    "CellGraphic.CellMarkerFrom", "CellGraphic.CellMarkerLen", "CellGraphic.CellBitmapColor",
    "CellGraphic.CellIconColor", "CellGraphic.CellLines", "CellGraphic.CellExpanded"};

inline constexpr std::string_view GridBMPIO = "TGridBMPIO";
inline constexpr std::string_view GridBMPProps[] = {"Bitmap.Data"};
inline constexpr std::string_view GridIconIO = "TGridIconIO";
inline constexpr std::string_view GridIconProps[] = {"Icon.Data"};
// A picture holds one graphic: PNG data, or ICO data for an icon.
inline constexpr std::string_view GridPicIO = "TGridPicIO";
inline constexpr std::string_view GridPicProps[] = {"Picture.Data", "Picture.Icon"};
inline constexpr std::string_view GridFilePicIO = "TGridFilePicIO";
inline constexpr std::string_view GridFilePicProps[] = {"Picture.Filename"};
inline constexpr std::string_view GridSLIO = "TGridSLIO";
inline constexpr std::string_view GridSLProps[] = {"Strings.Strings"};

// The data record that follows a cell object's record, by its kind.
enum class TDataRecord { None, Bitmap, Icon, Picture, FilePicture, Strings };

constexpr TDataRecord DataRecordOf(TCellType Kind)
{
    switch (Kind) {
        case ctBitmap:
        case ctBitButton: return TDataRecord::Bitmap;
        case ctIcon: return TDataRecord::Icon;
        case ctPicture: return TDataRecord::Picture;
        case ctFilePicture: return TDataRecord::FilePicture;
        case ctRadio:
        case ctImages: return TDataRecord::Strings;
        default: return TDataRecord::None;
    }
}

// Whether a cell object is written: for the kinds whose data the grid may own only when the
// object made it (a caller's bitmap stays the caller's), else always; a ctEmpty object too, as
// it holds a cell's error marker.
[[nodiscard]] constexpr bool ObjectTravels(TCellType Kind, bool CellCreated)
{
    switch (Kind) {
        case ctBitmap:
        case ctIcon:
        case ctRadio:
        case ctImages:
        case ctPicture:
        case ctFilePicture:
        case ctBitButton: return CellCreated;
        default: return true;
    }
}

}  // namespace skelda::grid::CellStreamRecords
