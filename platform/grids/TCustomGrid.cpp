/*
 * Implements a scrolling grid of cells as two axes, FCols and FRows, each holding a fixed leading
 * part and a scrolled part. FTopLeft is the first scrolled column and row shown, and FCurrent with
 * FAnchor mark the selection's corners. FInplaceCol/FInplaceRow record which cell the in-place
 * editor is loaded from. Counts, sizes, options and scroll bars all end in GeometryChanged, which
 * refits the bars, clamps FTopLeft, repaints and moves the editor. Mouse input goes through a
 * TGridMouseTracker that reaches back into the grid only through TrackerHost. Every call into code
 * the owner can observe is wrapped in FireAlive, and a false result ends the caller at once
 * without touching the grid again.
 */
#include "platform/grids/TCustomGrid.h"

#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/ScrollBarCodes.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/core/WindowHost.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/forms/WindowTimers.h"
#include "platform/core/MulDiv.h"
#include "platform/core/RectOps.h"
#include "platform/grids/BatchLines.h"
#include "platform/grids/EInvalidGridOperation.h"
#include "platform/controls/core/FireAlive.h"
#include "platform/grids/GridLimits.h"
#include "platform/grids/TGridMouseTracker.h"
#include "platform/grids/TGridMouseTrackerHost.h"
#include "platform/grids/TGridScrollBars.h"
#include "platform/grids/TInplaceEdit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace plat {

namespace {

// Thumb positions run from 0 to this, whatever the number of rows.
constexpr int ThumbRange = 127;
// The timer that scrolls while a selection or a move is dragged beyond the edges.
constexpr std::uintptr_t ScrollTimerId = 1;
// Width of the zone around a grid line where a press starts sizing.
constexpr int SizingZonePx = 7;

// The first index from AFrom on (below ALimit) that is not hidden; ALimit when there is none.
int NextShown(const TGridAxis& Axis, int AFrom, int ALimit)
{
    // An empty range, or a start already at the limit, has no shown item.
    if (AFrom >= ALimit)
        return ALimit;
    // The item is looked up by the pixel where AFrom starts rather than by AFrom itself; a
    // negative lookup means none is left, and a result past ALimit is cut to ALimit so callers'
    // loops end.
    const int index = Axis.IndexAt(Axis.Position(AFrom));
    return index < 0 ? ALimit : std::min(index, ALimit);
}

// The smallest first scrolled index that shows AIndex whole in AExtentPx of client.
int FirstShowing(const TGridAxis& Axis, int AIndex, int AFirst, std::int64_t AExtentPx)
{
    // Fixed items never scroll, so they never force the view to move.
    const int fixed = Axis.GetFixedCount();
    if (AIndex < fixed)
        return AFirst;
    // An item scrolled off before AFirst becomes the first scrolled item itself.
    if (AIndex < AFirst)
        return AIndex;
    // With 20px items at Position(i) = 20*i, one fixed item, a 100px extent and AIndex 10 from
    // AFirst 3: room is 80 and the end is 220, and 220 - 60 > 80, so the view must move.
    const std::int64_t roomPx = AExtentPx - Axis.FixedExtentPx();
    const std::int64_t endPx = Axis.Position(AIndex + 1);
    if (endPx - Axis.Position(AFirst) <= roomPx)
        return AFirst;
    // The first scrolled item must start at or after targetPx: 220 - 80 = 140 in the example, and
    // IndexAt(139) is 6, so the result is 7, whose span 140..220 fits exactly.
    const std::int64_t targetPx = endPx - roomPx;
    int first = fixed;
    // When even the first scrollable item starts at or after the target, scrolling fully back is
    // enough.
    if (targetPx > Axis.Position(fixed)) {
        const int at = Axis.IndexAt(targetPx - 1);
        first = at < 0 ? AIndex : at + 1;
    }
    // An item bigger than the room is shown from its start, since the result never passes AIndex.
    return std::clamp(first, fixed, AIndex);
}

// Moves a position that followed the item at AFrom when that item moves to ATo.
void MoveAdjust(int& APos, int AFrom, int ATo)
{
    // Moving item 2 to 5 shifts items 3..5 down to 2..4, so a position of 4 becomes 3; moving 5 to
    // 2 shifts items 2..4 up to 3..5.
    if (APos == AFrom)
        APos = ATo;
    else if (APos > AFrom && APos <= ATo)
        --APos;
    else if (APos < AFrom && APos >= ATo)
        ++APos;
}

}  // namespace

// The grid as its mouse tracking sees it.
class TCustomGrid::TrackerHost final : public TGridMouseTrackerHost {
public:
    // Holds only a reference, so it must not outlive the grid that owns it.
    explicit TrackerHost(TCustomGrid& AGrid) : FGrid(AGrid) {}

    TRect ClientRect() const override { return FGrid.GetClientRect(); }
    const TGridAxis& Cols() const override { return FGrid.FCols; }
    const TGridAxis& Rows() const override { return FGrid.FRows; }
    TGridCoord TopLeft() const override { return FGrid.FTopLeft; }
    TGridCoord MaxTopLeft() const override { return FGrid.MaxTopLeft(); }
    TGridCoord MouseCoord(int X, int Y) const override { return FGrid.MouseCoord(FGrid.ViewX(X), Y); }
    TGridOptions Options() const override { return FGrid.FOptions; }
    TGridCoord Anchor() const override { return FGrid.FAnchor; }
    TPoint CursorPos() const override
    {
        // The screen cursor is turned into client coordinates and passed through ViewX like the
        // other tracker coordinates.
        const TPoint pos = FGrid.ScreenToClient(GetCursorPos());
        return {FGrid.ViewX(pos.X), pos.Y};
    }

    // Each method that runs grid code the owner can observe returns the FireAlive result, so the
    // tracker learns the grid is gone and stops.
    bool CalcSizingState(int X, int Y, TGridState& State, int& Index, int& SizingPosPx, int& SizingOfsPx) override
    {
        return FireAlive(FGrid, [&] { FGrid.CalcSizingState(FGrid.ViewX(X), Y, State, Index, SizingPosPx, SizingOfsPx); });
    }
    void InvalidateRect(const TRect& Rect) override
    {
        // Without a window there is nothing to repaint, and the tracker's rectangle goes through
        // ScreenRect first.
        if (FGrid.HandleAllocated())
            FGrid.InvalidateRect(FGrid.ScreenRect(Rect));
    }
    // Dispatch sends WM_TIMER with this same id to ScrollTick, so the id ties the timer to the
    // tracker.
    void StartTimer(unsigned IntervalMs) override { SetTimer(&FGrid, ScrollTimerId, IntervalMs); }
    void StopTimer() override { KillTimer(&FGrid, ScrollTimerId); }

    bool MoveTopLeft(TGridCoord TopLeft) override { return FGrid.MoveTopLeft(TopLeft.X, TopLeft.Y); }
    bool MoveCurrent(TGridCoord Cell) override
    {
        return FireAlive(FGrid, [&] { FGrid.MoveCurrent(Cell.X, Cell.Y, true, true); });
    }
    bool MoveAnchor(TGridCoord Cell) override { return FireAlive(FGrid, [&] { FGrid.MoveAnchor(Cell); }); }
    // A click on the current cell opens the editor there; any other cell becomes current, with the
    // anchor moved to it, and the editor is refitted. Click runs only when every earlier step left
    // the grid alive.
    bool EditCell(TGridCoord Cell) override
    {
        if (Cell == FGrid.FCurrent) {
            if (!FireAlive(FGrid, [this] { FGrid.ShowEditor(); }))
                return false;
        } else if (!FireAlive(FGrid, [&] { FGrid.MoveCurrent(Cell.X, Cell.Y, true, true); }) || !UpdateEdit()) {
            return false;
        }
        return Click();
    }
    bool UpdateEdit() override { return FireAlive(FGrid, [this] { FGrid.UpdateEdit(); }); }
    bool Click() override { return FireAlive(FGrid, [this] { FGrid.Click(); }); }
    bool SetColWidth(int ACol, int WidthPx) override
    {
        return FireAlive(FGrid, [&] { FGrid.SetColWidths(ACol, WidthPx); });
    }
    bool SetRowHeight(int ARow, int HeightPx) override
    {
        return FireAlive(FGrid, [&] { FGrid.SetRowHeights(ARow, HeightPx); });
    }
    bool MoveColumn(int FromIndex, int ToIndex) override
    {
        return FireAlive(FGrid, [&] { FGrid.MoveColumn(FromIndex, ToIndex); });
    }
    bool MoveRow(int FromIndex, int ToIndex) override
    {
        // EndRowDrag can refuse the drop; a refusal still returns true because the grid stays
        // alive, and MoveRow then never runs.
        bool Dropped = false;
        return FireAlive(FGrid, [&] { Dropped = FGrid.EndRowDrag(FromIndex, ToIndex); }) &&
               (!Dropped || FireAlive(FGrid, [&] { FGrid.MoveRow(FromIndex, ToIndex); }));
    }

private:
    TCustomGrid& FGrid;
};

