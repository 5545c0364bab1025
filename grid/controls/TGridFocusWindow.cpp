/*
 * Shows a glow around a cell on the screen. ShowAround sizes the window to GlowBounds, draws the
 * glow into a mask, hands the mask to the layered window and cuts the window to the ring outside
 * the cell. MoveAround later only shifts the window to the cell's new GlowBounds, leaving the
 * layer and the ring as they are. UpdateLayered also works on its own for a caller with its own
 * mask.
 */
#include "grid/controls/TGridFocusWindow.h"

#include "grid/controls/LayeredWindowCalls.h"
#include "foundation/drawing/FocusGlow.h"
#include "foundation/drawing/TGridAlphaMask.h"
#include "platform/controls/core/WindowRegion.h"
#include "platform/graphics/TRegion.h"

namespace skelda::grid {

using namespace foundation;

TGridFocusWindow::TGridFocusWindow(plat::TComponent* AOwner) : plat::TCustomControl(AOwner)
{
    SetBounds(0, 0, 0, 0);
    SetColor(plat::clRed);
}

void TGridFocusWindow::CreateParams(plat::TCreateParams& Params) const
{
    plat::TCustomControl::CreateParams(Params);
    // Assigning replaces the base style outright: the window is a popup, not a child of the grid,
    // and it is disabled so it takes no mouse or keyboard input.
    Params.Style = plat::WS_POPUP | plat::WS_DISABLED;
    Params.ExStyle |= plat::WS_EX_TOPMOST | plat::WS_EX_TOOLWINDOW;
}

plat::TRect TGridFocusWindow::GlowBounds(const plat::TRect& CellOnScreen)
{
    return plat::Bounds(CellOnScreen.Left - GlowOffsetPx, CellOnScreen.Top - GlowOffsetPx,
                        CellOnScreen.Width() + GlowGrowthPx, CellOnScreen.Height() + GlowGrowthPx);
}

void TGridFocusWindow::UpdateLayered(const TGridAlphaMask& Mask)
{
    if (Mask.GetHeight() == 0)
        return;
    plat::SetWindowLayered(*this, true);
    const plat::TPoint At{GetLeft(), GetTop()};
    plat::TBlendFunction Blend;
    Blend.SourceConstantAlpha = Mask.GetOpacity();
    Blend.AlphaFormat = plat::AC_SRC_ALPHA;
    DynUpdateLayeredWindow(*this, &At, Mask, Blend, plat::ULW_ALPHA);
}

void TGridFocusWindow::ShowAround(const plat::TRect& CellOnScreen)
{
    // It stays hidden while its size, layer and region change, so no half-built glow is seen.
    SetVisible(false);
    const plat::TRect Glow = GlowBounds(CellOnScreen);
    SetBounds(GetLeft(), GetTop(), Glow.Width(), Glow.Height());
    TGridAlphaMask Mask;
    CreateFocusGlow(Mask, CellOnScreen.Width(), CellOnScreen.Height());
    UpdateLayered(Mask);
    // The region is in the window's own coordinates: the whole glow minus the cell's rectangle at
    // the offset, which leaves the ring.
    const plat::TRegion Ring = plat::TRegion(plat::Rect(0, 0, Glow.Width(), Glow.Height()))
                                   .Subtract(plat::TRegion(plat::Bounds(GlowOffsetPx, GlowOffsetPx,
                                                                        CellOnScreen.Width(), CellOnScreen.Height())));
    plat::SetWindowRgn(*this, Ring, true);
    SetBoundsRect(Glow);
    // The window is disabled: it shows without taking the activation from the grid's form.
    SetVisible(true);
}

void TGridFocusWindow::MoveAround(const plat::TRect& CellOnScreen)
{
    SetBoundsRect(GlowBounds(CellOnScreen));
}

}  // namespace skelda::grid
