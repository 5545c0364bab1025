// The glow button's face: its colours in each state and during fades, the face request the
// paint (and automatic sizing) draws from, and the corner pixels a rounded face gives back.

#include "pager/glow/TVezCustomGlowButton.h"

#include "foundation/GPColors.h"
#include "foundation/TGDIPPicture.h"
#include "pager/glow/GlowColors.h"
#include "pager/glow/TGlowButtonAppearance.h"
#include "platform/controls/core/ParentBackdrop.h"
#include "platform/controls/core/TCustomAction.h"
#include "platform/controls/core/TCustomActionList.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TRegion.h"

namespace skelda::pager {

using namespace skelda::foundation;

// The four face colours, the border and the two gradients of one state.
struct TVezCustomGlowButton::TColorSet {
    // Color and ColorTo are one face pair and Mirror and MirrorTo another; the appearance may
    // leave either mirror value clNone, and BuildFaceRequest then uses Color for it.
    plat::TColor Color;
    plat::TColor ColorTo;
    plat::TColor Mirror;
    plat::TColor MirrorTo;
    plat::TColor Border;
    TGDIPGradient Gradient;
    TGDIPGradient GradientMirror;
};

namespace {

// Percent of the first set's colours, the rest of the second's; the gradients stay the first's
// until nothing of the first is left. A fade's last step is what stays on the screen (the tick
// that ends the fade paints nothing), so at 0 it is the second set's face, gradients included.
template <typename Set>
Set Mixed(const Set& First, const Set& Second, int Percent, bool WithBorder)
{
    // Starting from a copy of First means that, with WithBorder false, the border stays First's at
    // every step, as in the checked-to-down push fades, and First's gradients are kept for any
    // Percent above 0.
    Set out = First;
    if (Percent <= 0) {
        out.Gradient = Second.Gradient;
        out.GradientMirror = Second.GradientMirror;
    }
    out.Color = MixColors(First.Color, Second.Color, Percent);
    out.ColorTo = MixColors(First.ColorTo, Second.ColorTo, Percent);
    out.Mirror = MixColors(First.Mirror, Second.Mirror, Percent);
    out.MirrorTo = MixColors(First.MirrorTo, Second.MirrorTo, Percent);
    if (WithBorder)
        out.Border = MixColors(First.Border, Second.Border, Percent);
    return out;
}

}  // namespace

// Reads one state's seven values from the appearance. absExclusive reads the Checked values and
// absDropDown the Hot ones; absUp, and any value the switch doesn't name, falls through to the
// normal set after it.
TVezCustomGlowButton::TColorSet TVezCustomGlowButton::StateColors(TVezButtonState State) const
{
    // FAppearance is dereferenced without a check, so it must be set before anything paints.
    const TGlowButtonAppearance& a = *FAppearance;
    switch (State) {
    case absDisabled:
        return {a.GetColorDisabled(), a.GetColorDisabledTo(), a.GetColorMirrorDisabled(),
                a.GetColorMirrorDisabledTo(), a.GetBorderColorDisabled(), a.GetGradientDisabled(),
                a.GetGradientMirrorDisabled()};
    case absDown:
        return {a.GetColorDown(), a.GetColorDownTo(), a.GetColorMirrorDown(), a.GetColorMirrorDownTo(),
                a.GetBorderColorDown(), a.GetGradientDown(), a.GetGradientMirrorDown()};
    case absExclusive:
        return {a.GetColorChecked(), a.GetColorCheckedTo(), a.GetColorMirrorChecked(), a.GetColorMirrorCheckedTo(),
                a.GetBorderColorChecked(), a.GetGradientChecked(), a.GetGradientMirrorChecked()};
    case absDropDown:
        return {a.GetColorHot(), a.GetColorHotTo(), a.GetColorMirrorHot(), a.GetColorMirrorHotTo(),
                a.GetBorderColorHot(), a.GetGradientHot(), a.GetGradientMirrorHot()};
    case absUp:
        break;
    }
    return {a.GetColor(), a.GetColorTo(), a.GetColorMirror(), a.GetColorMirrorTo(), a.GetBorderColor(),
            a.GetGradient(), a.GetGradientMirror()};
}

TGlowFaceRequest TVezCustomGlowButton::BuildFaceRequest(plat::TCanvas& Canvas, plat::TFont& FontCopy,
                                                        plat::TBitmap& Glyph)
{
    // The sets by state; absDropDown stands for the hot set, which has no state of its own.
    const TColorSet normal = StateColors(absUp);
    const TColorSet hot = StateColors(absDropDown);
    const TColorSet down = StateColors(absDown);
    const TColorSet checked = StateColors(absExclusive);
    const TColorSet disabled = StateColors(absDisabled);
    // Read once, so every choice below agrees on whether the button is enabled.
    const bool enabled = GetEnabled();

    // FState is settled before any colour is chosen, and this writes the button's own state. On
    // leaving absDisabled, a down-checked button in a group (FGroupIndex not 0) returns to
    // absExclusive and any other button to absUp. Disabling also ends a drag.
    if (enabled) {
        if (FState == absDisabled)
            FState = (FDownChecked && FGroupIndex != 0) ? absExclusive : absUp;
    } else {
        FState = absDisabled;
        FDragging = false;
    }
    if (FStyle == bsCheck && FDownChecked)
        FState = absDown;

    bool hotOrDown = false;
    TColorSet set = normal;
    const bool checkLook = FState == absExclusive || (FState == absDown && FStyle == bsCheck);
    // With FShowDisabled off, a disabled button still takes its state's colours; only with it on
    // does the disabled set apply.
    if ((FState != absDisabled && enabled) || !FShowDisabled) {
        if (FState == absDown && FStyle == bsButton) {
            set = down;
            hotOrDown = true;
        } else if (checkLook) {
            set = checked;
            // While a fade runs, the checked face blends toward down by FStepPush in three cases:
            // the mouse is inside; it is a plain button outside a group (FGroupIndex below 1) or
            // pressed; or it is a check button the mouse entered while down.
            const bool mix = FTimer && (FMouseInControl || (FStyle == bsButton && (FGroupIndex < 1 || FState == absDown)) ||
                                        (FMouseEnter && FStyle == bsCheck && FState == absDown));
            if (mix)
                set = Mixed(checked, down, FStepPush, false);
        } else if (FHot) {
            set = hot;
            hotOrDown = true;
        }
    } else {
        set = disabled;
    }

    // A running fade replaces the set chosen above. For example, with FStepHover at 60, a hover
    // fade gives 60% of the hot colours and border and 40% of the normal ones. A down-checked
    // check button fades between checked and down, in a direction set by FMouseEnter, and a
    // pressed button fades from down toward hot.
    if (FTimer) {
        const bool checkDown = FStyle == bsCheck && FState == absDown;
        if (!FDown && !FTransparent && FState != absExclusive && !checkDown)
            set = Mixed(hot, normal, FStepHover, true);
        else if (checkDown && FDownChecked)
            set = FMouseEnter ? Mixed(checked, down, FStepPush, false) : Mixed(down, checked, FStepPush, false);
        else if (FDown && FState != absExclusive)
            set = Mixed(down, hot, FStepPush, true);
    }

    TGlowFaceRequest q;
    q.Control = this;
    q.Canvas = &Canvas;
    q.ClientRect = GetClientRect();

    plat::TImageList* images = FImages;
    bool imageEnabled = enabled;
    // Enabled, or disabled with no disabled list, the hot list is used while hot if one exists.
    // Otherwise the disabled list is used, and ImageEnabled is set true for it.
    if (enabled || !FDisabledImages) {
        images = FHot && FHotImages ? FHotImages : FImages;
    } else {
        images = FDisabledImages;
        imageEnabled = true;
    }
    TGDIPPicture* picture = FIPicture.get();
    // The disabled picture wins when disabled and not empty, and the hot picture while hot;
    // FIDisabledPicture and FIHotPicture are dereferenced, so both must exist.
    if (!enabled && !FIDisabledPicture->GetEmpty())
        picture = FIDisabledPicture.get();
    else if (FHot && !FIHotPicture->GetEmpty())
        picture = FIHotPicture.get();

    // The action's images, where the action's list has them and no list of the button's own
    // takes precedence.
    const plat::TCustomAction* action = GetAction();
    if (action && action->GetImageIndex() >= 0 && action->GetActionList()) {
        const plat::TCustomActionList& list = *action->GetActionList();
        // The action's list is used only when the button has no FImages or FImageListType asks for
        // the action's list.
        const bool takesTheList = !FImages || FImageListType == ipActionList;
        if (list.GetImages()) {
            if (takesTheList) {
                images = list.GetImages();
                imageEnabled = enabled;
            }
            // FImageIndex takes the action's index whenever the action's list has images, even
            // when the button's own list keeps precedence.
            FImageIndex = action->GetImageIndex();
        }
        if (!enabled && list.GetDisabledImages() && takesTheList) {
            images = list.GetDisabledImages();
            imageEnabled = true;
            FImageIndex = action->GetImageIndex();
        }
    }

    if (FShowCaption) {
        q.Caption = GetCaption();
        q.WideCaption = FWideCaption;
    }
    // Set only for a drop-down button with the mouse inside or pressed; FInButton tells which of
    // the two parts was hit.
    q.DropDownHit = (FMouseInControl || FMouseDown) && FDropDownButton ? (FInButton ? dhDropDownPart : dhMainPart)
                                                                       : dhNone;
    // In a grouped position, a pressed button keeps the normal border in place of, say, the down
    // set's.
    if (FButtonPosition != bpStandalone && FMouseDown)
        set.Border = normal.Border;
    // Applied after the fades, so a disabled button with FShowDisabled never shows a fade.
    if ((FState == absDisabled || !enabled) && FShowDisabled)
        set = disabled;
    // Focus drawn as hot (ftHot or ftHotBorder) shows the hot face unless the button is pressed,
    // overriding any set chosen above.
    const bool focusShowsHot = FHasFocus && (FFocusType == ftHot || FFocusType == ftHotBorder);
    if (focusShowsHot && !FDown) {
        set = hot;
        hotOrDown = true;
    }
    // A missing MirrorTo also takes Color, not ColorTo.
    if (set.Mirror == plat::clNone)
        set.Mirror = set.Color;
    if (set.MirrorTo == plat::clNone)
        set.MirrorTo = set.Color;

    // A copy, so the state's text colours never change the control's own Font. Down's colour is
    // set after hot's, so a hot, pressed button gets the down colour.
    FontCopy.Assign(Font());
    if (FHot)
        FontCopy.SetColor(FAppearance->GetTextColorHot());
    if (FState == absDown)
        FontCopy.SetColor(FAppearance->GetTextColorDown());
    if (!GetParentFont() && FAppearance->GetSystemFont())
        FontCopy.SetName(IsWindows6OrLater() ? "Segoe UI" : "Tahoma");

    Glyph.SetSize(1, 1);
    PrepareGlyphBitmap(Glyph);

    q.ForcedImageSize = plat::Point(0, 0);
    // Auto-sized below bsLarge, images are forced to 16x16, and a list image with a valid index
    // displaces the picture. At bsGlyph the caption is dropped as well. Otherwise ForcedImageSize
    // stays (0, 0).
    if (FAutoSize && FButtonSizeState < bsLarge) {
        q.ForcedImageSize = plat::Point(16, 16);
        if (images && FImageIndex >= 0)
            picture = nullptr;
        if (FButtonSizeState == bsGlyph) {
            q.Caption.clear();
            q.WideCaption.clear();
        }
    }

    q.Color = set.Color;
    q.ColorTo = set.ColorTo;
    q.ColorMirror = set.Mirror;
    q.ColorMirrorTo = set.MirrorTo;
    q.BorderColor = set.Border;
    q.Gradient = set.Gradient;
    q.GradientMirror = set.GradientMirror;
    q.DrawCaption = true;
    q.DrawImage = true;
    q.Font = &FontCopy;
    q.Images = images;
    q.ImageIndex = FImageIndex;
    q.ImageEnabled = imageEnabled;
    q.Layout = FLayout;
    q.DropDownButton = FDropDownButton;
    q.HotOrDown = hotOrDown;
    q.Enabled = enabled;
    q.FocusOutline = ShowsFocusBorder();
    q.DropDownPosition = FDropDownPosition;
    q.Picture = picture;
    q.AntiAlias = FAntiAlias;
    q.GlyphBitmap = &Glyph;
    // A static button always looks transparent; a transparent one only while the mouse is out,
    // focus isn't shown as hot and it isn't down.
    q.TransparentLook = FStaticButton || (FTransparent && !FMouseEnter && !focusShowsHot && FState != absDown);
    q.MouseIn = FMouseEnter;
    q.Position = FButtonPosition;
    q.DropDownSplit = FDropDownSplit;
    q.SingleBorder = HasSingleBorder();
    q.OverlappedText = false;
    q.WordWrap = FWordWrap;
    q.Rounded = FRounded;
    q.ArrowDown = FDropDownDirection == ddDown;
    q.Spacing = FSpacing;
    q.Trimming = FTrimming;
    q.Notes = FNotes.get();
    q.NotesFont = FNotesFont.get();
    q.DownChecked = FDownChecked;
    q.DroppedDown = FDroppedDown;
    q.TransparentWhenHot = FAppearance->GetTranspHover() && FTransparent;
    q.GlassToolbar = false;
    q.Measurer = FMeasurer;
    return q;
}

void TVezCustomGlowButton::Paint()
{
    // FPainting stops a paint from re-entering itself; the guard clears it on every way out,
    // including exceptions.
    if (FPainting)
        return;
    FPainting = true;
    struct TClearPainting {
        bool& Flag;
        ~TClearPainting() { Flag = false; }
    } clear{FPainting};

    // A transparent button gets the parent's backdrop under it unless it is hovered with
    // TranspHover off. A static button always gets it.
    if (FTransparent && (FAppearance->GetTranspHover() || !FMouseEnter || FStaticButton))
        plat::PaintParentBackdrop(*this, Canvas());
    // Sizing runs before the request is built, so the request reads the new client rectangle.
    if (FDoAutoSize || (FFirstPaint && FAutoSize))
        MeasureAndResize();
    FFirstPaint = false;

    plat::TFont font;
    plat::TBitmap glyph;
    // The request points at font and glyph, so both must outlive PaintGlowButtonFace in this
    // scope.
    const TGlowFaceRequest request = BuildFaceRequest(Canvas(), font, glyph);
    PaintGlowButtonFace(request);
    // Runs after the face, so the backdrop paints over the face's square corner pixels.
    PaintRoundedCorners();
    AfterPaintFace();
    // Down wins over hot in the state reported to the handler.
    if (OnDrawButton)
        OnDrawButton(this, Canvas(), GetClientRect(),
                     FState == absDown ? gsDown
                     : FMouseEnter     ? gsHot
                                       : gsNormal);
}

void TVezCustomGlowButton::PaintRoundedCorners()
{
    const std::vector<plat::TPoint> corners = RoundedCornerPixels();
    if (corners.empty())
        return;
    // The parent's backdrop once, through a clip of the corner pixels alone.
    const plat::TPoint origin = Canvas().GetViewportOrg();
    plat::TRegion region;
    for (const plat::TPoint corner : corners)
        region = region.Union(plat::TRegion(plat::Rect(corner.X, corner.Y, corner.X + 1, corner.Y + 1)));
    const plat::TRegion device = region.Offset(origin.X, origin.Y);
    const int saved = Canvas().SaveDC();
    Canvas().SelectClipRgn(&device);
    plat::PaintParentBackdrop(*this, Canvas());
    Canvas().RestoreDC(saved);
}

std::vector<plat::TPoint> TVezCustomGlowButton::RoundedCornerPixels() const
{
    // An opaque button always shows a face; a transparent one only when hovered, down or hot.
    const bool showsFace = !FTransparent || FMouseEnter || FState == absDown || FHot;
    // Without a parent there is no backdrop to paint, and a middle button in a group keeps square
    // corners.
    if (!GetParent() || !FRounded || !showsFace || FButtonPosition == bpMiddle)
        return {};
    // For a 75x23 client area, the corners sit at x 0 and 74 and at y 0 and 22.
    const int right = GetClientWidth() - 1;
    const int bottom = GetClientHeight() - 1;
    const plat::TPoint topLeft{0, 0};
    const plat::TPoint bottomLeft{0, bottom};
    const plat::TPoint topRight{right, 0};
    const plat::TPoint bottomRight{right, bottom};
    // A left button rounds only its left corners and a right button only its right; standalone and
    // any other position gets all four.
    switch (FButtonPosition) {
    case bpLeft:
        return {topLeft, bottomLeft};
    case bpRight:
        return {topRight, bottomRight};
    default:
        return {topLeft, bottomLeft, topRight, bottomRight};
    }
}

}  // namespace skelda::pager