TCustomGrid::TCustomGrid(TComponent* AOwner)
    : TCustomControl(AOwner), FCols(MaxGridCols, 64), FRows(MaxGridRows, 24),
      FOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect},
      FBars(std::make_unique<TGridScrollBars>(*this)), FTrackerHost(std::make_unique<TrackerHost>(*this)),
      FTracker(std::make_unique<TGridMouseTracker>(*FTrackerHost))
{
    // The counts and fixed counts are set before Initialize, so the first current cell, anchor and
    // top left are the first scrollable cell (1, 1).
    SetControlStyle({csCaptureMouse, csOpaque, csDoubleClicks});
    FCols.SetCount(5);
    FRows.SetCount(5);
    FCols.SetFixedCount(1);
    FRows.SetFixedCount(1);
    UpdateLineWidths();
    SetTabStop(true);
    Initialize();
    // Sized to show five default columns and five default rows.
    SetBounds(GetLeft(), GetTop(), 5 * FCols.GetDefaultSizePx(), 5 * FRows.GetDefaultSizePx());
}

TCustomGrid::~TCustomGrid()
{
    ReleaseLayerReferences();
}

// ---- Counts and sizes -------------------------------------------------------------------------

void TCustomGrid::SetColCount(int Value)
{
    // Counts below one become one.
    Value = std::max(Value, 1);
    // The limit check comes before the equality check, so an oversized value always throws.
    if (Value > MaxGridCols)
        throw EInvalidGridOperation("Grid too large for operation");
    if (Value == GetColCount())
        return;
    // The fixed count must stay below the count, so it drops first: with 3 fixed columns, a count
    // of 2 leaves 1 fixed. The qualified call keeps overrides of SetFixedCols out of this step.
    if (Value <= GetFixedCols())
        TCustomGrid::SetFixedCols(Value - 1);
    ChangeSize(Value, GetRowCount());
}

void TCustomGrid::SetRowCount(int Value)
{
    // Same rules as SetColCount, applied to rows.
    Value = std::max(Value, 1);
    if (Value > MaxGridRows)
        throw EInvalidGridOperation("Grid too large for operation");
    if (Value == GetRowCount())
        return;
    if (Value <= GetFixedRows())
        TCustomGrid::SetFixedRows(Value - 1);
    ChangeSize(GetColCount(), Value);
}

void TCustomGrid::SetFixedCols(int Value)
{
    // Negative values go to GridIndexError; a value equal to or past the count throws.
    if (Value < 0)
        GridIndexError();
    if (Value >= GetColCount())
        throw EInvalidGridOperation("Fixed column count must be less than column count");
    if (Value == GetFixedCols())
        return;
    // Initialize sends the current cell, anchor and top left back to the first scrollable cell, so
    // a change here loses the selection.
    FCols.SetFixedCount(Value);
    Initialize();
    GeometryChanged();
}

void TCustomGrid::SetFixedRows(int Value)
{
    if (Value < 0)
        GridIndexError();
    if (Value >= GetRowCount())
        throw EInvalidGridOperation("Fixed row count must be less than row count");
    if (Value == GetFixedRows())
        return;
    FRows.SetFixedCount(Value);
    Initialize();
    GeometryChanged();
}

void TCustomGrid::SetDefaultColWidth(int Value)
{
    // The axis decides which lines the new default reaches; all views are then recomputed through
    // ColWidthsChanged.
    FCols.SetDefaultSizePx(Value);
    ColWidthsChanged();
}

void TCustomGrid::SetDefaultRowHeight(int Value)
{
    FRows.SetDefaultSizePx(Value);
    RowHeightsChanged();
}

int TCustomGrid::GetColWidths(int ACol) const
{
    // An index past the count reads as the default width instead of raising.
    if (ACol < 0)
        GridIndexError();
    return ACol < GetColCount() ? FCols.GetSizePx(ACol) : FCols.GetDefaultSizePx();
}

void TCustomGrid::SetColWidths(int ACol, int Value)
{
    CheckGridIndex(ACol, GetColCount());
    // The stored size is compared before and after, not Value, so a set the axis leaves unchanged
    // raises no change notification.
    const int oldPx = FCols.GetSizePx(ACol);
    FCols.SetSizePx(ACol, Value);
    if (FCols.GetSizePx(ACol) != oldPx)
        ColWidthsChanged();
}

int TCustomGrid::GetRowHeights(int ARow) const
{
    if (ARow < 0)
        GridIndexError();
    return ARow < GetRowCount() ? FRows.GetSizePx(ARow) : FRows.GetDefaultSizePx();
}

void TCustomGrid::SetRowHeights(int ARow, int Value)
{
    CheckGridIndex(ARow, GetRowCount());
    // Same before-and-after test as SetColWidths, so an unchanged height raises no notification.
    const int oldPx = FRows.GetSizePx(ARow);
    FRows.SetSizePx(ARow, Value);
    if (FRows.GetSizePx(ARow) != oldPx)
        RowHeightsChanged();
}

void TCustomGrid::AddToColWidths(int AStepPx)
{
    // The step goes to every size on the axis at once and is followed by a single change
    // notification.
    FCols.AddToSizes(AStepPx);
    ColWidthsChanged();
}

void TCustomGrid::AddToRowHeights(int AStepPx)
{
    FRows.AddToSizes(AStepPx);
    RowHeightsChanged();
}

void TCustomGrid::SetGridLineWidth(int Value)
{
    // Zero is allowed and removes the gap between lines.
    if (Value < 0)
        throw EInvalidGridOperation("Grid size out of range");
    if (Value == FGridLineWidth)
        return;
    FGridLineWidth = Value;
    UpdateLineWidths();
    GeometryChanged();
}

void TCustomGrid::UpdateLineWidths()
{
    // An axis keeps a line gap if either its fixed or its scrolled lines are drawn; otherwise it
    // takes no pixels for lines at all.
    FCols.SetLineWidthPx(FOptions.Contains(goVertLine) || FOptions.Contains(goFixedVertLine) ? FGridLineWidth : 0);
    FRows.SetLineWidthPx(FOptions.Contains(goHorzLine) || FOptions.Contains(goFixedHorzLine) ? FGridLineWidth : 0);
}

void TCustomGrid::Initialize()
{
    // The first scrollable cell; the current cell and anchor collapse onto it, leaving a one-cell
    // selection.
    FTopLeft = {GetFixedCols(), GetFixedRows()};
    FCurrent = FTopLeft;
    FAnchor = FCurrent;
}

bool TCustomGrid::CurrentInGrid() const
{
    // A current cell can be parked outside the grid, for example at -1, and this tells the two
    // cases apart.
    return FCurrent.X >= 0 && FCurrent.Y >= 0 && FCurrent.X < GetColCount() && FCurrent.Y < GetRowCount();
}

void TCustomGrid::ChangeSize(int NewColCount, int NewRowCount)
{
    // SizeChanging runs while the old counts still hold; SizeChanged runs after the change, and
    // only when the grid survived GeometryChanged.
    SizeChanging(NewColCount, NewRowCount);
    const int oldColCount = GetColCount();
    const int oldRowCount = GetRowCount();
    // A current cell or anchor inside the grid stays inside; one parked outside stays parked.
    auto keepInside = [&](TGridCoord& Coord) {
        // Shrinking from 10 rows to 5 moves a current row of 8 to 4; a coordinate already outside,
        // such as -1, is left alone.
        if (Coord.X < 0 || Coord.Y < 0 || Coord.X >= oldColCount || Coord.Y >= oldRowCount)
            return;
        Coord.X = std::min(Coord.X, NewColCount - 1);
        Coord.Y = std::min(Coord.Y, NewRowCount - 1);
    };
    keepInside(FCurrent);
    keepInside(FAnchor);
    FCols.SetCount(NewColCount);
    FRows.SetCount(NewRowCount);
    // The top left must stay between the fixed count and the last line; UpdateScrollRange pulls it
    // further back to the largest useful value.
    FTopLeft.X = std::clamp(FTopLeft.X, GetFixedCols(), NewColCount - 1);
    FTopLeft.Y = std::clamp(FTopLeft.Y, GetFixedRows(), NewRowCount - 1);
    if (GeometryChanged())
        SizeChanged(oldColCount, oldRowCount);
}

