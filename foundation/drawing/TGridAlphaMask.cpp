/*
 * Builds premultiplied 32-bit pictures for layered windows. The constructor and Assign both leave
 * the bitmap at 32 bits per pixel. MergeMask fills it from a 24-bit colour bitmap and a 24-bit
 * grey mask of at least the same size.
 */
#include "foundation/drawing/TGridAlphaMask.h"

namespace skelda::foundation {

TGridAlphaMask::TGridAlphaMask()
{
    SetPixelFormat(plat::pf32bit);
}

void TGridAlphaMask::Assign(const plat::TPersistent& Source)
{
    plat::TBitmap::Assign(Source);
    // From any other source the current opacity is kept.
    if (const auto* Mask = dynamic_cast<const TGridAlphaMask*>(&Source))
        FOpacity = Mask->FOpacity;
    // Set again because the base copy may bring the source's own pixel format.
    SetPixelFormat(plat::pf32bit);
}

void TGridAlphaMask::MergeMask(const plat::TBitmap& Mask, const plat::TBitmap& Bitmap)
{
    const int Width = Bitmap.GetWidth();
    const int Height = Bitmap.GetHeight();
    // On a format or size mismatch the mask keeps its old pixels and size.
    if (Bitmap.GetPixelFormat() != plat::pf24bit || Mask.GetPixelFormat() != plat::pf24bit ||
        Mask.GetWidth() < Width || Mask.GetHeight() < Height)
        return;
    SetPixelFormat(plat::pf32bit);
    SetSize(Width, Height);
    for (int Y = 0; Y < Height; ++Y) {
        const std::uint8_t* Grey = Mask.ScanLine(Y);
        const std::uint8_t* Colour = Bitmap.ScanLine(Y);
        std::uint8_t* Out = ScanLine(Y);
        for (int X = 0; X < Width; ++X, Grey += 3, Colour += 3, Out += 4) {
            // Byte 2 of a B, G, R pixel is the red byte.
            const unsigned Alpha = Grey[2];
            // Round(c * a / 255): c * a / 255 never ends in exactly one half, so rounding up
            // from a half is the same as rounding it to even.
            for (int Channel = 0; Channel < 3; ++Channel)
                Out[Channel] = static_cast<std::uint8_t>((2 * Colour[Channel] * Alpha + 255) / 510);
            Out[3] = static_cast<std::uint8_t>(Alpha);
        }
    }
}

}  // namespace skelda::foundation
