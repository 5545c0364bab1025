/*
 * Forwards the style engine's reads and writes of colours, fonts, borders, scroll style, footers
 * and drop-down toning to the grid FGrid, or to settings held in FState. Each member is one call,
 * and none of them asks about lines.
 */
#include "grid/model/hosts/TStylesHostAdapter.h"

#include "foundation/OfficeTheme.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"

namespace skelda::grid {

// These hand out references to settings objects and dereference their holders without a check, so
// those objects must exist.
TGridLookSettings& TStylesHostAdapter::LookSettings() { return *FGrid.FLook; }
TControlLook& TStylesHostAdapter::ControlLook() { return *FState.ControlLook; }
TSortSettings& TStylesHostAdapter::SortSettings() { return *FState.SortSettings; }
TSearchFooter& TStylesHostAdapter::SearchFooter() { return *FState.SearchFooter; }
TFloatingFooter& TStylesHostAdapter::FloatingFooter() { return *FState.FloatingFooter; }
TCellNode& TStylesHostAdapter::NodeSettings() { return FGrid.CellNode(); }
TFixedCellGradient& TStylesHostAdapter::ZORGradientHover() { return FGrid.FZORGradientHover; }

plat::TColor TStylesHostAdapter::GridColor() const { return FGrid.GetColor(); }
void TStylesHostAdapter::SetGridColor(plat::TColor Value) { FGrid.SetColor(Value); }
void TStylesHostAdapter::SetFixedColor(plat::TColor Value) { FGrid.SetFixedColor(Value); }
plat::TFont& TStylesHostAdapter::CellsFont() { return FGrid.Font(); }
void TStylesHostAdapter::SetGridLineColor(plat::TColor Value) { FGrid.SetGridLineColor(Value); }
void TStylesHostAdapter::SetGridFixedLineColor(plat::TColor Value) { FGrid.SetGridFixedLineColor(Value); }
void TStylesHostAdapter::SetSelectionStyle(TGridSelectionStyle Value) { FGrid.SetSelectionStyle(Value); }
// true maps to a single border and false to none.
void TStylesHostAdapter::SetSingleBorder(bool Value) { FGrid.SetBorderStyle(Value ? plat::bsSingle : plat::bsNone); }
// Any scroll type other than ssMetro counts as not metro, and turning metro off sets ssNormal, not
// the previous type.
bool TStylesHostAdapter::MetroScrolling() const { return FGrid.GetScrollType() == ssMetro; }
void TStylesHostAdapter::SetMetroScrolling(bool Value) { FGrid.SetScrollType(Value ? ssMetro : ssNormal); }

void TStylesHostAdapter::SetStyle(foundation::TZORStyle AStyle) { FGrid.SetStyle(AStyle); }
void TStylesHostAdapter::RepaintGrid() { FGrid.Invalidate(); }
void TStylesHostAdapter::UpdateFooter() { FGrid.UpdateFooter(); }
// Design time is read from the grid's component state flags.
bool TStylesHostAdapter::IsDesigning() const { return FGrid.ComponentState().Contains(plat::csDesigning); }
bool TStylesHostAdapter::IsLoading() const { return FGrid.IsLoading(); }

void TStylesHostAdapter::StyleDropDown(TDropDownKind AKind, foundation::TZORStyle AStyle)
{
    FGrid.StyleDropDown(AKind, AStyle);
}

void TStylesHostAdapter::ToneDropDown(TDropDownKind AKind, const foundation::TColorTones& ATones)
{
    FGrid.ToneDropDown(AKind, ATones);
}

void TStylesHostAdapter::ToneInplaceEditors(const TEditorTones& ATones) { FGrid.ToneInplaceEditors(ATones); }
// The theme comes from foundation's detection, not from the grid.
foundation::TOfficeTheme TStylesHostAdapter::DetectOfficeTheme() { return foundation::DetectOfficeTheme(); }

}  // namespace skelda::grid