bool TCustomGrid::GeometryChanged()
{
    // The order matters: the scroll range may move the top left first, then the grid repaints,
    // then the editor follows the current cell. A false result means the grid was freed.
    if (!UpdateScrollRange())
        return false;
    Invalidate();
    return FireAlive(*this, [this] { UpdateEdit(); });
}

void TCustomGrid::ColWidthsChanged()
{
    // Overriders of this hook can add work; the base only refits the geometry.
    GeometryChanged();
}

void TCustomGrid::RowHeightsChanged()
{
    GeometryChanged();
}

void TCustomGrid::SizeChanging(int, int) {}

void TCustomGrid::SizeChanged(int, int) {}

void TCustomGrid::DeleteColumn(int ACol)
{
    // Out-of-range indexes are checked before anything changes.
    CheckGridIndex(ACol, GetColCount());
    const int oldColCount = GetColCount();
    const int oldRowCount = GetRowCount();
    // The last remaining column is never deleted, and this returns without raising.
    if (oldColCount == 1)
        return;
    // The editor loses its cell when that column goes; an editor to the right shifts left with its
    // column.
    if (FInplaceCol == ACol)
        FInplaceCol = FInplaceRow = -1;
    else if (FInplaceCol > ACol)
        --FInplaceCol;
    FCols.Delete(ACol);
    // Keeps at least one scrolled column after a fixed column is deleted.
    if (GetFixedCols() >= GetColCount())
        FCols.SetFixedCount(GetColCount() - 1);
    // Positions right of the column move left; one on the last column stays on the new last.
    for (TGridCoord* coord : {&FCurrent, &FAnchor}) {
        if (coord->X > ACol && coord->X < oldColCount)
            --coord->X;
        else if (coord->X == oldColCount - 1 && coord->Y < oldRowCount)
            coord->X = GetColCount() - 1;
    }
    // The view keeps showing the same column when a column before it goes.
    if (FTopLeft.X > ACol)
        --FTopLeft.X;
    FTopLeft.X = std::clamp(FTopLeft.X, GetFixedCols(), GetColCount() - 1);
    if (GeometryChanged())
        SizeChanged(oldColCount, oldRowCount);
}

void TCustomGrid::DeleteRow(int ARow)
{
    // Row counterpart of DeleteColumn with the same rules.
    CheckGridIndex(ARow, GetRowCount());
    const int oldColCount = GetColCount();
    const int oldRowCount = GetRowCount();
    // The last remaining row is never deleted.
    if (oldRowCount == 1)
        return;
    // The editor loses its cell when that row goes; an editor below shifts up with its row.
    if (FInplaceRow == ARow)
        FInplaceCol = FInplaceRow = -1;
    else if (FInplaceRow > ARow)
        --FInplaceRow;
    FRows.Delete(ARow);
    // Keeps at least one scrolled row.
    if (GetFixedRows() >= GetRowCount())
        FRows.SetFixedCount(GetRowCount() - 1);
    // Positions below the row move up; one on the last row stays on the new last.
    for (TGridCoord* coord : {&FCurrent, &FAnchor}) {
        // Deleting the last row moves a position on it to the new last row.
        if (coord->Y > ARow && coord->Y < oldRowCount)
            --coord->Y;
        else if (coord->Y == oldRowCount - 1 && coord->X < oldColCount)
            coord->Y = GetRowCount() - 1;
    }
    // Keeps the same row at the top when a row above it goes.
    if (FTopLeft.Y > ARow)
        --FTopLeft.Y;
    FTopLeft.Y = std::clamp(FTopLeft.Y, GetFixedRows(), GetRowCount() - 1);
    if (GeometryChanged())
        SizeChanged(oldColCount, oldRowCount);
}

// ASortedRows must be in ascending order, since lower_bound and binary_search rely on it.
void TCustomGrid::RemoveRowLines(std::span<const int> ASortedRows)
{
    if (ASortedRows.empty())
        return;
    const int oldColCount = GetColCount();
    const int oldRowCount = GetRowCount();
    // At least one row must remain.
    if (static_cast<int>(ASortedRows.size()) >= oldRowCount)
        throw EInvalidGridOperation("Grid too large for operation");
    FRows.RemoveIndexes(ASortedRows);
    // Keeps at least one scrolled row.
    if (GetFixedRows() >= GetRowCount())
        FRows.SetFixedCount(GetRowCount() - 1);
    const int newRowCount = GetRowCount();
    // The rows before Y that go; a row that goes itself leaves Y to the row after it.
    const auto following = [&](int Y) {
        // Removing rows {2, 5}: Y 7 has two removed rows before it and becomes 5, and removed Y 5
        // becomes 4, the old row 6. Removing {6, 7} from 8 rows maps Y 7 to 6, which the min cuts
        // to the new last row, 5.
        const auto gone = std::lower_bound(ASortedRows.begin(), ASortedRows.end(), Y) - ASortedRows.begin();
        return std::min(Y - static_cast<int>(gone), newRowCount - 1);
    };
    for (TGridCoord* coord : {&FCurrent, &FAnchor})
        if (coord->Y >= 0 && coord->Y < oldRowCount)
            coord->Y = following(coord->Y);
    if (FInplaceRow >= 0 && FInplaceRow < oldRowCount) {
        // An editor on a removed row loses its cell, so the next UpdateEdit reloads it.
        if (std::binary_search(ASortedRows.begin(), ASortedRows.end(), FInplaceRow))
            FInplaceCol = FInplaceRow = -1;
        else
            FInplaceRow = following(FInplaceRow);
    }
    // The top row follows its content, then stays between the fixed count and the last row.
    FTopLeft.Y = std::clamp(following(FTopLeft.Y), GetFixedRows(), newRowCount - 1);
    if (GeometryChanged())
        SizeChanged(oldColCount, oldRowCount);
}

// AFinalRows are the indexes the new rows hold once inserted; IndexAfterPut maps each old index to
// where it ends up.
void TCustomGrid::InsertRowLines(std::span<const int> AFinalRows, std::span<const int> AHeightsPx,
                                 bool AKeepTopRowIndex)
{
    if (AFinalRows.empty())
        return;
    const int oldColCount = GetColCount();
    const int oldRowCount = GetRowCount();
    // Positions are remapped only when they were inside the old grid; parked ones stay.
    FRows.InsertIndexes(AFinalRows, AHeightsPx);
    const auto moved = [&](int Y) { return IndexAfterPut(AFinalRows, Y); };
    for (TGridCoord* coord : {&FCurrent, &FAnchor})
        if (coord->Y >= 0 && coord->Y < oldRowCount)
            coord->Y = moved(coord->Y);
    if (FInplaceRow >= 0 && FInplaceRow < oldRowCount)
        FInplaceRow = moved(FInplaceRow);
    // AKeepTopRowIndex keeps the same index at the top, so the view shows new content there
    // instead of following the old top row.
    FTopLeft.Y = std::clamp(AKeepTopRowIndex ? FTopLeft.Y : moved(FTopLeft.Y), GetFixedRows(), GetRowCount() - 1);
    if (GeometryChanged())
        SizeChanged(oldColCount, oldRowCount);
}

void TCustomGrid::MoveColumn(int FromIndex, int ToIndex)
{
    // Both ends are checked against the count before the move.
    CheckGridIndex(FromIndex, GetColCount());
    CheckGridIndex(ToIndex, GetColCount());
    if (FromIndex == ToIndex)
        return;
    // The current cell, anchor and editor column follow the moved column through MoveAdjust; the
    // top left does not.
    FCols.Move(FromIndex, ToIndex);
    MoveAdjust(FCurrent.X, FromIndex, ToIndex);
    MoveAdjust(FAnchor.X, FromIndex, ToIndex);
    if (FInplaceCol >= 0)
        MoveAdjust(FInplaceCol, FromIndex, ToIndex);
    // The grid is repainted before ColumnMoved runs, and the geometry is refitted only if the grid
    // survived that notification.
    InvalidateGrid();
    if (FireAlive(*this, [&] { ColumnMoved(FromIndex, ToIndex); }))
        ColWidthsChanged();
}

void TCustomGrid::MoveRow(int FromIndex, int ToIndex)
{
    // Row counterpart of MoveColumn with the same order of steps.
    CheckGridIndex(FromIndex, GetRowCount());
    CheckGridIndex(ToIndex, GetRowCount());
    if (FromIndex == ToIndex)
        return;
    // The current cell, anchor and editor row follow the moved row; the top left does not.
    FRows.Move(FromIndex, ToIndex);
    MoveAdjust(FCurrent.Y, FromIndex, ToIndex);
    MoveAdjust(FAnchor.Y, FromIndex, ToIndex);
    if (FInplaceRow >= 0)
        MoveAdjust(FInplaceRow, FromIndex, ToIndex);
    // Repainted before RowMoved, with heights refitted only if the grid survived it.
    InvalidateGrid();
    if (FireAlive(*this, [&] { RowMoved(FromIndex, ToIndex); }))
        RowHeightsChanged();
}

