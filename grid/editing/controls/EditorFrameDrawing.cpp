/*
 * Draws a drop-down button in themed, classic or owner-coloured form, and an editor's border from
 * a TEditorBorderLook. All inputs arrive in the state structs, so the functions keep no state. The
 * border rules are tried in order, and the first one that applies draws and returns.
 */
#include "grid/editing/controls/EditorFrameDrawing.h"

#include "foundation/drawing/ThemedParts.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/ThemeParts.h"

namespace skelda::grid {

using namespace foundation;

namespace {

plat::TRect Shrunk(const plat::TRect& R, int ByPx)
{
    return plat::Rect(R.Left + ByPx, R.Top + ByPx, R.Right - ByPx, R.Bottom - ByPx);
}

void Frame(plat::TCanvas& Canvas, const plat::TRect& R, plat::TColor Color)
{
    Canvas.Brush().SetColor(Color);
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.FrameRect(R);
}

}  // namespace

int DropButtonThemeState(const TDropButtonState& State)
{
    // Disabled beats everything else. Pressed needs the mouse down and the list dropped together.
    // A held button with the list closed, or an open list, reads as normal.
    if (!State.Enabled)
        return plat::CBXS_DISABLED;
    if (State.MouseDown && State.DroppedDown)
        return plat::CBXS_PRESSED;
    if (State.MouseDown || !State.Hover || State.DroppedDown)
        return plat::CBXS_NORMAL;
    return plat::CBXS_HOT;
}

void PaintThemedDropButton(plat::TCanvas& Canvas, const plat::TRect& Rect, const TDropButtonState& State)
{
    DrawThemedPart(Canvas, "combobox", plat::CP_DROPDOWNBUTTON, DropButtonThemeState(State), Rect);
}

void PaintClassicDropButton(plat::TCanvas& Canvas, const plat::TRect& Rect, bool Enabled)
{
    plat::TRect face = Rect;
    Canvas.DrawFrameControl(face, plat::DFC_SCROLL,
                            plat::DFCS_SCROLLCOMBOBOX | (Enabled ? plat::DFCS_FLAT : plat::DFCS_INACTIVE));
}

void PaintColouredDropButton(plat::TCanvas& Canvas, const plat::TRect& Face, plat::TPoint Arrow,
                             const TDropButtonColors& Colors, const TDropButtonState& State)
{
    plat::TColor face = Colors.Color;
    // The down colour shows only while the button is both hovered and pressed. A colour left as
    // clNone falls back to the next choice, ending at Color.
    if (State.Hover && State.MouseDown && Colors.ColorDown != plat::clNone)
        face = Colors.ColorDown;
    else if (State.Hover && Colors.ColorHot != plat::clNone)
        face = Colors.ColorHot;
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(face);
    Canvas.Pen().SetColor(face);
    Canvas.Rectangle(Face);
    // The border is a single line along the face's left edge only.
    if (Colors.BorderColor != plat::clNone) {
        Canvas.Pen().SetColor(Colors.BorderColor);
        Canvas.MoveTo(Face.Left, Face.Top);
        Canvas.LineTo(Face.Left, Face.Bottom);
    }
    const plat::TColor text = State.MouseDown && Colors.TextColorDown != plat::clNone ? Colors.TextColorDown
                                                                                       : Colors.TextColor;
    // With no text colour the face is still drawn, but the arrow is skipped.
    if (text == plat::clNone)
        return;
    Canvas.Brush().SetColor(text);
    Canvas.Pen().SetColor(text);
    // Example: Arrow (10, 8) gives the triangle (10, 8), (16, 8), (13, 11).
    Canvas.Polygon({Arrow, {Arrow.X + 6, Arrow.Y}, {Arrow.X + 3, Arrow.Y + 3}});
}

void DrawEditorBorder(plat::TCanvas& Canvas, plat::TRect Window, const TEditorBorderLook& Look)
{
    // A disabled themed editor without its disabled border gets only this fixed-colour frame.
    if (!Look.Enabled && Look.ThemedDraw && !Look.DisabledBorder) {
        Frame(Canvas, Window, kDisabledThemedBorder);
        return;
    }
    const bool focusFrame = Look.FocusBorderColor != plat::clNone;
    // A border colour draws the frame, except when a focus colour is set and the editor is
    // focused; then the focus frame below is used.
    if (Look.BorderColor != plat::clNone && !(Look.Focused && focusFrame)) {
        Frame(Canvas, Window, Look.BorderColor);
        return;
    }
    // With a focus colour set, an unfocused editor gets no frame at all.
    if (focusFrame) {
        if (Look.Focused)
            Frame(Canvas, Window, Look.FocusBorderColor);
        return;
    }
    const plat::TColor outer = Look.NeedsFocusBorder ? plat::clBtnFace : Look.ParentColor;
    plat::TRect r = Window;
    if (Look.NeedsFocusBorder) {
        // BF_ADJUST shrinks r past the sunken edge, so the two frames that follow sit inside it.
        Canvas.DrawEdge(r, plat::BDR_SUNKENOUTER, plat::BF_RECT | plat::BF_ADJUST);
        Frame(Canvas, r, outer);
        r = Shrunk(r, 1);
        Frame(Canvas, r, Look.Color);
    } else {
        // For a window 100 wide with a 17-pixel button, r becomes (1, 99), then its right edge
        // moves to 82, then r becomes (2, 81), and finally its right edge is restored to 98 for
        // the flat line.
        Frame(Canvas, r, outer);
        r = Shrunk(r, 1);
        r.Right -= Look.ButtonWidthPx;
        Frame(Canvas, r, outer);
        r = Shrunk(r, 1);
        Frame(Canvas, r, Look.Color);
        r.Right += Look.ButtonWidthPx;
    }
    if (Look.Flat && Look.FlatLineColor != plat::clNone) {
        Canvas.Pen().SetColor(Look.FlatLineColor);
        // With r.Left = 2, r.Right = 98 and a 17-pixel button, the line runs along the window's
        // last row from x = 0 to x = 80.
        Canvas.MoveTo(r.Left - 2, Window.Height() - 1);
        Canvas.LineTo(r.Right - Look.ButtonWidthPx - 1, Window.Height() - 1);
    }
}

}  // namespace skelda::grid
