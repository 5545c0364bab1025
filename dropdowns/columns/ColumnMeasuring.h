#pragma once

// How the column drop-downs measure the cells of their popup grid: a column's width from its
// widest cell, and the height of the rows its wrapped columns need. Each grid says what a cell
// shows (its text and, in an image column, its image index), so that items and cells the
// application wrote are measured alike.

#include <algorithm>
#include <string>
#include <vector>

namespace plat {
class TCanvas;
class TImageList;
}  // namespace plat

namespace skelda::dropdowns::columns {

// Rows of a popup with wrapped columns are never lower than this.
constexpr int MinWrappedRowHeightPx = 24;
// Between an item's image and its text.
constexpr int ImageTextGapPx = 4;

// The pixels a cell's image (when Images is given) and Text take on Canvas in its present font:
// across on one line for WrapWidthPx 0, else down when the text wraps at that width.
int CellExtentPx(plat::TCanvas& Canvas, const std::string& Text, const plat::TImageList* Images, int WrapWidthPx);

// The widest cell of the rows from FirstRow up to EndRow on one line, in the canvas's present
// font. Cell(Row, Text, ImageIndex) says what the row shows; an image index below 0 is none.
template <class TCell>
int WidestCellPx(plat::TCanvas& Canvas, const plat::TImageList* Images, int FirstRow, int EndRow, TCell Cell)
{
    int widest = 0;
    std::string text;
    for (int row = FirstRow; row < EndRow; ++row) {
        int imageIndex = -1;
        Cell(row, text, imageIndex);
        widest = std::max(widest, CellExtentPx(Canvas, text, imageIndex >= 0 ? Images : nullptr, 0));
    }
    return widest;
}

// The height each row from FirstRow up to EndRow needs (element Row - FirstRow) for its cells in
// the Wrapped columns, at least MinWrappedRowHeightPx. Column by column, so that the canvas takes
// each column's font once: Setup(Column) puts the column's font on the canvas and answers its
// width; Cell(Column, Row, Text, ImageIndex) says what the cell shows.
template <class TSetup, class TCell>
std::vector<int> WrappedRowHeightsPx(plat::TCanvas& Canvas, const plat::TImageList* Images,
                                     const std::vector<int>& Wrapped, int FirstRow, int EndRow, TSetup Setup,
                                     TCell Cell)
{
    std::vector<int> heights(static_cast<std::size_t>(std::max(0, EndRow - FirstRow)), MinWrappedRowHeightPx);
    std::string text;
    for (const int column : Wrapped) {
        const int wrapWidthPx = Setup(column);
        for (int row = FirstRow; row < EndRow; ++row) {
            int imageIndex = -1;
            Cell(column, row, text, imageIndex);
            int& height = heights[static_cast<std::size_t>(row - FirstRow)];
            height = std::max(height, CellExtentPx(Canvas, text, imageIndex >= 0 ? Images : nullptr, wrapWidthPx));
        }
    }
    return heights;
}

}  // namespace skelda::dropdowns::columns
