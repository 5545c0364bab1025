/*
 * Applies named colour presets to a drop-down and paints its selection and background from the
 * stored colours. SetComponentStyle and SetSelectionColorStyle look a style up in preset tables
 * and copy what they find into the drop-down's own settings, its header and footer bars and its
 * button appearance. A style with no entry in a table leaves those settings as they were. Painting
 * reads the stored selection colours rather than the preset, so colours set after a style still
 * show; the preset supplies only the frame and inner lines.
 */
#include "dropdowns/base/TVezCustomDropDown.h"

#include "dropdowns/base/DropDownStyles.h"
#include "dropdowns/base/TDropDownEditButton.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TItemAppearance.h"
#include "dropdowns/base/TVezButtonAppearance.h"
#include "foundation/drawing/DrawingBasics.h"
#include "foundation/drawing/DropDownGradient.h"
#include "foundation/drawing/RoundedGradientFace.h"

#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"

namespace skelda::dropdowns {

namespace {

// The bars' colours are plain settings; only their fonts report the change.
void ApplyBarColors(TDropDownBarAppearance& Bar, const TBarStyleColors& Colors)
{
    Bar.SetColor(Colors.Color);
    Bar.SetColorTo(Colors.ColorTo);
    Bar.Font().SetColor(Colors.FontColor);
    Bar.SetBorderColor(Colors.BorderColor);
}

// Copies all four button states (normal, hot, down, checked) plus disabled; disabled has no border
// colour to carry over.
void ApplyButtonColors(TVezButtonAppearance& Buttons, const TBarButtonStyleColors& Colors)
{
    Buttons.SetColor(Colors.Color);
    Buttons.SetColorTo(Colors.ColorTo);
    Buttons.SetBorderColor(Colors.BorderColor);
    Buttons.SetColorHot(Colors.ColorHot);
    Buttons.SetColorHotTo(Colors.ColorHotTo);
    Buttons.SetBorderColorHot(Colors.BorderColorHot);
    Buttons.SetColorDown(Colors.ColorDown);
    Buttons.SetColorDownTo(Colors.ColorDownTo);
    Buttons.SetBorderColorDown(Colors.BorderColorDown);
    Buttons.SetColorDisabled(Colors.ColorDisabled);
    Buttons.SetColorDisabledTo(Colors.ColorDisabledTo);
    Buttons.SetColorChecked(Colors.ColorChecked);
    Buttons.SetColorCheckedTo(Colors.ColorCheckedTo);
    Buttons.SetBorderColorChecked(Colors.BorderColorChecked);
}

}  // namespace

void TVezCustomDropDown::SetComponentStyle(foundation::TZORStyle AStyle)
{
    // The style is stored even when neither table has an entry for it, so a later lookup sees the
    // new value.
    FZORStyle = AStyle;
    // An open popup shows the new colours at its next painting; nothing is repainted here.
    if (const TPopupStyleColors* popup = FindPopupStyle(AStyle)) {
        SetDropDownColor(popup->DropDownColor);
        SetDropDownColorTo(popup->DropDownColorTo);
        // The popup border colour is optional in a preset: when it is absent, the current border
        // colour stays.
        if (popup->DropDownBorderColor)
            SetDropDownBorderColor(*popup->DropDownBorderColor);
        ApplyBarColors(*FDropDownHeader, popup->Header);
        ApplyBarColors(*FDropDownFooter, popup->Footer);
    }
    // Looked up separately from the popup preset, so a style may recolour the buttons without the
    // popup, or the reverse.
    if (const TBarButtonStyleColors* buttons = FindBarButtonStyle(AStyle))
        ApplyButtonColors(*FButtonAppearance, *buttons);
}

void TVezCustomDropDown::SetColorTones(const foundation::TColorTones& ATones)
{
    if (FButton) {
        // Compared before assigning, so the invalidate below fires only on a real change and not
        // on every call.
        const bool changed = FButton->ButtonColor != ATones.Background.BrushColor ||
                             FButton->ButtonColorHot != ATones.Hover.BrushColor ||
                             FButton->ButtonColorDown != ATones.Selected.BrushColor ||
                             FButton->ButtonBorderColor != ATones.Background.BorderColor;
        FButton->ButtonColor = ATones.Background.BrushColor;
        FButton->ButtonColorHot = ATones.Hover.BrushColor;
        FButton->ButtonColorDown = ATones.Selected.BrushColor;
        FButton->ButtonBorderColor = ATones.Background.BorderColor;
        // The button's colours are plain fields: without this it would keep its old look until
        // something else repaints it.
        if (changed)
            FButton->Invalidate();
    }
    // Runs whether or not there is a button, so the control's border always follows the background
    // tone.
    SetBorderColor(ATones.Background.BorderColor);
}

void TVezCustomDropDown::SetSelectionColorStyle(TSelectionColorStyle Value)
{
    FSelectionColorStyle = Value;
    // Without a preset for Value, the earlier selection colours stay and DrawSelectionBackground
    // paints them flat.
    if (const TSelectionStyleColors* style = FindSelectionStyle(Value)) {
        FSelectionColor = style->SelectionColor;
        FSelectionColorTo = style->SelectionColorTo;
    }
}

void TVezCustomDropDown::DrawSelectionBackground(plat::TCanvas& Canvas, const plat::TRect& Rect,
                                                 plat::TColor CornerColor, int Kind)
{
    // With no preset the selection is a flat rectangle in FSelectionColor, or nothing at all when
    // that colour is clNone; with a preset it is a rounded gradient whose fill comes from the
    // stored colours and whose frame and lines come from the preset.
    const TSelectionStyleColors* style = FindSelectionStyle(FSelectionColorStyle);
    if (!style) {
        if (FSelectionColor == plat::clNone)
            return;
        foundation::SelectSolid(Canvas, FSelectionColor);
        Canvas.Rectangle(Rect);
        return;
    }
    foundation::DrawRoundedGradientFace(Canvas, FSelectionColor, FSelectionColorTo, Kind, Rect, CornerColor,
                                  style->CornerColor, style->FrameColor, style->LowerInnerLine,
                                  style->UpperInnerLine, style->MirrorColorTo, style->MirrorColor);
}

// A null appearance or a style with no item preset changes nothing. Otherwise the hot and selected
// borders are cleared to clNone and the hot text is set to black before the preset's colours are
// copied in, so nothing from an earlier style survives.
void TVezCustomDropDown::SetItemAppearanceStyle(TItemAppearance* Appearance, foundation::TZORStyle Style)
{
    const TItemStyleColors* preset = FindItemStyle(Style);
    if (!Appearance || !preset)
        return;
    Appearance->SetBorderColorHot(plat::clNone);
    Appearance->SetBorderColorSelected(plat::clNone);
    Appearance->SetColorHotText(plat::clBlack);
    Appearance->SetColorHot(preset->ColorHot);
    Appearance->SetColorHotTo(preset->ColorHotTo);
    Appearance->SetColorMirrorHot(preset->ColorMirrorHot);
    Appearance->SetColorMirrorHotTo(preset->ColorMirrorHotTo);
    Appearance->SetColorSelected(preset->ColorSelected);
    Appearance->SetColorSelectedTo(preset->ColorSelectedTo);
    Appearance->SetColorMirrorSelected(preset->ColorMirrorSelected);
    Appearance->SetColorMirrorSelectedTo(preset->ColorMirrorSelectedTo);
    Appearance->SetBorderColor(preset->BorderColor);
    Appearance->SetBorderColorTop(preset->BorderColorTop);
    Appearance->SetBorderColorBottom(preset->BorderColorBottom);
    Appearance->SetEdgeColor(preset->EdgeColor);
    Appearance->SetColorSelectedText(preset->ColorSelectedText);
}

void TVezCustomDropDown::DrawBackgroundGradient(plat::TCanvas& Canvas, plat::TColor FromColor, plat::TColor ToColor,
                                                int Steps, const plat::TRect& Rect, TGradientDirection Direction)
{
    // Every direction other than gdHorizontal is drawn as vertical.
    foundation::DrawDropDownGradient(Canvas, FromColor, ToColor, Direction == gdHorizontal, Rect, Steps);
}

}  // namespace skelda::dropdowns
