#include "grid/data/dragdrop/TDropStore.h"

#include "grid/settings/TDragDropSettings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace skelda::grid {

namespace {

std::string LowerExtension(const std::string& FileName)
{
    std::string Extension = std::filesystem::path(FileName).extension().string();
    std::transform(Extension.begin(), Extension.end(), Extension.begin(),
                   [](unsigned char Ch) { return static_cast<char>(std::tolower(Ch)); });
    return Extension;
}

}  // namespace

// ---- Where a drop lands ---------------------------------------------------------------------------

std::optional<TDropCell> TDropStore::LandingCell(plat::TPoint Point)
{
    // A drag that also brought files may have been dropped over the header or beside the cells,
    // where only the files go.
    TDropCell Cell = DropCellAt(FHost, Point, false);
    if (!Cell.InCells())
        return std::nullopt;
    // A merged block takes a drop as the one cell it shows, at its top-left; a drop below the last
    // row goes after that row, whatever block it ends.
    if (!Cell.Append) {
        const plat::TGridRect Block = FHost.ShownBlock(*Cell.Col, *Cell.Row);
        Cell.Col = TShownCol(Block.Left);
        Cell.Row = TShownRow(Block.Top);
    }
    if (OnFixedCell(FHost, Cell))
        return std::nullopt;
    return Cell;
}

bool TDropStore::WholeRows() const
{
    return FHost.DragDropSettings().GetOleEntireRows();
}

TShownCol TDropStore::LineColumn(TShownCol Pointer) const
{
    if (WholeRows())
        return TShownCol(0);
    return FHost.RowSelectGrid() ? TShownCol(FHost.FixedCols()) : Pointer;
}

TShownRow TDropStore::FirstRow(TShownRow Pointer) const
{
    return Pointer == TShownRow(0) && OneRowHeader(FHost) ? TShownRow(1) : Pointer;
}

bool TDropStore::Allowed(int ARow, int ACol, const std::string& Data, bool Url)
{
    if (!FHost.TakesEdits())
        return false;
    // An editor left open over the cells would write its value into whatever cell is current once
    // the drop moved the selection.
    if (!Alive(FHost.CloseEditor()))
        return false;
    bool Allow = true;
    const bool Fired = Url ? FHost.OleDropURL(ARow, ACol, Data, Allow) : FHost.OleDrop(ARow, ACol, Data, Allow);
    return Alive(Fired) && Allow;
}

bool TDropStore::Alive(bool Fired)
{
    FGridGone = FGridGone || !Fired;
    return !FGridGone;
}

bool TDropStore::AnyStoresIn(TShownCol ACol, TShownRow ARow, int Cols, int Lines)
{
    // Rows past the last are the ones the paste grows the grid by, new and so open to it.
    if (ARow.Index() + Lines > FHost.RowCount())
        return true;
    const TShownCol Right(std::min(ACol.Index() + std::max(Cols, 1), FHost.ColCount()) - 1);
    const TShownRow Bottom = ARow + (Lines - 1);
    // Labels alone make no rows: whole rows go in only where a cell takes more than their label.
    for (TShownRow Row = ARow; Row <= Bottom; ++Row)
        for (TShownCol Col = ACol; Col <= Right; ++Col)
            if (FHost.PasteStoresAt(Col, Row, false))
                return true;
    return false;
}

bool TDropStore::AllStoreIn(TRealCol ACol, TShownRow ARow, const TStreamBlock& Block)
{
    if (Block.Cols <= 0 || Block.Rows <= 0 || ACol.Index() + Block.Cols > FHost.TotalColCount() ||
        ARow.Index() + Block.Rows > FHost.RowCount())
        return false;
    const TRealCol Right = ACol + (Block.Cols - 1);
    const TShownRow Bottom = ARow + (Block.Rows - 1);
    for (TRealCol Col = ACol; Col <= Right; ++Col) {
        // Cells in hidden columns and on covered cells of merged blocks are never stored: the
        // paste counts them, and the drop is a copy.
        if (FHost.IsHidden(Col))
            continue;
        const TShownCol Shown = FHost.ToShown(Col);
        for (TShownRow Row = ARow; Row <= Bottom; ++Row) {
            const plat::TGridRect Merged = FHost.ShownBlock(Shown, Row);
            const bool Covered = Merged.Left != Shown.Index() || Merged.Top != Row.Index();
            if (!Covered && !FHost.PasteStoresAt(Shown, Row, WholeRows()))
                return false;
        }
    }
    return true;
}

