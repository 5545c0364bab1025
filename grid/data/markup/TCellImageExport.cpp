/*
 * Writes one cell picture as a numbered JPEG file in the images folder of an HTML export.
 * ExportCellImage skips a picture without pixels and gets its JPEG bytes from JpegBytesOf: a JPEG
 * graphic's own bytes, or any other graphic drawn over white in a 24-bit bitmap and then encoded.
 * It then makes the folder if needed, numbers the file with the counter kept across calls, and
 * commits the file through a replacing stream.
 */
#include "grid/data/markup/TCellImageExport.h"

#include "platform/core/Exception.h"
#include "platform/core/TStream.h"
#include "platform/graphics/JpegCodec.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TJPEGImage.h"

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

namespace skelda::grid {

namespace {

std::vector<std::uint8_t> JpegBytesOf(const plat::TGraphic& Graphic)
{
    // A JPEG graphic keeps its stored bytes, so it is not compressed a second time.
    if (const auto* Jpeg = dynamic_cast<const plat::TJPEGImage*>(&Graphic))
        return Jpeg->SaveToBytes();
    const int Width = Graphic.GetWidth();
    const int Height = Graphic.GetHeight();
    plat::TBitmap Canvas;
    Canvas.SetPixelFormat(plat::pf24bit);
    Canvas.SetSize(Width, Height);
    // The white fill comes before drawing, so the graphic's transparent pixels come out white in
    // the 24-bit bitmap.
    Canvas.Canvas().Brush().SetColor(plat::clWhite);
    Canvas.Canvas().FillRect(plat::Rect(0, 0, Width, Height));
    Graphic.Draw(Canvas.Canvas(), plat::Rect(0, 0, Width, Height));
    return plat::JpegCodec::Encode(Canvas.Image(), TCellImageExport::JpegQuality);
}

}  // namespace

std::string TCellImageExport::ExportCellImage(const plat::TGraphic& Graphic)
{
    if (Graphic.GetEmpty() || Graphic.GetWidth() <= 0 || Graphic.GetHeight() <= 0)
        return {};
    const std::vector<std::uint8_t> Bytes = JpegBytesOf(Graphic);
    // No file is written and no number is used when the encoder gives no bytes, because FCount is
    // only raised below.
    if (Bytes.empty())
        return {};
    MakeFolder();
    // The pre-increment numbers the first picture 1: with FDir "/out/" the files are
    // "/out/images/img1.jpg", then img2, and so on.
    const std::string FileName = FDir + "images/img" + std::to_string(++FCount) + ".jpg";
    plat::TReplacingFileStream File(FileName);
    File.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    File.Commit();
    return FileName;
}

void TCellImageExport::MakeFolder()
{
    const std::filesystem::path Folder(FDir + "images");
    std::error_code Error;
    // With the error_code overload, a failed check reports through Error instead of throwing, and
    // the code goes on to try creating the folder.
    if (std::filesystem::is_directory(Folder, Error))
        return;
    std::filesystem::create_directories(Folder, Error);
    // The second check confirms that a folder really stands at the path. Either failure ends the
    // export with plat::Exception.
    if (Error || !std::filesystem::is_directory(Folder))
        throw plat::Exception("Cannot create " + FDir + "images");
}

}  // namespace skelda::grid
