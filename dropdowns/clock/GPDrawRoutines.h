#pragma once

#include "foundation/GPTypes.h"
#include "platform/core/Types.h"

#include <memory>
#include <string>

namespace plat {
class TCanvas;
class TFont;
class TGraphic;
}  // namespace plat
namespace skelda::foundation {
class TGPBrush;
class TGPGraphics;
class TGPGraphicsPath;
class TGPPen;
}  // namespace skelda::foundation

namespace skelda::dropdowns {

// The clock's GDI+ drawing routines: text, rounded rectangles, pictures and the ellipse hit
// test. Sizes and positions are pixels of the surface drawn on.

// How DrawGPText renders: through the canvas's plain text output, or through GDI+ with
// ClearType-style grid fitting or with antialiasing.
enum TGPTextMode { gtmCanvas = 0, gtmClearType = 1, gtmAntiAlias = 2 };

// Measures Text in LayoutRect and, with Draw, draws it; answers the measured box rounded to
// whole pixels. Alignment 0, 1 and 2 is left, right and centre; an ampersand underlines the next
// character. Font gives family ("Arial" when that family does not exist), point size, styles
// and colour (grey 0x808080 when not Enabled). GDI+ measures and draws in gtmClearType and
// gtmAntiAlias, and whenever there is no canvas; in gtmCanvas the canvas measures with word
// breaks from a box 2 pixels wide and draws one line centred vertically in LayoutRect. Without
// a text, or with neither a canvas nor a surface, it draws nothing and answers an empty box.
// Graphics may be nil: a surface is then made on Canvas for the call.
plat::TRect DrawGPText(plat::TCanvas* Canvas, foundation::TGPGraphics* Graphics, int Alignment, TGPTextMode TextMode,
                       bool Draw, bool Enabled, const plat::TFont& Font, const std::string& Text,
                       const foundation::TGPRectF& LayoutRect);

// One closed figure: the four edges joined by quarter arcs of diameter 2 * Radius, clockwise from
// the top-left corner. The caller owns the path.
std::unique_ptr<foundation::TGPGraphicsPath> CreateGPRoundRectPath(int X, int Y, int Width, int Height, int Radius);
// The closed figure of the rectangle's four edges. The caller owns the path.
std::unique_ptr<foundation::TGPGraphicsPath> CreateGPRectPath(int X, int Y, int Width, int Height);
// The outline and the fill of CreateGPRoundRectPath's figure.
void DrawGPRoundRect(foundation::TGPGraphics& Graphics, const foundation::TGPPen& Pen, int X, int Y, int Width,
                     int Height, int Radius);
void FillGPRoundRect(foundation::TGPGraphics& Graphics, const foundation::TGPBrush& Brush, int X, int Y, int Width,
                     int Height, int Radius);

// Draws Graphic from its decoded pixels. Transparent and not a PNG: the colour of its pixel
// (0, 0) is left out, and the picture is stretched over Rect (Stretch) or drawn at its own size
// at Rect's top-left. Otherwise at its own size at Rect's top-left, with its own alpha. A picture
// that does not decode, an empty one, or a missing surface or canvas draws nothing. Answers
// whether the picture was drawn.
bool DrawGPGraphic(foundation::TGPGraphics* Graphics, plat::TCanvas* Canvas, const plat::TRect& Rect,
                   bool Transparent, bool Stretch, const plat::TGraphic* Graphic);

// Whether the pixel P lies in the ellipse inscribed in (Left, Top, Right, Bottom), Right and
// Bottom excluded as for any rectangle of the platform: the pixel's centre counts. An empty
// rectangle holds no pixel.
bool PointInEllipse(plat::TPoint P, int Left, int Top, int Right, int Bottom);

}  // namespace skelda::dropdowns
