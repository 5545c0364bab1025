/*
 * Implements the three host interfaces the styles and look settings call back into. Each getter
 * answers from a public field, and each setter or notification is either stored or recorded, so a
 * test can set state first and read back what the styles did. Look gets this host as its
 * look-settings host and Control gets it as its fixed-gradient host, so the plain gradient setters
 * reached through the control look land in Look. SetStyle logs each request and passes it on to
 * Styles only once a test has wired that pointer.
 */
#pragma once

// A grid without a window for the styles: real settings groups (the control look passes its
// fixed gradient on to the look settings, as it does in the grid), the grid's own colours in
// fields, and the calls to SetStyle, the editors and the footer recorded.

#include "grid/model/styles/TGridStyles.h"
#include "grid/model/styles/TStylesHost.h"
#include "grid/painting/TGridLookSettings.h"
#include "grid/painting/TLookSettingsHost.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TSearchFooter.h"
#include "grid/settings/TSortSettings.h"
#include "platform/graphics/TFont.h"

#include <utility>
#include <vector>

namespace skelda::grid::testing {

class TFakeStylesHost final : public TStylesHost, public TLookSettingsHost, public TFixedGradientHost {
public:
    TFakeStylesHost() = default;

    // ---- TStylesHost --------------------------------------------------------------------------
    TGridLookSettings& LookSettings() override { return Look; }
    // Each settings getter hands out the member itself, so changes the styles make are read
    // straight from these fields.
    TControlLook& ControlLook() override { return Control; }
    TSortSettings& SortSettings() override { return Sort; }
    TSearchFooter& SearchFooter() override { return Search; }
    TFloatingFooter& FloatingFooter() override { return Floating; }
    TCellNode& NodeSettings() override { return Node; }
    TFixedCellGradient& ZORGradientHover() override { return Hover; }
    plat::TColor GridColor() const override { return Color; }
    void SetGridColor(plat::TColor Value) override { Color = Value; }
    void SetFixedColor(plat::TColor Value) override { FixedColor = Value; }
    plat::TFont& CellsFont() override { return Font; }
    void SetGridLineColor(plat::TColor Value) override { LineColor = Value; }
    void SetGridFixedLineColor(plat::TColor Value) override { FixedLineColor = Value; }
    void SetSelectionStyle(TGridSelectionStyle Value) override { SelectionStyle = Value; }
    void SetSingleBorder(bool Value) override { SingleBorder = Value; }
    bool MetroScrolling() const override { return Metro; }
    void SetMetroScrolling(bool Value) override { Metro = Value; }
    // The style is logged before forwarding, so StylesSet fills even with no styles attached. With
    // Styles wired, the call re-enters TGridStyles the way the grid's own SetStyle would.
    void SetStyle(foundation::TZORStyle AStyle) override
    {
        StylesSet.push_back(AStyle);
        if (Styles)
            Styles->SetStyle(AStyle);
    }
    void RepaintGrid() override { ++Repaints; }
    void UpdateFooter() override { ++FooterUpdates; }
    bool IsDesigning() const override { return Designing; }
    bool IsLoading() const override { return Loading; }
    void StyleDropDown(TDropDownKind AKind, foundation::TZORStyle AStyle) override
    {
        DropDownStyles.emplace_back(AKind, AStyle);
    }
    void ToneDropDown(TDropDownKind AKind, const foundation::TColorTones&) override { DropDownTones.push_back(AKind); }
    void ToneInplaceEditors(const TEditorTones& ATones) override { EditorTones.push_back(ATones); }
    // Counts every question, so a test can tell whether the theme was asked for at all. The answer
    // is whatever the test put in DesktopTheme.
    foundation::TOfficeTheme DetectOfficeTheme() override
    {
        ++ThemeQuestions;
        return DesktopTheme;
    }

    // ---- TLookSettingsHost ---------------------------------------------------------------------
    void RepaintRowIndicator() override {}
    bool IsUpdating() const override { return false; }

    // ---- TFixedGradientHost: the grid's plain gradient lives in the look settings ---------------
    void SetZORGradientFrom(plat::TColor Value) override { Look.SetZORGradientFrom(Value); }
    void SetZORGradientTo(plat::TColor Value) override { Look.SetZORGradientTo(Value); }
    void SetZORGradientMirrorFrom(plat::TColor Value) override { Look.SetZORGradientMirrorFrom(Value); }
    void SetZORGradientMirrorTo(plat::TColor Value) override { Look.SetZORGradientMirrorTo(Value); }
    // Down is kept as a field here, beside Hover, which the styles side reaches through
    // ZORGradientHover.
    TFixedCellGradient& ZORGradientDown() override { return Down; }

    bool Designing = false;
    bool Loading = false;
    TFixedCellGradient Hover;
    TFixedCellGradient Down;
    // Look takes this object as its host, with the two flags passed as they stand; Control takes
    // it as its fixed-gradient host.
    TGridLookSettings Look{*this, false, true};
    TControlLook Control{this};
    TSortSettings Sort;
    TSearchFooter Search{false};
    TFloatingFooter Floating;
    TCellNode Node;
    plat::TFont Font;
    // Starting values that tests compare against when a style or look should leave a host colour
    // alone or overwrite it.
    plat::TColor Color = plat::clWindow;
    plat::TColor FixedColor = plat::clBtnFace;
    plat::TColor LineColor = plat::clSilver;
    plat::TColor FixedLineColor = plat::clGray;
    TGridSelectionStyle SelectionStyle = ssDefault;
    bool SingleBorder = true;
    bool Metro = false;
    // Unknown by default, so office-theme tests set a known theme before asking for one.
    foundation::TOfficeTheme DesktopTheme = foundation::otUnknown;

    // What the styles asked for.
    TGridStyles* Styles = nullptr;
    // Every style passed to SetStyle, in order, including styles raised indirectly from inside a
    // look.
    std::vector<foundation::TZORStyle> StylesSet;
    // One entry per drop-down styled, holding its kind and the style it got.
    std::vector<std::pair<TDropDownKind, foundation::TZORStyle>> DropDownStyles;
    std::vector<TDropDownKind> DropDownTones;
    std::vector<TEditorTones> EditorTones;
    int Repaints = 0;
    int FooterUpdates = 0;
    int ThemeQuestions = 0;
};

}  // namespace skelda::grid::testing
