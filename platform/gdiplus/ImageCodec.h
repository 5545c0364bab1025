#pragma once

#include "platform/gdiplus/GdiplusObjects.h"
#include "platform/graphics/DecodeLimit.h"

#include <cstdint>
#include <span>
#include <vector>

namespace plat::gdiplus {

// The raw format of encoded bytes by their signature (BMP, PNG, JPEG, GIF, TIFF, icon, EMF,
// WMF), ImageFormatUndefined for anything else.
GUID RawFormatOf(std::span<const std::uint8_t> data);

// Decodes an image: Ok with the pixels (Format_ARGB32), raw format and pixel format, or
// UnknownImageFormat for bytes no reader takes, metafiles, and pictures past the decode cap
// (DecodeLimit.h).
Status DecodeImage(std::span<const std::uint8_t> data, GpImage& image);

// Encodes by a built-in encoder's class id; NotImplemented for an encoder the stand-in lacks,
// InvalidParameter for an unknown one.
Status EncodeImage(const GpImage& image, const CLSID& encoder, std::vector<std::uint8_t>& data);

}  // namespace plat::gdiplus
