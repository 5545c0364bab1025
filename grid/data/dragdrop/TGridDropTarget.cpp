#include "grid/data/dragdrop/TGridDropTarget.h"

#include "grid/settings/TDragDropSettings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace skelda::grid {

namespace {

// How far above a column's header the down arrow stands, and how far left of a row the right
// arrow.
constexpr int ColumnArrowLiftPx = 8;
constexpr int RowArrowOffsetPx = 10;
// A drag this close to the top of a grid without fixed rows scrolls up.
constexpr int TopScrollBandPx = 8;

// A line for the owner's events: -1 for one outside the cells.
template <class TLine>
int EventIndex(const std::optional<TLine>& ALine)
{
    return ALine ? ALine->Index() : -1;
}

std::string LowerExtension(const std::string& FileName)
{
    std::string Extension = std::filesystem::path(FileName).extension().string();
    std::transform(Extension.begin(), Extension.end(), Extension.begin(),
                   [](unsigned char Ch) { return static_cast<char>(std::tolower(Ch)); });
    return Extension;
}

}  // namespace

TGridDropTarget::TGridDropTarget(TDragDropHost& AHost, TGridDragState& AState)
    : FHost(AHost), FState(AState)
{
    SetAcceptCols(true);
}

void TGridDropTarget::TakeAcceptFlags()
{
    const TDragDropSettings& Settings = FHost.DragDropSettings();
    // A grid whose paste stores nothing refuses text and links from the start: a move would take
    // them from their source and they would end nowhere.
    SetAcceptText(Settings.GetOleAcceptText() && FHost.TakesEdits());
    SetAcceptFiles(Settings.GetOleAcceptFiles());
    SetAcceptURLs(Settings.GetOleAcceptURLs() && FHost.TakesEdits());
}

HRESULT TGridDropTarget::DragEnter(const std::shared_ptr<IDataObject>& DataObject, std::uint32_t KeyState,
                                   plat::TPoint Point, std::uint32_t& Effect)
{
    TakeAcceptFlags();
    return TVEEDropTarget::DragEnter(DataObject, KeyState, Point, Effect);
}

TGridDropTarget::TDropCell TGridDropTarget::CellAt(plat::TPoint Point, bool ColumnDrag)
{
    const plat::TPoint Client = FHost.ScreenToClient(Point);
    const plat::TGridCoord Under = FHost.CellAtClient(Client);
    TDropCell Cell;
    if (Under.X >= 0)
        Cell.Col = TShownCol(Under.X);
    if (Under.Y >= 0)
        Cell.Row = TShownRow(Under.Y);
    const TDragDropSettings& Settings = FHost.DragDropSettings();
    if (!Cell.Row && !ColumnDrag && Settings.GetOleEntireRows() && Settings.GetOleAppendRows()) {
        // Only a last row on view has room below it.
        const TShownRow LastRow(FHost.RowCount() - 1);
        const plat::TRect Last = FHost.CellRect(FHost.LeftCol(), LastRow);
        if (!Last.IsEmpty() && Client.Y >= Last.Bottom)
            Cell = {TShownCol(FHost.FixedCols()), LastRow, true};
    }
    return Cell;
}

// A cell on the grid.
void TGridDropTarget::AutoScroll(const TDropCell& Cell, plat::TPoint ClientPt)
{
    const TShownRow Top = FHost.TopRow();
    if (*Cell.Row == TShownRow(0) && Top.Index() > FHost.FixedRows())
        FHost.SetTopRow(Top - 1);
    else if (ClientPt.Y < TopScrollBandPx && FHost.FixedRows() == 0 && Top.Index() > 0)
        FHost.SetTopRow(Top - 1);
    else if (*Cell.Row == Top + FHost.VisibleRowCount())
        FHost.SetTopRow(Top + 1);

    // Sideways at most one column per tick of the grid's timer, which counts on by one.
    if (FHost.TimerTicks() % 2 != 0)
        return;
    const TShownCol Left = FHost.LeftCol();
    bool Stepped = false;
    if (*Cell.Col == TShownCol(0) && Left.Index() > FHost.FixedCols()) {
        FHost.SetLeftCol(Left - 1);
        Stepped = true;
    } else if (*Cell.Col == Left + FHost.VisibleColCount()) {
        FHost.SetLeftCol(Left + 1);
        Stepped = true;
    }
    if (Stepped)
        FHost.SetTimerTicks(FHost.TimerTicks() + 1);
}

