/*
 * Draws the buttons that sit inside grid cells: a combo cell's drop-down button, a push button and
 * a spin cell's up/down pair, each in one of four styles. For Themed, each function first asks
 * DrawThemedPart for the desktop theme's part. If that fails, or for Classic and Flat, it draws a
 * frame control, adding the flat bit only for Flat. For Tones, ToneOf picks the state's colours
 * and the button is painted as plain rectangles with triangle glyphs. The canvas's brush and pen
 * are left as the last drawing step set them.
 */
#include "foundation/drawing/CellButtonDrawing.h"

#include "foundation/ColorTones.h"
#include "foundation/drawing/ThemedParts.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/ThemeParts.h"

namespace skelda::foundation {

using foundation::TColorTone;

namespace {

// Width of the drop-down button's face; the combo button's rectangle is placed from the right edge
// of the cell by this amount.
constexpr int kComboButtonWidthPx = 17;
constexpr int kSpinButtonWidthPx = 15;

// A tone marks a colour as unset with clNone; the normal tone's colour then stands in.
plat::TColor OrNormal(plat::TColor Color, plat::TColor Normal) { return Color == plat::clNone ? Normal : Color; }

// Each colour of the state's tone is filled from the Background tone where it is clNone. For
// example, Hot with Hover.BrushColor == clNone paints with Background.BrushColor, but keeps
// Hover's border and text colours if they are set.
TColorTone ToneOf(const TColorTones& Tones, TCellButtonState State)
{
    const TColorTone& normal = Tones.Background;
    const TColorTone* tone = &normal;
    switch (State) {
    case TCellButtonState::Normal: break;
    case TCellButtonState::Hot: tone = &Tones.Hover; break;
    case TCellButtonState::Pressed: tone = &Tones.Selected; break;
    case TCellButtonState::Disabled: tone = &Tones.Disabled; break;
    }
    return {OrNormal(tone->BrushColor, normal.BrushColor), OrNormal(tone->BorderColor, normal.BorderColor),
            OrNormal(tone->TextColor, normal.TextColor)};
}

// Like SelectSolid, but the pen may differ from the brush, so Rectangle draws a border in PenColor
// around the fill.
void SelectColors(plat::TCanvas& Canvas, plat::TColor BrushColor, plat::TColor PenColor)
{
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(BrushColor);
    Canvas.Pen().SetStyle(plat::psSolid);
    Canvas.Pen().SetWidth(1);
    Canvas.Pen().SetColor(PenColor);
}

// The flat bit for Flat; Themed, where it cannot draw themed, shows the classic face.
unsigned FaceFlags(TCellButtonStyle Style) { return Style == TCellButtonStyle::Flat ? plat::DFCS_FLAT : 0u; }

// Only Disabled shows on the themed and classic combo and spin faces; hot and pressed states add
// no flag there.
unsigned InactiveFlag(TCellButtonState State)
{
    return State == TCellButtonState::Disabled ? plat::DFCS_INACTIVE : 0u;
}

// Normal breaks out to the return after the switch, so any value not listed also maps to
// PBS_NORMAL.
int ThemedPushState(TCellButtonState State)
{
    switch (State) {
    case TCellButtonState::Normal: break;
    case TCellButtonState::Hot: return plat::PBS_HOT;
    case TCellButtonState::Pressed: return plat::PBS_PRESSED;
    case TCellButtonState::Disabled: return plat::PBS_DISABLED;
    }
    return plat::PBS_NORMAL;
}

void FrameControl(plat::TCanvas& Canvas, plat::TRect Rect, unsigned Type, unsigned State)
{
    Canvas.DrawFrameControl(Rect, Type, State);
}

}  // namespace

void DrawComboButton(plat::TCanvas& Canvas, const plat::TRect& Rect, const TColorTones& Tones,
                     TCellButtonState State, TCellButtonStyle Style)
{
    // Example: Rect {0, 0, 100, 20} gives the button {81, 1, 98, 19}, since 100 - 17 - 2 = 81.
    plat::TRect button{Rect.Right - kComboButtonWidthPx - 2, Rect.Top + 1, Rect.Right - 2, Rect.Bottom - 1};
    // The themed drop-down part is asked only for normal or disabled, so hot and pressed look like
    // normal.
    const int themedState = State == TCellButtonState::Disabled ? plat::CBXS_DISABLED : plat::CBXS_NORMAL;
    if (Style == TCellButtonStyle::Themed &&
        DrawThemedPart(Canvas, "combobox", plat::CP_DROPDOWNBUTTON, themedState, button))
        return;
    // Reached by Classic, by Flat, and by Themed when no theme part could be drawn; Themed gets no
    // flat bit and so shows the classic face.
    if (Style != TCellButtonStyle::Tones) {
        FrameControl(Canvas, button, plat::DFC_SCROLL,
                     plat::DFCS_SCROLLCOMBOBOX | InactiveFlag(State) | FaceFlags(Style));
        return;
    }
    // The Tones face is 3 pixels narrower on the left: {81, 1, 98, 19} becomes {84, 1, 98, 19}.
    button.Left += 3;
    const TColorTone tone = ToneOf(Tones, State);
    // Pen and brush share the tone's brush colour, so the rectangle shows no separate border.
    SelectColors(Canvas, tone.BrushColor, tone.BrushColor);
    Canvas.Rectangle(button);
    // A one-pixel vertical line in the normal tone's border colour, one pixel right of the face's
    // left edge, separates the button from the cell text.
    Canvas.Pen().SetColor(Tones.Background.BorderColor);
    Canvas.MoveTo(button.Left + 1, button.Top);
    Canvas.LineTo(button.Left + 1, button.Bottom);
    // The arrow always uses the normal tone's text colour, whatever the state.
    SelectColors(Canvas, Tones.Background.TextColor, Tones.Background.TextColor);
    const int left = button.Left;
    const int top = button.Top;
    // Base from left + 5 to left + 11 on row top + 8, tip at (left + 8, top + 11); with left 84
    // and top 1 the points are (89, 9), (95, 9) and (92, 12).
    Canvas.Polygon({{left + 5, top + 8}, {left + 11, top + 8}, {left + 8, top + 11}});
}

void DrawEditButton(plat::TCanvas& Canvas, const plat::TRect& Rect, const TColorTones& Tones,
                    TCellButtonState State, TCellButtonStyle Style)
{
    // Tones is tested before any theme drawing, so it never uses the desktop theme.
    if (Style == TCellButtonStyle::Tones) {
        const TColorTone tone = ToneOf(Tones, State);
        SelectColors(Canvas, tone.BrushColor, tone.BorderColor);
        Canvas.Rectangle(Rect);
        return;
    }
    if (Style == TCellButtonStyle::Themed &&
        DrawThemedPart(Canvas, "button", plat::BP_PUSHBUTTON, ThemedPushState(State), Rect))
        return;
    // Themed reaches this point only when the theme part failed; FaceFlags gives it 0, the raised
    // classic face.
    unsigned state = plat::DFCS_BUTTONPUSH | FaceFlags(Style);
    switch (State) {
    case TCellButtonState::Normal: break;
    case TCellButtonState::Hot: state |= plat::DFCS_HOT; break;
    case TCellButtonState::Pressed: state |= plat::DFCS_PUSHED; break;
    case TCellButtonState::Disabled: state |= plat::DFCS_INACTIVE; break;
    }
    FrameControl(Canvas, Rect, plat::DFC_BUTTON, state);
}

void DrawSpinButtons(plat::TCanvas& Canvas, const plat::TRect& Rect, const TColorTones& Tones,
                     TCellButtonState State, TCellButtonStyle Style)
{
    // Example: Rect {0, 0, 100, 21} gives block {84, 0, 99, 20}. Its height of 20 puts middle at
    // 10, so up is {84, 0, 99, 10} and down is {84, 11, 99, 20}, leaving row 10 between them.
    const plat::TRect block{Rect.Right - kSpinButtonWidthPx - 1, Rect.Top, Rect.Right - 1, Rect.Bottom - 1};
    const int middle = block.Top + block.Height() / 2;
    const plat::TRect up{block.Left, block.Top, block.Right, middle};
    const plat::TRect down{block.Left, middle + 1, block.Right, block.Bottom};
    if (Style == TCellButtonStyle::Themed) {
        const bool disabled = State == TCellButtonState::Disabled;
        // The down part is drawn only if the up part succeeded. If either fails, the classic faces
        // below are drawn over both halves.
        if (DrawThemedPart(Canvas, "spin", plat::SPNP_UP, disabled ? plat::UPS_DISABLED : plat::UPS_NORMAL, up) &&
            DrawThemedPart(Canvas, "spin", plat::SPNP_DOWN, disabled ? plat::DNS_DISABLED : plat::DNS_NORMAL, down))
            return;
    }
    if (Style != TCellButtonStyle::Tones) {
        const unsigned flags = InactiveFlag(State) | FaceFlags(Style);
        FrameControl(Canvas, up, plat::DFC_SCROLL, plat::DFCS_SCROLLUP | flags);
        FrameControl(Canvas, down, plat::DFC_SCROLL, plat::DFCS_SCROLLDOWN | flags);
        return;
    }
    const TColorTone tone = ToneOf(Tones, State);
    SelectColors(Canvas, tone.BrushColor, tone.BorderColor);
    Canvas.Rectangle(up);
    Canvas.Rectangle(down);
    // The Tones arrows are black, not a tone colour.
    SelectColors(Canvas, plat::clBlack, plat::clBlack);
    const int left = block.Left;
    // Up arrow: base from left + 5 to left + 9 at up.Top + 5, tip two pixels higher at left + 7.
    Canvas.Polygon({{left + 5, up.Top + 5}, {left + 9, up.Top + 5}, {left + 7, up.Top + 3}});
    // Down arrow: base at middle + 2, tip two pixels lower at middle + 4, mirroring the up arrow.
    Canvas.Polygon({{left + 5, middle + 2}, {left + 9, middle + 2}, {left + 7, middle + 4}});
}

}  // namespace skelda::foundation
