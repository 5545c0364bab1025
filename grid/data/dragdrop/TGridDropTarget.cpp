#include "grid/data/dragdrop/TGridDropTarget.h"

#include "grid/settings/TDragDropSettings.h"

#include <algorithm>
#include <optional>

namespace skelda::grid {

namespace {

// How far above a column's header the down arrow stands, and how far left of a row the right
// arrow.
constexpr int ColumnArrowLiftPx = 8;
constexpr int RowArrowOffsetPx = 10;
// A drag this close to the top of a grid without fixed rows scrolls up.
constexpr int TopScrollBandPx = 8;

}  // namespace

TGridDropTarget::TGridDropTarget(TDragDropHost& AHost, TGridDragState& AState)
    : FHost(AHost), FState(AState), FStore(AHost, AState, FGridGone)
{
    SetAcceptCols(true);
}

void TGridDropTarget::TakeAcceptFlags()
{
    const TDragDropSettings& Settings = FHost.DragDropSettings();
    // A grid whose paste stores nothing refuses text, links and files from the start: a move
    // would take them from their source and they would end nowhere.
    SetAcceptText(Settings.GetOleAcceptText() && FHost.TakesEdits());
    SetAcceptFiles(Settings.GetOleAcceptFiles() && FHost.TakesEdits());
    SetAcceptURLs(Settings.GetOleAcceptURLs() && FHost.TakesEdits());
}

HRESULT TGridDropTarget::DragEnter(const std::shared_ptr<IDataObject>& DataObject, std::uint32_t KeyState,
                                   plat::TPoint Point, std::uint32_t& Effect)
{
    if (FGridGone) {
        Effect = DROPEFFECT_NONE;
        return plat::S_OK;
    }
    TakeAcceptFlags();
    return TVEEDropTarget::DragEnter(DataObject, KeyState, Point, Effect);
}

// A cell on the grid. Whether the grid lives after the owner heard of the scroll.
bool TGridDropTarget::AutoScroll(const TDropCell& Cell, plat::TPoint ClientPt)
{
    const TShownRow Top = FHost.TopRow();
    std::optional<TShownRow> NewTop;
    if (*Cell.Row == TShownRow(0) && Top.Index() > FHost.FixedRows())
        NewTop = Top - 1;
    else if (ClientPt.Y < TopScrollBandPx && FHost.FixedRows() == 0 && Top.Index() > 0)
        NewTop = Top - 1;
    else if (*Cell.Row == Top + FHost.VisibleRowCount())
        NewTop = Top + 1;
    if (NewTop && !FHost.SetTopRow(*NewTop))
        return false;

    // Sideways at most one column per tick of the grid's timer, which counts on by one.
    if (FHost.TimerTicks() % 2 != 0)
        return true;
    const TShownCol Left = FHost.LeftCol();
    std::optional<TShownCol> NewLeft;
    if (*Cell.Col == TShownCol(0) && Left.Index() > FHost.FixedCols())
        NewLeft = Left - 1;
    else if (*Cell.Col == Left + FHost.VisibleColCount())
        NewLeft = Left + 1;
    if (!NewLeft)
        return true;
    if (!FHost.SetLeftCol(*NewLeft))
        return false;
    FHost.SetTimerTicks(FHost.TimerTicks() + 1);
    return true;
}

void TGridDropTarget::DragMouseMove(plat::TPoint Point, bool& Allow, TDropFormats DropFormats)
{
    if (FGridGone) {
        Allow = false;
        return;
    }
    // A drag the grid takes nowhere (nothing it accepts, or no effect the source allows) shows no
    // arrow and tells the owner so.
    const bool Droppable = Allow;
    const bool ColumnDrag = DropFormats.Contains(dfCol);
    TDropCell Cell = DropCellAt(FHost, Point, ColumnDrag);
    Allow = Cell.InCells();
    if (Allow && !ColumnDrag && !AutoScroll(Cell, FHost.ScreenToClient(Point))) {
        FGridGone = true;
        Allow = false;
        return;
    }

    if (!ColumnDrag) {
        if (OnFixedCell(FHost, Cell))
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

    // Files land anywhere, cells only where text would; and only what the grid takes counts: a
    // grid that takes no edits takes no cells, like text.
    const bool Files = DropFormats.Contains(dfFile) && GetAcceptFiles();
    if (DropFormats.Contains(dfGridCells) && !FHost.TakesEdits())
        Allow = false;
    Allow = Droppable && (Allow || Files);
    if (!FHost.OleDragOver(EventIndex(Cell.Row), EventIndex(Cell.Col), Allow)) {
        FGridGone = true;
        Allow = false;
        return;
    }
    Allow = Droppable && Allow && (Cell.InCells() || Files);
    ShowIndicators(Cell, Allow, ColumnDrag);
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
    if (FGridGone)
        return;
    FHost.HideArrow(arrUp);
    FHost.HideArrow(arrDown);
    FHost.HideArrow(arrLeft);
}

void TGridDropTarget::HideIndicators()
{
    DragMouseLeave();
    FHost.HideMoveButton();
}

TDropTaken TGridDropTarget::DropText(plat::TPoint Point, const std::string& Text)
{
    if (FGridGone)
        return dtNothing;
    HideIndicators();
    return FStore.Text(Point, Text);
}

TDropTaken TGridDropTarget::DropStream(plat::TPoint Point, plat::TMemoryStream& Stream, const std::string& Text)
{
    if (FGridGone)
        return dtNothing;
    HideIndicators();
    return FStore.Cells(Point, Stream, Text);
}

bool TGridDropTarget::MoveColumnTo(TShownCol AFrom, TShownCol ATo)
{
    const int Count = FHost.ColCount();
    if (Count == 0 || AFrom.Index() < 0 || AFrom.Index() >= Count)
        return false;
    ATo = std::clamp(ATo, TShownCol(0), TShownCol(Count - 1));
    if (AFrom == ATo)
        return false;
    FHost.MoveColumnEnhanced(AFrom, ATo);
    return true;
}

// Col is the dragged column as its grid numbers it: a real column of this grid when this grid
// dragged it.
TDropTaken TGridDropTarget::DropCol(plat::TPoint Point, int Col)
{
    if (FGridGone)
        return dtNothing;
    const TDropCell Cell = DropCellAt(FHost, Point, true);
    const TShownCol Target = Cell.Col.value_or(TShownCol(FHost.ColCount()));
    HideIndicators();
    bool MovedIn = false;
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
        MovedIn = true;
    } else if (FHost.DragDropSettings().GetOleColumnReorder() && FState.OwnColumnDrag) {
        // A column index means a column of this grid only when this grid dragged it.
        MovedIn = MoveColumnTo(FHost.ToShown(TRealCol(Col)), std::min(Target, TShownCol(FHost.ColCount() - 1)));
    }
    // The owner's handler takes a column the grid itself does not move; what it made of it the
    // grid cannot tell, so the column's source keeps it.
    FGridGone = !FHost.OleDropCol(EventIndex(Cell.Row), Target.Index(), Col);
    return MovedIn ? dtAll : dtCopy;
}

TDropTaken TGridDropTarget::DropRTF(plat::TPoint Point, const std::string& Rtf)
{
    if (FGridGone)
        return dtNothing;
    HideIndicators();
    return FStore.IntoCell(Point, Rtf, false);
}

TDropTaken TGridDropTarget::DropURL(plat::TPoint Point, const std::string& Url)
{
    if (FGridGone)
        return dtNothing;
    HideIndicators();
    return FStore.IntoCell(Point, Url, true);
}

TDropTaken TGridDropTarget::DropFiles(plat::TPoint Point, const std::vector<std::string>& Files)
{
    if (FGridGone)
        return dtNothing;
    HideIndicators();
    if (Files.size() != 1)
        return dtNothing;
    return FStore.File(Point, Files.front());
}

}  // namespace skelda::grid
