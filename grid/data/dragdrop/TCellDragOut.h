#pragma once

#include "grid/support/GridLines.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skelda::grid {

// The real cells a drag of cells out of a grid stands for, from which every format it offers is
// written: lines of shown rows, each of the same real columns. The text takes the columns that
// show, the grid's own cells all of them.
struct TDragCells {
    // What a cell holds beyond its text, and whether the text carries it whole.
    enum THolding : std::uint8_t {
        // Its text as the drag's text writes it reads back as the text it holds.
        hdReadsBack = 1,
        // It keeps a record: a look, a cell object, a merged block, an editor of its own. Only
        // the grid's own cells carry it.
        hdRecord = 2,
        // The grid's own cells carry it whole: it shows the text it holds (not a covered cell of a
        // merged block with a text of its own, nor a text the owner shows otherwise), and a
        // covered cell goes along only with its block's base, without which no grid loads it.
        hdInOwnCells = 4,
    };

    std::vector<TShownRow> Rows;
    std::vector<TRealCol> Cols;
    // Per column: the text carries it (it shows).
    std::vector<bool> InText;
    // Per cell, line after line: its THolding flags.
    std::vector<std::uint8_t> Holdings;
    // Per cell, line after line: the text it held when the drag began. A cell that holds another
    // when a move ends is not the one sent (the owner sorted the rows or opened some of his own
    // while the drop ran), so it stays.
    std::vector<std::string> Texts;

    std::size_t At(std::size_t Line, std::size_t Col) const { return Line * Cols.size() + Col; }
};

// A drag of cells out of a grid of this program, while it runs and after it: what it stands for,
// what it offers, and what the grids of the program it was dropped on stored of each cell, as
// they report it. A drop elsewhere reports nothing: it may have taken only the text.
//
// The rule a move keeps: a cell goes from its source only when it arrived whole. The grid's own
// cells carry all a cell holds, where they carry the cell (hdInOwnCells); a text field carries a cell that keeps no record and whose field
// reads back as its text, or that its own grid took back as it held it. Where no grid reported, a
// move took the text: the cells the text carries whole have arrived.
class TCellDragOut {
public:
    TCellDragOut(TDragCells ACells, std::string AText, std::vector<std::uint8_t> AStream, std::string ARichText);

    const TDragCells& Cells() const { return FCells; }

    // Whether the dropped data is this drag's.
    bool IsText(std::string_view Text) const { return Text == FText; }
    bool IsStream(std::span<const std::uint8_t> Bytes) const;
    bool IsRichText(std::string_view Text) const { return !FRichText.empty() && Text == FRichText; }

    // A grid stored a field of the drag's text (AsHeld: as the cell held it, the drag's own grid
    // taking its cells back), a cell of its stream (stream row and column), or its rich text.
    void TextFieldStored(int Line, int Field, bool AsHeld);
    void StreamCellStored(int Row, int Col);
    void RichTextStored();
    // A drop on the grid the drag came from wrote over a cell (as the cells stand then), or
    // opened or closed rows, which the dragged rows below follow.
    void WrittenOnSource(TStoredCell ACell);
    void RowsOpened(TShownRow At, int Count);
    void RowsClosed(TShownRow At, int Count);

    // Whether the cell of the line and column arrived whole where the drag was dropped.
    bool Arrived(std::size_t Line, std::size_t Col) const;
    // Whether a drop on the drag's own grid wrote over the cell.
    bool WrittenOver(TStoredCell ACell) const;

private:
    enum class TArrival : std::uint8_t { None, Text, Held, Whole };

    void Store(std::size_t Line, std::size_t Col, TArrival How);

    TDragCells FCells;
    std::string FText;
    std::vector<std::uint8_t> FStream;
    std::string FRichText;
    // The list column of each field of the text.
    std::vector<std::size_t> FTextCols;
    std::vector<TArrival> FArrivals;
    bool FReported = false;
    std::set<std::pair<int, int>> FWritten;
};

// The drag of cells out of a grid of this program running now, or nullptr: the window system runs
// one drag at a time, so a drop on any grid during it is this one, when its data says so.
TCellDragOut* RunningCellDrag();

// Makes a drag the running one for its own life.
class TRunningCellDrag {
public:
    explicit TRunningCellDrag(std::shared_ptr<TCellDragOut> ADrag);
    ~TRunningCellDrag();
    TRunningCellDrag(const TRunningCellDrag&) = delete;
    TRunningCellDrag& operator=(const TRunningCellDrag&) = delete;

private:
    std::shared_ptr<TCellDragOut> FDrag;
    TCellDragOut* FBefore;
};

}  // namespace skelda::grid
