/*
 * Draws cell check boxes and radio groups in the grid's control styles. A TCheckDrawer keeps the
 * canvas and a TCheckLook, and reads sizes, the csBorland colour, the glyphs and the always-active
 * flags from the look. Each public call first works out the active, checked and greyed state and
 * turns csTheme into csClassic when no themed controls are available. It then hands off to frame
 * controls, resource pictures, hand-drawn csBorland shapes, the look's glyphs or themed parts. A
 * themed part that cannot be drawn falls back to a frame control.
 */
#include "foundation/drawing/TCheckDrawer.h"

#include "foundation/drawing/ThemedParts.h"
#include "foundation/drawing/TransparentBitmaps.h"
#include "platform/core/TStrings.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/ThemeParts.h"
#include "platform/graphics/UnmirroredDrawing.h"
#include "platform/system/MathRoutines.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace skelda::foundation {

namespace {

// The bitmap styles' radio buttons and every non-frame-control button are this large.
constexpr int kButtonPx = 16;
// Used for the inactive csBorland tick and for the shaded edges of csBorland radio buttons.
constexpr plat::TColor kBorlandGrey = plat::clGray;

// The frame-control painter has no three-state kind; a pushed, checked box (the tick on the
// button face) is the classic greyed look.
constexpr unsigned kGreyedCheck = plat::DFCS_CHECKED | plat::DFCS_PUSHED;

// Without the desktop's theme the themed look is the classic one.
TControlStyle Drawable(TControlStyle Style)
{
    return Style == csTheme && !ThemedControlsAvailable() ? csClassic : Style;
}

int ThemedCheckState(bool Checked, bool Greyed, bool Active)
{
    // Greyed wins over Checked, and Active picks the normal or the disabled theme state.
    if (Greyed)
        return Active ? plat::CBS_MIXEDNORMAL : plat::CBS_MIXEDDISABLED;
    if (Checked)
        return Active ? plat::CBS_CHECKEDNORMAL : plat::CBS_CHECKEDDISABLED;
    return Active ? plat::CBS_UNCHECKEDNORMAL : plat::CBS_UNCHECKEDDISABLED;
}

// Radio buttons have no mixed state, so Greyed does not reach here.
int ThemedRadioState(bool Checked, bool Active)
{
    if (Checked)
        return Active ? plat::RBS_CHECKEDNORMAL : plat::RBS_CHECKEDDISABLED;
    return Active ? plat::RBS_UNCHECKEDNORMAL : plat::RBS_UNCHECKEDDISABLED;
}

// Styles whose buttons are pictures: their captions sit one pixel lower than the box top instead
// of level with the line.
bool IsPictureStyle(TControlStyle Style) { return Style == csWinXP || Style == csZOR || Style == csGlyph; }

// The bitmap styles' pictures (resources), by style, checked or not, active or not.
struct TPictureNames {
    const char* CheckedActive;
    const char* CheckedInactive;
    const char* UncheckedActive;
    const char* UncheckedInactive;
};
// One name set per bitmap style; PictureName is only reached with csWinXP or csZOR.
struct TStylePictures {
    TPictureNames WinXP;
    TPictureNames ZOR;
};
constexpr TStylePictures kCheckPictures{{"VEECHK05", "VEECHK07", "VEECHK06", "VEECHK08"},
                                        {"VUREZI01", "VEECHK03", "VEECHK02", "VEECHK04"}};
constexpr TStylePictures kRadioPictures{{"VEERAD05", "VEERAD07", "VEERAD06", "VEERAD08"},
                                        {"VEERAD01", "VEERAD03", "VEERAD02", "VEERAD04"}};

const char* PictureName(const TStylePictures& Pictures, TControlStyle Style, bool Checked, bool Active)
{
    // Every style other than csZOR falls back to the WinXP names.
    const TPictureNames& names = Style == csZOR ? Pictures.ZOR : Pictures.WinXP;
    if (Checked)
        return Active ? names.CheckedActive : names.CheckedInactive;
    return Active ? names.UncheckedActive : names.UncheckedInactive;
}

int ScaledPx(double Scale, int SizePx)
{
    const double scaled = Scale * SizePx;
    // A non-finite product, from an infinite or NaN Scale, keeps the unscaled size; otherwise e.g.
    // 1.25 * 13 = 16.25 rounds to 16.
    return std::isfinite(scaled) ? static_cast<int>(plat::Round(scaled)) : SizePx;
}

}  // namespace

// Both are held by reference, so the canvas and the look must outlive the drawer.
TCheckDrawer::TCheckDrawer(plat::TCanvas& Canvas, const TCheckLook& Look) : FCanvas(Canvas), FLook(Look) {}