// ---- The rows a drop opens ------------------------------------------------------------------------

TDropStore::TBefore TDropStore::OpenRows(TShownRow& ARow, int Count, bool Append)
{
    TBefore Before{FHost.RowCount(), FHost.ColCount(), FHost.TopRow(), FHost.DropSelection()};
    // A drop below the last row always appends: pasting there would overwrite the last row. The
    // rows a paste would open for its lines are opened here, once, so that the cells a move clears
    // afterwards follow them.
    if (!FHost.DragDropSettings().GetOleInsertRows() && !Append && !FHost.PasteInsertsRows())
        return Before;
    TShownRow Top = FHost.TopRow();
    if (Top.Index() > FHost.FixedRows())
        ++Top;
    if (Append && FHost.FixedFooters() == 0) {
        if (!Alive(FHost.SetRowCount(FHost.RowCount() + Count)))
            return Before;
        ++ARow;
    } else {
        // Rows appended to a grid with footer rows open above them, the footers staying last; where
        // the footers reach up to the header the rows still open below the header, which stays on top.
        if (Append)
            ARow = TShownRow(std::clamp(FHost.RowCount() - FHost.FixedFooters(), FHost.FixedRows(), FHost.RowCount()));
        if (!Alive(FHost.InsertRows(ARow, Count, true)))
            return Before;
        Before.InsertedAt = ARow;
        Before.Inserted = Count;
        if (TCellDragOut* Out = OwnRunningDrag())
            Out->RowsOpened(ARow, Count);
        // The cells a move out of this grid clears afterwards went down with the rows inserted at
        // or above them, and a block split by the insertion takes the new rows in.
        plat::TGridRect Dragged = Before.Dragged;
        if (ARow.Index() <= Dragged.Top) {
            Dragged.Top += Count;
            Dragged.Bottom += Count;
        } else if (ARow.Index() <= Dragged.Bottom) {
            Dragged.Bottom += Count;
        }
        FHost.SetDropSelection(Dragged);
    }
    if (Top.Index() > 0)
        Alive(FHost.SetTopRow(Top));
    return Before;
}

void TDropStore::TakeBack(const TBefore& Before)
{
    if (Before.Inserted > 0) {
        if (!Alive(FHost.RemoveRows(Before.InsertedAt, Before.Inserted)))
            return;
        if (TCellDragOut* Out = OwnRunningDrag())
            Out->RowsClosed(Before.InsertedAt, Before.Inserted);
    }
    // Rows appended, and lines a paste grew the grid by, stand at the end.
    if (FHost.RowCount() != Before.RowCount && !Alive(FHost.SetRowCount(Before.RowCount)))
        return;
    if (FHost.ColCount() != Before.ColCount && !Alive(FHost.SetColCount(Before.ColCount)))
        return;
    FHost.SetDropSelection(Before.Dragged);
    if (FHost.TopRow() != Before.TopRow)
        Alive(FHost.SetTopRow(Before.TopRow));
}

// ---- Text -----------------------------------------------------------------------------------------

TDropTaken TDropStore::Text(plat::TPoint Point, const std::string& Text)
{
    const std::optional<TDropCell> Cell = LandingCell(Point);
    if (!Cell)
        return dtNothing;
    const TShownCol Col = LineColumn(*Cell->Col);
    if (!Allowed(Cell->Row->Index(), Col.Index(), Text))
        return dtNothing;
    return PasteText(*Cell, Col, Text);
}

