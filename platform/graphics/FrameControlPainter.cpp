/*
 * Draws classic frame controls onto FPainter: push buttons, check boxes, radio buttons, scroll
 * arrow buttons and caption buttons. Draw picks the painter by type and by the low byte of state.
 * Push, scroll and caption buttons share ButtonFace, which rings the rectangle with edges, fills
 * what is left and returns that inner area. Scroll and caption buttons then paint their glyph
 * through Glyph, which sets the colour and offset. Fill and every glyph step draw nothing when
 * FPainter is null.
 */
#include "platform/graphics/FrameControlPainter.h"

#include "platform/core/RectOps.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/EdgePainter.h"
#include "platform/graphics/QtConversions.h"

#include <QPainter>

#include <algorithm>

namespace plat {

namespace {

// Draw, ScrollButton and CaptionButton take the low byte of state as the kind of control within a
// type and compare it with the DFCS_ kind values; the other state bits are tested one by one as
// flags.
constexpr unsigned kKindMask = 0xFF;

// Integer division gives any odd slack to the right and bottom: a rect 10 wide with sidePx 7 has
// slack 3, so the square starts 1 pixel in. A side larger than the rect gives negative slack, and
// the square overhangs both sides.
TRect CenteredSquare(const TRect& rect, int sidePx)
{
    const int left = rect.Left + (rect.Width() - sidePx) / 2;
    const int top = rect.Top + (rect.Height() - sidePx) / 2;
    return Bounds(left, top, sidePx, sidePx);
}


}  // namespace

// Returns true only for a type and kind it drew. Only the push-button path writes rect back.
bool FrameControlPainter::Draw(TRect& rect, unsigned type, unsigned state)
{
    const unsigned kind = state & kKindMask;
    switch (type) {
    case DFC_BUTTON:
        // Push is a bit test, not an equality, so it is tried before the exact check-box and radio
        // comparisons.
        if (kind & DFCS_BUTTONPUSH) {
            const TRect inside = ButtonFace(rect, state);
            // With DFCS_ADJUSTRECT the caller gets the area inside the edges, for laying out its
            // own content.
            if (state & DFCS_ADJUSTRECT)
                rect = inside;
            return true;
        }
        if (kind == DFCS_BUTTONCHECK) {
            CheckBox(rect, state);
            return true;
        }
        if (kind == DFCS_BUTTONRADIO) {
            RadioButton(rect, state);
            return true;
        }
        return false;
    // Scroll and caption buttons return false for kinds they do not know, with nothing drawn.
    case DFC_SCROLL:
        return ScrollButton(rect, state);
    case DFC_CAPTION:
        return CaptionButton(rect, state);
    default:
        return false;
    }
}

// Returns the rectangle left inside whichever edges were drawn. Flat faces get one ring, mono
// faces two, pushed 3D faces two dark rings, and other faces a soft raised edge.
TRect FrameControlPainter::ButtonFace(const TRect& rect, unsigned state)
{
    EdgePainter edges(FPainter);
    TRect inside = rect;
    if (state & DFCS_FLAT) {
        // Flat faces get one ring: raised under the mouse, sunken when pushed, else a shadow line.
        if (state & DFCS_PUSHED)
            inside = edges.Ring(inside, BF_RECT, clBtnShadow, clBtnHighlight);
        else if (state & DFCS_HOT)
            inside = edges.Ring(inside, BF_RECT, clBtnHighlight, clBtnShadow);
        else
            inside = edges.Ring(inside, BF_RECT, clBtnShadow, clBtnShadow);
    } else if (state & DFCS_MONO) {
        inside = edges.Ring(inside, BF_RECT, clWindowFrame, clWindowFrame);
        inside = edges.Ring(inside, BF_RECT, clBtnFace, clBtnFace);
    } else if (state & DFCS_PUSHED) {
        // A pushed face has only dark rings, with no highlight, so it reads as pressed in.
        inside = edges.Ring(inside, BF_RECT, cl3DDkShadow, cl3DDkShadow);
        inside = edges.Ring(inside, BF_RECT, clBtnShadow, clBtnShadow);
    } else {
        // EdgePainter::Draw with BF_ADJUST shrinks its rectangle in place, so it works on a copy
        // that becomes the inner area.
        TRect r = inside;
        edges.Draw(r, EDGE_RAISED, BF_RECT | BF_SOFT | BF_ADJUST);
        inside = r;
    }
    // DFCS_TRANSPARENT leaves the inner area unpainted. An inside that the edges used up
    // completely is skipped too.
    if (!(state & DFCS_TRANSPARENT) && FPainter && !inside.IsEmpty()) {
        if (state & DFCS_CHECKED) {
            // A checked push button shows the half-tone face.
            FPainter->fillRect(ToQRect(inside), ToQColor(clBtnFace));
            // Dense4Pattern lays a checkerboard of highlight over the face colour filled just
            // before it.
            FPainter->fillRect(ToQRect(inside), QBrush(ToQColor(clBtnHighlight), Qt::Dense4Pattern));
        } else {
            Fill(inside, clBtnFace);
        }
    }
    return inside;
}

// The box is the largest square centred in rect. It gets a sunken edge, or a single ring when flat
// or mono, and is then filled. Pushed or inactive boxes take the button face colour instead of the
// window colour.
void FrameControlPainter::CheckBox(const TRect& rect, unsigned state)
{
    TRect box = CenteredSquare(rect, std::min(rect.Width(), rect.Height()));
    EdgePainter edges(FPainter);
    if (state & (DFCS_MONO | DFCS_FLAT)) {
        const TColor ring = (state & DFCS_MONO) ? clWindowFrame : clBtnShadow;
        box = edges.Ring(box, BF_RECT, ring, ring);
    } else {
        edges.Draw(box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    }
    const bool dimmed = state & (DFCS_PUSHED | DFCS_INACTIVE);
    Fill(box, dimmed ? clBtnFace : clWindow);
    if (!(state & DFCS_CHECKED) || !FPainter)
        return;
    // The classic tick: seven columns, each three pixels high, down and then up again.
    const TColor mark = (state & DFCS_INACTIVE) ? clBtnShadow : clWindowText;
    const int glyphPx = 7;
    const TRect glyph = CenteredSquare(box, glyphPx);
    // Column c covers the rows kColumnTop[c] to kColumnTop[c] + 2 of the 7x7 glyph. Column 2
    // covers rows 4 to 6 (the bottom of the tick), column 6 rows 0 to 2, so the tick exactly fills
    // the glyph square centred in the box inside the edge.
    constexpr int kColumnTop[glyphPx] = {2, 3, 4, 3, 2, 1, 0};
    for (int c = 0; c < glyphPx; ++c)
        Fill(Bounds(glyph.Left + c, glyph.Top + kColumnTop[c], 1, 3), mark);
}

// Draws a filled circle in the largest square centred in rect, then two half-circle arcs per ring,
// then the dot when checked. Sizes take one pixel off because a zero-width pen also covers the
// pixels on the far bound, so the outline stays within sidePx pixels.
void FrameControlPainter::RadioButton(const TRect& rect, unsigned state)
{
    if (!FPainter)
        return;
    const TRect box = CenteredSquare(rect, std::min(rect.Width(), rect.Height()));
    const int sidePx = box.Width();
    if (sidePx <= 0)
        return;
    const bool dimmed = state & (DFCS_PUSHED | DFCS_INACTIVE);
    auto arc = [&](const TRect& r, TColor upperLeft, TColor lowerRight) {
        const QRectF bounds(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
        FPainter->setBrush(Qt::NoBrush);
        FPainter->setPen(QPen(ToQColor(upperLeft), 0));
        // Qt angles are sixteenths of a degree, counter-clockwise from three o'clock. The span
        // from 45 to 225 degrees is the upper-left half, and from 225 onward the lower-right half.
        FPainter->drawArc(bounds, 45 * 16, 180 * 16);
        FPainter->setPen(QPen(ToQColor(lowerRight), 0));
        FPainter->drawArc(bounds, 225 * 16, 180 * 16);
    };
    FPainter->setPen(Qt::NoPen);
    FPainter->setBrush(ToQColor(dimmed ? clBtnFace : clWindow));
    FPainter->drawEllipse(QRectF(box.Left, box.Top, sidePx - 1, sidePx - 1));
    if (state & (DFCS_FLAT | DFCS_MONO)) {
        const TColor ring = (state & DFCS_MONO) ? clWindowFrame : clBtnShadow;
        arc(box, ring, ring);
    } else {
        arc(box, clBtnShadow, clBtnHighlight);
        // The braces are Left, Top, Right, Bottom, so the inner ring's square is one pixel in on
        // every side.
        arc({box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1}, cl3DDkShadow, cl3DLight);
    }
    if (state & DFCS_CHECKED) {
        // The dot is a third of the side and at least 2 pixels. A 13-pixel box gives a 4-pixel dot
        // starting (13 - 4) / 2 = 4 pixels in.
        const int dotPx = std::max(2, sidePx / 3);
        const TRect dot = CenteredSquare(box, dotPx);
        FPainter->setPen(Qt::NoPen);
        FPainter->setBrush(ToQColor((state & DFCS_INACTIVE) ? clBtnShadow : clWindowText));
        FPainter->drawEllipse(QRectF(dot.Left, dot.Top, dotPx - 1, dotPx - 1));
    }
}

// Maps the kind to the direction numbers Arrow switches on: 0 up, 1 down (the combo box drop-down
// too), 2 left, 3 right. Any other kind returns false and draws nothing.
bool FrameControlPainter::ScrollButton(const TRect& rect, unsigned state)
{
    int direction = 0;
    switch (state & kKindMask) {
    case DFCS_SCROLLUP: direction = 0; break;
    case DFCS_SCROLLDOWN:
    case DFCS_SCROLLCOMBOBOX: direction = 1; break;
    case DFCS_SCROLLLEFT: direction = 2; break;
    case DFCS_SCROLLRIGHT: direction = 3; break;
    default: return false;
    }
    // A pushed arrow button looks flat, as scroll bars showed it.
    const unsigned faceState = (state & DFCS_PUSHED) ? (state | DFCS_FLAT) : state;
    // DFCS_CHECKED is removed so an arrow button never gets the half-tone face.
    const TRect face = ButtonFace(rect, faceState & ~DFCS_CHECKED);
    // Glyph chooses the colour and offset: a pushed arrow moves one pixel right and down.
    Glyph(state, [&](TColor color, int offsetPx) { Arrow(face, direction, color, offsetPx); });
    return true;
}

bool FrameControlPainter::CaptionButton(const TRect& rect, unsigned state)
{
    const unsigned kind = state & kKindMask;
    // A kind numbered above DFCS_CAPTIONHELP is refused with false before anything is drawn.
    if (kind > DFCS_CAPTIONHELP)
        return false;
    const TRect face = ButtonFace(rect, state & ~DFCS_CHECKED);
    // Without a painter the call still reports the button as drawn.
    if (!FPainter)
        return true;
    // The glyph is the face's smaller side less 4, at least 4, rounded down to even by & ~1. A
    // 13x11 face gives 7, then 6.
    const int glyphPx = std::max(4, std::min(face.Width(), face.Height()) - 4) & ~1;
    const TRect g = CenteredSquare(face, glyphPx);
    Glyph(state, [&](TColor color, int offsetPx) {
        const TRect b = MovedRect(g, offsetPx, offsetPx);
        const QColor c = ToQColor(color);
        switch (kind) {
        case DFCS_CAPTIONCLOSE:
            // Two strokes, two pixels wide, corner to corner.
            for (int i = 0; i < glyphPx; ++i) {
                // Row i fills two pixels stepping right from the left edge and two stepping left
                // from the right edge. With glyphPx 6, row 0 fills columns 0 to 1 and 4 to 5.
                FPainter->fillRect(b.Left + i, b.Top + i, 2, 1, c);
                FPainter->fillRect(b.Right - 2 - i, b.Top + i, 2, 1, c);
            }
            break;
        case DFCS_CAPTIONMIN:
            // A bar two pixels high along the bottom, inset one pixel at the left, glyphPx - 3
            // long.
            FPainter->fillRect(b.Left + 1, b.Bottom - 2, glyphPx - 3, 2, c);
            break;
        case DFCS_CAPTIONMAX:
            // A window outline whose two-pixel top line stands for a title bar.
            FPainter->fillRect(b.Left, b.Top, glyphPx, 2, c);
            FPainter->fillRect(b.Left, b.Top, 1, glyphPx, c);
            FPainter->fillRect(b.Right - 1, b.Top, 1, glyphPx, c);
            FPainter->fillRect(b.Left, b.Bottom - 1, glyphPx, 1, c);
            break;
        case DFCS_CAPTIONRESTORE: {
            // Two small windows, each two thirds of the glyph (9 gives 6), at the top right and
            // bottom left. The second is drawn after the first, and its face-coloured fill covers
            // the overlap so it sits in front.
            const int boxPx = glyphPx * 2 / 3;
            for (const TRect& w : {Bounds(b.Right - boxPx, b.Top, boxPx, boxPx), Bounds(b.Left, b.Bottom - boxPx, boxPx, boxPx)}) {
                FPainter->fillRect(ToQRect(w), ToQColor(clBtnFace));
                FPainter->fillRect(w.Left, w.Top, boxPx, 2, c);
                FPainter->fillRect(w.Left, w.Top, 1, boxPx, c);
                FPainter->fillRect(w.Right - 1, w.Top, 1, boxPx, c);
                FPainter->fillRect(w.Left, w.Bottom - 1, boxPx, 1, c);
            }
            break;
        }
        case DFCS_CAPTIONHELP: {
            // A bold "?" two pixels taller than the glyph, without antialiasing, centred in the
            // glyph square.
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(glyphPx + 2);
            font.setBold(true);
            font.setStyleStrategy(QFont::NoAntialias);
            FPainter->setFont(font);
            FPainter->setPen(c);
            FPainter->drawText(ToQRect(b), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        }
    });
    return true;
}

// An inactive glyph is painted twice: first in highlight one pixel down and right, then in shadow
// in place. The shadow covers the highlight where they overlap, leaving an engraved look.
// Otherwise it is painted once in text colour, one pixel down and right when pushed.
template <typename PaintGlyph>
void FrameControlPainter::Glyph(unsigned state, PaintGlyph paint)
{
    if (!FPainter)
        return;
    if (state & DFCS_INACTIVE) {
        paint(clBtnHighlight, 1);
        paint(clBtnShadow, 0);
        return;
    }
    paint(clBtnText, (state & DFCS_PUSHED) ? 1 : 0);
}

void FrameControlPainter::Arrow(const TRect& face, int direction, TColor color, int offsetPx)
{
    // A solid triangle: rows (or columns) narrowing by two pixels towards the tip. Its size
    // follows the face across the arrow, as far as the face along it leaves room: sized by the
    // face's smaller side alone, the arrow of a narrow half of a horizontal spin button (or a
    // flat half of a vertical one) shrank to a dot.
    const bool vertical = direction < 2;
    const int acrossPx = vertical ? face.Width() : face.Height();
    const int alongPx = vertical ? face.Height() : face.Width();
    // For an up arrow on a 16x16 face, the depth is min(16 / 4, 16 / 2) = 4 and the base 7. A face
    // 16 wide and 6 high gives min(4, 3) = 3.
    const int depthPx = std::max(1, std::min(acrossPx / 4, alongPx / 2));
    const int baseLengthPx = 2 * depthPx - 1;
    const TRect box = MovedRect(CenteredSquare(face, baseLengthPx), offsetPx, offsetPx);
    // The centre is the middle pixel of the base, so a 7-pixel base gives box.Left + 3.
    const int centerX = box.Left + depthPx - 1;
    const int centerY = box.Top + depthPx - 1;
    // The triangle's depth is centred along the arrow. A depth of 4 starts at centre - 2, which is
    // box.Top + 1 for a vertical arrow.
    const int originX = centerX - depthPx / 2;
    const int originY = centerY - depthPx / 2;
    const QColor c = ToQColor(color);
    for (int i = 0; i < depthPx; ++i) {
        const int halfPx = i;  // half width of the row i steps from the tip
        switch (direction) {
        // Up puts the tip (row 0, one pixel wide) at the top. Down, left and right lay the same
        // rows bottom-up, left to right, or right to left.
        case 0: FPainter->fillRect(centerX - halfPx, originY + i, 2 * halfPx + 1, 1, c); break;
        case 1: FPainter->fillRect(centerX - halfPx, originY + depthPx - 1 - i, 2 * halfPx + 1, 1, c); break;
        case 2: FPainter->fillRect(originX + i, centerY - halfPx, 1, 2 * halfPx + 1, c); break;
        default: FPainter->fillRect(originX + depthPx - 1 - i, centerY - halfPx, 1, 2 * halfPx + 1, c); break;
        }
    }
}

// Draws nothing without a painter or for an empty rectangle.
void FrameControlPainter::Fill(const TRect& rect, TColor color)
{
    if (FPainter && !rect.IsEmpty())
        FPainter->fillRect(ToQRect(rect), ToQColor(color));
}

}  // namespace plat