void TCheckDrawer::DrawCheck(const plat::TRect& Rect, bool Checked, TCheckBoxState TriStateValue, bool TriState,
                             TControlStyle Style, bool Greyed, bool Enabled)
{
    // A right-to-left grid's box keeps its look (the tick): it is placed where the mirrored
    // picture has it and drawn unmirrored there.
    const plat::TUnmirroredDrawing Unmirrored(FCanvas);
    const bool active = Enabled || FLook.GetNoDisabledCheckRadioLook() || FLook.GetCheckAlwaysActive();
    // With TriState only cbChecked counts as checked; cbGrayed shows up through greyed instead.
    const bool checked = TriState ? TriStateValue == cbChecked : Checked;
    const bool greyed = Greyed || (TriState && TriStateValue == cbGrayed);
    const int sizePx = FLook.GetCheckSize();
    // The top-left box serves csBorland and csTheme, the centred one the frame controls, and both
    // go through Place for a mirrored canvas.
    const plat::TRect atTopLeft = Unmirrored.Place(plat::Bounds(Rect.Left, Rect.Top, sizePx, sizePx));
    const plat::TRect centred = Unmirrored.Place(plat::Bounds(
        Rect.Left + (Rect.Width() - sizePx) / 2, Rect.Top + (Rect.Height() - sizePx) / 2, sizePx, sizePx));
    const unsigned inactive = active ? 0u : plat::DFCS_INACTIVE;
    switch (const TControlStyle style = Drawable(Style)) {
    case csClassic:
    case csFlat:
        DrawFrameCheck(centred, checked, greyed, inactive | (style == csFlat ? plat::DFCS_FLAT : 0u));
        break;
    case csWinXP:
    case csZOR:
        // The pictures get Rect's top-left and Unmirrored, and Placed mirrors them using the
        // picture's own size rather than sizePx.
        DrawPicture(Rect.Left, Rect.Top, PictureName(kCheckPictures, style, checked, active), &Unmirrored);
        break;
    case csBorland:
        DrawBorlandCheck(atTopLeft, checked, active);
        break;
    case csGlyph:
        DrawGlyph(Rect.Left, Rect.Top, checked ? FLook.CheckedGlyph() : FLook.UnCheckedGlyph(), &Unmirrored);
        break;
    case csTheme:
        // The fallback uses the same state, but the centred box and no DFCS_FLAT, as csClassic
        // would draw it.
        if (!DrawThemedPart(FCanvas, "button", plat::BP_CHECKBOX, ThemedCheckState(checked, greyed, active),
                            atTopLeft))
            DrawFrameCheck(centred, checked, greyed, inactive);
        break;
    }
}