void TGridDropTarget::DragMouseMove(plat::TPoint Point, bool& Allow, TDropFormats DropFormats)
{
    // A drag the grid takes nowhere (nothing it accepts, or no effect the source allows) shows no
    // arrow and tells the owner so.
    const bool Droppable = Allow;
    const bool ColumnDrag = DropFormats.Contains(dfCol);
    TDropCell Cell = CellAt(Point, ColumnDrag);
    Allow = Cell.InCells();
    if (Allow && !ColumnDrag)
        AutoScroll(Cell, FHost.ScreenToClient(Point));

    if (!ColumnDrag) {
        if (Cell.Row && AmongFixedRows(*Cell.Row))
            Allow = false;
    } else if (!Cell.Col) {
        // Right of the last column.
        Cell = {TShownCol(FHost.ColCount()), TShownRow(0), false};
        Allow = true;
    } else if (!Cell.Row || Cell.Row->Index() < FHost.FixedRows()) {
        if (Cell.Col->Index() < FHost.FixedCols())
            Allow = false;
    } else {
        Allow = false;
    }

    // Files land anywhere and cells over fixed rows too, but only what the grid takes counts: a
    // grid that takes no edits takes no cells, like text.
    const bool Files = DropFormats.Contains(dfFile) && GetAcceptFiles();
    const bool Cells = DropFormats.Contains(dfGridCells);
    if (Cells && !FHost.TakesEdits())
        Allow = Droppable && Files;
    else
        Allow = Droppable && (Allow || Files || Cells);
    FHost.OleDragOver(EventIndex(Cell.Row), EventIndex(Cell.Col), Allow);
    Allow = Droppable && Allow && (Cell.InCells() || Files);
    ShowIndicators(Cell, Allow, ColumnDrag);
}

bool TGridDropTarget::AmongFixedRows(TShownRow ARow) const
{
    return ARow.Index() < FHost.FixedRows() && !(FHost.RowCount() == 1 && FHost.FixedRowAlways());
}

void TGridDropTarget::ShowIndicators(TDropCell Cell, bool Allow, bool ColumnDrag)
{
    if (ColumnDrag && Allow) {
        // Right of the last column the arrows mark its right edge; a drag that files came with
        // may be allowed off the cells, where no cell gives the arrows a place.
        const bool PastLast = Cell.Col->Index() >= FHost.ColCount();
        const TShownCol Col = PastLast ? TShownCol(FHost.ColCount() - 1) : *Cell.Col;
        const plat::TRect R = Cell.Row ? FHost.CellRect(Col, *Cell.Row) : plat::TRect{};
        const int X = PastLast ? R.Right : R.Left;
        FHost.PlaceArrow(arrDown, FHost.ClientToScreen({X, R.Top - ColumnArrowLiftPx}));
        FHost.PlaceArrow(arrUp, FHost.ClientToScreen({X, R.Bottom}));
        FHost.HideArrow(arrLeft);
        return;
    }
    if (Allow && Cell.InCells()) {
        if (*Cell.Row == TShownRow(0) && FHost.FixedRowAlways()) {
            Cell.Row = TShownRow(1);
            Cell.Append = false;
        }
        const TShownCol Col = FHost.DragDropSettings().GetOleEntireRows() ? TShownCol(FHost.FixedCols()) : *Cell.Col;
        const plat::TRect R = FHost.CellRect(Col, *Cell.Row);
        FHost.HideArrow(arrUp);
        FHost.HideArrow(arrDown);
        if (R.IsEmpty())
            FHost.HideArrow(arrLeft);
        else
            FHost.PlaceArrow(arrLeft,
                             FHost.ClientToScreen({R.Left - RowArrowOffsetPx, Cell.Append ? R.Bottom : R.Top}));
        return;
    }
    DragMouseLeave();
}

void TGridDropTarget::DragMouseLeave()
{
    FHost.HideArrow(arrUp);
    FHost.HideArrow(arrDown);
    FHost.HideArrow(arrLeft);
}

void TGridDropTarget::HideIndicators()
{
    DragMouseLeave();
    FHost.HideMoveButton();
}

void TGridDropTarget::NoteDroppedOnSelf(const plat::TGridRect& ARect)
{
    if (FState.OwnCellDrag)
        FState.DroppedOnSelf = ARect;
}

void TGridDropTarget::InsertDroppedRows(TShownRow ARow, int Count, bool Append)
{
    if (Append) {
        FHost.SetRowCount(FHost.RowCount() + Count);
        return;
    }
    FHost.InsertRows(ARow, Count, true);
    // The cells a move out of this grid clears afterwards went down with the rows inserted at or
    // above them, and a block split by the insertion takes the new rows in.
    plat::TGridRect Dragged = FHost.DropSelection();
    if (ARow.Index() <= Dragged.Top) {
        Dragged.Top += Count;
        Dragged.Bottom += Count;
    } else if (ARow.Index() <= Dragged.Bottom) {
        Dragged.Bottom += Count;
    }
    FHost.SetDropSelection(Dragged);
}

