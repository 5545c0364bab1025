/*
 * Builds the table-driven cases for the appearance settings classes. Each function returns a
 * TGroupCase with a class name, a factory and rows of properties with their default texts. It also
 * holds the Assign and notice rules that the generic settings tests check against those rows. The
 * SKELDA_* row macros expand against a local alias C, so each table declares C for its class
 * first. Shared row lists are templates, so header and footer variants reuse them and append their
 * own rows. LookGroupCases is the only entry point and gathers the eight cases.
 */
#include "PropertyTable.h"

#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TGridProgressAppearance.h"
#include "grid/settings/TGrouping.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TFont.h"

namespace skelda::grid::testing {

namespace {

// NotCopied names the properties that Assign is expected to leave on the target. NotifyingAlways
// names those whose every write fires OnChange, even a write of the value already held. The
// DropDownHeader and DropDownFooter rows and all the gradient colours are in neither set. The
// nested rows read and write through DropDownHeader() and DropDownFooter(), and they appear in
// test output as "Part.Name".
TGroupCase ControlLookCase()
{
    using C = TControlLook;
    return {
        .Name = "ControlLook",
        .Make = Make<C>(),
        .Properties =
            {SKELDA_PROP(CheckSize, 15), SKELDA_PROP(RadioSize, 10), SKELDA_PROP(Color, plat::clBlack),
             SKELDA_PROP(ControlStyle, csTheme), SKELDA_PROP(CommentColor, plat::clRed),
             SKELDA_OBJECT(CheckedGlyph, "0x0"), SKELDA_OBJECT(UnCheckedGlyph, "0x0"),
             SKELDA_OBJECT(RadioOnGlyph, "0x0"), SKELDA_OBJECT(RadioOffGlyph, "0x0"), SKELDA_PROP(FlatButton, false),
             SKELDA_PROP(ProgressMarginX, 2), SKELDA_PROP(ProgressMarginY, 2), SKELDA_PROP(ProgressXP, false),
             SKELDA_PROP(ProgressBorderColor, plat::clGray), SKELDA_PROP(DropDownAlwaysVisible, false),
             SKELDA_PROP(SpinButtonsAlwaysVisible, false), SKELDA_PROP(NoDisabledCheckRadioLook, false),
             SKELDA_PROP(NoDisabledButtonLook, false), SKELDA_PROP(CheckAlwaysActive, false),
             SKELDA_PROP(RadioAlwaysActive, false), SKELDA_PROP(FixedDropDownButton, false),
             SKELDA_PROP(DropDownCount, 8), SKELDA_NESTED(DropDownHeader, Caption, ""),
             SKELDA_NESTED(DropDownHeader, Height, 22), SKELDA_NESTED(DropDownFooter, SizeGrip, true),
             SKELDA_PROP(FixedGradientFrom, plat::clNone), SKELDA_PROP(FixedGradientTo, plat::clNone),
             SKELDA_PROP(FixedGradientMirrorFrom, plat::clNone), SKELDA_PROP(FixedGradientMirrorTo, plat::clNone),
             SKELDA_PROP(FixedGradientHoverFrom, plat::clGray), SKELDA_PROP(FixedGradientHoverTo, plat::clWhite),
             SKELDA_PROP(FixedGradientHoverMirrorFrom, plat::clNone),
             SKELDA_PROP(FixedGradientHoverMirrorTo, plat::clNone),
             SKELDA_PROP(FixedGradientHoverBorder, plat::clSilver), SKELDA_PROP(FixedGradientDownFrom, plat::clGray),
             SKELDA_PROP(FixedGradientDownTo, plat::clSilver), SKELDA_PROP(FixedGradientDownMirrorFrom, plat::clNone),
             SKELDA_PROP(FixedGradientDownMirrorTo, plat::clNone), SKELDA_PROP(FixedGradientDownBorder, plat::clGray)},
        .NotCopied = {"FlatButton", "ProgressXP", "NoDisabledCheckRadioLook", "NoDisabledButtonLook",
                      "FixedDropDownButton"},
        .Listen = ListenTo(&C::OnChange),
        .NotifyingAlways = {"CheckSize", "RadioSize", "Color", "ControlStyle", "CommentColor", "CheckedGlyph",
                            "UnCheckedGlyph", "RadioOnGlyph", "RadioOffGlyph", "FlatButton", "ProgressMarginX",
                            "ProgressMarginY", "ProgressXP", "DropDownAlwaysVisible", "SpinButtonsAlwaysVisible",
                            "NoDisabledCheckRadioLook", "NoDisabledButtonLook"},
    };
}

// The rows both bars share.
template <typename C>
std::vector<TProperty> BarProperties(const std::string& FontText)
{
    // The Font default is passed in because the header and footer fonts start differently. Buttons
    // has no setter, so its change adds one button captioned "OK" in place. That turns the "0
    // items" text into something else, which the change check needs. Because the row is an object
    // row, it gets no Rewrite.
    return {SKELDA_PROP(Visible, true),
            SKELDA_PROP(Height, 22),
            SKELDA_PROP(BorderWidth, 1),
            SKELDA_PROP(ImageIndex, -1),
            SKELDA_PROP(Caption, ""),
            SKELDA_PROP(ColorTo, plat::clWhite),
            SKELDA_PROP(Color, plat::clSilver),
            SKELDA_PROP(BorderColor, plat::clBlack),
            SKELDA_OBJECT(Font, FontText),
            SKELDA_PROP(GradientDirection, dropdowns::gdVertical),
            SKELDA_PROP(ButtonAlignment, dropdowns::baRight),
            Object<C>(
                "Buttons", "0 items", [](const C& o) -> decltype(auto) { return o.Buttons(); },
                [](C& o) { o.Buttons().Add().SetCaption("OK"); })};
}

// The header's default font is a fresh font renamed to Tahoma, so its expected text is taken from
// such a font rather than from FreshText. Only a change of Visible is expected to fire OnChange.
TGroupCase HeaderAppearanceCase()
{
    using C = dropdowns::THeaderAppearance;
    plat::TFont tahoma;
    tahoma.SetName("Tahoma");
    return {
        .Name = "HeaderAppearance",
        .Make = Make<C>(),
        .Properties = BarProperties<C>(Text(tahoma)),
        .Listen = ListenTo(&C::OnChange),
        .Notifying = {"Visible"},
    };
}

TGroupCase FooterAppearanceCase()
{
    using C = dropdowns::TFooterAppearance;
    // The footer's font default is the text of a brand-new TFont. SizeGrip is appended after the
    // shared bar rows, so the rows keep the same order as the header's up to that point.
    std::vector<TProperty> properties = BarProperties<C>(FreshText<plat::TFont>());
    properties.push_back(SKELDA_PROP(SizeGrip, true));
    return {
        .Name = "FooterAppearance",
        .Make = Make<C>(),
        .Properties = properties,
        .Listen = ListenTo(&C::OnChange),
        .Notifying = {"Visible"},
    };
}

template <typename C>
std::vector<TProperty> ButtonProperties()
{
    // Both button classes share these five rows with the same defaults. The footer button adds its
    // own rows after them.
    return {SKELDA_PROP(Caption, ""), SKELDA_PROP(ImageIndex, -1), SKELDA_PROP(Enabled, true), SKELDA_PROP(Width, 0),
            SKELDA_PROP(Height, 0)};
}

// There is no Listen, so no notice rules are checked for this class. Foreign is Raises: Assign
// from a source of another class must throw rather than be ignored.
TGroupCase HeaderButtonCase()
{
    return {
        .Name = "HeaderButton",
        .Make = Make<dropdowns::THeaderButton>(),
        .Properties = ButtonProperties<dropdowns::THeaderButton>(),
        .Foreign = TForeignSource::Raises,
    };
}

TGroupCase FooterButtonCase()
{
    using C = dropdowns::TFooterButton;
    // A copy of the shared rows is taken so that ModalResult can be appended for the footer button
    // only.
    std::vector<TProperty> properties = ButtonProperties<C>();
    properties.push_back(SKELDA_PROP(ModalResult, 0));
    return {
        .Name = "FooterButton",
        .Make = Make<C>(),
        .Properties = properties,
        .Foreign = TForeignSource::Raises,
    };
}

TGroupCase ProgressAppearanceCase()
{
    using C = TGridProgressAppearance;
    // The group is built first and returned afterwards because Notifying is filled from
    // Properties. A designated initialiser cannot read a member it is still initialising.
    TGroupCase group{
        .Name = "ProgressAppearance",
        .Make = Make<C>(),
        .Properties =
            {SKELDA_PROP(CompleteColor, plat::clRed), SKELDA_PROP(CompleteFontColor, plat::clBlue),
             SKELDA_PROP(UnCompleteColor, plat::clNone), SKELDA_PROP(UnCompleteFontColor, plat::clWindowText),
             SKELDA_PROP(Level0Color, 0x00FF00), SKELDA_PROP(Level0ColorTo, 0xE1FFE1),
             SKELDA_PROP(Level1Color, 0x00FFFF), SKELDA_PROP(Level1ColorTo, 0xCAFFFF),
             SKELDA_PROP(Level2Color, 0x53A9FF), SKELDA_PROP(Level2ColorTo, 0xA8D3FF),
             SKELDA_PROP(Level3Color, 0x0000FF), SKELDA_PROP(Level3ColorTo, 0xCACAFF), SKELDA_PROP(Level1Perc, 70),
             SKELDA_PROP(Level2Perc, 90), SKELDA_PROP(BorderColor, plat::clBlack), SKELDA_PROP(ShowBorder, false),
             SKELDA_PROP(Stacked, false), SKELDA_PROP(ShowPercentage, true), SKELDA_PROP(CompletionSmooth, true),
             SKELDA_PROP(ShowGradient, true), SKELDA_PROP(Steps, 11), SKELDA_PROP(Style, psXP)},
        .Listen = ListenTo(&C::OnChange),
    };
    // Every row is expected to report a change of value. Copying the names here keeps that rule
    // true when a row is added, with no second list to edit.
    for (const TProperty& property : group.Properties)
        group.Notifying.insert(property.Name);
    return group;
}

TGroupCase CellNodeCase()
{
    using C = TCellNode;
    // Color, NodeColor, the two glyphs and ExpandOne are left out of Notifying, so changes to them
    // are not expected as notices.
    return {
        .Name = "CellNode",
        .Make = Make<C>(),
        .Properties = {SKELDA_PROP(Color, 12632256), SKELDA_PROP(NodeColor, 0), SKELDA_PROP(NodeType, cnXP),
                       SKELDA_OBJECT(ExpandGlyph, "0x0"), SKELDA_OBJECT(ContractGlyph, "0x0"),
                       SKELDA_PROP(ExpandOne, false), SKELDA_PROP(NodeIndent, 12), SKELDA_PROP(ShowTree, true),
                       SKELDA_PROP(ShowTreeFull, true), SKELDA_PROP(TreeColor, 8421504)},
        .Listen = ListenTo(&C::OnChange),
        .Notifying = {"NodeType", "NodeIndent", "ShowTree", "ShowTreeFull", "TreeColor"},
    };
}

TGroupCase GroupingCase()
{
    using C = TGrouping;
    // Without Listen, the notice sets stay empty and only the defaults and Assign are checked.
    // Summary and the four line colour and width rows are expected to stay on the target after
    // Assign.
    return {
        .Name = "Grouping",
        .Make = Make<C>(),
        .Properties = {SKELDA_PROP(MergeHeader, false), SKELDA_PROP(MergeSummary, false),
                       SKELDA_PROP(HeaderColor, plat::clNone), SKELDA_PROP(HeaderColorTo, plat::clNone),
                       SKELDA_PROP(HeaderTextColor, plat::clNone), SKELDA_PROP(HeaderUnderline, false),
                       SKELDA_PROP(HeaderLineColor, 0xFF0000), SKELDA_PROP(HeaderLineWidth, 2),
                       SKELDA_PROP(Summary, false), SKELDA_PROP(SummaryColor, plat::clNone),
                       SKELDA_PROP(SummaryColorTo, plat::clNone), SKELDA_PROP(SummaryTextColor, plat::clNone),
                       SKELDA_PROP(SummaryLine, false), SKELDA_PROP(SummaryLineColor, 0xFF0000),
                       SKELDA_PROP(SummaryLineWidth, 2), SKELDA_PROP(ShowGroupCount, false),
                       SKELDA_PROP(GroupCountFormat, ""), SKELDA_PROP(AutoSelectGroup, false),
                       SKELDA_PROP(AutoCheckGroup, false)},
        .NotCopied = {"Summary", "HeaderLineColor", "HeaderLineWidth", "SummaryLineColor", "SummaryLineWidth"},
    };
}

}  // namespace

// Each call builds fresh rows and factories, so no state is shared between test runs. Cases are
// shown by Name in test output.
std::vector<TGroupCase> LookGroupCases()
{
    return {ControlLookCase(),  HeaderAppearanceCase(),   FooterAppearanceCase(), HeaderButtonCase(),
            FooterButtonCase(), ProgressAppearanceCase(), CellNodeCase(),         GroupingCase()};
}

}  // namespace skelda::grid::testing