void TCustomGrid::ColumnMoved(int, int) {}

void TCustomGrid::RowMoved(int, int) {}

// Accepts every drop; an override returning false leaves the rows where they were.
bool TCustomGrid::EndRowDrag(int, int)
{
    return true;
}

// ---- Geometry ---------------------------------------------------------------------------------

TRect TCustomGrid::GetClientRect() const
{
    // Shown scroll bars take their thickness off the right and bottom, and the max keeps the
    // rectangle from turning inside out. The null checks let this run while FBars is not set.
    TRect client = TCustomControl::GetClientRect();
    if (FBars && FBars->GetShown(SB_VERT))
        client.Right = std::max(client.Left, client.Right - FBars->BarThicknessPx(SB_VERT));
    if (FBars && FBars->GetShown(SB_HORZ))
        client.Bottom = std::max(client.Top, client.Bottom - FBars->BarThicknessPx(SB_HORZ));
    return client;
}

TGridCoord TCustomGrid::MaxTopLeft() const
{
    // Each axis gives the largest first scrolled index for the client size.
    const TRect client = GetClientRect();
    return {FCols.MaxFirstScrolled(client.Width()), FRows.MaxFirstScrolled(client.Height())};
}

int TCustomGrid::GetVisibleColCount() const
{
    // Only the room after the fixed lines counts when the scrolled lines that fit are counted.
    return FCols.VisibleCount(FTopLeft.X, GetClientRect().Width() - FCols.FixedExtentPx());
}

int TCustomGrid::GetVisibleRowCount() const
{
    return FRows.VisibleCount(FTopLeft.Y, GetClientRect().Height() - FRows.FixedExtentPx());
}

std::vector<TCustomGrid::VisibleLine> TCustomGrid::VisibleLines(const TGridAxis& Axis, int FirstScrolled,
                                                                 int ExtentPx) const
{
    // Lists shown lines in drawing order: fixed lines at their own positions, then scrolled lines
    // shifted so that FirstScrolled starts right after the fixed extent.
    std::vector<VisibleLine> lines;
    const int fixed = Axis.GetFixedCount();
    const int count = Axis.GetCount();
    for (int i = NextShown(Axis, 0, fixed); i < fixed; i = NextShown(Axis, i + 1, fixed)) {
        const std::int64_t startPx = Axis.Position(i);
        // Fixed lines that already fill the extent leave no room, so the scrolled lines are
        // skipped.
        if (startPx >= ExtentPx)
            return lines;
        lines.push_back({i, static_cast<int>(startPx), Axis.GetSizePx(i)});
    }
    // With a 20px fixed extent and FirstScrolled at position 60, the origin is -40, and
    // FirstScrolled starts at pixel 20.
    const std::int64_t originPx = Axis.FixedExtentPx() - Axis.Position(FirstScrolled);
    for (int i = NextShown(Axis, FirstScrolled, count); i < count; i = NextShown(Axis, i + 1, count)) {
        const std::int64_t startPx = originPx + Axis.Position(i);
        if (startPx >= ExtentPx)
            break;
        lines.push_back({i, static_cast<int>(startPx), Axis.GetSizePx(i)});
    }
    return lines;
}

TRect TCustomGrid::CellRect(int ACol, int ARow) const
{
    // The view rectangle then goes through CellRectShown.
    return CellRectShown(ViewCellRect(ACol, ARow));
}

TRect TCustomGrid::ViewCellRect(int ACol, int ARow) const
{
    // Out-of-range cells have an empty rectangle.
    if (ACol < 0 || ARow < 0 || ACol >= GetColCount() || ARow >= GetRowCount())
        return {};
    const TRect client = GetClientRect();
    int startPx[2] = {};
    int endPx[2] = {};
    const TGridAxis* axes[2] = {&FCols, &FRows};
    const int indexes[2] = {ACol, ARow};
    const int firsts[2] = {FTopLeft.X, FTopLeft.Y};
    const int extents[2] = {client.Width(), client.Height()};
    // Both axes use the same steps: a cell scrolled off before the first scrolled line, one
    // starting past the client, or one with no size, gives an empty rectangle; the end is cut at
    // the client edge.
    for (int a = 0; a < 2; ++a) {
        const TGridAxis& axis = *axes[a];
        const int index = indexes[a];
        if (index >= axis.GetFixedCount() && index < firsts[a])
            return {};
        const std::int64_t start = axis.ViewPosition(index, firsts[a]);
        const int sizePx = axis.GetSizePx(index);
        if (start >= extents[a] || sizePx == 0)
            return {};
        startPx[a] = static_cast<int>(start);
        endPx[a] = static_cast<int>(std::min<std::int64_t>(start + sizePx, extents[a]));
    }
    return Rect(startPx[0], startPx[1], endPx[0], endPx[1]);
}

TGridCoord TCustomGrid::MouseCoord(int X, int Y) const
{
    const TRect client = GetClientRect();
    // Points outside the client area, including the scroll bars' strip, give (-1, -1).
    if (X < 0 || Y < 0 || X >= client.Width() || Y >= client.Height())
        return {-1, -1};
    // A point over no line, such as past the last column, also gives (-1, -1).
    const int col = FCols.ViewIndexAt(ViewX(X), FTopLeft.X);
    const int row = FRows.ViewIndexAt(Y, FTopLeft.Y);
    if (col < 0 || row < 0)
        return {-1, -1};
    return {col, row};
}

TRect TCustomGrid::BoxRect(const TGridRect& Block) const
{
    const TRect client = GetClientRect();
    // A block can cover fixed and scrolled lines at once, so the span joins the fixed piece with
    // the piece from max(Lo, First); lines scrolled off before First are left out.
    auto span = [](const TGridAxis& Axis, int First, int Lo, int Hi, int ExtentPx, int& StartPx, int& EndPx) {
        Lo = std::max(Lo, 0);
        Hi = std::min(Hi, Axis.GetCount() - 1);
        if (Lo > Hi)
            return false;
        // The starting extremes make start < end fail when neither piece exists. With one fixed
        // line, First 4 and block 2..3, both pieces are skipped and the box is empty.
        std::int64_t start = INT64_MAX;
        std::int64_t end = INT64_MIN;
        const int fixed = Axis.GetFixedCount();
        if (Lo < fixed) {
            start = Axis.Position(Lo);
            end = Axis.Position(std::min(Hi, fixed - 1) + 1);
        }
        if (const int from = std::max(Lo, First); from <= Hi) {
            start = std::min(start, Axis.ViewPosition(from, First));
            end = std::max(end, Axis.ViewPosition(Hi + 1, First));
        }
        // The span is cut to the client, so a block entirely past the edge gives an empty box.
        start = std::max<std::int64_t>(start, 0);
        end = std::min<std::int64_t>(end, ExtentPx);
        StartPx = static_cast<int>(start);
        EndPx = static_cast<int>(end);
        return start < end;
    };
    TRect box;
    if (!span(FCols, FTopLeft.X, Block.Left, Block.Right, client.Width(), box.Left, box.Right) ||
        !span(FRows, FTopLeft.Y, Block.Top, Block.Bottom, client.Height(), box.Top, box.Bottom))
        return {};
    return box;
}

void TCustomGrid::InvalidateBlock(const TGridRect& Block)
{
    // Without a window nothing can be repainted.
    if (!HandleAllocated())
        return;
    const TRect box = BoxRect(Block);
    if (!box.IsEmpty())
        InvalidateRect(ScreenRect(box));
}

void TCustomGrid::InvalidateCell(int ACol, int ARow)
{
    InvalidateBlock({ACol, ARow, ACol, ARow});
}

void TCustomGrid::InvalidateRow(int ARow)
{
    // Spans all columns, fixed ones included.
    InvalidateBlock({0, ARow, GetColCount() - 1, ARow});
}

void TCustomGrid::InvalidateCol(int ACol)
{
    // Spans all rows, fixed ones included.
    InvalidateBlock({ACol, 0, ACol, GetRowCount() - 1});
}

// ---- Scrolling --------------------------------------------------------------------------------

void TCustomGrid::SetTopRow(int Value)
{
    // Only the count bounds the value here; MoveTopLeft takes it as given.
    MoveTopLeft(FTopLeft.X, std::clamp(Value, GetFixedRows(), GetRowCount() - 1));
}

