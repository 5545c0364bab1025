#pragma once

#include <QSize>

#include <cstdint>

// The one size cap of every reader that decodes a picture file (the OLE picture, the GDI+
// stand-in): a picture one of them shows, the others show too.
namespace plat {

// 128 MiB of 32-bit pixels, far beyond any picture a control or a text shows. A few bytes of
// header can claim gigabytes; such a picture counts as undecodable rather than reserving them.
inline constexpr std::int64_t MaxDecodedImageBytes = 128ll * 1024 * 1024;

// Whether a decoded picture of this size is within the cap; a picture without pixels is not.
// The decoded size decides: a GIF decodes at its logical screen's size or its images', as the
// reader sees fit, so neither claim alone tells what will be reserved.
bool WithinDecodeLimit(QSize Decoded);

// Whether the size a reader claims before decoding is already past the cap, so the picture is
// refused before anything is reserved. A side of 0 is no size: Qt's reader claims the size of a
// GIF's first image, which may have no width while the picture has one.
bool ClaimsPastDecodeLimit(QSize Claimed);

}  // namespace plat