TDropTaken TDropStore::PasteText(const TDropCell& Cell, TShownCol ACol, const std::string& Text)
{
    const std::vector<int> LineFields = FHost.LineFields(Text);
    // The text of one empty cell has no field: it takes its row, stores nothing and loses nothing.
    const bool EmptyCell = LineFields.empty();
    const int Fields = EmptyCell ? 0 : *std::max_element(LineFields.begin(), LineFields.end());
    const int Lines = std::max(1, static_cast<int>(LineFields.size()));
    TShownRow Row = FirstRow(*Cell.Row);
    // Cells that all refuse the paste would take nothing: the drop is refused before anything
    // changes. Rows a drop opens among the others are judged by the rows at the spot; rows
    // appended are new.
    if (!AnyStoresIn(ACol, Row + (Cell.Append ? 1 : 0), Fields, Lines))
        return dtNothing;
    const TBefore Before = OpenRows(Row, Lines, Cell.Append);
    if (FGridGone)
        return dtNothing;
    // The grid's own drag gives its cells back as they were, as a copy pasted into it does.
    const bool Own = FState.OwnCellDrag && Text == FState.OwnText;
    const TDropPasted Pasted = FHost.PasteTextAt(ACol, Row, Text, Own ? &FState.OwnCells : nullptr, WholeRows());
    if (!Alive(Pasted.Alive))
        return dtNothing;
    // The owner may still refuse every field as it is pasted.
    if (Pasted.Stored == 0 && !EmptyCell) {
        TakeBack(Before);
        return dtNothing;
    }
    if (TCellDragOut* Out = RunningCellDrag(); Out && Out->IsText(Text)) {
        for (const auto& [Line, Field] : Pasted.StoredAt) {
            Out->TextFieldStored(Line, Field, Own);
            if (FState.OwnCellDrag)
                Out->WrittenOnSource({FHost.ToReal(ACol + Field), Row + Line});
        }
    }
    const plat::TGridRect Dropped = SelectDropped(ACol, Row, Fields, Lines);
    Alive(FHost.OleDropped(Dropped));
    return Pasted.Stored == Pasted.Fields ? dtAll : dtCopy;
}

plat::TGridRect TDropStore::SelectDropped(TShownCol ACol, TShownRow ARow, int Fields, int Lines)
{
    const TShownCol Left = std::max(ACol, TShownCol(FHost.FixedCols()));
    // A row-select grid's selection runs from its first normal column, wherever the fields began.
    const int Right = FHost.RowSelectGrid() ? Left.Index() + Fields - FHost.FixedCols() : ACol.Index() + Fields - 1;
    const plat::TGridRect Dropped{
        Left.Index(), ARow.Index(), std::clamp(Right, Left.Index(), std::max(Left.Index(), FHost.ColCount() - 1)),
        std::clamp(ARow.Index() + Lines - 1, ARow.Index(), std::max(ARow.Index(), FHost.RowCount() - 1))};
    // A grid that may not grow keeps its selection when the text fell past its last row, and so
    // does one that a handler of the paste cut short of the text's first column.
    if (ARow.Index() < FHost.RowCount() && Left.Index() < FHost.ColCount())
        FHost.SetSelection(Dropped);
    return Dropped;
}

TCellDragOut* TDropStore::OwnRunningDrag() const
{
    return FState.OwnCellDrag ? RunningCellDrag() : nullptr;
}

// ---- The grid's own cells -------------------------------------------------------------------------

