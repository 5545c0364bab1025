// Encoded image bytes decoded to pixels, and drawn with one of their colours left out.

#include "foundation/GPImageDecoding.h"
#include "foundation/TGPGraphics.h"
#include "foundation/TGPImage.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/TRecordingCanvas.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace skelda::foundation {
namespace {

// Encodes Image into an in-memory buffer in the Qt format named by Format and copies the bytes
// out.
std::vector<std::uint8_t> Encoded(const QImage& Image, const char* Format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Image.save(&buffer, Format);
    return {bytes.begin(), bytes.end()};
}

// 6 x 4 green with a red top-left and a blue bottom-right pixel.
QImage Marked()
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(qRgb(0, 255, 0));
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(5, 3, qRgb(0, 0, 255));
    return image;
}

TEST(GPImageDecodingTest, DecodesWhatIsAPictureAndNothingElse)
{
    const struct {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
        bool Decodes;
        TGPImageFormat Format;
    } cases[] = {
        {"BMP", Encoded(Marked(), "BMP"), true, ifBMP},
        {"PNG", Encoded(Marked(), "PNG"), true, ifPNG},
        {"none", {}, false, ifUndefined},
        {"junk", {'n', 'o', ' ', 'p', 'i', 'c'}, false, ifUndefined},
    };
    // BMP and PNG bytes decode to a 6 x 4 bitmap reporting their format; empty and junk bytes give
    // a null pointer.
    for (const auto& c : cases) {
        const std::unique_ptr<TGPBitmap> image = DecodeImageBytes(c.Bytes);
        ASSERT_EQ(image != nullptr, c.Decodes) << c.Name;
        if (!image)
            continue;
        EXPECT_EQ(image->GetFormat(), c.Format) << c.Name;
        EXPECT_EQ(image->GetWidth(), 6u) << c.Name;
        EXPECT_EQ(image->GetHeight(), 4u) << c.Name;
    }
}

TEST(GPImageDecodingTest, TheKeyPixelsColourIsLeftOutWhereverItStands)
{
    const std::unique_ptr<TGPBitmap> image = DecodeImageBytes(Encoded(Marked(), "BMP"));
    ASSERT_TRUE(image);
    const struct {
        int KeyX, KeyY;
        plat::TColor Left;
    } cases[] = {{0, 0, 0xFFFFFF}, {5, 3, 0x0000FF}};
    for (const auto& c : cases) {
        plat::testing::TRecordingCanvas canvas(20, 10);
        TGPGraphics graphics(canvas.Handle());
        // At twice its size: the key is left out before scaling.
        DrawImageKeyed(graphics, *image, TGPRectF{0, 0, 12, 8}, c.KeyX, c.KeyY);
        // Colours read in TColor order, red in the low byte: an unkeyed red pixel reads 0x0000FF
        // and blue reads 0xFF0000.
        EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), 0, 0), c.Left) << c.KeyX;
        // Scaled by two, source pixel (x, y) covers (2x, 2y) to (2x + 1, 2y + 1), so (6, 4) is
        // green and (11, 7) is the blue corner.
        EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), 6, 4), 0x00FF00u) << c.KeyX;
        // Blue vanishes only when keyed on the blue pixel at (5, 3); keyed on red, (0, 0) shows
        // the white canvas beneath instead.
        EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), 11, 7), c.KeyX == 5 ? 0xFFFFFFu : 0xFF0000u) << c.KeyX;
        // (15, 5) lies outside the 12 x 8 destination, so it stays white whichever key is used.
        EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), 15, 5), 0xFFFFFFu) << "nothing beyond the destination";
    }
}

}  // namespace
}  // namespace skelda::foundation
