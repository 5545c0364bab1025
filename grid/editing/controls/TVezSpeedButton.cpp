/*
 * Paints a push button that is themed as a button part when FIsWinXP is set and themes are on;
 * otherwise it is a flat edge or a classic frame, or is filled with the owner's colours. The glyph
 * and caption are drawn centred on top, one pixel down and right while pressed. Mouse enter and
 * leave repaint it so that the hot state shows.
 */
#include "grid/editing/controls/TVezSpeedButton.h"

#include "foundation/drawing/TransparentBitmaps.h"

#include "platform/controls/core/Messages.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/ThemeParts.h"
#include "platform/graphics/ThemeServices.h"

namespace skelda::grid {

using namespace foundation;

TVezSpeedButton::TVezSpeedButton(plat::TComponent* AOwner) : plat::TSpeedButton(AOwner) {}

void TVezSpeedButton::SetIsWinXP(bool Value)
{
    FIsWinXP = Value;
    Invalidate();
}

void TVezSpeedButton::Dispatch(plat::TMessage& Message)
{
    // Hot shows on every face, not only on a flat one; the repaint comes after MouseInControl
    // has changed.
    if (Message.Msg == plat::CM_MOUSEENTER || Message.Msg == plat::CM_MOUSELEAVE)
        Invalidate();
    plat::TSpeedButton::Dispatch(Message);
}

// Falls back to the flat or classic face when theme data cannot be opened. A flat face returns a
// rectangle shrunk by one pixel on each side: a 20×20 button gives (1,1,19,19).
plat::TRect TVezSpeedButton::PaintPlainFace(bool Pressed)
{
    plat::TCanvas& canvas = Canvas();
    plat::TRect face = plat::Rect(0, 0, GetWidth(), GetHeight());
    plat::IThemeServices& themes = plat::ThemeServices();
    if (FIsWinXP && themes.ThemesEnabled()) {
        if (const plat::HTHEME theme = themes.OpenThemeData("button")) {
            const int state = Pressed ? plat::PBS_PRESSED : MouseInControl() ? plat::PBS_HOT : plat::PBS_NORMAL;
            themes.DrawThemeBackground(theme, canvas, plat::BP_PUSHBUTTON, state, face, nullptr);
            themes.CloseThemeData(theme);
            return face;
        }
    }
    if (GetFlat()) {
        canvas.Brush().SetColor(GetColor());
        canvas.DrawEdge(face, Pressed ? plat::BDR_SUNKENOUTER : plat::BDR_RAISEDINNER, plat::BF_RECT | plat::BF_MIDDLE);
        return plat::Rect(face.Left + 1, face.Top + 1, face.Right - 1, face.Bottom - 1);
    }
    plat::TRect frame = face;
    canvas.DrawFrameControl(frame, plat::DFC_BUTTON, plat::DFCS_BUTTONPUSH | (Pressed ? plat::DFCS_PUSHED : 0u));
    return face;
}

void TVezSpeedButton::Paint()
{
    plat::TCanvas& canvas = Canvas();
    canvas.Font().Assign(Font());
    const bool pressed = State() == plat::bsDown;
    plat::TRect face = plat::Rect(0, 0, GetWidth(), GetHeight());
    // Owner colours are ignored when absent or when Color is clNone. Otherwise the fill uses
    // ColorDown while pressed, ColorHot under the mouse, and Color in any other state.
    if (!FOwnerColors || FOwnerColors->Color == plat::clNone) {
        face = PaintPlainFace(pressed);
    } else {
        canvas.Brush().SetColor(pressed ? FOwnerColors->ColorDown : MouseInControl() ? FOwnerColors->ColorHot : FOwnerColors->Color);
        canvas.FillRect(face);
    }
    const int shift = pressed ? 1 : 0;
    const plat::TBitmap& glyph = Glyph();
    if (!glyph.GetEmpty()) {
        // Centring example: a face 20 wide with a glyph 16 wide gives x = 2. A glyph as big as or
        // bigger than the face starts at the edge.
        const int x = glyph.GetWidth() < face.Width() ? (face.Width() - glyph.GetWidth()) / 2 : 0;
        const int y = glyph.GetHeight() < face.Height() ? (face.Height() - glyph.GetHeight()) / 2 : 0;
        DrawBitmapAutoTransparent(canvas, face.Left + x + shift, face.Top + y + shift, glyph);
    }
    const std::string caption = GetText();
    if (!caption.empty()) {
        // The caption is always black. The clear brush stops the text from filling its background,
        // and the solid brush is restored afterwards.
        canvas.Font().SetColor(plat::clBlack);
        canvas.Brush().SetStyle(plat::bsClear);
        plat::TRect text = plat::Rect(face.Left + shift, face.Top + shift, face.Right + shift, face.Bottom + shift);
        canvas.DrawText(caption, text, plat::DT_SINGLELINE | plat::DT_CENTER | plat::DT_VCENTER);
        canvas.Brush().SetStyle(plat::bsSolid);
    }
}

}  // namespace skelda::grid
