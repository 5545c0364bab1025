/*
 * Keeps the record of one drag of cells out of a grid: drop targets report, through the Stored
 * calls, how each dragged cell arrived. Drops on the source grid also record the cells they wrote
 * over, and both records follow rows the drop opens or closes. Arrived then decides, per cell,
 * whether a move may take it from its source. TRunningCellDrag publishes the drag as the running
 * one for its scope.
 */
#include "grid/data/dragdrop/TCellDragOut.h"

#include <algorithm>

namespace skelda::grid {

namespace {

// Set and restored only by TRunningCellDrag, so nested scopes unwind to the drag that ran before.
TCellDragOut* RunningDrag = nullptr;

}  // namespace

TCellDragOut::TCellDragOut(TDragCells ACells, std::string AText, std::vector<std::uint8_t> AStream,
                           std::string ARichText)
    : FCells(std::move(ACells)),
      FText(std::move(AText)),
      FStream(std::move(AStream)),
      FRichText(std::move(ARichText)),
      FArrivals(FCells.Rows.size() * FCells.Cols.size(), TArrival::None)
{
    // Maps a text field to its list column, since the text skips columns that do not show: InText
    // {true, false, true} gives {0, 2}, so field 1 is column 2.
    for (std::size_t Col = 0; Col < FCells.Cols.size(); ++Col)
        if (FCells.InText[Col])
            FTextCols.push_back(Col);
}

bool TCellDragOut::IsStream(std::span<const std::uint8_t> Bytes) const
{
    // An empty stream never matches, so a drag without a stream is never taken for dropped bytes.
    return !FStream.empty() && std::equal(Bytes.begin(), Bytes.end(), FStream.begin(), FStream.end());
}

void TCellDragOut::Store(std::size_t Line, std::size_t Col, TArrival How)
{
    if (Line >= FCells.Rows.size() || Col >= FCells.Cols.size())
        return;
    // Once any grid reports, Arrived stops treating the whole text as taken.
    FReported = true;
    TArrival& Arrival = FArrivals[FCells.At(Line, Col)];
    // Arrivals rank None < Text < Held < Whole, so a later, weaker report never lowers a cell's
    // arrival.
    Arrival = std::max(Arrival, How);
}

void TCellDragOut::TextFieldStored(int Line, int Field, bool AsHeld)
{
    if (Line >= 0 && Field >= 0 && static_cast<std::size_t>(Field) < FTextCols.size())
        Store(static_cast<std::size_t>(Line), FTextCols[static_cast<std::size_t>(Field)],
              AsHeld ? TArrival::Held : TArrival::Text);
}

void TCellDragOut::StreamCellStored(int Row, int Col)
{
    if (Row >= 0 && Col >= 0)
        Store(static_cast<std::size_t>(Row), static_cast<std::size_t>(Col), TArrival::Whole);
}

void TCellDragOut::RichTextStored()
{
    // Only a drag of one cell offers its rich text, as the cell holds it.
    if (FCells.Rows.size() == 1 && FCells.Cols.size() == 1)
        Store(0, 0, TArrival::Held);
}

void TCellDragOut::WrittenOnSource(TStoredCell ACell)
{
    FWritten.insert({ACell.Col.Index(), ACell.Row.Index()});
}

void TCellDragOut::RowsOpened(TShownRow At, int Count)
{
    // Rows at or past At move down: with At 5 and Count 2, row 5 becomes 7 and row 4 stays.
    for (TShownRow& Row : FCells.Rows)
        if (Row >= At)
            Row += Count;
    std::set<std::pair<int, int>> Written;
    for (const auto& [Col, Row] : FWritten)
        Written.insert({Col, Row >= At.Index() ? Row + Count : Row});
    FWritten = std::move(Written);
}

void TCellDragOut::RowsClosed(TShownRow At, int Count)
{
    for (TShownRow& Row : FCells.Rows)
        if (Row >= At + Count)
            Row -= Count;
    std::set<std::pair<int, int>> Written;
    // Written cells in the closed rows are dropped, and those below move up by Count.
    for (const auto& [Col, Row] : FWritten)
        if (Row < At.Index() || Row >= At.Index() + Count)
            Written.insert({Col, Row >= At.Index() + Count ? Row - Count : Row});
    FWritten = std::move(Written);
}

bool TCellDragOut::Arrived(std::size_t Line, std::size_t Col) const
{
    const std::size_t Cell = FCells.At(Line, Col);
    const std::uint8_t Holding = FCells.Holdings[Cell];
    const bool Record = (Holding & TDragCells::hdRecord) != 0;
    const bool ReadsBack = (Holding & TDragCells::hdReadsBack) != 0;
    switch (FReported ? FArrivals[Cell] : TArrival::None) {
        case TArrival::Whole:
            return (Holding & TDragCells::hdInOwnCells) != 0;
        case TArrival::Held:
            return !Record;
        case TArrival::Text:
            return !Record && ReadsBack;
        case TArrival::None:
            break;
    }
    // Without any report, a move took the text, so only text-carried cells without a record that
    // read back count.
    return !FReported && FCells.InText[Col] && !Record && ReadsBack;
}

bool TCellDragOut::WrittenOver(TStoredCell ACell) const
{
    return FWritten.count({ACell.Col.Index(), ACell.Row.Index()}) > 0;
}

TCellDragOut* RunningCellDrag()
{
    return RunningDrag;
}

// std::exchange saves the previously running drag, which the destructor puts back; FDrag keeps
// this drag alive while it is published.
TRunningCellDrag::TRunningCellDrag(std::shared_ptr<TCellDragOut> ADrag)
    : FDrag(std::move(ADrag)), FBefore(std::exchange(RunningDrag, FDrag.get()))
{
}

TRunningCellDrag::~TRunningCellDrag()
{
    RunningDrag = FBefore;
}

}  // namespace skelda::grid
