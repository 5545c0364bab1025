#pragma once

#include "foundation/ColorTones.h"
#include "foundation/ZORStyle.h"
#include "grid/cells/CellPropertyTypes.h"
#include "grid/settings/TFixedGradientHost.h"
#include "platform/graphics/Colors.h"

namespace plat {
class TFont;
}  // namespace plat

namespace skelda::grid {

class TCellNode;
class TControlLook;
class TFloatingFooter;
class TGridLookSettings;
class TSearchFooter;
class TSortSettings;

// The drop-down editors a grid may have made; a style or a set of tones reaches each one the grid
// has, in the order the styles give.
enum class TDropDownKind { Color, Image, Grid, DetailPicker, Timepicker, Calculator, Memo, Trackbar, VezGrid };

// What the flat tones give the in-place editors: the edit-with-button editor's button, the combo
// editor, the spin editor's button and the date-time picker take the button colours; the combo
// editor and the picker also a border, the combo becomes flat and the picker takes its metro look.
struct TEditorTones {
    plat::TColor ButtonColor = plat::clNone;
    plat::TColor ButtonHotColor = plat::clNone;
    plat::TColor ButtonDownColor = plat::clNone;
    plat::TColor ButtonBorderColor = plat::clNone;
    plat::TColor ComboBorderColor = plat::clNone;
    plat::TColor PickerBorderColor = plat::clNone;

    bool operator==(const TEditorTones&) const = default;
};

// What the styles ask of their grid: the settings groups they dress, the grid's own colours,
// frame and scrolling, its (virtual) SetStyle, the editors, and the desktop's office theme.
class TStylesHost {
public:
    // ---- The settings groups ------------------------------------------------------------------
    virtual TGridLookSettings& LookSettings() = 0;
    // Its fixed gradients pass their colours on to the grid.
    virtual TControlLook& ControlLook() = 0;
    virtual TSortSettings& SortSettings() = 0;
    virtual TSearchFooter& SearchFooter() = 0;
    virtual TFloatingFooter& FloatingFooter() = 0;
    virtual TCellNode& NodeSettings() = 0;
    // The grid's stored hover gradient of the fixed cells.
    virtual TFixedCellGradient& ZORGradientHover() = 0;

    // ---- The grid's colours, fonts, frame and scrolling ---------------------------------------
    virtual plat::TColor GridColor() const = 0;
    virtual void SetGridColor(plat::TColor Value) = 0;
    virtual void SetFixedColor(plat::TColor Value) = 0;
    // The font of the normal cells.
    virtual plat::TFont& CellsFont() = 0;
    virtual void SetGridLineColor(plat::TColor Value) = 0;
    virtual void SetGridFixedLineColor(plat::TColor Value) = 0;
    virtual void SetSelectionStyle(TGridSelectionStyle Value) = 0;
    // BorderStyle single, or none.
    virtual void SetSingleBorder(bool Value) = 0;
    // ScrollType ssMetro; switching it off gives ssNormal.
    virtual bool MetroScrolling() const = 0;
    virtual void SetMetroScrolling(bool Value) = 0;

    // ---- The grid's operations ----------------------------------------------------------------
    // The grid's own virtual SetStyle, which an owner may override.
    virtual void SetStyle(foundation::TZORStyle AStyle) = 0;
    virtual void RepaintGrid() = 0;
    virtual void UpdateFooter() = 0;
    virtual bool IsDesigning() const = 0;
    virtual bool IsLoading() const = 0;

    // ---- The editors --------------------------------------------------------------------------
    // Nothing happens for a drop-down editor the grid has not made.
    virtual void StyleDropDown(TDropDownKind AKind, foundation::TZORStyle AStyle) = 0;
    virtual void ToneDropDown(TDropDownKind AKind, const foundation::TColorTones& ATones) = 0;
    virtual void ToneInplaceEditors(const TEditorTones& ATones) = 0;

    // ---- The desktop ----------------------------------------------------------------------------
    virtual foundation::TOfficeTheme DetectOfficeTheme() = 0;

protected:
    ~TStylesHost() = default;
};

}  // namespace skelda::grid