TDropTaken TDropStore::Cells(plat::TPoint Point, plat::TMemoryStream& Stream, const std::string& Text)
{
    const std::optional<TDropCell> Cell = LandingCell(Point);
    if (!Cell)
        return dtNothing;
    const TStreamBlock Block = FHost.CellStreamBlock(Stream);
    // The cell stream numbers real columns.
    const TRealCol Col = WholeRows() ? Block.FirstCol : FHost.ToReal(LineColumn(*Cell->Col));
    if (!Allowed(Cell->Row->Index(), FHost.ToShown(Col).Index(), Text))
        return dtNothing;
    TShownRow Row = FirstRow(*Cell->Row);
    const TBefore Before = OpenRows(Row, Block.Rows, Cell->Append);
    if (FGridGone)
        return dtNothing;
    if (AllStoreIn(Col, Row, Block)) {
        // Rows inserted for the block, or every row of it past the rows the grid had.
        const bool Opened = Before.Inserted > 0 || Row.Index() >= Before.RowCount;
        const TDropPasted Pasted = FHost.PasteCellsAt({Col, Row}, Stream, WholeRows(), Opened);
        if (!Alive(Pasted.Alive))
            return dtNothing;
        // The owner may refuse every cell as it is asked.
        if (Pasted.Stored == 0) {
            TakeBack(Before);
            return dtNothing;
        }
        if (TCellDragOut* Out = RunningCellDrag(); Out && Out->IsStream(Stream.Bytes())) {
            for (const auto& [StreamCol, StreamRow] : Pasted.StoredAt) {
                Out->StreamCellStored(StreamRow, StreamCol);
                if (FState.OwnCellDrag)
                    Out->WrittenOnSource({Col + StreamCol, Row + StreamRow});
            }
        }
        Alive(FHost.OleDropped(FHost.Selection()));
        return Pasted.Stored == Pasted.Fields ? dtAll : dtCopy;
    }
    TakeBack(Before);
    if (FGridGone)
        return dtNothing;
    if (Text.empty())
        return dtNothing;
    return PasteText(*Cell, LineColumn(*Cell->Col), Text);
}

// ---- One cell -------------------------------------------------------------------------------------

TDropTaken TDropStore::IntoCell(plat::TPoint Point, const std::string& Text, bool Url)
{
    const std::optional<TDropCell> Cell = LandingCell(Point);
    if (!Cell)
        return dtNothing;
    const TShownCol Col = *Cell->Col;
    if (!Allowed(Cell->Row->Index(), Col.Index(), Text, Url))
        return dtNothing;
    const TShownRow Row = FirstRow(*Cell->Row);
    if (Row.Index() >= FHost.RowCount() || !FHost.PasteStoresAt(Col, Row, false))
        return dtNothing;
    const TDropPasted Pasted = FHost.PasteCellAt(Col, Row, Text);
    if (!Alive(Pasted.Alive) || Pasted.Stored == 0)
        return dtNothing;
    if (TCellDragOut* Out = RunningCellDrag(); Out && !Url && Out->IsRichText(Text)) {
        Out->RichTextStored();
        if (FState.OwnCellDrag)
            Out->WrittenOnSource({FHost.ToReal(Col), Row});
    }
    return dtAll;
}

// ---- A file ---------------------------------------------------------------------------------------

TDropTaken TDropStore::File(plat::TPoint Point, const std::string& FileName)
{
    if (!FHost.TakesEdits())
        return dtNothing;
    const TDropCell Cell = DropCellAt(FHost, Point, false);
    bool Allow = true;
    if (!Alive(FHost.OleDropFile(EventIndex(Cell.Row), EventIndex(Cell.Col), FileName, Allow)) || !Allow)
        return dtNothing;
    const std::string Extension = LowerExtension(FileName);
    const bool Csv = Extension == ".csv";
    if (!Csv && Extension != ".xls" && Extension != ".xlsx")
        return dtNothing;
    if (!Allowed(-1, -1, FileName))
        return dtNothing;
    if (Csv)
        FHost.LoadFromCSV(FileName, -1);
    else
        FHost.LoadFromXLS(FileName);
    // The grid reads the file and keeps it nowhere: a file manager must not remove it.
    return dtCopy;
}

}  // namespace skelda::grid
