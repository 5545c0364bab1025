/*
 * Turns graphics into PNG or ICO bytes for a cell stream and back, with Qt's image writer and
 * reader over in-memory buffers. Writing draws any graphic that is neither bitmap nor icon into a
 * bitmap first. Reading checks the picture's stated size against the pixel cap before it decodes
 * anything. Every failure raises ECellStreamError without a cause, and an empty picture maps to no
 * bytes.
 */
#include "grid/data/cellstream/CellStreamPictures.h"

#include "grid/data/cellstream/CellStreamEncoding.h"
#include "platform/graphics/PngFile.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TIcon.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

namespace skelda::grid::CellStreamPictures {

namespace {

// Saves Image in Format into a growing byte array; a refused save raises rather than yielding a
// partial file.
std::vector<std::uint8_t> Encoded(const QImage& Image, const char* Format)
{
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    if (!Image.save(&Buffer, Format))
        throw ECellStreamError();
    return {Bytes.begin(), Bytes.end()};
}

QImage Decoded(std::span<const std::uint8_t> Bytes, const char* Format)
{
    // fromRawData does not copy, so Bytes must stay alive until the image has been read.
    QByteArray Data = QByteArray::fromRawData(reinterpret_cast<const char*>(Bytes.data()),
                                              static_cast<qsizetype>(Bytes.size()));
    QBuffer Buffer(&Data);
    Buffer.open(QIODevice::ReadOnly);
    QImageReader Reader(&Buffer, Format);
    // Without auto-transform the decoded size equals the size the header states, which the check
    // after reading relies on.
    Reader.setAutoTransform(false);
    const QSize Size = Reader.size();
    // The product is taken in 64 bits so huge sides cannot overflow. For example, 5000 by 4000 is
    // 20,000,000 pixels, above the 16,777,216 cap of 4096 by 4096, and is refused before any pixel
    // is decoded.
    if (!Size.isValid() || Size.isEmpty() || std::int64_t{Size.width()} * Size.height() > MaxPicturePixels)
        throw ECellStreamError();
    QImage Image = Reader.read();
    // A decoded image that differs from the announced size is refused as well.
    if (Image.isNull() || Image.size() != Size)
        throw ECellStreamError();
    return Image;
}

}  // namespace

std::vector<std::uint8_t> PngBytes(const plat::TGraphic& Graphic)
{
    if (Graphic.GetEmpty() || Graphic.GetWidth() <= 0 || Graphic.GetHeight() <= 0)
        return {};
    if (const auto* Bitmap = dynamic_cast<const plat::TBitmap*>(&Graphic))
        return Encoded(Bitmap->Image(), "PNG");
    if (const auto* Icon = dynamic_cast<const plat::TIcon*>(&Graphic))
        return Encoded(Icon->Image(), "PNG");
    // Any other graphic kind is rendered into a bitmap, so every graphic leaves as PNG.
    plat::TBitmap Drawn;
    Drawn.Assign(Graphic);
    return Encoded(Drawn.Image(), "PNG");
}

std::vector<std::uint8_t> IcoBytes(const plat::TIcon& Icon)
{
    if (Icon.GetEmpty())
        return {};
    return Encoded(Icon.Image(), "ICO");
}

std::unique_ptr<plat::TBitmap> BitmapFromPng(std::span<const std::uint8_t> Bytes)
{
    auto Bitmap = std::make_unique<plat::TBitmap>();
    if (Bytes.empty())
        return Bitmap;
    // The PNG's chunk layout is checked against the bytes before Qt decodes them.
    if (!plat::PngFile::ChunksFitTheData(Bytes))
        throw ECellStreamError();
    Bitmap->LoadFromImage(Decoded(Bytes, "PNG"));
    return Bitmap;
}

std::unique_ptr<plat::TIcon> IconFromIco(std::span<const std::uint8_t> Bytes)
{
    auto Icon = std::make_unique<plat::TIcon>();
    if (!Bytes.empty())
        Icon->LoadFromImage(Decoded(Bytes, "ICO"));
    return Icon;
}

}  // namespace skelda::grid::CellStreamPictures