void TCheckDrawer::DrawRadioGroup(const TRadioGroupItems& Group)
{
    // A caption colour is set once for the whole group and is left on the canvas font afterwards.
    if (Group.CaptionColor != plat::clNone)
        FCanvas.Font().SetColor(Group.CaptionColor);
    const bool active = !Group.Inactive || FLook.GetNoDisabledCheckRadioLook() || FLook.GetRadioAlwaysActive();
    const TControlStyle style = Drawable(Group.Style);
    const bool frameControl = style == csClassic || style == csFlat;
    const int radioPx = FLook.GetRadioSize();
    // csFlat frames get two extra pixels before scaling, e.g. RadioSize 13 and Scale 1 give 15.
    const int framePx = ScaledPx(Group.Scale, style == csFlat ? radioPx + 2 : radioPx);
    const int boxPx = frameControl ? framePx : kButtonPx;
    // Frame-control buttons are drawn framePx wide but stepped by the unscaled radioPx side by
    // side, while the picture styles use a fixed 16 for both.
    const int stepPx = frameControl ? radioPx : kButtonPx;
    // BottomUp turns the row step negative, so row i sits (i - 1) line heights above r.Top.
    const int direction = Group.BottomUp ? -1 : 1;
    const int textHeightPx = FCanvas.TextHeight("gh");
    // Non-frame styles keep rows at least 16 pixels high so that their 16-pixel buttons do not
    // overlap.
    const int lineHeightPx = frameControl ? textHeightPx : std::max(kButtonPx, textHeightPx);
    const plat::TRect& r = Group.Rect;
    int captionsWidthPx = 0;
    // i counts from 1, so caption and CheckedIndex are both compared at i - 1.
    for (int i = 1; i <= Group.Count; ++i) {
        std::optional<std::string> caption;
        if (Group.Captions && i - 1 < Group.Captions->Count())
            caption = Group.Captions->GetStrings(i - 1);
        // An explicit index wins; with -1, each button whose caption equals CellText is checked,
        // so duplicate captions check several buttons and uncaptioned ones none.
        const bool checked = i - 1 == Group.CheckedIndex || (Group.CheckedIndex == -1 && caption && *caption == Group.CellText);
        const int lineTop = r.Top + (i - 1) * lineHeightPx * direction;
        plat::TPoint box;
        plat::TPoint captionAt;
        if (Group.Horizontal) {
            // x moves by the captions already written, one step per earlier button and 2 pixels,
            // e.g. the third button after 40 pixels of captions with stepPx 16 sits at Left + 74;
            // y centres one step in Rect.
            box = {r.Left + captionsWidthPx + (i - 1) * stepPx + 2, r.Top + (r.Height() - stepPx) / 2};
            const int captionOffsetPx = frameControl ? ScaledPx(Group.Scale, radioPx) : kButtonPx;
            captionAt = {box.X + captionOffsetPx, IsPictureStyle(style) ? box.Y + 1 : box.Y - 2};
        } else {
            // A button without a caption is centred across Rect, and one with a caption sits 2
            // pixels in from the left.
            box = {caption ? r.Left + 2 : r.Left + (r.Width() - boxPx) / 2, lineTop + 2};
            if (frameControl)
                captionAt = {box.X + ScaledPx(Group.Scale, radioPx + 4), lineTop};
            else
                captionAt = IsPictureStyle(style) ? plat::TPoint{r.Left + 18, box.Y + 1} : plat::TPoint{r.Left + 20, lineTop};
        }
        const plat::TRect button = plat::Bounds(box.X, box.Y, boxPx, boxPx);
        // Built for the frame controls; the themed fallback uses it too, without DFCS_FLAT.
        const unsigned state = plat::DFCS_BUTTONRADIO | (active ? 0u : plat::DFCS_INACTIVE) | (checked ? plat::DFCS_CHECKED : 0u);
        switch (style) {
        case csClassic:
        case csFlat:
            DrawFrameButton(button, style == csFlat ? state | plat::DFCS_FLAT : state);
            break;
        case csWinXP:
        case csZOR:
            // No Unmirrored here: the group is laid out in the canvas's own, possibly mirrored,
            // coordinates.
            DrawPicture(box.X, box.Y, PictureName(kRadioPictures, style, checked, active));
            break;
        case csBorland:
            DrawBorlandRadio(button, checked);
            break;
        case csGlyph:
            DrawGlyph(box.X, box.Y, checked ? FLook.RadioOnGlyph() : FLook.RadioOffGlyph());
            break;
        case csTheme:
            if (!DrawThemedPart(FCanvas, "button", plat::BP_RADIOBUTTON, ThemedRadioState(checked, active), button))
                DrawFrameButton(button, state);
            break;
        }
        // A captionless button writes no text and adds nothing to captionsWidthPx.
        if (!caption)
            continue;
        // Choosing a solid brush for a button made the background opaque again.
        FCanvas.SetBkMode(plat::TRANSPARENT);
        FCanvas.TextOut(captionAt.X, captionAt.Y, *caption);
        if (Group.Horizontal)
            captionsWidthPx += FCanvas.TextWidth(*caption);
    }
}

void TCheckDrawer::DrawFrameCheck(const plat::TRect& Box, bool Checked, bool Greyed, unsigned Flags)
{
    unsigned state = plat::DFCS_BUTTONCHECK | Flags;
    if (Checked)
        state |= plat::DFCS_CHECKED;
    if (Greyed)
        state |= kGreyedCheck;
    DrawFrameButton(Box, state);
}

void TCheckDrawer::DrawFrameButton(const plat::TRect& Box, unsigned State)
{
    plat::TRect box = Box;
    // The call gets the local copy, so the caller's Box stays as it was.
    FCanvas.DrawFrameControl(box, plat::DFC_BUTTON, State);
}

