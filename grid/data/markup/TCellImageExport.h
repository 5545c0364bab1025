#pragma once

#include <string>

namespace plat {
class TGraphic;
}  // namespace plat

namespace skelda::grid {

// The picture files of one HTML export: Dir + "images/img<n>.jpg", n counting the pictures from
// 1 in the order they are written. The folder Dir + "images" is made with the first picture;
// when it cannot be made, plat::Exception "Cannot create " + Dir + "images" stops the export.
// A JPEG picture is saved with its own bytes; any other is drawn at its size over white (JPEG
// keeps no transparency) and compressed with JpegQuality. Files already there are replaced
// once the new one is written whole; the file stream's errors propagate.
class TCellImageExport {
public:
    static constexpr int JpegQuality = 90;

    explicit TCellImageExport(std::string ADir) : FDir(std::move(ADir)) {}

    // The file name written, or empty for a picture without pixels, which writes nothing.
    std::string ExportCellImage(const plat::TGraphic& Graphic);

private:
    void MakeFolder();

    std::string FDir;
    int FCount = 0;
};

}  // namespace skelda::grid
