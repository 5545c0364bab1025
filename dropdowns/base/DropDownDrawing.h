#pragma once

#include "dropdowns/base/TDropDownBarAppearance.h"
#include "foundation/ColorBlend.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

#include <string>

namespace plat {
class TBitmap;
class TCanvas;
class TImageList;
}  // namespace plat

namespace skelda::dropdowns {

// The drawing routines the drop-downs, their bars and their kinds share. Colours are TColor
// values (system colours are turned into RGB where they are mixed); clNone means "no colour".

// Mixes two colours channel by channel (foundation/ColorBlend.h).
using foundation::BlendColor;

// Scales each channel by its own percentage: a channel of 0 becomes p kept within 0..255; any
// other round(c * min(100, 100 + p) / 100), so negative percentages darken and positive ones
// keep it.
plat::TColor ChangeColorPercent(plat::TColor Color, int PercentRed, int PercentGreen, int PercentBlue);

// An item's face: an 80-band gradient from Color to ColorTo along Direction when ColorTo is set,
// else a fill in Color when that is set; then, with BorderColor set and BorderWidth > 0, a frame
// of that width around Rect.
void DrawItemBackground(plat::TCanvas& Canvas, const plat::TRect& Rect, plat::TColor Color, plat::TColor ColorTo,
                        plat::TColor BorderColor, int BorderWidth, TGradientDirection Direction);

// An image of Images (when it holds ImageIndex) 4 pixels in from the left and centred vertically,
// then Text on one line, centred vertically with an end ellipsis: left-aligned 4 pixels right of
// the image, or centred horizontally without one.
void DrawImageAndText(plat::TCanvas& Canvas, const plat::TRect& Rect, const std::string& Text,
                      const plat::TImageList* Images, int ImageIndex);

// Copies Bitmap to Rect's top-left corner with the colour of its top-left pixel replaced by
// BackColor; only what Rect and the bitmap both cover is copied, nothing is stretched.
void DrawTransparentGlyph(plat::TCanvas& Canvas, const plat::TBitmap& Bitmap, plat::TColor BackColor,
                          const plat::TRect& Rect);

// The size of Text drawn on one line with the canvas's font; (0, 0) for an empty text.
plat::TSize MeasureText(plat::TCanvas& Canvas, const std::string& Text);

// Text when it is no wider than MaxWidthPx; otherwise the longest start of it, one character at
// least, that (with "..." when AddEllipsis) is narrower; Text itself when no start fits.
std::string ShortenText(plat::TCanvas& Canvas, const std::string& Text, int MaxWidthPx, bool AddEllipsis);

// Renders mini-HTML Text in Rect (Draw false only measures) with Images for image tags and
// ThemeWindow as the window theme parts are drawn for; the text's width and height, (0, 0) for
// an empty text.
plat::TSize DrawHtmlText(plat::TCanvas& Canvas, const std::string& Text, const plat::TRect& Rect,
                         const plat::TImageList* Images, bool Draw, plat::HWND ThemeWindow);

// Text itself when CaseSensitive, else its upper-case form by the locale's rules.
std::string CaseMatchText(const std::string& Text, bool CaseSensitive);

// Lets a bar paint another control's children onto its own canvas.
class TWinCtrl : public plat::TWinControl {
public:
    using plat::TWinControl::TWinControl;
    static void PaintCtrls(plat::TWinControl& Control, plat::TPaintContext& Context);
};

}  // namespace skelda::dropdowns