void TCustomGrid::SetLeftCol(int Value)
{
    MoveTopLeft(std::clamp(Value, GetFixedCols(), GetColCount() - 1), FTopLeft.Y);
}

void TCustomGrid::SetScrollBars(TScrollStyle Value)
{
    if (Value == FScrollBars)
        return;
    // GeometryChanged decides again which bars are shown.
    FScrollBars = Value;
    GeometryChanged();
}

const TGridScrollInfo& TCustomGrid::GetScrollInfo(int ABar) const
{
    return FBars->GetInfo(ABar);
}

void TCustomGrid::SetScrollInfo(int ABar, const TGridScrollInfo& Info)
{
    // FBars stores the info as given; the grid's own UpdateScrollPos overwrites it on the next
    // move unless the range rule there keeps it.
    FBars->SetInfo(ABar, Info);
}

void TCustomGrid::SetScrollBarForced(int ABar, bool AShown, bool AEnabled)
{
    // A forced bar is shown even when nothing needs scrolling, through UpdateScrollRange.
    FBars->SetForced(ABar, AShown);
    FBars->SetEnabled(ABar, AEnabled);
    GeometryChanged();
}

bool TCustomGrid::GetScrollBarShown(int ABar) const
{
    return FBars->GetShown(ABar);
}

bool TCustomGrid::GetScrollBarEnabled(int ABar) const
{
    return FBars->GetEnabled(ABar);
}

// Showing one bar narrows the client area and may make the other necessary, so the decision is
// taken again until it holds.
bool TCustomGrid::UpdateScrollRange()
{
    // Showing one bar narrows the client, which can make the other bar needed. Each pass decides
    // again from the new client size, and stops once nothing changes, after at most three passes.
    const bool wantHorz = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
    const bool wantVert = FScrollBars == ssVertical || FScrollBars == ssBoth;
    for (int pass = 0; pass < 3; ++pass) {
        const TGridCoord maxTopLeft = MaxTopLeft();
        const bool needHorz = (wantHorz && maxTopLeft.X > GetFixedCols()) || FBars->GetForced(SB_HORZ);
        const bool needVert = (wantVert && maxTopLeft.Y > GetFixedRows()) || FBars->GetForced(SB_VERT);
        if (needHorz == FBars->GetShown(SB_HORZ) && needVert == FBars->GetShown(SB_VERT))
            break;
        FBars->SetShown(SB_HORZ, needHorz);
        FBars->SetShown(SB_VERT, needVert);
    }
    // Bars are placed once their set is known, and the top left is then pulled back to the new
    // maximum, which can change with the client.
    FBars->Place();
    const TGridCoord maxTopLeft = MaxTopLeft();
    // False means TopLeftChanged freed the grid.
    if (!MoveTopLeft(std::min(FTopLeft.X, maxTopLeft.X), std::min(FTopLeft.Y, maxTopLeft.Y)))
        return false;
    UpdateScrollPos();
    return true;
}

// A thumb a descendant sized with a page keeps its range and page as long as its positions still
// run 0 .. ThumbRange; only the position follows the view.
void TCustomGrid::UpdateScrollPos()
{
    const TGridCoord maxTopLeft = MaxTopLeft();
    // The thumb position is the scrolled offset as a share of ThumbRange: with one fixed line, a
    // maximum of 255 and First 101, it is MulDiv(100, 127, 254) = 50. A grid that cannot scroll
    // shows 0.
    auto update = [this](int Bar, int First, int Fixed, int MaxFirst) {
        const bool shown = FBars->GetShown(Bar);
        const int pos =
            MaxFirst > Fixed ? std::clamp(MulDiv(First - Fixed, ThumbRange, MaxFirst - Fixed), 0, ThumbRange) : 0;
        // A hidden bar gets a range of 0 to 0.
        TGridScrollInfo info{0, shown ? ThumbRange : 0, 0, pos, pos};
        const TGridScrollInfo& old = FBars->GetInfo(Bar);
        // A page of 10 with Max 136 gives 136 - 10 + 1 = 127, so that range and page are kept.
        if (shown && old.Min == 0 && old.Page > 0 && old.Max - old.Page + 1 == ThumbRange) {
            info.Max = old.Max;
            info.Page = old.Page;
        }
        FBars->SetInfo(Bar, info);
    };
    update(SB_HORZ, FTopLeft.X, GetFixedCols(), maxTopLeft.X);
    update(SB_VERT, FTopLeft.Y, GetFixedRows(), maxTopLeft.Y);
}

void TCustomGrid::ModifyScrollBar(int ABar, unsigned Code, int Pos)
{
    const bool vert = ABar == SB_VERT;
    // Everything below works in indexes of the one axis the bar belongs to.
    const int fixed = vert ? GetFixedRows() : GetFixedCols();
    const int first = vert ? FTopLeft.Y : FTopLeft.X;
    const TGridCoord maxTopLeft = MaxTopLeft();
    const int maxFirst = std::max(vert ? maxTopLeft.Y : maxTopLeft.X, fixed);
    // A page is the number of visible lines, at least one, so paging always moves.
    const int page = std::max(vert ? GetVisibleRowCount() : GetVisibleColCount(), 1);
    int target = first;
    switch (Code) {
    case SB_LINEUP: target = first - 1; break;
    case SB_LINEDOWN: target = first + 1; break;
    case SB_PAGEUP: target = first - page; break;
    case SB_PAGEDOWN: target = first + page; break;
    case SB_THUMBTRACK:
        // Drags are ignored unless goThumbTracking is set; the final position still arrives as
        // SB_THUMBPOSITION.
        if (!FOptions.Contains(goThumbTracking))
            return;
        [[fallthrough]];
    // The reverse of UpdateScrollPos: Pos 50 with one fixed line and a maximum of 255 gives 1 +
    // MulDiv(50, 254, 127) = 101.
    case SB_THUMBPOSITION: target = fixed + MulDiv(std::clamp(Pos, 0, ThumbRange), maxFirst - fixed, ThumbRange); break;
    case SB_TOP: target = fixed; break;
    case SB_BOTTOM: target = maxFirst; break;
    // Unknown codes change nothing.
    default: return;
    }
    // All targets are kept between the fixed count and the largest useful first index.
    target = std::clamp(target, fixed, maxFirst);
    if (vert ? MoveTopLeft(FTopLeft.X, target) : MoveTopLeft(target, FTopLeft.Y))
        UpdateScrollPos();
}

bool TCustomGrid::MoveTopLeft(int ALeft, int ATop)
{
    // An unchanged position does nothing and reports the grid alive.
    if (ALeft == FTopLeft.X && ATop == FTopLeft.Y)
        return true;
    FTopLeft = {ALeft, ATop};
    // The thumb and the picture follow before TopLeftChanged runs, and the return tells whether
    // the grid survived it.
    UpdateScrollPos();
    Invalidate();
    return FireAlive(*this, [this] { TopLeftChanged(); });
}

void TCustomGrid::TopLeftChanged()
{
    // Keeps an open editor over its cell as the view scrolls.
    if (FEditorMode && FInplaceEdit && FInplaceCol >= 0)
        FInplaceEdit->Move(CellRect(FCurrent.X, FCurrent.Y));
}

bool TCustomGrid::ClampInView(TGridCoord Coord)
{
    // Cells outside the grid need no scrolling and count as success.
    if (Coord.X < 0 || Coord.Y < 0 || Coord.X >= GetColCount() || Coord.Y >= GetRowCount())
        return true;
    const TRect client = GetClientRect();
    // Each axis scrolls only as far as needed to show the cell whole, through FirstShowing.
    return MoveTopLeft(FirstShowing(FCols, Coord.X, FTopLeft.X, client.Width()),
                FirstShowing(FRows, Coord.Y, FTopLeft.Y, client.Height()));
}

// ---- Current cell and selection ---------------------------------------------------------------

TGridRect TCustomGrid::GetSelection() const
{
    // The corners are put in order, so the anchor may sit on any side of the current cell.
    TGridRect selection{std::min(FCurrent.X, FAnchor.X), std::min(FCurrent.Y, FAnchor.Y),
                        std::max(FCurrent.X, FAnchor.X), std::max(FCurrent.Y, FAnchor.Y)};
    // Row selection always spans every scrolled column.
    if (FOptions.Contains(goRowSelect)) {
        selection.Left = GetFixedCols();
        selection.Right = GetColCount() - 1;
    }
    return selection;
}

void TCustomGrid::SetSelection(const TGridRect& Value)
{
    // Left/Top becomes the anchor and Right/Bottom the current cell. Nothing is range-checked,
    // SelectCell is not asked and the view does not scroll; only the repaint follows.
    const TGridRect oldSelection = GetSelection();
    const TGridCoord oldCurrent = FCurrent;
    FAnchor = {Value.Left, Value.Top};
    FCurrent = {Value.Right, Value.Bottom};
    SelectionMoved(oldSelection, oldCurrent);
}

