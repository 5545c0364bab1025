#pragma once

// GIFs whose logical screen and image sizes are chosen freely, written byte by byte, and what
// every reader of the platform must make of them: a picture that decodes within the size cap is
// shown, one that decodes past it is refused. A picture cut short inside its image shows what was
// read, as Qt's reader gives it; one cut before its image is refused.

#include <QImageReader>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace plat::sized_gifs {

struct TSizedGif {
    std::string Name;
    std::vector<std::uint8_t> Bytes;
    bool Shown;
};

// Image data of Pixels pixels of colour index 0, LZW with a minimum code size of 2 (clear 4,
// end 5). A run of one colour needs one code per string of 1, 2, 3... pixels, each string one
// longer than the last, the table cleared when full: a large image in few bytes.
inline std::vector<std::uint8_t> SolidImageData(std::int64_t Pixels)
{
    std::vector<std::uint8_t> packed;
    std::uint32_t bits = 0;
    int count = 0;
    int size = 3;
    const auto put = [&](int code) {
        bits |= static_cast<std::uint32_t>(code) << count;
        for (count += size; count >= 8; count -= 8, bits >>= 8)
            packed.push_back(static_cast<std::uint8_t>(bits));
    };
    put(4);
    int next = 6;
    std::int64_t length = 1;
    for (std::int64_t left = Pixels; left > 0;) {
        const std::int64_t take = std::min(length, left);
        put(take == 1 ? 0 : static_cast<int>(4 + take));
        left -= take;
        ++next;
        ++length;
        // The decoder adds each entry a code later, so it widens its codes one entry later too.
        if (next > (1 << size) && size < 12)
            ++size;
        if (next == 4096) {
            put(4);
            size = 3;
            next = 6;
            length = 1;
        }
    }
    put(5);
    if (count > 0)
        packed.push_back(static_cast<std::uint8_t>(bits));
    std::vector<std::uint8_t> blocks{2};
    for (std::size_t at = 0; at < packed.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, packed.size() - at);
        blocks.push_back(static_cast<std::uint8_t>(n));
        blocks.insert(blocks.end(), packed.begin() + static_cast<std::ptrdiff_t>(at),
                      packed.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    blocks.push_back(0);
    return blocks;
}

// A GIF of a ScreenW x ScreenH logical screen with a black and white colour table, and one black
// image of ImageW x ImageH at its top left.
inline std::vector<std::uint8_t> SolidGif(int ScreenW, int ScreenH, int ImageW, int ImageH)
{
    const auto lo = [](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
    const auto hi = [](int v) { return static_cast<std::uint8_t>(v >> 8); };
    std::vector<std::uint8_t> g = {'G', 'I', 'F', '8', '9', 'a', lo(ScreenW), hi(ScreenW), lo(ScreenH), hi(ScreenH),
                                   0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF,
                                   0x2C, 0, 0, 0, 0, lo(ImageW), hi(ImageW), lo(ImageH), hi(ImageH), 0};
    const std::vector<std::uint8_t> data = SolidImageData(static_cast<std::int64_t>(ImageW) * ImageH);
    g.insert(g.end(), data.begin(), data.end());
    g.push_back(0x3B);
    return g;
}

// Qt's readers have an allocation limit of their own, which a program may set higher or lower
// than the cap: raised while the readers are checked, so that their cap decides.
struct TQtLimitRaised {
    TQtLimitRaised() { QImageReader::setAllocationLimit(1024); }
    ~TQtLimitRaised() { QImageReader::setAllocationLimit(savedMB); }
    TQtLimitRaised(const TQtLimitRaised&) = delete;
    TQtLimitRaised& operator=(const TQtLimitRaised&) = delete;
    int savedMB = QImageReader::allocationLimit();
};

// The size cap is 128 MiB of 32-bit pixels: 1273 x 32333 pixels are past it.
inline std::vector<TSizedGif> SizedGifs()
{
    const std::vector<std::uint8_t> whole = SolidGif(64, 64, 64, 64);
    // The image descriptor starts after the header, the screen and the two colours.
    constexpr std::ptrdiff_t imageAt = 6 + 7 + 6;
    return {{"a small picture", SolidGif(4, 3, 4, 3), true},
            {"a large screen with a small image, within the cap", SolidGif(2000, 1000, 1, 1), true},
            {"a screen past the cap with a small image", SolidGif(1273, 32333, 1, 1), false},
            {"an image as large as its screen, past the cap", SolidGif(1273, 32333, 1273, 32333), false},
            {"a picture cut short inside its image", {whole.begin(), whole.begin() + imageAt + 10 + 20}, true},
            {"a picture cut short before its image", {whole.begin(), whole.begin() + imageAt}, false}};
}

}  // namespace plat::sized_gifs
