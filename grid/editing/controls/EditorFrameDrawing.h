#pragma once

#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

namespace plat {
class TCanvas;
}

namespace skelda::grid {

// The frame of a disabled themed editor drawn without its disabled border: RGB(127, 157, 185).
constexpr plat::TColor kDisabledThemedBorder = 12164479;

// The owner colours of a drop-down button; clNone is no colour.
struct TDropButtonColors {
    plat::TColor Color = plat::clNone;
    plat::TColor ColorHot = plat::clNone;
    plat::TColor ColorDown = plat::clNone;
    plat::TColor BorderColor = plat::clNone;
    plat::TColor TextColor = plat::clNone;
    plat::TColor TextColorHot = plat::clNone;
    plat::TColor TextColorDown = plat::clNone;
};

// The drop-down button's state as the pointer and the list leave it.
struct TDropButtonState {
    bool Enabled = true;
    bool Hover = false;
    bool MouseDown = false;
    bool DroppedDown = false;
};

// The state of the theme's drop-down button part: disabled, pressed while the list is down, hot
// only while hovered with the button up and the list closed, else normal.
int DropButtonThemeState(const TDropButtonState& State);
void PaintThemedDropButton(plat::TCanvas& Canvas, const plat::TRect& Rect, const TDropButtonState& State);
// The classic scroll-arrow face, flat when enabled, inactive when disabled.
void PaintClassicDropButton(plat::TCanvas& Canvas, const plat::TRect& Rect, bool Enabled);
// Face filled and outlined in the button colour (hot while hovered, down while hovered and
// pressed), a border line along its left edge and the arrow: a triangle whose top edge starts
// at Arrow and is 6 pixels wide, in the text colour (down colour while pressed).
void PaintColouredDropButton(plat::TCanvas& Canvas, const plat::TRect& Face, plat::TPoint Arrow,
                             const TDropButtonColors& Colors, const TDropButtonState& State);

// What decides an editor's own border.
struct TEditorBorderLook {
    bool Enabled = true;
    bool ThemedDraw = false;
    bool DisabledBorder = true;
    bool Focused = false;
    bool Flat = false;
    // The focus border is asked for and the pointer is over the control or it is active.
    bool NeedsFocusBorder = false;
    plat::TColor BorderColor = plat::clNone;
    plat::TColor FocusBorderColor = plat::clNone;
    plat::TColor FlatLineColor = plat::clNone;
    plat::TColor ParentColor = plat::clBtnFace;
    plat::TColor Color = plat::clWindow;
    int ButtonWidthPx = 0;
};

// The border over the whole window (Window at 0,0): the disabled themed frame, a frame in the
// border colour, a focus frame while focused, or the flat border of two frames (with a sunken
// edge when the focus border shows; otherwise the outer frame also runs around the text area)
// with the flat line along the bottom.
void DrawEditorBorder(plat::TCanvas& Canvas, plat::TRect Window, const TEditorBorderLook& Look);

}  // namespace skelda::grid