void TCustomGrid::SetCurrentAndAnchor(TGridCoord Current, TGridCoord Anchor)
{
    // Sets both ends directly, with the same lack of checks as SetSelection.
    const TGridRect oldSelection = GetSelection();
    const TGridCoord oldCurrent = FCurrent;
    FAnchor = Anchor;
    FCurrent = Current;
    SelectionMoved(oldSelection, oldCurrent);
}

void TCustomGrid::SetCol(int Value)
{
    // A new column moves the current cell and the anchor together.
    if (Value != FCurrent.X)
        FocusCell(Value, FCurrent.Y, true);
}

void TCustomGrid::SetRow(int Value)
{
    if (Value != FCurrent.Y)
        FocusCell(FCurrent.X, Value, true);
}

bool TCustomGrid::SelectCell(int, int)
{
    return true;
}

void TCustomGrid::MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show)
{
    // Forwards its arguments unchanged to MoveCurrent.
    MoveCurrent(ACol, ARow, MoveAnchor, Show);
}

void TCustomGrid::FocusCell(int ACol, int ARow, bool MoveAnchor)
{
    // Each step runs only if the grid survived the one before: move and scroll, then refit the
    // editor, then Click.
    if (FireAlive(*this, [&] { MoveCurrent(ACol, ARow, MoveAnchor, true); }) &&
        FireAlive(*this, [this] { UpdateEdit(); }))
        Click();
}

void TCustomGrid::MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show)
{
    // The target must lie inside the grid.
    if (ACol < 0 || ARow < 0 || ACol >= GetColCount() || ARow >= GetRowCount())
        GridIndexError();
    bool allowed = false;
    // SelectCell can veto the move, and then nothing changes.
    if (!FireAlive(*this, [&] { allowed = SelectCell(ACol, ARow); }) || !allowed)
        return;
    // The editor is hidden before the move unless goAlwaysShowEditor keeps it open; a hide that
    // raises stops the move.
    if (!FOptions.Contains(goAlwaysShowEditor) && !FireAlive(*this, [this] { HideEditor(); }))
        return;
    // The owner's handlers may have taken the target's line away: the current cell then stays
    // where the grid put it when the line went.
    if (ACol >= GetColCount() || ARow >= GetRowCount())
        return;
    const TGridRect oldSelection = GetSelection();
    const TGridCoord oldCurrent = FCurrent;
    FCurrent = {ACol, ARow};
    // Without goRangeSelect the anchor always follows, so the selection stays one cell.
    if (MoveAnchor || !FOptions.Contains(goRangeSelect))
        FAnchor = FCurrent;
    // With Show set, the view scrolls to the cell first, and the repaint runs only if the grid
    // survived.
    if (!Show || ClampInView(FCurrent))
        SelectionMoved(oldSelection, oldCurrent);
}

void TCustomGrid::MoveAnchor(TGridCoord NewAnchor)
{
    // Without range selection the anchor cannot part from the current cell, so the whole position
    // moves instead.
    if (!FOptions.Contains(goRangeSelect)) {
        MoveCurrent(NewAnchor.X, NewAnchor.Y, true, true);
        return;
    }
    const TGridRect oldSelection = GetSelection();
    FAnchor = NewAnchor;
    // The view scrolls to the anchor, not to the current cell.
    if (ClampInView(NewAnchor))
        SelectionMoved(oldSelection, FCurrent);
}

void TCustomGrid::SelectionMoved(const TGridRect& OldSelection, TGridCoord OldCurrent)
{
    // Both old and new selections and both current cells are repainted, so whatever changed
    // between them redraws.
    InvalidateBlock(OldSelection);
    InvalidateBlock(GetSelection());
    InvalidateCell(OldCurrent.X, OldCurrent.Y);
    InvalidateCell(FCurrent.X, FCurrent.Y);
}

// ---- Options and look -------------------------------------------------------------------------

void TCustomGrid::SetOptions(TGridOptions Value)
{
    // Row selection cannot keep an always-open editor, so the option is dropped before the
    // comparison.
    if (Value.Contains(goRowSelect))
        Value.Exclude(goAlwaysShowEditor);
    if (Value == FOptions)
        return;
    FOptions = Value;
    // Outside editor mode the new options decide whether the editor is opened or closed.
    const bool alive = FireAlive(*this, [this] {
        if (FEditorMode)
            return;
        if (FOptions.Contains(goAlwaysShowEditor))
            ShowEditor();
        else
            HideEditor();
    });
    if (!alive)
        return;
    // Under row selection the current cell is set again with its anchor, without scrolling, so
    // SelectCell and the hidden editor take effect.
    if (FOptions.Contains(goRowSelect) && CurrentInGrid() &&
        !FireAlive(*this, [this] { MoveCurrent(FCurrent.X, FCurrent.Y, true, false); }))
        return;
    // Line options change the axes' line widths, so geometry is refitted last.
    UpdateLineWidths();
    GeometryChanged();
}

void TCustomGrid::SetFixedColor(TColor Value)
{
    if (Value == FFixedColor)
        return;
    FFixedColor = Value;
    InvalidateGrid();
}

void TCustomGrid::SetDefaultDrawing(bool Value)
{
    if (Value == FDefaultDrawing)
        return;
    FDefaultDrawing = Value;
    InvalidateGrid();
}

void TCustomGrid::SetBorderStyle(TBorderStyle Value)
{
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    // The border is a window style read in CreateParams, so the window is created again for it to
    // take effect.
    RecreateWnd();
    GeometryChanged();
}