void TCheckDrawer::DrawBorlandCheck(const plat::TRect& Box, bool Checked, bool Active)
{
    // Pen and brush are changed here and not put back.
    FCanvas.Brush().SetStyle(plat::bsSolid);
    FCanvas.Brush().SetColor(Active ? plat::clBtnFace : plat::clBtnShadow);
    FCanvas.Pen().SetStyle(plat::psSolid);
    FCanvas.Pen().SetWidth(1);
    FCanvas.Pen().SetColor(plat::clBtnFace);
    FCanvas.Rectangle(Box);
    // Right - 1 and Bottom - 1 are the last column and row inside Box, where the shadow lines go.
    const int right = Box.Right - 1;
    const int bottom = Box.Bottom - 1;
    FCanvas.Pen().SetColor(plat::clBtnHighlight);
    FCanvas.MoveTo(Box.Left, bottom);
    FCanvas.LineTo(Box.Left, Box.Top);
    FCanvas.LineTo(right, Box.Top);
    FCanvas.Pen().SetColor(plat::clBtnShadow);
    FCanvas.LineTo(right, bottom);
    FCanvas.LineTo(Box.Left, bottom);
    if (!Checked)
        return;
    // Two strokes, each drawn twice one pixel apart: three pixels down from the left, then up
    // to the right at the same slope.
    const int sizePx = Box.Width();
    // Both strokes have slope 1: e.g. size 13 runs from (L+2, T+6) down to (L+5, T+9) and then up
    // to (L+10, T+4), rising size - 8 = 5 over 5 pixels.
    const int riseStartY = Box.Top + sizePx / 2 + 3;
    FCanvas.Pen().SetColor(Active ? FLook.GetColor() : kBorlandGrey);
    // The second pass is one pixel lower, so the tick is two pixels thick.
    for (int thicknessPx = 0; thicknessPx < 2; ++thicknessPx) {
        FCanvas.MoveTo(Box.Left + 2, Box.Top + sizePx / 2 + thicknessPx);
        FCanvas.LineTo(Box.Left + 5, riseStartY + thicknessPx);
        FCanvas.LineTo(Box.Right - 3, riseStartY + thicknessPx - (sizePx - 8));
    }
}

void TCheckDrawer::DrawBorlandRadio(const plat::TRect& Box, bool Checked)
{
    // Only the brush colour is restored at the end; its style stays solid.
    const plat::TColor brushColor = FCanvas.Brush().GetColor();
    const int l = Box.Left;
    const int t = Box.Top;
    // The corners are fixed offsets from the top-left and fit a 16-pixel button, whatever Box's
    // size.
    const plat::TPoint left{l + 2, t + 8};
    const plat::TPoint top{l + 8, t + 2};
    const plat::TPoint right{l + 14, t + 8};
    const plat::TPoint bottom{l + 8, t + 14};
    FCanvas.Brush().SetStyle(plat::bsSolid);
    FCanvas.Brush().SetColor(plat::clBtnFace);
    FCanvas.Pen().SetStyle(plat::psSolid);
    FCanvas.Pen().SetWidth(1);
    FCanvas.Pen().SetColor(plat::clBtnFace);
    FCanvas.Polygon({left, top, right, bottom});
    // Lit from the upper left when raised (unchecked), from the lower right when pressed.
    FCanvas.Pen().SetColor(Checked ? kBorlandGrey : plat::clWhite);
    FCanvas.MoveTo(bottom.X, bottom.Y);
    FCanvas.LineTo(left.X, left.Y);
    FCanvas.LineTo(top.X, top.Y);
    FCanvas.Pen().SetColor(Checked ? plat::clWhite : kBorlandGrey);
    FCanvas.LineTo(right.X, right.Y);
    FCanvas.LineTo(bottom.X, bottom.Y);
    if (Checked) {
        FCanvas.Brush().SetColor(FLook.GetColor());
        FCanvas.Pen().SetColor(FLook.GetColor());
        // The checked mark is a small diamond around the centre, drawn in the look's colour.
        FCanvas.Polygon({{l + 6, t + 8}, {l + 8, t + 6}, {l + 10, t + 8}, {l + 8, t + 10}});
    }
    FCanvas.Brush().SetColor(brushColor);
}

void TCheckDrawer::DrawPicture(int X, int Y, const char* ResourceName, const plat::TUnmirroredDrawing* Unmirrored)
{
    // The picture is looked up by resource name and drawn at its own size.
    const plat::TBitmap& picture = ResourceBitmap(ResourceName);
    const plat::TRect at = Placed(X, Y, picture, Unmirrored);
    DrawBitmapAutoTransparent(FCanvas, at.Left, at.Top, picture);
}

void TCheckDrawer::DrawGlyph(int X, int Y, const plat::TBitmap& Glyph, const plat::TUnmirroredDrawing* Unmirrored)
{
    // An empty glyph draws nothing.
    if (Glyph.GetEmpty())
        return;
    // Drawn through a copy so that the look's own glyph keeps its transparency setting.
    plat::TBitmap picture;
    picture.Assign(Glyph);
    picture.SetTransparent(true);
    const plat::TRect at = Placed(X, Y, picture, Unmirrored);
    FCanvas.Draw(at.Left, at.Top, &picture);
}

plat::TRect TCheckDrawer::Placed(int X, int Y, const plat::TBitmap& Picture, const plat::TUnmirroredDrawing* Unmirrored)
{
    const plat::TRect box = plat::Bounds(X, Y, Picture.GetWidth(), Picture.GetHeight());
    // Without Unmirrored the box is used as it is.
    return Unmirrored ? Unmirrored->Place(box) : box;
}

}  // namespace skelda::foundation