bool TGridDropTarget::PasteStoresIn(TShownCol ACol, TShownRow ARow, int Cols, int Lines)
{
    // Rows past the last are the ones the paste grows the grid by, new and so open to it.
    if (ARow.Index() + Lines > FHost.RowCount())
        return true;
    const TShownCol Right(std::min(ACol.Index() + std::max(Cols, 1), FHost.ColCount()) - 1);
    const TShownRow Bottom = ARow + (Lines - 1);
    for (TShownRow Row = ARow; Row <= Bottom; ++Row)
        for (TShownCol Col = ACol; Col <= Right; ++Col)
            if (FHost.PasteStoresAt(Col, Row))
                return true;
    return false;
}

bool TGridDropTarget::DropText(plat::TPoint Point, const std::string& Text)
{
    TDropCell Cell = CellAt(Point, false);
    const bool OneRowHeader = FHost.RowCount() == 1 && FHost.FixedRowAlways();
    // Text goes only where a drag of it was allowed: a drag that also brought files may have
    // been dropped over the header or beside the cells.
    if (!Cell.InCells() || (Cell.Row->Index() < FHost.FixedRows() && !OneRowHeader)) {
        HideIndicators();
        return false;
    }
    std::array<int, 2> Dims{};
    FHost.GetTextDimensions(Text, Dims);
    const int Fields = Dims[0];
    // The rows the text covers; even an empty text takes its row.
    const int Lines = Dims[1] + 1;
    const TDragDropSettings& Settings = FHost.DragDropSettings();
    if (FHost.RowSelectGrid())
        Cell.Col = TShownCol(Settings.GetOleEntireRows() ? 0 : FHost.FixedCols());

    bool Allow = true;
    FHost.OleDrop(Cell.Row->Index(), Cell.Col->Index(), Text, Allow);
    TShownCol Col = *Cell.Col;
    TShownRow Row = *Cell.Row;
    if (Row == TShownRow(0) && OneRowHeader)
        Row = TShownRow(1);
    // Cells that all refuse the paste would take nothing, and rows opened for them would stay
    // empty: the drop is refused before anything changes. Rows a drop opens among the others are
    // judged by the rows at the spot; rows appended are new.
    if (!Allow || !PasteStoresIn(Col, Row + (Cell.Append ? 1 : 0), Fields, Lines)) {
        HideIndicators();
        return false;
    }
    // A drop below the last row always appends: pasting there would overwrite the last row. The
    // rows a paste would open for its lines are opened here, once, so that the cells a move clears
    // afterwards follow them.
    if (Settings.GetOleInsertRows() || Cell.Append || FHost.PasteInsertsRows()) {
        TShownRow Top = FHost.TopRow();
        if (Top.Index() > FHost.FixedRows())
            ++Top;
        InsertDroppedRows(Row + (Cell.Append ? 1 : 0), Lines, Cell.Append);
        if (Cell.Append)
            ++Row;
        if (Top.Index() > 0)
            FHost.SetTopRow(Top);
    }
    int Rows = 0;
    int Cols = 0;
    FHost.PasteTextAt(Col, Row, Rows, Cols, Text);
    Col = std::max(Col, TShownCol(FHost.FixedCols()));
    const int Right = FHost.RowSelectGrid() ? Col.Index() + Fields - FHost.FixedCols() : Col.Index() + Fields - 1;
    const plat::TGridRect Dropped{
        Col.Index(), Row.Index(), std::clamp(Right, Col.Index(), std::max(Col.Index(), FHost.ColCount() - 1)),
        std::clamp(Row.Index() + Lines - 1, Row.Index(), std::max(Row.Index(), FHost.RowCount() - 1))};
    // A grid that may not grow keeps its selection when the text fell past its last row.
    if (Row.Index() < FHost.RowCount())
        FHost.SetSelection(Dropped);
    HideIndicators();
    NoteDroppedOnSelf(Dropped);
    FHost.OleDropped(Dropped);
    return true;
}