void TCustomGrid::CreateParams(TCreateParams& Params) const
{
    TCustomControl::CreateParams(Params);
    // A single border maps to the sunken client edge.
    if (FBorderStyle == bsSingle)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomGrid::CreateWnd()
{
    TCustomControl::CreateWnd();
    // The bars attach to the host widget only once the window exists, and DestroyWnd detaches them
    // before it goes.
    FBars->Attach(Host()->Widget());
}

void TCustomGrid::DestroyWnd()
{
    FBars->Detach();
    TCustomControl::DestroyWnd();
}

bool TCustomGrid::IsActiveControl() const
{
    // Inside a form the form's active control decides, and the editor counts as the grid. Outside
    // one, keyboard focus on either does.
    if (const TCustomForm* form = GetParentForm(this)) {
        const TWinControl* active = form->GetActiveControl();
        return active && (active == this || active == FInplaceEdit);
    }
    return Focused() || (FInplaceEdit && FInplaceEdit->Focused());
}

// ---- Editing ----------------------------------------------------------------------------------

std::string TCustomGrid::GetEditText(int, int)
{
    return {};
}

void TCustomGrid::SetEditText(int, int, const std::string&) {}

std::string TCustomGrid::GetEditMask(int, int)
{
    return {};
}

int TCustomGrid::GetEditLimit()
{
    return 0;
}

TInplaceEdit* TCustomGrid::CreateEditor()
{
    return new TInplaceEdit(this);
}

bool TCustomGrid::CanEditShow()
{
    // The editor shows only with editing on, no row selection, editor mode set and a window, on a
    // current cell inside the scrolled area, and with either goAlwaysShowEditor or the grid
    // active.
    return FOptions.Contains(goEditing) && !FOptions.Contains(goRowSelect) && FEditorMode && HandleAllocated() &&
           CurrentInGrid() && FCurrent.X >= GetFixedCols() && FCurrent.Y >= GetFixedRows() &&
           (FOptions.Contains(goAlwaysShowEditor) || IsActiveControl());
}

bool TCustomGrid::CanEditModify()
{
    return FCanEditModify;
}

bool TCustomGrid::CanEditAcceptKey(char32_t)
{
    return true;
}

void TCustomGrid::SetEditorMode(bool Value)
{
    if (!Value) {
        HideEditor();
        return;
    }
    if (FireAlive(*this, [this] { ShowEditor(); }) && FInplaceEdit)
        FInplaceEdit->Deselect();
}

void TCustomGrid::ShowEditor()
{
    FEditorMode = true;
    UpdateEdit();
}

void TCustomGrid::HideEditor()
{
    // If the hide raises, for example on a failed check, editor mode is restored so the grid still
    // matches the open editor.
    const bool wasEditing = FEditorMode;
    FEditorMode = false;
    try {
        HideEdit();
    } catch (...) {
        FEditorMode = wasEditing;
        throw;
    }
}

void TCustomGrid::InvalidateEditor()
{
    // Dropping the recorded cell makes the next UpdateEdit reload the editor's contents for the
    // current cell.
    FInplaceCol = -1;
    FInplaceRow = -1;
    UpdateEdit();
}

void TCustomGrid::UpdateEdit()
{
    if (!CanEditShow())
        return;
    if (!FInplaceEdit) {
        // The editor is created on first use and loaded from the current cell.
        FInplaceEdit = CreateEditor();
        FInplaceEdit->SetGrid(this);
        FInplaceEdit->SetParent(this);
        if (!UpdateEditor())
            return;
    } else if (FCurrent.X != FInplaceCol || FCurrent.Y != FInplaceRow) {
        if (!FireAlive(*this, [this] { HideEdit(); }) || !UpdateEditor())
            return;
    }
    // Asked again because the hooks run above may have changed the options, the focus or the
    // current cell.
    if (CanEditShow())
        FInplaceEdit->Move(CellRect(FCurrent.X, FCurrent.Y));
}

bool TCustomGrid::UpdateEditor()
{
    // The editor's cell is recorded before its contents load, so GetEditText and the other hooks
    // know which cell is open.
    FInplaceCol = FCurrent.X;
    FInplaceRow = FCurrent.Y;
    if (!FireAlive(*this, [this] { FInplaceEdit->UpdateContents(); }))
        return false;
    // A limit of -1 makes the editor read-only; the base limit of 0 leaves it editable.
    FCanEditModify = GetEditLimit() != -1;
    FInplaceEdit->SetReadOnly(!CanEditModify());
    FInplaceEdit->SelectAll();
    return true;
}

// The text is checked against the edit mask and goes to the cell before the editor hides: a
// check or a SetEditText that raises leaves the editor open with what was typed.
void TCustomGrid::HideEdit()
{
    if (!FInplaceEdit)
        return;
    // Only an editor that is bound to a cell and visible has text to check.
    if (FInplaceCol >= 0 && FInplaceEdit->GetVisible())
        FInplaceEdit->ValidateEdit();
    if (!FireAlive(*this, [this] { UpdateText(); }))
        return;
    // The cell is unbound before Hide runs, so code running during Hide sees no open cell, and a
    // later UpdateEdit reloads.
    const bool wasShown = FInplaceEdit->GetVisible();
    const int col = FInplaceCol;
    const int row = FInplaceRow;
    FInplaceCol = -1;
    FInplaceRow = -1;
    // The focus comes back to the grid from the editor, which ends the edit: its owner may hear
    // of that and free the grid.
    if (!FireAlive(*this, [this] { FInplaceEdit->Hide(); }))
        return;
    // Only a cell that had a visible editor over it needs repainting.
    if (wasShown)
        InvalidateCell(col, row);
}

void TCustomGrid::UpdateText()
{
    // Text goes back only while the editor is bound to a cell.
    if (FInplaceEdit && FInplaceCol >= 0 && FInplaceRow >= 0)
        SetEditText(FInplaceCol, FInplaceRow, FInplaceEdit->GetText());
}

// The character goes in at once, not through the queue: keys typed fast after it (a scanner, a
// tool that types a paste) are already waiting there, and a posted one would come in behind them.
void TCustomGrid::ShowEditorChar(char32_t Ch)
{
    // The character reaches the editor only once it is visible, for example not under row
    // selection.
    if (!FireAlive(*this, [this] { ShowEditor(); }))
        return;
    if (FInplaceEdit && FInplaceEdit->GetVisible())
        SendMessage(FInplaceEdit, WM_CHAR, Ch, 0);
}

void TCustomGrid::DoExit()
{
    // Leaving the grid keeps an always-open editor and stores its text; otherwise the editor
    // closes.
    const bool alive = FireAlive(*this, [this] {
        if (!FEditorMode)
            return;
        if (FOptions.Contains(goAlwaysShowEditor))
            UpdateText();
        else
            HideEditor();
    });
    if (alive)
        TCustomControl::DoExit();
}

// ---- Keyboard ---------------------------------------------------------------------------------

void TCustomGrid::KeyDown(unsigned& Key, TShiftState Shift)
{
    // The inherited handler runs first, and a Key set to 0 there cancels the grid's own handling.
    if (!FireAlive(*this, [&] { TCustomControl::KeyDown(Key, Shift); }) || Key == 0)
        return;
    const bool rowSelect = FOptions.Contains(goRowSelect);
    // A page moves one fewer than the visible rows, at least one, so a line of context stays.
    const int pageHeight = std::max(GetVisibleRowCount() - 1, 1);
    const int pageWidth = std::max(GetVisibleColCount() - 1, 1);
    TGridCoord topLeft = FTopLeft;
    TGridCoord current = FCurrent;
    // Shift extends the selection by leaving the anchor where it is.
    bool moveAnchor = !Shift.Contains(ssShift);
    if (Shift.Contains(ssCtrl)) {
        switch (Key) {
        case VK_UP: --topLeft.Y; break;
        case VK_DOWN: ++topLeft.Y; break;
        case VK_LEFT:
            if (!rowSelect)
                current.X -= pageWidth;
            topLeft.X -= pageWidth;
            break;
        case VK_RIGHT:
            if (!rowSelect)
                current.X += pageWidth;
            topLeft.X += pageWidth;
            break;
        // Ctrl+PgUp and Ctrl+PgDn jump to the first and last visible rows without scrolling.
        case VK_PRIOR: current.Y = FTopLeft.Y; break;
        case VK_NEXT: current.Y = FTopLeft.Y + std::max(GetVisibleRowCount(), 1) - 1; break;
        // Ctrl+Home goes to the first scrollable cell and scrolls fully back; Ctrl+End goes to the
        // last cell and relies on FocusCell to scroll to it.
        case VK_HOME:
            current = {GetFixedCols(), GetFixedRows()};
            topLeft = current;
            break;
        case VK_END: current = {GetColCount() - 1, GetRowCount() - 1}; break;
        default: break;
        }
    } else {
        switch (Key) {
        case VK_UP: --current.Y; break;
        case VK_DOWN: ++current.Y; break;
        // Under row selection the horizontal keys scroll instead of moving the current cell.
        case VK_LEFT:
            if (rowSelect)
                --topLeft.X;
            else
                --current.X;
            break;
        case VK_RIGHT:
            if (rowSelect)
                ++topLeft.X;
            else
                ++current.X;
            break;
        case VK_NEXT:
            current.Y += pageHeight;
            topLeft.Y += pageHeight;
            break;
        case VK_PRIOR:
            current.Y -= pageHeight;
            topLeft.Y -= pageHeight;
            break;
        case VK_HOME:
            if (rowSelect)
                topLeft.X = GetFixedCols();
            else
                current.X = GetFixedCols();
            break;
        case VK_END:
            if (rowSelect)
                topLeft.X = MaxTopLeft().X;
            else
                current.X = GetColCount() - 1;
            break;
        case VK_TAB:
            // Tab moves only with goTabs on and without Alt, and it always collapses the
            // selection.
            if (!FOptions.Contains(goTabs) || Shift.Contains(ssAlt))
                break;
            moveAnchor = true;
            current.X = std::clamp(current.X, GetFixedCols(), GetColCount() - 1);
            current.Y = std::clamp(current.Y, GetFixedRows(), GetRowCount() - 1);
            // With columns 0..4 and one fixed, Tab on column 4 goes to column 1 of the next row,
            // and past the last row it wraps to the first scrollable row. Shift+Tab runs the same
            // path backwards.
            if (Shift.Contains(ssShift) && --current.X < GetFixedCols()) {
                current.X = GetColCount() - 1;
                if (--current.Y < GetFixedRows())
                    current.Y = GetRowCount() - 1;
            } else if (!Shift.Contains(ssShift) && ++current.X >= GetColCount()) {
                current.X = GetFixedCols();
                if (++current.Y >= GetRowCount())
                    current.Y = GetFixedRows();
            }
            break;
        // F2 opens the editor and ends handling here.
        case VK_F2: SetEditorMode(true); return;
        default: break;
        }
    }
    if (topLeft.X != FTopLeft.X || topLeft.Y != FTopLeft.Y) {
        const TGridCoord maxTopLeft = MaxTopLeft();
        // The view is clamped to its useful range; a freed grid stops here.
        if (!MoveTopLeft(std::clamp(topLeft.X, GetFixedCols(), maxTopLeft.X),
                         std::clamp(topLeft.Y, GetFixedRows(), maxTopLeft.Y)))
            return;
    }
    // The new current cell stays inside the scrollable area, and an unchanged one does nothing.
    current.X = std::clamp(current.X, GetFixedCols(), GetColCount() - 1);
    current.Y = std::clamp(current.Y, GetFixedRows(), GetRowCount() - 1);
    if (current == FCurrent)
        return;
    FocusCell(current.X, current.Y, moveAnchor);
}

void TCustomGrid::KeyPress(char32_t& Key)
{
    if (!FireAlive(*this, [&] { TCustomControl::KeyPress(Key); }))
        return;
    // Enter toggles the editor and is consumed, unless the editor is always open.
    if (!FOptions.Contains(goAlwaysShowEditor) && Key == U'\r') {
        if (FEditorMode)
            HideEditor();
        else
            ShowEditor();
        Key = 0;
    }
}

// ---- Mouse ------------------------------------------------------------------------------------

void TCustomGrid::CalcSizingState(int X, int Y, TGridState& State, int& Index, int& SizingPosPx, int& SizingOfsPx)
{
    State = gsNormal;
    Index = -1;
    const TRect client = GetClientRect();
    X = ViewX(X);
    auto findLine = [&](const TGridAxis& Axis, int First, int ExtentPx, int Pos) {
        const int lineWidthPx = Axis.GetLineWidthPx();
        // With a 1px line the zone is 7px, 3px back from the line's end: a line ending at 100 is
        // hit from 97 to 103.
        const int rangePx = std::max(lineWidthPx, SizingZonePx);
        const int backPx = (rangePx - lineWidthPx) / 2;
        for (const VisibleLine& line : VisibleLines(Axis, First, ExtentPx)) {
            const int linePx = line.StartPx + line.SizePx;
            if (Pos >= linePx - backPx && Pos < linePx - backPx + rangePx) {
                Index = line.Index;
                SizingPosPx = linePx;
                // SizingOfsPx keeps the pointer's distance from the line, so a drag moves the line
                // by the same offset.
                SizingOfsPx = linePx - Pos;
                return true;
            }
        }
        return false;
    };
    // Columns are sized only from the band of fixed rows, and are tested before rows.
    if (FOptions.Contains(goColSizing) && Y >= 0 && Y < FRows.FixedExtentPx() &&
        findLine(FCols, FTopLeft.X, client.Width(), X)) {
        State = gsColSizing;
        return;
    }
    // Rows are sized only from the band of fixed columns.
    if (FOptions.Contains(goRowSizing) && X >= 0 && X < FCols.FixedExtentPx() &&
        findLine(FRows, FTopLeft.Y, client.Height(), Y))
        State = gsRowSizing;
}

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // If focus ends up elsewhere after SetFocus, the press is dropped and capture released.
    if (CanFocus()) {
        if (!FireAlive(*this, [this] { SetFocus(); }))
            return;
        if (!IsActiveControl()) {
            SetMouseCapture(false);
            return;
        }
    }
    // Double-clicks skip the tracker; a false Press ends handling before the inherited handler.
    if (Button == mbLeft && !Shift.Contains(ssDouble) && !FTracker->Press(Shift, ViewX(X), Y))
        return;
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomGrid::MouseMove(TShiftState Shift, int X, int Y)
{
    if (FTracker->Move(ViewX(X), Y))
        TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // The tracker finishes only after the inherited MouseUp has run with the grid still alive.
    if (FTracker->Release(ViewX(X), Y) && FireAlive(*this, [&] { TCustomControl::MouseUp(Button, Shift, X, Y); }))
        FTracker->Finish();
}

TGridState TCustomGrid::GetGridState() const
{
    return FTracker->GetState();
}

void TCustomGrid::SetGridState(TGridState Value)
{
    FTracker->SetState(Value);
}

bool TCustomGrid::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos)
{
    bool handled = false;
    // Handled by the inherited handler, or the grid gone, ends handling; either way the wheel
    // counts as handled.
    if (!FireAlive(*this, [&] { handled = TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos); }) || handled)
        return true;
    // Partial deltas add up: three deltas of 40 make one 120 step. Each full step calls one
    // handler, and a remainder waits for more.
    FWheelAccumulator += WheelDelta;
    bool alive = true;
    while (alive && std::abs(FWheelAccumulator) >= static_cast<int>(WHEEL_DELTA)) {
        const bool down = FWheelAccumulator < 0;
        FWheelAccumulator += down ? static_cast<int>(WHEEL_DELTA) : -static_cast<int>(WHEEL_DELTA);
        alive = FireAlive(*this, [&] { down ? DoMouseWheelDown(Shift, MousePos) : DoMouseWheelUp(Shift, MousePos); });
    }
    return true;
}

