#pragma once

#include <string_view>

namespace skelda::foundation {

// Where a reader of delimited or fixed-width text puts the cells it finds. Columns and rows
// count from 0 at the text's first field and first row kept; the receiver places them.
class TCellSink {
public:
    virtual ~TCellSink() = default;

    // Called once, before the first cell: the read fills at most Cols columns and exactly Rows
    // rows, so that a grid is sized once.
    virtual void SizeCells(int Cols, int Rows) = 0;
    // One field, in reading order (row by row, left to right). Text is valid during the call.
    virtual void StoreCell(int Col, int Row, std::string_view Text) = 0;
};

}  // namespace skelda::foundation
