/*
 * Keeps a picture as a file name and reads the file whenever its size or its image is needed.
 */
#include "grid/support/TFilePicture.h"

#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TGraphic.h"
#include "platform/graphics/TPicture.h"

namespace skelda::grid {

void TFilePicture::SetFilename(const std::string& Value)
{
    // The name is stored before the file is read, so if the read throws, the new name stays with
    // the old size.
    FFilename = Value;
    if (Value.empty())
        return;
    plat::TPicture Picture;
    Picture.LoadFromFile(Value);
    FWidth = Picture.GetWidth();
    FHeight = Picture.GetHeight();
}

void TFilePicture::DrawPicture(plat::TCanvas& Canvas, const plat::TRect& Rect) const
{
    if (FFilename.empty())
        return;
    plat::TPicture Picture;
    Picture.LoadFromFile(FFilename);
    // Nothing is drawn when the loaded picture holds no graphic.
    if (const plat::TGraphic* Graphic = Picture.GetGraphic())
        Canvas.StretchDraw(Rect, Graphic);
}

void TFilePicture::Assign(const plat::TPersistent& Source)
{
    const auto* Other = dynamic_cast<const TFilePicture*>(&Source);
    if (!Other)
        return;
    FFilename = Other->FFilename;
    FWidth = Other->FWidth;
    FHeight = Other->FHeight;
}

}  // namespace skelda::grid