bool TCustomGrid::DoMouseWheelDown(TShiftState Shift, TPoint MousePos)
{
    bool handled = false;
    // The owner's handler can take the step; otherwise the current row moves down one, stopping at
    // the last row.
    if (OnMouseWheelDown && !FireAlive(*this, [&] { OnMouseWheelDown(this, Shift, MousePos, handled); }))
        return true;
    if (!handled && CurrentInGrid() && FCurrent.Y < GetRowCount() - 1)
        SetRow(FCurrent.Y + 1);
    return true;
}

bool TCustomGrid::DoMouseWheelUp(TShiftState Shift, TPoint MousePos)
{
    bool handled = false;
    // Moves the current row up one, stopping at the first scrollable row.
    if (OnMouseWheelUp && !FireAlive(*this, [&] { OnMouseWheelUp(this, Shift, MousePos, handled); }))
        return true;
    if (!handled && CurrentInGrid() && FCurrent.Y > GetFixedRows())
        SetRow(FCurrent.Y - 1);
    return true;
}

// ---- Messages ---------------------------------------------------------------------------------

void TCustomGrid::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETDLGCODE: {
        // Arrows are always wanted; Tab and characters only without row selection and with their
        // options on.
        unsigned code = DLGC_WANTARROWS;
        if (!FOptions.Contains(goRowSelect)) {
            if (FOptions.Contains(goTabs))
                code |= DLGC_WANTTAB;
            if (FOptions.Contains(goEditing))
                code |= DLGC_WANTCHARS;
        }
        Message.Result = code;
        return;
    }
    case WM_SIZE:
        // The geometry follows a new size only after the inherited handler leaves the grid alive.
        if (FireAlive(*this, [&] { TCustomControl::Dispatch(Message); }))
            GeometryChanged();
        return;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // The thumb position is sign-extended from 16 bits before ModifyScrollBar clamps it.
        ModifyScrollBar(Message.Msg == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(Message.WParam),
                        static_cast<std::int16_t>(HIWORD(Message.WParam)));
        Message.Result = 0;
        return;
    case WM_TIMER:
        // Only the scroll timer goes to the tracker; other timers go to the inherited handler.
        if (TWMTimer(Message).TimerID() == ScrollTimerId) {
            FTracker->ScrollTick();
            return;
        }
        break;
    case WM_SETCURSOR: {
        TGridState state = gsNormal;
        // A false result ends handling without the inherited handler.
        if (!FTracker->CursorState(state))
            return;
        // Over a sizing zone the cursor becomes a splitter, and Result 1 marks it as set.
        if ((state == gsColSizing || state == gsRowSizing) && Host()) {
            Host()->SetCursor(state == gsColSizing ? crHSplit : crVSplit);
            Message.Result = 1;
            return;
        }
        break;
    }
    case WM_SETFOCUS:
        if (!FireAlive(*this, [&] { TCustomControl::Dispatch(Message); }))
            return;
        // The focus coming back from the editor as it hides must not show it again.
        if (!FInplaceEdit || TWMSetFocus(Message).FocusedWnd() != FInplaceEdit) {
            InvalidateBlock(GetSelection());
            UpdateEdit();
        }
        return;
    case WM_KILLFOCUS:
        if (!FireAlive(*this, [&] { TCustomControl::Dispatch(Message); }))
            return;
        // The selection is repainted on losing focus, and the editor hides unless the focus went
        // to it.
        InvalidateBlock(GetSelection());
        if (FInplaceEdit && TWMKillFocus(Message).FocusedWnd() != FInplaceEdit)
            FInplaceEdit->Hide();
        return;
    case WM_CHAR: {
        const auto ch = static_cast<char32_t>(Message.WParam);
        // Backspace and printable characters other than DEL open the editor with the character;
        // once it is visible, the key is consumed.
        if (FOptions.Contains(goEditing) && (ch == U'\b' || (ch >= U' ' && ch != 0x7F))) {
            if (!FireAlive(*this, [&] { ShowEditorChar(ch); }))
                return;
            if (FInplaceEdit && FInplaceEdit->GetVisible())
                return;
        }
        break;
    }
    case WM_CANCELMODE:
        // The tracker ends any drag before the inherited handler sees the message.
        FTracker->Cancel();
        break;
    default: break;
    }
    TCustomControl::Dispatch(Message);
}

}  // namespace plat