bool TGridDropTarget::DropStream(plat::TPoint Point, plat::TMemoryStream& Stream)
{
    const TDropCell Cell = CellAt(Point, false);
    HideIndicators();
    // Cells go only where text would: a grid that takes no edits keeps what it shows.
    if (!Cell.InCells() || !FHost.TakesEdits())
        return false;
    Stream.SetPosition(0);
    // The cell stream numbers real columns.
    FHost.LoadAtPointFromBinStream({FHost.ToReal(*Cell.Col), *Cell.Row}, Stream);
    // A drop of the grid's own cells is as large as the block it dragged.
    const plat::TGridRect Dragged = FHost.DropSelection();
    const int Col = Cell.Col->Index();
    const int Row = Cell.Row->Index();
    NoteDroppedOnSelf({Col, Row, Col + Dragged.Right - Dragged.Left, Row + Dragged.Bottom - Dragged.Top});
    FHost.OleDropped(FHost.Selection());
    return true;
}

void TGridDropTarget::MoveColumnTo(TShownCol AFrom, TShownCol ATo)
{
    const int Count = FHost.ColCount();
    if (Count == 0 || AFrom.Index() < 0 || AFrom.Index() >= Count)
        return;
    ATo = std::clamp(ATo, TShownCol(0), TShownCol(Count - 1));
    if (AFrom != ATo)
        FHost.MoveColumnEnhanced(AFrom, ATo);
}

// Col is the dragged column as its grid numbers it: a real column of this grid when this grid
// dragged it.
bool TGridDropTarget::DropCol(plat::TPoint Point, int Col)
{
    const TDropCell Cell = CellAt(Point, true);
    const TShownCol Target = Cell.Col.value_or(TShownCol(FHost.ColCount()));
    HideIndicators();
    if (FState.OleDragCol != -1) {
        if (plat::TListBox* List = FState.OleDragList.Get()) {
            if (FState.OleDragIndex >= 0 && FState.OleDragIndex < List->Items().Count())
                List->Items().Delete(FState.OleDragIndex);
        }
        const TRealCol Position = FHost.ColumnOrderPosition(FState.OleDragCol);
        FHost.UnHideColumn(Position);
        MoveColumnTo(FHost.ToShown(Position), Target);
        FState.OleDragCol = -1;
        FState.OleDragList = {};
    } else if (FHost.DragDropSettings().GetOleColumnReorder() && FState.OwnColumnDrag) {
        // A column index means a column of this grid only when this grid dragged it.
        MoveColumnTo(FHost.ToShown(TRealCol(Col)), std::min(Target, TShownCol(FHost.ColCount() - 1)));
    }
    // The owner's handler takes a column the grid itself does not move.
    FHost.OleDropCol(EventIndex(Cell.Row), Target.Index(), Col);
    return true;
}

bool TGridDropTarget::DropIntoCell(plat::TPoint Point, const std::string& Text, bool Url)
{
    const TDropCell Cell = CellAt(Point, false);
    HideIndicators();
    if (!Cell.InCells())
        return false;
    const TShownCol Col = *Cell.Col;
    const TShownRow Row = *Cell.Row;
    bool Allow = true;
    if (Url)
        FHost.OleDropURL(Row.Index(), Col.Index(), Text, Allow);
    else
        FHost.OleDrop(Row.Index(), Col.Index(), Text, Allow);
    if (!Allow)
        return false;
    FHost.SetCellText(FHost.ToReal(Col), Row, Text);
    NoteDroppedOnSelf({Col.Index(), Row.Index(), Col.Index(), Row.Index()});
    return true;
}

bool TGridDropTarget::DropRTF(plat::TPoint Point, const std::string& Rtf)
{
    return DropIntoCell(Point, Rtf, false);
}

bool TGridDropTarget::DropURL(plat::TPoint Point, const std::string& Url)
{
    return DropIntoCell(Point, Url, true);
}

bool TGridDropTarget::DropFiles(plat::TPoint Point, const std::vector<std::string>& Files)
{
    const TDropCell Cell = CellAt(Point, false);
    HideIndicators();
    if (Files.size() != 1)
        return false;
    const std::string& FileName = Files.front();
    bool Allow = true;
    FHost.OleDropFile(EventIndex(Cell.Row), EventIndex(Cell.Col), FileName, Allow);
    if (!Allow)
        return false;
    const std::string Extension = LowerExtension(FileName);
    const bool Csv = Extension == ".csv";
    if (!Csv && Extension != ".xls" && Extension != ".xlsx")
        return false;
    FHost.OleDrop(-1, -1, FileName, Allow);
    if (!Allow)
        return false;
    if (Csv)
        FHost.LoadFromCSV(FileName, -1);
    else
        FHost.LoadFromXLS(FileName);
    return true;
}

}  // namespace skelda::grid
