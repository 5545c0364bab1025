/*
 * Chooses a font face for each result cell. Fit sets the grid's face and measures the text on the
 * canvas of an offscreen 1 x 1 bitmap. Only when the text overflows its room does it measure again
 * in the narrow face.
 */
#include "app/ResultCellFace.h"

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"

#include <utility>

namespace skelda::app {

ResultCellFace::ResultCellFace(Face gridFace, Face narrowFace)
    : gridFace_(std::move(gridFace)), narrowFace_(std::move(narrowFace)), measure_(std::make_unique<plat::TBitmap>())
{
    measure_->SetSize(1, 1);
}

ResultCellFace::~ResultCellFace() = default;

void ResultCellFace::Fit(const std::string& text, int roomPx, plat::TFont& font)
{
    font.SetName(gridFace_.Name);
    font.SetHeight(gridFace_.Height);
    font.SetStretch(gridFace_.Stretch);
    const int widthPx = WidthPx(font, text);
    if (widthPx <= roomPx)
        return;
    plat::TFont narrow;
    narrow.Assign(font);
    narrow.SetName(narrowFace_.Name);
    narrow.SetHeight(narrowFace_.Height);
    narrow.SetStretch(narrowFace_.Stretch);
    // The narrow face replaces the grid's face only when it measures strictly narrower, even if it
    // still overflows.
    if (WidthPx(narrow, text) < widthPx)
        font.Assign(narrow);
}

int ResultCellFace::WidthPx(const plat::TFont& font, const std::string& text)
{
    plat::TCanvas& canvas = measure_->Canvas();
    canvas.Font().Assign(font);
    return canvas.TextWidth(text);
}

}  // namespace skelda::app
