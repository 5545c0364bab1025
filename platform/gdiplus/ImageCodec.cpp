/*
 * Turns encoded picture bytes into ARGB32 pixels, along with the raw format and pixel format that
 * image objects report, and turns such pixels back into encoded bytes. RawFormatOf sniffs the
 * leading bytes, and DecodeImage maps that result to a Qt reader name. DecodeImage refuses PNGs
 * that PngFile::ChunksFitTheData rejects and pictures past the decode cap. It decodes BMPs with
 * BitmapFile and the other formats with QImageReader, then takes the pixel format from the file
 * header where it can and from the decoded image otherwise. EncodeImage picks a Qt writer by the
 * encoder's class id and drops alpha when the picture has none.
 */
#include "platform/gdiplus/ImageCodec.h"

#include "platform/graphics/BitmapFile.h"
#include "platform/graphics/DecodeLimit.h"
#include "platform/graphics/PngFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cstring>

namespace plat::gdiplus {

namespace {

bool StartsWith(std::span<const std::uint8_t> data, std::initializer_list<std::uint8_t> prefix, std::size_t at = 0)
{
    // The size test comes first, so std::equal never reads past the end; a prefix that would end
    // beyond the data answers false.
    return data.size() >= at + prefix.size() && std::equal(prefix.begin(), prefix.end(), data.begin() + static_cast<std::ptrdiff_t>(at));
}

// Reads the bytes at at .. at+bytes-1 as little-endian, starting from the most significant: the
// bytes 0C 00 00 00 at 14 give 12. The caller must keep that range within data.
std::uint32_t LittleEndian(std::span<const std::uint8_t> data, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | data[at + static_cast<std::size_t>(i)];
    return value;
}

const char* QtFormatName(const GUID& raw)
{
    if (raw == ImageFormatBMP)
        return "bmp";
    if (raw == ImageFormatPNG)
        return "png";
    if (raw == ImageFormatJPEG)
        return "jpeg";
    if (raw == ImageFormatGIF)
        return "gif";
    if (raw == ImageFormatTIFF)
        return "tiff";
    if (raw == ImageFormatIcon)
        return "ico";
    // EMF, WMF and unknown formats get no reader name, which DecodeImage answers with
    // UnknownImageFormat.
    return nullptr;
}

PixelFormat IndexedFormatOfDepth(unsigned bitsPerPixel)
{
    // Rounds a depth up to the next indexed format: 2 gives 4bpp and 5 gives 8bpp, and anything
    // above 4, 16 included, gives 8bpp.
    return bitsPerPixel <= 1 ? PixelFormat1bppIndexed : bitsPerPixel <= 4 ? PixelFormat4bppIndexed : PixelFormat8bppIndexed;
}

PixelFormat BmpPixelFormat(std::span<const std::uint8_t> data)
{
    // Under 30 bytes the bit count cannot be read at either offset, so 24bpp RGB is assumed.
    if (data.size() < 30)
        return PixelFormat24bppRGB;
    // A header size of 12 marks the core header, whose bit count sits at 24 instead of 28.
    const bool coreHeader = LittleEndian(data, 14, 4) == 12;
    const unsigned bits = LittleEndian(data, coreHeader ? 24 : 28, 2);
    switch (bits) {
    case 1:
    case 4:
    case 8: return IndexedFormatOfDepth(bits);
    case 16: return PixelFormat16bppRGB555;
    case 32: return PixelFormat32bppRGB;
    default: return PixelFormat24bppRGB;
    }
}

PixelFormat PngPixelFormat(std::span<const std::uint8_t> data)
{
    if (data.size() < 26)
        return PixelFormat32bppARGB;
    // Bytes 24 and 25 are the bit depth and colour type of the PNG header; a short file falls back
    // to 32bpp ARGB.
    const unsigned depth = data[24];
    switch (data[25]) {
    // Grey at 16 bits stays 16bpp grey; lower grey depths are reported as indexed, so 8-bit grey
    // gives 8bpp indexed.
    case 0: return depth == 16 ? PixelFormat16bppGrayScale : IndexedFormatOfDepth(depth);
    case 2: return depth == 16 ? PixelFormat48bppRGB : PixelFormat24bppRGB;
    case 3: return IndexedFormatOfDepth(depth);
    case 4:
    case 6: return depth == 16 ? PixelFormat64bppARGB : PixelFormat32bppARGB;
    default: return PixelFormat32bppARGB;
    }
}

PixelFormat PixelFormatOf(std::span<const std::uint8_t> data, const GUID& raw, const QImage& decoded)
{
    if (raw == ImageFormatBMP)
        return BmpPixelFormat(data);
    if (raw == ImageFormatPNG)
        return PngPixelFormat(data);
    if (raw == ImageFormatGIF)
        return PixelFormat8bppIndexed;
    if (raw == ImageFormatIcon)
        return PixelFormat32bppARGB;
    // JPEG and TIFF headers are not read; the decoded Qt format decides, and 8-bit grey counts as
    // indexed.
    if (decoded.format() == QImage::Format_Indexed8 || decoded.format() == QImage::Format_Grayscale8)
        return PixelFormat8bppIndexed;
    if (decoded.format() == QImage::Format_Mono || decoded.format() == QImage::Format_MonoLSB)
        return PixelFormat1bppIndexed;
    return decoded.hasAlphaChannel() ? PixelFormat32bppARGB : PixelFormat24bppRGB;
}

// Whether a pixel shows through: a palette picture keeps transparency in its palette, which its
// pixel format does not tell.
bool HasTranslucentPixel(const QImage& pixels)
{
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        // Any alpha below 255 in any row is enough; the scan stops at the first such pixel.
        if (std::any_of(row, row + pixels.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return true;
    }
    return false;
}

}  // namespace

GUID RawFormatOf(std::span<const std::uint8_t> data)
{
    if (StartsWith(data, {'B', 'M'}))
        return ImageFormatBMP;
    if (StartsWith(data, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}))
        return ImageFormatPNG;
    if (StartsWith(data, {0xFF, 0xD8, 0xFF}))
        return ImageFormatJPEG;
    if (StartsWith(data, {'G', 'I', 'F', '8'}))
        return ImageFormatGIF;
    if (StartsWith(data, {'I', 'I', '*', 0}) || StartsWith(data, {'M', 'M', 0, '*'}))
        return ImageFormatTIFF;
    if (StartsWith(data, {0, 0, 1, 0}))
        return ImageFormatIcon;
    // This needs at least 44 bytes, since the second check reads four bytes starting 40 bytes in.
    if (StartsWith(data, {1, 0, 0, 0}) && StartsWith(data, {' ', 'E', 'M', 'F'}, 40))
        return ImageFormatEMF;
    if (StartsWith(data, {0xD7, 0xCD, 0xC6, 0x9A}) || StartsWith(data, {1, 0, 9, 0}) || StartsWith(data, {2, 0, 9, 0}))
        return ImageFormatWMF;
    return ImageFormatUndefined;
}

Status DecodeImage(std::span<const std::uint8_t> data, GpImage& image)
{
    const GUID raw = RawFormatOf(data);
    const char* format = QtFormatName(raw);
    // libpng reserves a chunk's declared length as soon as it reads the header, before the size.
    if (!format || (raw == ImageFormatPNG && !PngFile::ChunksFitTheData(data)))
        return UnknownImageFormat;
    // fromRawData does not copy, so data must outlive the buffer and reader, which both end with
    // this function.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Orientation tags are ignored, so pixels come out as stored.
    reader.setAutoTransform(false);
    // Readers that know the size before decoding are refused before they allocate.
    if (ClaimsPastDecodeLimit(reader.size()))
        return UnknownImageFormat;
    // BMPs bypass Qt's reader, but the reader is still created so that its claimed size is checked
    // first.
    const QImage decoded = raw == ImageFormatBMP ? BitmapFile::Read(data) : reader.read();
    if (decoded.isNull() || !WithinDecodeLimit(decoded.size()))
        return UnknownImageFormat;
    image.Format = PixelFormatOf(data, raw, decoded);
    image.RawFormat = raw;
    // If the conversion fails it answers OutOfMemory, with Format and RawFormat already
    // overwritten.
    image.Pixels = decoded.convertToFormat(QImage::Format_ARGB32);
    return image.Pixels.isNull() ? OutOfMemory : Ok;
}

Status EncodeImage(const GpImage& image, const CLSID& encoder, std::vector<std::uint8_t>& data)
{
    const char* format = encoder == EncoderBMP    ? "bmp"
                         : encoder == EncoderPNG  ? "png"
                         : encoder == EncoderJPEG ? "jpeg"
                         : encoder == EncoderTIFF ? "tiff"
                                                  : nullptr;
    // GIF is a known encoder and answers NotImplemented, unlike an unknown id, which answers
    // InvalidParameter.
    if (encoder == EncoderGIF)
        return NotImplemented;
    if (!format)
        return InvalidParameter;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Pictures without alpha are written without it, as the platform's encoders do.
    const bool alpha = (image.Format & PixelFormatAlpha) != 0 ||
                       ((image.Format & PixelFormatIndexed) != 0 && HasTranslucentPixel(image.Pixels));
    // On a failed write, data is left as it was.
    if (!writer.write(alpha ? image.Pixels : image.Pixels.convertToFormat(QImage::Format_RGB32)))
        return Win32Error;
    data.assign(bytes.begin(), bytes.end());
    return Ok;
}

}  // namespace plat::gdiplus
