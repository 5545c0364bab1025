/*
 * Dresses a grid through its TStylesHost: looks, component styles, colour tones, desktop colour
 * schemes and detected office themes are written into the look settings, the control look, the
 * sort header colours, both footers and the drop-down and inplace editors. SetStyle resets
 * selection, sort header and control look, then applies a StyleColors record field by field. The
 * record's look goes first, because SetLook clears gradients that later fields then set. SetLook
 * stores the new look before the looks that name a style hand it to the host's SetStyle, so a
 * nested SetLook for the same look returns at once. FStyle holds the style last applied, and
 * FOfficeTheme the theme last detected.
 */
#include "grid/model/styles/TGridStyles.h"

#include "foundation/OfficeTheme.h"
#include "foundation/drawing/ColorRoutines.h"
#include "grid/model/styles/StyleColors.h"
#include "grid/painting/TGridLookSettings.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TSearchFooter.h"
#include "grid/settings/TSortSettings.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TFont.h"

#include <array>
#include <string>

namespace skelda::grid {

using namespace foundation;

namespace {

using namespace foundation;
using plat::clNone;

// The border colour SetLook gives every look, glCustom included.
constexpr plat::TColor BorderColor = 0xB99D7F;
constexpr plat::TColor PlainFixedLineColor = 0x808080;
constexpr plat::TColor PlainLineColor = 0xC0C0C0;
// Grid line colour of the colour tones; their fixed lines are shaded from the tones instead.
constexpr plat::TColor ToneLineColor = 0xE6E6E6;
// The fixed lines of the tones are the fixed cells' colour this much darker.
constexpr int ToneFixedLineShadePercent = -20;

// Raised looks fill the fixed cells with clBtnFace and end their fixed gradient in clNone.
bool IsRaisedLook(TGridLook Look) { return Look == glStandard || Look == glSoft || Look == glClassic; }

// The control look's setters of one state of the fixed cells: From, To, MirrorFrom, MirrorTo, Border.
using TStateSetters = std::array<void (TControlLook::*)(plat::TColor), 5>;
// Slot order matches TStateColors, so SetLookState walks them in step; slot 4 is the border.
constexpr TStateSetters HoverSetters{&TControlLook::SetFixedGradientHoverFrom, &TControlLook::SetFixedGradientHoverTo,
                                     &TControlLook::SetFixedGradientHoverMirrorFrom,
                                     &TControlLook::SetFixedGradientHoverMirrorTo,
                                     &TControlLook::SetFixedGradientHoverBorder};
constexpr TStateSetters DownSetters{&TControlLook::SetFixedGradientDownFrom, &TControlLook::SetFixedGradientDownTo,
                                    &TControlLook::SetFixedGradientDownMirrorFrom,
                                    &TControlLook::SetFixedGradientDownMirrorTo,
                                    &TControlLook::SetFixedGradientDownBorder};

// The four colours are always written; the border only when the record gives one, so a state with
// no Border keeps whatever border the look already had.
void SetLookState(TControlLook& Look, const TStateSetters& Setters, const TStateColors& Colors)
{
    (Look.*Setters[0])(Colors.From);
    (Look.*Setters[1])(Colors.To);
    (Look.*Setters[2])(Colors.MirrorFrom);
    (Look.*Setters[3])(Colors.MirrorTo);
    if (Colors.Border)
        (Look.*Setters[4])(*Colors.Border);
}

void SetLookGradient(TControlLook& Look, plat::TColor From, plat::TColor To)
{
    Look.SetFixedGradientFrom(From);
    Look.SetFixedGradientTo(To);
}

void SetGridGradient(TGridLookSettings& Look, const TColorPair& Colors)
{
    Look.SetZORGradientFrom(Colors.From);
    Look.SetZORGradientTo(Colors.To);
}

void SetGridMirror(TGridLookSettings& Look, const TColorPair& Colors)
{
    Look.SetZORGradientMirrorFrom(Colors.From);
    Look.SetZORGradientMirrorTo(Colors.To);
}

void SetActive(TGridLookSettings& Look, const TColorPair& Colors)
{
    Look.SetActiveCellColor(Colors.From);
    Look.SetActiveCellColorTo(Colors.To);
}

// Text colour goes with the selection pair: the styles pass clBlack, the reset in SetStyle passes
// clHighlightText.
void SetSelection(TGridLookSettings& Look, const TColorPair& Colors, plat::TColor Text)
{
    Look.SetSelectionColor(Colors.From);
    Look.SetSelectionColorTo(Colors.To);
    Look.SetSelectionTextColor(Text);
}

void SetFooter(TSearchFooter& Footer, const TColorPair& Colors)
{
    Footer.SetColor(Colors.From);
    Footer.SetColorTo(Colors.To);
}

// Through the look's setter, which reports the change.
void LoadGlyph(TControlLook& Look, void (TControlLook::*Setter)(const plat::TBitmap&), const char* Name)
{
    plat::TBitmap Glyph;
    Glyph.LoadFromResourceName(Name);
    (Look.*Setter)(Glyph);
}

}  // namespace

// Only a reference is kept, so the host must outlive this object.
TGridStyles::TGridStyles(TStylesHost& AHost)
    : FHost(AHost)
{
}

// ---- Look ---------------------------------------------------------------------------------------

void TGridStyles::SetLook(TGridLook Look)
{
    TGridLookSettings& Settings = FHost.LookSettings();
    // Setting the current look again does nothing at all, not even a repaint; this is also what
    // ends a nested SetLook reached through the host's SetStyle.
    if (Settings.GetLook() == Look)
        return;
    Settings.SetLook(Look);
    // Any look but glCustom starts from clNone fixed mirrors, gradients, grid mirror and sort
    // header, so no colour of the previous look survives; glCustom keeps them all.
    if (Look != glCustom) {
        TControlLook& Control = FHost.ControlLook();
        Control.SetFixedGradientMirrorFrom(clNone);
        Control.SetFixedGradientMirrorTo(clNone);
        SetLookGradient(Control, clNone, clNone);
        SetGridGradient(Settings, {clNone, clNone});
        SetGridMirror(Settings, {clNone, clNone});
        FHost.SortSettings().SetHeaderColor(clNone);
    }
    // The looks that name a style apply it; so does the style's record, where that style's
    // values then overwrite the look's own.
    const auto StyleOfLook = [this](TZORStyle Style, TGridSelectionStyle Selection) {
        FHost.SetStyle(Style);
        FStyle = Style;
        FHost.SetSelectionStyle(Selection);
    };
    switch (Look) {
    case glVista: StyleOfLook(tsWindowsVista, ssVista); break;
    case glWin7: StyleOfLook(tsWindows7, ssWin7); break;
    case glOffice2007: StyleOfLook(tsOffice2007Luna, ssOffice2007); break;
    case glCustom: break;
    default: ApplyPlainLook(Look); break;
    }
    // Every look, glCustom too, turns metro scrolling off and takes the single border;
    // SetColorTones turns both back afterwards.
    FHost.SetMetroScrolling(false);
    FHost.SetSingleBorder(true);
    Settings.SetBorderColor(BorderColor);
    FHost.RepaintGrid();
    // The footer is left alone while the host loads.
    if (!FHost.IsLoading())
        FHost.UpdateFooter();
}

void TGridStyles::ApplyPlainLook(TGridLook Look)
{
    // Drop-down editors are styled only outside design time, always as tsWindowsXP for a plain
    // look.
    if (!FHost.IsDesigning())
        StyleDropDownEditors(tsWindowsXP);
    FHost.SetSelectionStyle(ssDefault);
    // While the host loads, only the editors and the selection style change; no colour is written.
    if (FHost.IsLoading())
        return;
    TGridLookSettings& Settings = FHost.LookSettings();
    TControlLook& Control = FHost.ControlLook();
    // Non-raised looks run from white to clBtnFace; raised looks also set the grid's fixed colour.
    TColorPair Fixed{0xFFFFFF, plat::clBtnFace};
    if (IsRaisedLook(Look)) {
        FHost.SetFixedColor(plat::clBtnFace);
        Fixed = {plat::clBtnFace, clNone};
    }
    SetLookGradient(Control, Fixed.From, Fixed.To);
    FHost.SetGridFixedLineColor(PlainFixedLineColor);
    Control.SetFixedGradientMirrorFrom(clNone);
    Control.SetFixedGradientMirrorTo(clNone);
    SetGridMirror(Settings, {clNone, clNone});
    FHost.SetGridLineColor(PlainLineColor);
    // Every look but glZOR and glXP stops here with a grey active cell, the system highlight
    // colours and a flat clBtnFace search footer.
    if (Look != glZOR && Look != glXP) {
        SetActive(Settings, {0x808080, clNone});
        Settings.SetSelectionColor(plat::clHighlight);
        Settings.SetSelectionTextColor(plat::clHighlightText);
        SetFooter(FHost.SearchFooter(), {plat::clBtnFace, plat::clBtnFace});
        return;
    }
    // For glZOR and glXP the fixed gradient written above is replaced below, ending in clBtnFace
    // for glXP and in 0xC0C0C0 for glZOR.
    SetActive(Settings, {0xEACAB6, clNone});
    SetSelection(Settings, {0xEACAB6, clNone}, plat::clBlack);
    // The footer takes the grid's gradient as it stands at this point, after SetLook's clearing.
    SetFooter(FHost.SearchFooter(), {Settings.GetZORGradientFrom(), Settings.GetZORGradientTo()});
    SetLookGradient(Control, 0xFFFFFF, Look == glXP ? plat::clBtnFace : 0xC0C0C0);
    SetLookState(Control, HoverSetters, {0xCFD0D1, 0xBEC6C8, 0xBEC6C8, 0xABBCBF, std::nullopt});
    SetLookState(Control, DownSetters, {0x868788, 0x737C7E, 0x737C7E, 0x627376, std::nullopt});
}

// ---- Component styles ---------------------------------------------------------------------------

void TGridStyles::SetStyle(TZORStyle Style)
{
    // The reset every style starts with; a record field left empty keeps what this reset and the
    // record's look produced.
    TGridLookSettings& Settings = FHost.LookSettings();
    TControlLook& Control = FHost.ControlLook();
    SetSelection(Settings, {plat::clHighlight, clNone}, plat::clHighlightText);
    FHost.SetSelectionStyle(ssDefault);
    SetSortHeader({clNone, clNone, clNone, clNone});
    Control.Init();

    const TStyleColors& Colors = StyleColors(Style);
    // Look goes first because SetLook clears the gradients, mirror and sort header that the fields
    // below then set.
    if (Colors.Look)
        SetLook(*Colors.Look);
    if (Colors.Gradient)
        SetGridGradient(Settings, *Colors.Gradient);
    if (Colors.Mirror)
        SetGridMirror(Settings, *Colors.Mirror);
    // Set copies the grid's gradient just written into the control look; SetThenCleared copies it
    // and clears it again, so for tsOffice2010Blue the look gets 0xF5E7DA at both ends and then
    // clNone at both.
    switch (Colors.FixedGradient) {
    case TFixedGradientUse::ResetOnly: break;
    case TFixedGradientUse::Cleared: SetLookGradient(Control, clNone, clNone); break;
    case TFixedGradientUse::Set:
    case TFixedGradientUse::SetThenCleared:
        SetLookGradient(Control, Settings.GetZORGradientFrom(), Settings.GetZORGradientTo());
        if (Colors.FixedGradient == TFixedGradientUse::SetThenCleared)
            SetLookGradient(Control, clNone, clNone);
        break;
    }
    if (Colors.Active)
        SetActive(Settings, *Colors.Active);
    if (Colors.Selection)
        SetSelection(Settings, *Colors.Selection, plat::clBlack);
    // Reads after Gradient and Mirror were applied: an Office 2003 record gives its gradient's
    // start and clNone, since its mirror is NoMirror.
    if (Colors.Footer)
        SetFooter(FHost.SearchFooter(), {Settings.GetZORGradientFrom(), Settings.GetZORGradientMirrorTo()});
    if (Colors.Lines) {
        FHost.SetGridLineColor(Colors.Lines->From);
        FHost.SetGridFixedLineColor(Colors.Lines->To);
    }
    if (Colors.SelectionStyle)
        FHost.SetSelectionStyle(*Colors.SelectionStyle);
    if (Colors.LookHover)
        SetLookState(Control, HoverSetters, *Colors.LookHover);
    if (Colors.LookDown)
        SetLookState(Control, DownSetters, *Colors.LookDown);
    if (Colors.SortHeader)
        SetSortHeader(*Colors.SortHeader);
    // Assigned through the reference the host returns, so the grid's hover gradient is replaced
    // whole.
    if (Colors.GridHover)
        FHost.ZORGradientHover() = *Colors.GridHover;
    // Done last so the control look's mirrors copy the record's Mirror, or what SetLook left when
    // it gives none.
    if (Colors.LookMirrorsFollowGrid) {
        Control.SetFixedGradientMirrorFrom(Settings.GetZORGradientMirrorFrom());
        Control.SetFixedGradientMirrorTo(Settings.GetZORGradientMirrorTo());
    }
    FHost.RepaintGrid();
}

void TGridStyles::SetComponentStyle(TZORStyle Style)
{
    // FStyle is written again after the host's SetStyle because a nested SetLook can overwrite it
    // with the style its look names.
    FStyle = Style;
    FHost.SetStyle(Style);
    // A style whose look names another style (the office 2007 ones) passed through that one.
    FStyle = Style;
    if (!FHost.IsDesigning())
        StyleDropDownEditors(Style);
    // Any style but tsCustom turns metro scrolling off; tsCustom leaves it as it was.
    if (Style != tsCustom && FHost.MetroScrolling())
        FHost.SetMetroScrolling(false);
}

void TGridStyles::StyleDropDownEditors(TZORStyle Style)
{
    // Each kind in StyledDropDowns gets the style, in that list's order.
    for (const TDropDownKind Kind : StyledDropDowns)
        FHost.StyleDropDown(Kind, Style);
}

void TGridStyles::SetSortHeader(const std::array<plat::TColor, 4>& Colors)
{
    TSortSettings& Sort = FHost.SortSettings();
    Sort.SetHeaderColor(Colors[0]);
    Sort.SetHeaderColorTo(Colors[1]);
    Sort.SetHeaderMirrorColor(Colors[2]);
    Sort.SetHeaderMirrorColorTo(Colors[3]);
}

// ---- Colour tones -------------------------------------------------------------------------------

void TGridStyles::SetColorTones(const TColorTones& Tones)
{
    // The tones ride on glClassic, whose SetLook clears mirrors and runs ApplyPlainLook;
    // everything after overrides that, and metro scrolling comes back on after SetLook turned it
    // off.
    FTones = Tones;
    SetLook(glClassic);
    TGridLookSettings& Settings = FHost.LookSettings();
    Settings.SetFlat(true);
    FHost.SetMetroScrolling(true);

    const std::string FontName = GetDefaultFontName();
    FHost.SetFixedColor(Tones.Foreground.BrushColor);
    Settings.FixedFont().SetColor(Tones.Foreground.TextColor);
    Settings.FixedFont().SetName(FontName);
    FHost.SetGridColor(Tones.Background.BrushColor);
    FHost.CellsFont().SetName(FontName);
    FHost.CellsFont().SetColor(Tones.Background.TextColor);
    SetSelection(Settings, {Tones.Selected.BrushColor, clNone}, Tones.Selected.TextColor);
    FHost.SetGridLineColor(ToneLineColor);
    // The fixed lines are the foreground brush made 20 percent darker.
    FHost.SetGridFixedLineColor(ShadeColor(Tones.Foreground.BrushColor, ToneFixedLineShadePercent));
    // Undoes the single border that SetLook just gave.
    FHost.SetSingleBorder(false);

    TControlLook& Control = FHost.ControlLook();
    Control.SetControlStyle(csGlyph);
    LoadGlyph(Control, &TControlLook::SetCheckedGlyph, MetroCheckOnGlyph);
    LoadGlyph(Control, &TControlLook::SetUnCheckedGlyph, MetroCheckOffGlyph);
    LoadGlyph(Control, &TControlLook::SetRadioOffGlyph, MetroRadioOffGlyph);
    LoadGlyph(Control, &TControlLook::SetRadioOnGlyph, MetroRadioOnGlyph);

    // ComboBorderColor reads GridColor after it was set from the background brush, so it equals
    // Tones.Background.BrushColor.
    if (!FHost.IsDesigning())
        FHost.ToneInplaceEditors({.ButtonColor = Tones.Background.BrushColor,
                                  .ButtonHotColor = Tones.Hover.BrushColor,
                                  .ButtonDownColor = Tones.Selected.BrushColor,
                                  .ButtonBorderColor = Tones.Background.BorderColor,
                                  .ComboBorderColor = FHost.GridColor(),
                                  .PickerBorderColor = Tones.Background.BrushColor});
    for (const TDropDownKind Kind : TonedDropDowns)
        FHost.ToneDropDown(Kind, Tones);

    Control.SetFlatButton(true);
    FHost.FloatingFooter().SetColor(Tones.Foreground.BrushColor);
    SetFooter(FHost.SearchFooter(), {Tones.Foreground.BrushColor, Tones.Foreground.BrushColor});
    FHost.NodeSettings().SetNodeType(cnFlat);
}

// ---- The desktop's schemes and themes -----------------------------------------------------------

void TGridStyles::SetTheme(int Scheme)
{
    // No reset comes first: only gradient, mirror, search footer, active colours and the control
    // look's fixed gradient change. Scheme 4 reads Schemes[3], whose LookTakesGradient copies the
    // gradient just written.
    const TSchemeColors& Colors = SchemeColors(Scheme);
    TGridLookSettings& Settings = FHost.LookSettings();
    SetGridGradient(Settings, Colors.Gradient);
    SetGridMirror(Settings, Colors.Mirror);
    SetFooter(FHost.SearchFooter(), Colors.Footer);
    SetActive(Settings, Colors.Active);
    if (Colors.LookTakesGradient)
        SetLookGradient(FHost.ControlLook(), Settings.GetZORGradientFrom(), Settings.GetZORGradientTo());
    else
        SetLookGradient(FHost.ControlLook(), clNone, clNone);
}

void TGridStyles::UpdateOfficeTheme()
{
    // Nothing happens at design time, and nothing when the detected theme equals the last one.
    if (FHost.IsDesigning())
        return;
    const TOfficeTheme Theme = FHost.DetectOfficeTheme();
    if (Theme == FOfficeTheme)
        return;
    // otUnknown changes no style, but it is still recorded, so detecting it again does nothing.
    if (const std::optional<TZORStyle> Style = StyleOfOfficeTheme(Theme))
        SetComponentStyle(*Style);
    FOfficeTheme = Theme;
}

}  // namespace skelda::grid
