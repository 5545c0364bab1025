#pragma once

#include "foundation/GPTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace skelda::foundation {

class TGPBitmap;
class TGPGraphics;

// Pictures drawn through GDI+ from their decoded pixels rather than from a handle of the widget
// library, so that any stored image format draws the same way on every surface.

// The pixels of encoded image bytes (BMP, PNG, ...); nil when there are none, they do not decode
// or there is no memory for them.
std::unique_ptr<TGPBitmap> DecodeImageBytes(const std::vector<std::uint8_t>& Bytes);
// Image scaled into Dest with the colour of its pixel (KeyX, KeyY), made opaque, left out.
void DrawImageKeyed(TGPGraphics& Graphics, TGPBitmap& Image, const TGPRectF& Dest, int KeyX, int KeyY);

}  // namespace skelda::foundation
