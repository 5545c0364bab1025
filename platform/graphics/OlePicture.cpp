/*
 * Builds a TOlePicture from raw bytes. FormatOf names the format by its signature, and PNG data
 * whose chunks overrun the buffer is refused. The size the reader claims from the header is
 * checked against the decode limit before decoding. Bitmaps are decoded by BitmapFile::Read, the
 * rest by QImageReader, and the decoded size is checked again. The image is kept as premultiplied
 * ARGB with its HIMETRIC size taken at 96 pixels per inch. Render scales the whole image into a
 * destination, and Crop keeps part of it and recomputes that size.
 */
#include "platform/graphics/OlePicture.h"

#include "platform/core/MulDiv.h"
#include "platform/graphics/BitmapFile.h"
#include "platform/graphics/DecodeLimit.h"
#include "platform/graphics/PngFile.h"
#include "platform/graphics/TCanvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

// Hundredths of a millimetre in an inch.
constexpr int kHiMetricPerInch = 2540;
constexpr int kScreenPixelsPerInch = 96;

// Returns the Qt format name that QImageReader is asked for, or nullptr for an unknown signature.
// The icon signature is a zero reserved word followed by image type 1.
const char* FormatOf(std::span<const std::uint8_t> d)
{
    auto starts = [&](std::initializer_list<std::uint8_t> sig) {
        return d.size() >= sig.size() && std::equal(sig.begin(), sig.end(), d.begin());
    };
    if (starts({'B', 'M'}))
        return "bmp";
    if (starts({0xFF, 0xD8}))
        return "jpeg";
    if (starts({'G', 'I', 'F', '8'}))
        return "gif";
    if (starts({0x89, 'P', 'N', 'G'}))
        return "png";
    if (starts({0x00, 0x00, 0x01, 0x00}))
        return "ico";
    return nullptr;
}

}  // namespace

TOlePicture::TOlePicture() = default;
TOlePicture::~TOlePicture() = default;

TOlePicture::TLoadResult TOlePicture::Load(std::span<const std::uint8_t> Data, std::shared_ptr<TOlePicture>& Picture)
{
    // Cleared first, so every failure leaves Picture empty.
    Picture.reset();
    const char* format = FormatOf(Data);
    // libpng reserves a chunk's declared length as soon as it reads the header, before the size.
    if (format == nullptr || (std::strcmp(format, "png") == 0 && !PngFile::ChunksFitTheData(Data)))
        return TLoadResult::InvalidFormat;
    // fromRawData does not copy, so the reader reads Data in place; Data outlives every local
    // here.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(Data.data()), static_cast<qsizetype>(Data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // size() reads only the header, so an oversized claim is refused before any pixel memory is
    // taken.
    if (ClaimsPastDecodeLimit(reader.size()))
        return TLoadResult::InvalidFormat;
    // A reader that fails part way may leave the rows it read in the picture.
    QImage image;
    if (std::strcmp(format, "bmp") == 0)
        image = BitmapFile::Read(Data);
    else if (!reader.read(&image))
        image = QImage();
    // Checked again because the decoded size need not match what the header claimed.
    if (image.isNull() || !WithinDecodeLimit(image.size()))
        return TLoadResult::InvalidFormat;
    std::shared_ptr<TOlePicture> picture(new TOlePicture());
    picture->FImage = std::make_unique<QImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // A 48-pixel width gives 48 * 2540 / 96 = 1270 HIMETRIC.
    picture->FWidthHiMetric = MulDiv(image.width(), kHiMetricPerInch, kScreenPixelsPerInch);
    picture->FHeightHiMetric = MulDiv(image.height(), kHiMetricPerInch, kScreenPixelsPerInch);
    Picture = std::move(picture);
    return TLoadResult::Ok;
}

int TOlePicture::WidthPx() const
{
    return FImage ? FImage->width() : 0;
}

int TOlePicture::HeightPx() const
{
    return FImage ? FImage->height() : 0;
}

void TOlePicture::Render(TCanvas& Canvas, const TRect& Dest) const
{
    if (!FImage || Dest.IsEmpty())
        return;
    // The source is the whole image, so it is scaled to fill Dest.
    Canvas.DrawImage(Dest, *FImage, TRect{0, 0, FImage->width(), FImage->height()});
}

void TOlePicture::Crop(const TRect& Part)
{
    if (!FImage)
        return;
    // Part is cut to the image. An empty result, or the whole image, leaves the picture and its
    // HIMETRIC size unchanged.
    const QRect part = QRect(Part.Left, Part.Top, Part.Width(), Part.Height()).intersected(FImage->rect());
    if (part.isEmpty() || part == FImage->rect())
        return;
    *FImage = FImage->copy(part);
    FWidthHiMetric = MulDiv(part.width(), kHiMetricPerInch, kScreenPixelsPerInch);
    FHeightHiMetric = MulDiv(part.height(), kHiMetricPerInch, kScreenPixelsPerInch);
}

}  // namespace plat
