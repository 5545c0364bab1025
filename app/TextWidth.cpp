/*
 * Measures a text's width in a font on a 1 x 1 bitmap: its canvas takes the font and reports
 * TextWidth.
 */
#include "app/TextWidth.h"

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"

namespace skelda::app {

int TextWidthPx(const plat::TFont& font, const std::string& text)
{
    plat::TBitmap measure;
    measure.SetSize(1, 1);
    measure.Canvas().Font().Assign(font);
    return measure.Canvas().TextWidth(text);
}

}  // namespace skelda::app
