#pragma once

// How the grid answers the styles (TStylesHost, grid/model/styles/) beyond the answers several
// parts share (TGridAnswers.h).

#include "foundation/ColorTones.h"
#include "foundation/OfficeTheme.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/model/styles/TStylesHost.h"
#include "grid/settings/TControlLook.h"

namespace skelda::grid {

class TStylesHostAdapter final : public TGridAnswers<TStylesHost> {
public:
    using TGridAnswers::TGridAnswers;

    TGridLookSettings& LookSettings() override { return *FGrid.FLook; }
    TControlLook& ControlLook() override { return *FState.ControlLook; }
    TFloatingFooter& FloatingFooter() override { return *FState.FloatingFooter; }
    void SetGridColor(plat::TColor Value) override { FGrid.SetColor(Value); }
    void SetFixedColor(plat::TColor Value) override { FGrid.SetFixedColor(Value); }
    plat::TFont& CellsFont() override { return FGrid.Font(); }
    void SetGridLineColor(plat::TColor Value) override { FGrid.SetGridLineColor(Value); }
    void SetGridFixedLineColor(plat::TColor Value) override { FGrid.SetGridFixedLineColor(Value); }
    void SetSelectionStyle(TGridSelectionStyle Value) override { FGrid.SetSelectionStyle(Value); }
    void SetSingleBorder(bool Value) override { FGrid.SetBorderStyle(Value ? plat::bsSingle : plat::bsNone); }
    bool MetroScrolling() const override { return FGrid.GetScrollType() == ssMetro; }
    void SetMetroScrolling(bool Value) override { FGrid.SetScrollType(Value ? ssMetro : ssNormal); }
    void SetStyle(foundation::TZORStyle AStyle) override { FGrid.SetStyle(AStyle); }
    void UpdateFooter() override { FGrid.UpdateFooter(); }
    void StyleDropDown(TDropDownKind AKind, foundation::TZORStyle AStyle) override
    {
        FGrid.StyleDropDown(AKind, AStyle);
    }
    void ToneDropDown(TDropDownKind AKind, const foundation::TColorTones& ATones) override
    {
        FGrid.ToneDropDown(AKind, ATones);
    }
    void ToneInplaceEditors(const TEditorTones& ATones) override { FGrid.ToneInplaceEditors(ATones); }
    foundation::TOfficeTheme DetectOfficeTheme() override { return foundation::DetectOfficeTheme(); }
};

}  // namespace skelda::grid
