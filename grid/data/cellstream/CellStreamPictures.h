#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace plat {
class TBitmap;
class TGraphic;
class TIcon;
}  // namespace plat

namespace skelda::grid::CellStreamPictures {

// A picture in a cell stream is a file of its own: PNG for bitmaps and pictures, ICO for icons.
// Reading checks the file's pixel size before it decodes, so that a few bytes cannot ask for
// gigabytes of pixels; a file that is no picture of its kind, or is larger than these caps,
// raises ECellStreamError. An empty picture travels as no bytes.
inline constexpr std::size_t MaxPictureBytes = std::size_t{64} << 20;
inline constexpr std::int64_t MaxPicturePixels = std::int64_t{4096} * 4096;

std::vector<std::uint8_t> PngBytes(const plat::TGraphic& Graphic);
std::vector<std::uint8_t> IcoBytes(const plat::TIcon& Icon);
std::unique_ptr<plat::TBitmap> BitmapFromPng(std::span<const std::uint8_t> Bytes);
std::unique_ptr<plat::TIcon> IconFromIco(std::span<const std::uint8_t> Bytes);

}  // namespace skelda::grid::CellStreamPictures
