/*
 * Paints arrow-button faces and draws the small spin glyph bitmaps. High contrast is checked
 * first. Without a face colour, the face is drawn as the themed spin part or, failing that, as the
 * classic scroll arrow. With a face colour, the owner's colours are used. The boolean result tells
 * the caller whether the face is finished.
 */
#include "grid/editing/controls/ArrowButtonFace.h"

#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/ThemeParts.h"
#include "platform/graphics/ThemeServices.h"

#include <vector>

namespace skelda::grid {

namespace {

void Triangle(plat::TCanvas& Canvas, plat::TColor Color, const std::vector<plat::TPoint>& Points)
{
    // The pen and the brush share the colour, so the polygon's outline and fill match.
    Canvas.Pen().SetColor(Color);
    Canvas.Brush().SetColor(Color);
    Canvas.Polygon(Points);
}

// The white arrow of the high-contrast face, placed from the right edge.
std::vector<plat::TPoint> HighContrastArrow(TButtonDirection Direction, int R, int T)
{
    // Worked example: with R = 20 and T = 0, the left arrow's tip is at (14, 7) and its base runs
    // from (17, 5) to (17, 9).
    switch (Direction) {
    case bdLeft:
        return {{R - 3, T + 5}, {R - 6, T + 7}, {R - 3, T + 9}};
    case bdRight:
        return {{R - 6, T + 5}, {R - 3, T + 7}, {R - 6, T + 9}};
    case bdUp:
        return {{R - 10, T + 6}, {R - 4, T + 6}, {R - 7, T + 3}};
    case bdDown:
        break;
    }
    // bdDown, and any value outside the four cases, falls through to the downward arrow. With R =
    // 20 and T = 0, its base runs from (10, 3) to (16, 3) and its tip is at (13, 6).
    return {{R - 10, T + 3}, {R - 4, T + 3}, {R - 7, T + 6}};
}

// The black arrow over the owner's colours, placed from the left edge.
std::vector<plat::TPoint> ColoredArrow(TButtonDirection Direction, int L, int T)
{
    switch (Direction) {
    case bdLeft:
        return {{L + 5, T + 5}, {L + 3, T + 7}, {L + 5, T + 9}};
    case bdRight:
        return {{L + 3, T + 5}, {L + 5, T + 7}, {L + 3, T + 9}};
    case bdUp:
        return {{L + 4, T + 4}, {L + 8, T + 4}, {L + 6, T + 2}};
    case bdDown:
        break;
    }
    // Same fall-through as above: with L = 0 and T = 0, the down arrow's base runs from (4, 2) to
    // (8, 2) and its tip is at (6, 4).
    return {{L + 4, T + 2}, {L + 8, T + 2}, {L + 6, T + 4}};
}

int SpinPart(TButtonDirection Direction)
{
    // Right maps to the horizontal up part, and left (with anything unmatched) maps to the
    // horizontal down part.
    switch (Direction) {
    case bdUp:
        return plat::SPNP_UP;
    case bdDown:
        return plat::SPNP_DOWN;
    case bdRight:
        return plat::SPNP_UPHORZ;
    case bdLeft:
        break;
    }
    return plat::SPNP_DOWNHORZ;
}

bool PaintThemed(plat::TCanvas& Canvas, const plat::TRect& Client, const TArrowFaceState& State)
{
    plat::IThemeServices& themes = plat::ThemeServices();
    // Returning false sends the caller on to the classic path, both when themes are off and when
    // there is no "spin" class.
    if (!themes.ThemesEnabled())
        return false;
    const plat::HTHEME theme = themes.OpenThemeData("spin");
    if (!theme)
        return false;
    // Pressed wins over hot.
    const int stateId = State.Pressed ? plat::UPS_PRESSED : State.Hot ? plat::UPS_HOT : plat::UPS_NORMAL;
    themes.DrawThemeBackground(theme, Canvas, SpinPart(State.Direction), stateId, Client, nullptr);
    // The theme handle is opened and closed around each paint; none is kept between calls.
    themes.CloseThemeData(theme);
    return true;
}

}  // namespace

bool PaintArrowFace(plat::TCanvas& Canvas, const plat::TRect& Client, const TArrowFaceState& State,
                    const TButtonColors& Colors)
{
    if (State.HighContrast) {
        Canvas.Brush().SetColor(plat::clBlack);
        Canvas.FillRect(Client);
        Triangle(Canvas, plat::clWhite, HighContrastArrow(State.Direction, Client.Right, Client.Top));
        return true;
    }
    // clNone as the face colour means there are no owner colours, so the theme or classic drawing
    // is used.
    if (Colors.Color == plat::clNone) {
        if (State.Themed && PaintThemed(Canvas, Client, State))
            return true;
        // Classic up and down arrows draw nothing here and are left to the button's glyph
        // painting.
        if (State.Direction == bdUp || State.Direction == bdDown)
            return false;
        // A copy is used, so whatever DrawFrameControl does with its rectangle stays off Client.
        plat::TRect face = Client;
        const unsigned arrow = State.Direction == bdLeft ? plat::DFCS_SCROLLLEFT : plat::DFCS_SCROLLRIGHT;
        Canvas.DrawFrameControl(face, plat::DFC_SCROLL,
                                arrow | (State.Pressed ? plat::DFCS_PUSHED : 0u) | (State.Flat ? plat::DFCS_FLAT : 0u));
        return true;
    }
    // The down colour is used while pressed, the hot colour while hovered, and otherwise the face
    // colour.
    Canvas.Brush().SetColor(State.Pressed ? Colors.ColorDown : State.Hot ? Colors.ColorHot : Colors.Color);
    Canvas.FillRect(Client);
    Triangle(Canvas, plat::clBlack, ColoredArrow(State.Direction, Client.Left, Client.Top));
    return true;
}

void DrawSpinGlyph(plat::TBitmap& Glyph, bool Up)
{
    constexpr int WidthPx = 9;
    constexpr int HeightPx = 5;
    Glyph.SetSize(WidthPx, HeightPx);
    plat::TCanvas& canvas = Glyph.Canvas();
    canvas.Brush().SetColor(plat::clWhite);
    canvas.FillRect(plat::Rect(0, 0, WidthPx, HeightPx));
    // Rows 1..3 widen towards the base; row 4 stays background for the transparent colour.
    for (int row = 0; row < 3; ++row) {
        // Worked example: row 0 is the single pixel x = 4, and row 2 spans x = 2 to 6. Up puts
        // these at y = 1 and y = 3; down mirrors them to y = 3 and y = 1.
        const int y = Up ? 1 + row : 3 - row;
        for (int x = 4 - row; x <= 4 + row; ++x)
            canvas.SetPixels(x, y, plat::clBlack);
    }
}

}  // namespace skelda::grid
