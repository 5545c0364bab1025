#pragma once

// The face a cell of the results table is drawn in. The table keeps the width the window gives
// it (docs/main-window.md), so a text wider than its column's room in the grid's face ("10x3m"
// in an hour column of 28 pixels) is drawn in a narrower face. A row is read along one line, so
// that face is a condensed stretch of the grid's own, of the same height: its digits stand as
// tall and on the same baseline as their neighbours'. A text that neither face shows whole takes
// the narrower of the two and is cut by the grid with an ellipsis; a click on the cell explains
// it.

#include <memory>
#include <string>

namespace plat {
class TBitmap;
class TFont;
}  // namespace plat

namespace skelda::app {

class ResultCellFace {
public:
    struct Face {
        std::string Name;
        int Height = 0;
        // Percent of the family's normal width; 0 for the face as installed (plat::TFont).
        int Stretch = 0;
    };

    // Where the narrow face draws no narrower (a face that cannot be stretched), the grid's face
    // stays.
    ResultCellFace(Face gridFace, Face narrowFace);
    ~ResultCellFace();

    // Font, the font the grid gives a cell, takes the grid's face, or the narrow one when Text is
    // wider than RoomPx in the grid's face and narrower in that; its style and colour stay. The
    // face follows the text the cell holds now: a cell's own look, made while it held a wider
    // text, may have kept the narrow face.
    void Fit(const std::string& text, int roomPx, plat::TFont& font);

private:
    int WidthPx(const plat::TFont& font, const std::string& text);

    Face gridFace_;
    Face narrowFace_;
    // Measures without a window.
    std::unique_ptr<plat::TBitmap> measure_;
};

}  // namespace skelda::app
