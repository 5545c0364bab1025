/*
 * Turns encoded picture bytes into a GDI+ bitmap through an in-memory stream, and draws such a
 * bitmap scaled with one colour keyed out.
 */
#include "foundation/GPImageDecoding.h"

#include "foundation/TGPGraphics.h"
#include "foundation/TGPImage.h"
#include "foundation/TGPImageAttributes.h"
#include "platform/core/TStream.h"

#include <new>

namespace skelda::foundation {

std::unique_ptr<TGPBitmap> DecodeImageBytes(const std::vector<std::uint8_t>& Bytes)
{
    if (Bytes.empty())
        return nullptr;
    try {
        plat::TMemoryStream stream;
        // The bitmap decodes from the stream, which holds the bytes written here.
        stream.Write(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
        auto bitmap = std::make_unique<TGPBitmap>(&stream);
        // A bitmap without a native image means the bytes did not decode.
        if (!bitmap->Native())
            return nullptr;
        return bitmap;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void DrawImageKeyed(TGPGraphics& Graphics, TGPBitmap& Image, const TGPRectF& Dest, int KeyX, int KeyY)
{
    ARGB key = 0;
    Image.GetPixel(KeyX, KeyY, key);
    // Keyed with full alpha and identical low and high bounds, only pixels of exactly that opaque
    // colour become transparent.
    key |= 0xFF000000u;
    TGPImageAttributes attributes;
    attributes.SetColorKey(key, key);
    Graphics.DrawImage(&Image, Dest, 0, 0, static_cast<REAL>(Image.GetWidth()), static_cast<REAL>(Image.GetHeight()),
                       UnitPixel, &attributes);
}

}  // namespace skelda::foundation
