#pragma once

#include "platform/graphics/TBitmap.h"

#include <cstdint>

namespace skelda::foundation {

// A translucent picture for a layered window: 32 bits per pixel (B, G, R, A), the colours
// premultiplied by their alpha, and one constant opacity the window applies on top.
class TGridAlphaMask : public plat::TBitmap {
public:
    TGridAlphaMask();

    std::string ClassName() const override { return "TGridAlphaMask"; }

    std::uint8_t GetOpacity() const { return FOpacity; }
    void SetOpacity(std::uint8_t Value) { FOpacity = Value; }

    // From another mask: its opacity and pixels, at its size. From anything else: the bitmap's
    // own copy. Either way 32 bits per pixel afterwards.
    void Assign(const plat::TPersistent& Source) override;

    // Takes Bitmap's size and colours, each pixel's alpha from the red byte of the same pixel
    // of the grey Mask, the colours premultiplied by it (rounded to the nearest). Nothing happens
    // unless both are 24-bit and Mask covers Bitmap.
    void MergeMask(const plat::TBitmap& Mask, const plat::TBitmap& Bitmap);

private:
    std::uint8_t FOpacity = 255;
};

}  // namespace skelda::foundation
