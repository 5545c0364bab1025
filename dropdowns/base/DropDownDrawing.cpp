/*
 * Drawing and text helpers shared by the drop-downs. Each works only on the canvas it is given and
 * keeps no state between calls. Texts are counted in UTF-8 code points through the two
 * byte-walking helpers at the top, so ShortenText cuts only between whole characters. The other
 * functions paint fill before frame, scale RGB channels, and pass work on to the mini-HTML
 * renderer or to a control's own child painter.
 */
#include "dropdowns/base/DropDownDrawing.h"

#include "foundation/MiniHtmlDraw.h"
#include "foundation/drawing/DropDownGradient.h"
#include "foundation/drawing/TransparentBitmaps.h"

#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TImageList.h"
#include "platform/system/LocaleText.h"
#include "platform/system/MathRoutines.h"

#include <algorithm>

namespace skelda::dropdowns {

namespace {

constexpr int kItemGradientBands = 80;
constexpr int kImageMarginPx = 4;

// Rounds a computed channel and clamps it, so a product above 255 or below 0 still gives a valid
// RGB byte.
int RoundedChannel(double Value)
{
    return std::clamp(static_cast<int>(plat::Round(Value)), 0, 255);
}

// The length of the first Count code points of Text, in bytes.
std::size_t CodePointPrefixBytes(const std::string& Text, std::size_t Count)
{
    // Each pass takes one lead byte and then every continuation byte (10xxxxxx) after it. For
    // "hé", with é two bytes long, a Count of 2 gives 3, and a Count past the text stops at
    // Text.size().
    std::size_t bytes = 0;
    for (std::size_t seen = 0; bytes < Text.size() && seen < Count; ++seen) {
        ++bytes;
        while (bytes < Text.size() && (static_cast<unsigned char>(Text[bytes]) & 0xC0) == 0x80)
            ++bytes;
    }
    return bytes;
}

std::size_t CodePointCount(const std::string& Text)
{
    // Counts every byte that is not a UTF-8 continuation byte, which is one per code point in
    // well-formed text.
    return static_cast<std::size_t>(std::count_if(Text.begin(), Text.end(), [](char C) {
        return (static_cast<unsigned char>(C) & 0xC0) != 0x80;
    }));
}

}  // namespace

plat::TColor ChangeColorPercent(plat::TColor Color, int PercentRed, int PercentGreen, int PercentBlue)
{
    // For example, a channel of 200 with -30 becomes round(200 * 70 / 100) = 140, and with +20 it
    // stays 200 because the factor is capped at 100.
    const plat::TColor rgb = plat::ColorToRGB(Color);
    const auto change = [](int C, int Percent) {
        if (C == 0)
            return std::clamp(Percent, 0, 255);
        return RoundedChannel(C * std::min(100.0, 100.0 + Percent) / 100.0);
    };
    return plat::RGB(change(plat::GetRValue(rgb), PercentRed), change(plat::GetGValue(rgb), PercentGreen),
                     change(plat::GetBValue(rgb), PercentBlue));
}

void DrawItemBackground(plat::TCanvas& Canvas, const plat::TRect& Rect, plat::TColor Color, plat::TColor ColorTo,
                        plat::TColor BorderColor, int BorderWidth, TGradientDirection Direction)
{
    if (ColorTo != plat::clNone) {
        foundation::DrawDropDownGradient(Canvas, Color, ColorTo, Direction == gdHorizontal, Rect, kItemGradientBands);
    } else if (Color != plat::clNone) {
        Canvas.Brush().SetStyle(plat::bsSolid);
        Canvas.Brush().SetColor(Color);
        Canvas.FillRect(Rect);
    }
    if (BorderColor != plat::clNone && BorderWidth > 0) {
        // The frame comes after the fill so it lies on top. The clear brush makes Rectangle draw
        // an outline only, and the pen width is set back to 1 for later drawing on the canvas.
        Canvas.Brush().SetStyle(plat::bsClear);
        Canvas.Pen().SetStyle(plat::psSolid);
        Canvas.Pen().SetColor(BorderColor);
        Canvas.Pen().SetWidth(BorderWidth);
        Canvas.Rectangle(Rect);
        Canvas.Pen().SetWidth(1);
    }
}

void DrawImageAndText(plat::TCanvas& Canvas, const plat::TRect& Rect, const std::string& Text,
                      const plat::TImageList* Images, int ImageIndex)
{
    plat::TRect textRect = Rect;
    unsigned format = plat::DT_SINGLELINE | plat::DT_VCENTER | plat::DT_END_ELLIPSIS;
    // An index the list does not hold draws no image rather than raising in a paint.
    if (Images && ImageIndex >= 0 && ImageIndex < Images->GetCount()) {
        // With Rect.Left 10, Rect 24 high and a 16-pixel image, the image sits at x 14 and 4
        // pixels below the top, and the text starts at x 34.
        const int imageLeft = Rect.Left + kImageMarginPx;
        Images->Draw(Canvas, imageLeft, Rect.Top + (Rect.Height() - Images->GetHeight()) / 2, ImageIndex);
        textRect.Left = imageLeft + Images->GetWidth() + kImageMarginPx;
        format |= plat::DT_LEFT;
    } else {
        format |= plat::DT_CENTER;
    }
    Canvas.DrawText(Text, textRect, format);
}

void DrawTransparentGlyph(plat::TCanvas& Canvas, const plat::TBitmap& Bitmap, plat::TColor BackColor,
                          const plat::TRect& Rect)
{
    // Only the part both the bitmap and Rect cover is copied: CopyRect would stretch otherwise.
    const int widthPx = std::min(Bitmap.GetWidth(), Rect.Width());
    const int heightPx = std::min(Bitmap.GetHeight(), Rect.Height());
    if (widthPx <= 0 || heightPx <= 0)
        return;
    // The transparent copy goes to a bitmap of the source's full size, leaving Bitmap itself
    // unchanged. A 16 by 16 bitmap drawn into a Rect 10 wide then copies a 10 by 16 block.
    plat::TBitmap glyph;
    glyph.SetSize(Bitmap.GetWidth(), Bitmap.GetHeight());
    foundation::DrawBitmapTransparent(glyph.Canvas(), Bitmap, BackColor, {0, 0, Bitmap.GetWidth(), Bitmap.GetHeight()});
    Canvas.CopyRect({Rect.Left, Rect.Top, Rect.Left + widthPx, Rect.Top + heightPx}, glyph.Canvas(),
                    {0, 0, widthPx, heightPx});
}

plat::TSize MeasureText(plat::TCanvas& Canvas, const std::string& Text)
{
    if (Text.empty())
        return {0, 0};
    // With DT_CALCRECT the call is relied on to set rect to the text's extent rather than draw,
    // and the 1000 by 500 start only seeds it.
    plat::TRect rect{0, 0, 1000, 500};
    Canvas.DrawText(Text, rect, plat::DT_CALCRECT | plat::DT_SINGLELINE);
    return {rect.Width(), rect.Height()};
}

std::string ShortenText(plat::TCanvas& Canvas, const std::string& Text, int MaxWidthPx, bool AddEllipsis)
{
    if (Canvas.TextWidth(Text) <= MaxWidthPx)
        return Text;
    const std::size_t length = CodePointCount(Text);
    // Tries ever shorter starts, from one code point fewer than the whole down to one. Each is
    // measured with its ellipsis attached, and the first one strictly narrower than MaxWidthPx is
    // returned.
    for (std::size_t kept = length; kept-- > 1;) {
        std::string candidate = Text.substr(0, CodePointPrefixBytes(Text, kept));
        if (AddEllipsis)
            candidate += "...";
        if (Canvas.TextWidth(candidate) < MaxWidthPx)
            return candidate;
    }
    return Text;
}

plat::TSize DrawHtmlText(plat::TCanvas& Canvas, const std::string& Text, const plat::TRect& Rect,
                         const plat::TImageList* Images, bool Draw, plat::HWND ThemeWindow)
{
    if (Text.empty())
        return {0, 0};
    std::string linkUnderPoint, plainText, focusedLink, title, controlId, controlValue, controlType;
    int widthPx = 0, heightPx = 0, links = 0, linkIndex = -1;
    plat::TRect linkRect, controlRect;
    // Only the width and height outputs are read back; the link, title and control outputs are
    // dropped. Draw goes in negated, so false asks only for a measurement.
    foundation::MiniHtmlDrawGrid(Canvas, Text, Rect, Images, -1, -1, -1, -1, 1, false, !Draw, false, false, true,
                                 false, true, false, 1.0, 0xFF0000, plat::clNone, plat::clNone, 0x808080,
                                 linkUnderPoint, plainText, focusedLink, title, widthPx, heightPx, links, linkIndex,
                                 linkRect, controlRect, controlId, controlValue, controlType, nullptr, nullptr,
                                 ThemeWindow, 0);
    return {widthPx, heightPx};
}

std::string CaseMatchText(const std::string& Text, bool CaseSensitive)
{
    return CaseSensitive ? Text : plat::LocaleUpperCase(Text);
}

void TWinCtrl::PaintCtrls(plat::TWinControl& Control, plat::TPaintContext& Context)
{
    // A member pointer named through this class reaches the protected painter of any control.
    void (plat::TWinControl::*paintControls)(plat::TPaintContext&) = &TWinCtrl::PaintControls;
    (Control.*paintControls)(Context);
}

}  // namespace skelda::dropdowns
