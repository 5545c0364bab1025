#pragma once

#include "platform/core/TPersistent.h"
#include "platform/core/Types.h"

#include <string>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

// The picture of a file-picture cell, kept as a file name: no picture stays in memory, so a
// grid with many such cells stays small at the cost of reading the file on every paint. Width
// and Height are the picture's pixels as last read. Files are read with plat::TPicture, which
// chooses the format by the extension; its errors (missing file, unknown format,
// plat::EInvalidGraphic) reach the caller and the name stays stored.
class TFilePicture : public plat::TPersistent {
public:
    std::string ClassName() const override { return "TFilePicture"; }

    const std::string& GetFilename() const { return FFilename; }
    // Stores the name, then reads the file for its size; an empty name reads nothing.
    void SetFilename(const std::string& Value);
    int GetWidth() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value; }
    int GetHeight() const { return FHeight; }
    void SetHeight(int Value) { FHeight = Value; }

    // Reads the file anew and draws it stretched into Rect; an empty name draws nothing.
    void DrawPicture(plat::TCanvas& Canvas, const plat::TRect& Rect) const;

    // From another TFilePicture: name and size, without reading the file. Other sources are
    // ignored.
    void Assign(const plat::TPersistent& Source) override;

private:
    std::string FFilename;
    int FWidth = 0;
    int FHeight = 0;
};

}  // namespace skelda::grid
