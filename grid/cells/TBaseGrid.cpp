#include "grid/cells/TBaseGrid.h"

#include "grid/cells/TVezGridUndoRedo.h"
#include "foundation/drawing/GradientDrawing.h"
#include "foundation/drawing/RoundedGradientFace.h"
#include "foundation/text/TextKinds.h"
#include "platform/controls/core/TControl.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/ChangeValue.h"
#include "platform/core/RectOps.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/grids/EInvalidGridOperation.h"
#include "platform/controls/core/FireAlive.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace skelda::grid {

using namespace foundation;

namespace {

// A cell of the store as the base grid's operations name it: its real column and shown row.
TStoredCell Stored(int ACol, int ARow)
{
    return {TRealCol(ACol), TShownRow(ARow)};
}

plat::TPoint PointOf(TStoredCell ACell)
{
    return {ACell.Col.Index(), ACell.Row.Index()};
}

}  // namespace

TBaseGrid::TBaseGrid(plat::TComponent* AOwner) : plat::TStringGrid(AOwner)
{
    SetGridLineWidth(1);
    SetDefaultDrawing(false);
}

TBaseGrid::~TBaseGrid()
{
    // Announced before the records go, so nothing stored during the teardown outlives it.
    Destroying();
    if (!FHasCellProps)
        return;
    // Every record goes, so the blocks go whole, with nothing left to split, repaint or point
    // back at them; each record is freed in the pass that frees its row, not looked up cell by
    // cell.
    FMerged.Clear();
    CellStore().Clear([](plat::TObject* Record) { delete static_cast<TCellProperties*>(Record); });
}

void TBaseGrid::CheckCell(int ACol, int ARow) const
{
    plat::CheckGridIndex(ACol, RecordColCount());
    plat::CheckGridIndex(ARow, RecordRowCount());
}

std::string TBaseGrid::GetCellText(int ACol, int ARow)
{
    const plat::TPoint Base =
        HasCellProperties(ACol, ARow) ? PointOf(FMerged.BaseCell(Stored(ACol, ARow))) : plat::TPoint{ACol, ARow};
    std::string Value = GetCells(Base.X, Base.Y);
    if (Base.Y < FNormalRowCount) {
        GetDisplText(Base.X, Base.Y, Value);
        if (OnGetDisplWideText) {
            std::u16string Wide = UnpackWideText(Value);
            GetDisplWideText(Base.X, Base.Y, Wide);
            Value = PackWideText(Wide);
        }
    }
    return Value;
}

void TBaseGrid::SetCellText(int ACol, int ARow, const std::string& Value)
{
    if (HasCellProperties(ACol, ARow)) {
        const plat::TPoint Base = PointOf(FMerged.BaseCell(Stored(ACol, ARow)));
        SetCells(Base.X, Base.Y, Value);
        CellTextChanged(Base.X, Base.Y);
        if (GetParent())
            RepaintCell(ACol, ARow);
    } else {
        SetCells(ACol, ARow, Value);
    }
    if (FHideLastRow && ARow == GetRowCount() - 1)
        LastRowTextChanged();
}

void TBaseGrid::SetRawCell(int ACol, int ARow, std::string Value)
{
    CellStore().SetText(ACol, ARow, std::move(Value));
}

void TBaseGrid::GetDisplText(int ACol, int ARow, std::string& Value)
{
    if (OnGetDisplText)
        OnGetDisplText(this, ACol, ARow, Value);
}

void TBaseGrid::GetDisplWideText(int ACol, int ARow, std::u16string& Value)
{
    if (OnGetDisplWideText)
        OnGetDisplWideText(this, ACol, ARow, Value);
}

void TBaseGrid::CellTextChanged(int, int) {}

void TBaseGrid::LastRowTextChanged() {}

bool TBaseGrid::HasCellProperties(int ACol, int ARow) const
{
    return ACol >= 0 && ARow >= 0 && ACol < RecordColCount() && ARow < RecordRowCount() &&
           FindCellProperties(ACol, ARow) != nullptr;
}

TCellProperties* TBaseGrid::FindCellProperties(int ACol, int ARow) const
{
    // Only this class writes the object slots, and only records go there.
    return static_cast<TCellProperties*>(GetObjects(ACol, ARow));
}

TCellProperties& TBaseGrid::GetCellProperties(int ACol, int ARow)
{
    CheckCell(ACol, ARow);
    if (TCellProperties* Existing = FindCellProperties(ACol, ARow))
        return *Existing;
    std::unique_ptr<TCellProperties> Record = NewCellProperties(ACol, ARow);
    if (ACol == 0)
        if (const int Level = CellStore().GetLevel(ARow); Level >= 0)
            Record->SetNodeLevel(Level);
    SetObjects(ACol, ARow, Record.get());
    return *Record.release();
}

std::unique_ptr<TCellProperties> TBaseGrid::NewCellProperties(int ACol, int ARow)
{
    auto Record = std::make_unique<TCellProperties>(this, ACol, ARow);
    plat::TBrush Brush;
    plat::TFont Font;
    const TCellLookDefaults Look = GetCellPropertyDefaults(ACol, ARow, Brush, Font);
    Record->TakeLook(Look, Brush, Font);
    return Record;
}

int TBaseGrid::GetRowLevel(int ARow) const
{
    if (ARow < 0 || ARow >= RecordRowCount())
        return -1;
    // The row's own level first, and its cells only when it keeps none: passes over the levels
    // of a million rows wait on each row's cells.
    if (const int Level = CellStore().GetLevel(ARow); Level >= 0)
        return Level;
    const plat::TGridRow* Row = CellStore().FindRow(ARow);
    if (!Row)
        return -1;
    const plat::TGridCell* Cell = CellStore().FindCell(*Row, 0);
    const auto* Record = Cell ? static_cast<const TCellProperties*>(Cell->Object) : nullptr;
    return Record ? Record->GetNodeLevel() : -1;
}

void TBaseGrid::SetRowLevel(int ARow, int ALevel)
{
    CheckCell(0, ARow);
    if (CellStore().GetLevel(ARow) < 0)
        if (TCellProperties* Record = FindCellProperties(0, ARow)) {
            Record->SetNodeLevel(ALevel);
            return;
        }
    CellStore().SetLevel(ARow, ALevel);
    // The passes that skip a grid without records must see the row's level as they saw the
    // record that held it.
    FHasCellProps = true;
}

int TBaseGrid::TakeRowLevel(int ARow)
{
    CheckCell(0, ARow);
    const int Level = GetRowLevel(ARow);
    CellStore().SetLevel(ARow, -1);
    if (TCellProperties* Record = FindCellProperties(0, ARow))
        Record->SetNodeLevel(0);
    return Level;
}

void TBaseGrid::PutRowLevel(int ARow, int ALevel)
{
    CheckCell(0, ARow);
    if (TCellProperties* Record = FindCellProperties(0, ARow)) {
        CellStore().SetLevel(ARow, -1);
        Record->SetNodeLevel(std::max(ALevel, 0));
        return;
    }
    CellStore().SetLevel(ARow, ALevel);
    // As SetRowLevel: the passes that skip a grid without records must see the level.
    if (ALevel >= 0)
        FHasCellProps = true;
}

bool TBaseGrid::HasRecordsInColumn(int ACol, int AFirstRow, int AEndRow) const
{
    if (!FHasCellProps)
        return false;
    const int End = std::min(AEndRow, CellStore().RowExtent());
    for (int R = std::max(AFirstRow, 0); R < End; ++R)
        if (const plat::TGridRow* Row = CellStore().FindRow(R))
            if (const plat::TGridCell* Cell = CellStore().FindCell(*Row, ACol); Cell && Cell->Object)
                return true;
    return false;
}

void TBaseGrid::ShiftLevelsOfRowsWithoutRecords(int AFirstRow, int AEndRow, int ADelta)
{
    if (AFirstRow >= AEndRow)
        return;
    CheckCell(0, AFirstRow);
    CheckCell(0, AEndRow - 1);
    for (int R = AFirstRow; R < AEndRow; ++R)
        CellStore().SetLevel(R, std::max(0, std::max(CellStore().GetLevel(R), 0) + ADelta));
    // As SetRowLevel: the passes that skip a grid without records must see the levels.
    FHasCellProps = true;
}

void TBaseGrid::MoveLevelIntoRecord(int ARow)
{
    const int Level = CellStore().GetLevel(ARow);
    if (Level < 0)
        return;
    // A record the row holds already takes the level: one made in its place would lose what it
    // holds. The level the row keeps is the one it answers with.
    if (TCellProperties* Held = FindCellProperties(0, ARow)) {
        Held->SetNodeLevel(Level);
        CellStore().SetLevel(ARow, -1);
        return;
    }
    // Also beyond the counts, where the store keeps rows the count shrank over.
    std::unique_ptr<TCellProperties> Record = NewCellProperties(0, ARow);
    Record->SetNodeLevel(Level);
    SetObjects(0, ARow, Record.release());
}

void TBaseGrid::MoveLevelsIntoRecords()
{
    for (const int Row : CellStore().LevelRows())
        MoveLevelIntoRecord(Row);
}

TCellLookDefaults TBaseGrid::GetCellPropertyDefaults(int, int, plat::TBrush& Brush, plat::TFont& Font)
{
    Font.Assign(this->Font());
    Brush.SetColor(GetColor());
    TCellLookDefaults Look;
    Look.WordWrap = FWordWrap;
    return Look;
}

void TBaseGrid::SetCellProperties(int ACol, int ARow, std::unique_ptr<TCellProperties> Value)
{
    CheckCell(ACol, ARow);
    TCellProperties* Old = FindCellProperties(ACol, ARow);
    if (Old == Value.get()) {
        (void)Value.release();
        return;
    }
    if (Old && !RecordMayGo(ACol, ARow))
        return;
    Old = FindCellProperties(ACol, ARow);
    FreeRecord(ACol, ARow, Old);
    SetObjects(ACol, ARow, Value.release());
}

void TBaseGrid::FreeRecord(int ACol, int ARow, TCellProperties* Record)
{
    if (!Record) {
        // The level stands in for a record: it goes where the record would have gone.
        if (ACol == 0)
            CellStore().SetLevel(ARow, -1);
        return;
    }
    // A block cannot keep a cell that no longer points back at it: text and painting of that
    // cell would go astray, so losing any cell's record undoes the block.
    if (!FMerged.IsBaseCell(Stored(ACol, ARow)))
        FMerged.SplitCells(Stored(ACol, ARow));
    FMerged.RecordFreed(Stored(ACol, ARow), *Record);
    SetObjects(ACol, ARow, nullptr);
    delete Record;
}

void TBaseGrid::FreeCellProperty(int ACol, int ARow)
{
    CheckCell(ACol, ARow);
    if (FindCellProperties(ACol, ARow) && !RecordMayGo(ACol, ARow))
        return;
    FreeRecord(ACol, ARow, FindCellProperties(ACol, ARow));
}

void TBaseGrid::FreeCellProperties(int ACol1, int ARow1, int ACol2, int ARow2)
{
    if (!FHasCellProps)
        return;
    // Records may lie beyond the present counts (the store keeps cells of rows and columns the
    // counts shrank over), so the block is cut to what the store holds, not to the counts.
    const int LastCol = std::min(ACol2, std::max(GetColCount(), CellStore().ColExtent()) - 1);
    const int LastRow = std::min(ARow2, std::max(GetRowCount(), CellStore().RowExtent()) - 1);
    for (int C = std::max(ACol1, 0); C <= LastCol; ++C)
        for (int R = std::max(ARow1, 0); R <= LastRow; ++R)
            FreeRecord(C, R, FindCellProperties(C, R));
}

void TBaseGrid::FreeAllCellProperties()
{
    if (!FHasCellProps)
        return;
    // One pass over the store finds the records: a lookup for every cell of a million rows made
    // closing a grid take seconds. They go column by column, top to bottom, as a block's do.
    std::vector<plat::TPoint> Cells = CellStore().ObjectCells();
    std::sort(Cells.begin(), Cells.end(),
              [](const plat::TPoint& A, const plat::TPoint& B) { return A.X != B.X ? A.X < B.X : A.Y < B.Y; });
    // None is left after the loop, so a second call (the destructors' both) skips the walk; a
    // record made while these go raises the flag again.
    FHasCellProps = false;
    for (const plat::TPoint& Cell : Cells)
        FreeRecord(Cell.X, Cell.Y, FindCellProperties(Cell.X, Cell.Y));
    for (const int Row : CellStore().LevelRows())
        CellStore().SetLevel(Row, -1);
}

int TBaseGrid::GetCellObject(int ACol, int ARow) const
{
    const TCellProperties* Record = HasCellProperties(ACol, ARow) ? FindCellProperties(ACol, ARow) : nullptr;
    return Record ? Record->GetCellObject() : 0;
}

plat::TObject* TBaseGrid::GetGraphicObject(int ACol, int ARow) const
{
    const TCellProperties* Record = HasCellProperties(ACol, ARow) ? FindCellProperties(ACol, ARow) : nullptr;
    return Record ? Record->GetGraphicObject() : nullptr;
}

void TBaseGrid::SetCellObject(int ACol, int ARow, int Value)
{
    CheckCell(ACol, ARow);
    const plat::TPoint Base = PointOf(FMerged.BaseCell(Stored(ACol, ARow)));
    // The stored text decides, not the shown one: a display event that hides a value must not
    // make the blank bracket below write the value away.
    const bool Blank = GetCells(Base.X, Base.Y).empty();
    if (Blank)
        SetCellText(ACol, ARow, " ");
    GetCellProperties(ACol, ARow).SetCellObject(Value);
    if (Blank)
        SetCellText(ACol, ARow, "");
}

void TBaseGrid::SetGraphicObject(int ACol, int ARow, plat::TObject* Obj)
{
    if (IsDestroying())
        return;
    CheckCell(ACol, ARow);
    const plat::TPoint Base = PointOf(FMerged.BaseCell(Stored(ACol, ARow)));
    const bool Blank = GetCells(Base.X, Base.Y).empty();
    if (Blank)
        SetCellText(ACol, ARow, " ");
    GetCellProperties(ACol, ARow).SetGraphicObject(Obj);
    if (Blank)
        SetCellText(ACol, ARow, "");
}

plat::TPoint TBaseGrid::BaseCell(int ARealCol, int ADisplRow) const
{
    return PointOf(FMerged.BaseCell(Stored(ARealCol, ADisplRow)));
}

bool TBaseGrid::IsBaseCell(int ARealCol, int ADisplRow) const
{
    return FMerged.IsBaseCell(Stored(ARealCol, ADisplRow));
}

bool TBaseGrid::IsMergedCell(int ARealCol, int ADisplRow) const
{
    return FMerged.IsMergedCell(Stored(ARealCol, ADisplRow));
}

plat::TPoint TBaseGrid::CellSpan(int ARealCol, int ADisplRow) const
{
    return FMerged.CellSpan(Stored(ARealCol, ADisplRow));
}

bool TBaseGrid::MergeCells(int ACol, int ARow, int SpanX, int SpanY)
{
    CheckCell(ACol, ARow);
    return FMerged.MergeCells(Stored(ACol, ARow), SpanX, SpanY);
}

bool TBaseGrid::SplitCells(int ACol, int ARow)
{
    CheckCell(ACol, ARow);
    return FMerged.SplitCells(Stored(ACol, ARow));
}

plat::TRect TBaseGrid::CalcCellRect(int ACol, int ARow) const
{
    CheckCell(ACol, ARow);
    // The library's lines take no room (its line width stays 0), so axis positions are the
    // exact pixel edges, for cells out of view too.
    const int X = static_cast<int>(ColAxis().ViewPosition(ACol, GetLeftCol()));
    const int Y = static_cast<int>(RowAxis().ViewPosition(ARow, GetTopRow()));
    return {X, Y, X + GetColWidths(ACol), Y + GetRowHeights(ARow)};
}

plat::TPoint TBaseGrid::CellSize(int ADisplCol, int ADisplRow) const
{
    const plat::TGridRect Block = DisplFullCell(ADisplCol, ADisplRow);
    const plat::TRect First = CalcCellRect(Block.Left, Block.Top);
    const plat::TRect Last = CalcCellRect(Block.Right, Block.Bottom);
    return {Last.Right - First.Left, Last.Bottom - First.Top};
}

int TBaseGrid::FixedColsWidth() const
{
    return static_cast<int>(ColAxis().Position(GetFixedCols()));
}

int TBaseGrid::FixedRowsHeight() const
{
    return static_cast<int>(RowAxis().Position(GetFixedRows()));
}

plat::TRect TBaseGrid::CellRect(int ADisplCol, int ADisplRow) const
{
    // The records lie at real columns.
    const int RealCol = RealColIndex(ADisplCol);
    const TCellProperties* Record =
        HasCellProperties(RealCol, ADisplRow) ? FindCellProperties(RealCol, ADisplRow) : nullptr;
    if (Record && (Record->GetCellSpanX() != -1 || Record->GetCellSpanY() != -1)) {
        const plat::TGridRect Block = DisplFullCell(ADisplCol, ADisplRow);
        plat::TRect First = CalcCellRect(Block.Left, Block.Top);
        if (First.Width() == 0)
            ++First.Right;
        plat::TRect Last = CalcCellRect(std::min(Block.Right, GetColCount() - 1),
                                        std::min(Block.Bottom, RecordRowCount() - 1));
        if (Last.Width() == 0)
            --Last.Left;
        return CellRectShown({std::min(First.Left, Last.Left), std::min(First.Top, Last.Top),
                              std::max(First.Right, Last.Right), std::max(First.Bottom, Last.Bottom)});
    }
    if (Record && Record->GetControl())
        return CellRectShown(CalcCellRect(ADisplCol, ADisplRow));
    plat::TRect Result = ViewCellRect(ADisplCol, ADisplRow);
    if (!Result.IsEmpty()) {
        Result.Right = Result.Left + GetColWidths(ADisplCol);
        Result.Bottom = Result.Top + GetRowHeights(ADisplRow);
    }
    return CellRectShown(Result);
}

void TBaseGrid::RepaintCell(int ACol, int ARow)
{
    if (!HandleAllocated() || IsDestroying())
        return;
    const plat::TRect Rect = CellRect(ACol, ARow);
    if (!Rect.IsEmpty())
        InvalidateRect(Rect);
}

void TBaseGrid::FocusCell(int ACol, int ARow)
{
    plat::TCustomGrid::FocusCell(ACol, ARow, true);
}

void TBaseGrid::SetUndoRedo(TVezGridUndoRedo* Value)
{
    if (Value == FUndoRedo)
        return;
    if (FUndoRedo) {
        // The component left behind must not keep writing into this grid, nor be told of its end.
        if (FUndoRedo->GetGrid() == this)
            FUndoRedo->SetGrid(nullptr);
        RemoveFreeNotification(FUndoRedo);
    }
    FUndoRedo = Value;
    if (FUndoRedo) {
        FreeNotification(FUndoRedo);
        FUndoRedo->SetGrid(this);
    }
}

void TBaseGrid::Notification(plat::TComponent* AComponent, plat::TOperation Operation)
{
    plat::TStringGrid::Notification(AComponent, Operation);
    if (Operation == plat::opRemove && AComponent == FUndoRedo)
        FUndoRedo = nullptr;
}

void TBaseGrid::ColumnMoved(int FromIndex, int ToIndex)
{
    // Column 0's cells leave with their records, and a level goes as a record would.
    if (FromIndex != ToIndex && (FromIndex == 0 || ToIndex == 0))
        MoveLevelsIntoRecords();
    FMerged.LineMoving(TRealCol(FromIndex), TRealCol(ToIndex));
    plat::TStringGrid::ColumnMoved(FromIndex, ToIndex);
    FMerged.LineMoved(TRealCol(FromIndex), TRealCol(ToIndex));
}

void TBaseGrid::RowMoved(int FromIndex, int ToIndex)
{
    FMerged.LineMoving(TShownRow(FromIndex), TShownRow(ToIndex));
    plat::TStringGrid::RowMoved(FromIndex, ToIndex);
    FMerged.LineMoved(TShownRow(FromIndex), TShownRow(ToIndex));
}

void TBaseGrid::ExchangeRows(int ARow1, int ARow2)
{
    FMerged.RowsExchanging(TShownRow(ARow1), TShownRow(ARow2));
    CellStore().ExchangeRows(ARow1, ARow2);
    FMerged.RowsExchanged(TShownRow(ARow1), TShownRow(ARow2));
}

// The store moves a column by its column map, moving no cell: two moves exchange two columns,
// the columns between them ending where they were.
void TBaseGrid::ExchangeColumns(int ACol1, int ACol2)
{
    const int First = std::min(ACol1, ACol2);
    const int Last = std::max(ACol1, ACol2);
    if (First == Last)
        return;
    FMerged.ColumnsExchanging(TRealCol(ACol1), TRealCol(ACol2));
    CellStore().MoveColumn(First, Last);
    CellStore().MoveColumn(Last - 1, First);
    FMerged.ColumnsExchanged(TRealCol(ACol1), TRealCol(ACol2));
}

void TBaseGrid::SizeChanging(int NewColCount, int NewRowCount)
{
    if (NewColCount < GetColCount() || NewRowCount < GetRowCount())
        FMerged.CountsShrinking(NewColCount + TotalColCount() - GetColCount(), NewRowCount);
    plat::TStringGrid::SizeChanging(NewColCount, NewRowCount);
}

void TBaseGrid::DeleteColumn(int ACol)
{
    // The library grid refuses a bad index and keeps its only column.
    if (ACol < 0 || ACol >= GetColCount() || GetColCount() <= 1) {
        plat::TStringGrid::DeleteColumn(ACol);
        return;
    }
    DeleteColumnCells(ACol);
    plat::TCustomGrid::DeleteColumn(ACol);
}

void TBaseGrid::DeleteColumnCells(int ARealCol)
{
    FMerged.LineDeleting(TRealCol(ARealCol));
    // Without a merged block, freeing a record of a column other than 0 (whose records carry the
    // rows' levels) deletes it and nothing more, so the store hands the records over as it
    // removes the column: looking each row's record up first would cost a second pass over rows
    // that lie scattered in memory.
    if (FHasCellProps && ARealCol > 0 && FMerged.MergeCount() == 0) {
        CellStore().DeleteColumn(ARealCol, [](plat::TObject* Record) { delete static_cast<TCellProperties*>(Record); });
    } else {
        FreeCellProperties(ARealCol, 0, ARealCol, std::numeric_limits<int>::max());
        CellStore().DeleteColumn(ARealCol);
    }
    FMerged.LineDeleted(TRealCol(ARealCol));
}

void TBaseGrid::DeleteRow(int ARow)
{
    if (ARow < 0 || ARow >= GetRowCount() || GetRowCount() <= 1) {
        plat::TStringGrid::DeleteRow(ARow);
        return;
    }
    FMerged.LineDeleting(TShownRow(ARow));
    FreeCellProperties(0, ARow, std::numeric_limits<int>::max(), ARow);
    // The view may scroll up as the row goes, which the owner hears of.
    if (plat::FireAlive(*this, [&] { plat::TStringGrid::DeleteRow(ARow); }))
        FMerged.LineDeleted(TShownRow(ARow));
}

void TBaseGrid::ClearRowData(int ARow)
{
    const int Cols = std::max(GetColCount(), CellStore().ColExtent());
    for (int C = 0; C < Cols; ++C)
        ClearCellData(C, ARow);
}

void TBaseGrid::ClearColData(int ACol)
{
    const int Rows = std::max(GetRowCount(), CellStore().RowExtent());
    for (int R = 0; R < Rows; ++R)
        ClearCellData(ACol, R);
}

void TBaseGrid::ClearCellData(int ACol, int ARow)
{
    SetRawObject(ACol, ARow, nullptr);
    SetCellText(ACol, ARow, "");
}

plat::TGridRect TBaseGrid::DisplFullCell(int ADisplCol, int ADisplRow) const
{
    // Stored at real columns; the rows are displayed ones in the store too.
    const plat::TGridRect RealBlock = FMerged.FullCell(Stored(RealColIndex(ADisplCol), ADisplRow));
    return {DisplColIndex(RealBlock.Left), RealBlock.Top, DisplColIndex(RealBlock.Right + 1) - 1, RealBlock.Bottom};
}

void TBaseGrid::MoveToBaseCell()
{
    const int DisplCol = GetCol();
    if (!HasCellProperties(RealColIndex(DisplCol), GetRow()))
        return;
    const plat::TGridRect Block = DisplFullCell(DisplCol, GetRow());
    if (Block.Left != DisplCol)
        SetCol(Block.Left);
    if (Block.Top != GetRow())
        SetRow(Block.Top);
}

void TBaseGrid::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    const int DisplCol = GetCol();
    const int DisplRow = GetRow();
    const bool Own = HasCellProperties(RealColIndex(DisplCol), DisplRow);
    // The keys step through displayed columns, so the block's edges are taken as it shows.
    const plat::TGridRect Block = DisplFullCell(DisplCol, DisplRow);
    // From inside a block the step starts at the block's edge, so it leaves the block by one
    // line and never skips the line beyond it.
    const auto StepToBlockEdge = [&] {
        switch (Key) {
        case plat::VK_NEXT:
            if (FHideLastRow && GetRowCount() > 1 &&
                GetTopRow() + GetVisibleRowCount() - GetFixedRows() == GetRowCount() - 1) {
                SetRow(GetRowCount() - 2);
                Key = 0;
            }
            break;
        case plat::VK_LEFT:
            if (Own && Block.Left < DisplCol && Block.Left >= GetFixedCols())
                SetCol(Block.Left);
            break;
        case plat::VK_UP:
            if (Own && Block.Top < DisplRow && Block.Top >= GetFixedRows())
                SetRow(Block.Top);
            break;
        case plat::VK_RIGHT:
            if (Own && Block.Right > DisplCol && DisplCol < GetColCount() - 1 && Block.Right < GetColCount())
                SetCol(Block.Right);
            break;
        case plat::VK_DOWN:
            if (Own && Block.Bottom > DisplRow && DisplRow < GetRowCount() - 1 && Block.Bottom < GetRowCount())
                SetRow(Block.Bottom);
            break;
        default:
            break;
        }
    };
    // Moving the cell fires the selection events and OnKeyDown may too (Enter closing the form
    // that holds the grid): either may free it.
    if (!plat::FireAlive(*this, StepToBlockEdge) ||
        (Key != 0 && !plat::FireAlive(*this, [&] { plat::TStringGrid::KeyDown(Key, Shift); })))
        return;
    MoveToBaseCell();
}

bool TBaseGrid::SelectCell(int ACol, int ARow)
{
    const bool RightToLeft = UseRightToLeftAlignment();
    if (!RightToLeft)
        RepaintCell(GetCol(), GetRow());
    // OnSelectCell may free the grid.
    bool Allowed = false;
    if (!plat::FireAlive(*this, [&] { Allowed = plat::TStringGrid::SelectCell(ACol, ARow); }))
        return Allowed;
    if (RightToLeft)
        Invalidate();
    else
        RepaintCell(ACol, ARow);
    return Allowed;
}

void TBaseGrid::TopLeftChanged()
{
    // OnTopLeftChanged may free the grid.
    if (!plat::FireAlive(*this, [this] { plat::TStringGrid::TopLeftChanged(); }) || FMerged.MergeCount() <= 0)
        return;
    const int LastRow = std::min(GetTopRow() + GetVisibleRowCount(), GetRowCount() - 1);
    for (int C = 0; C < GetFixedCols(); ++C)
        for (int R = GetTopRow(); R <= LastRow; ++R)
            if (IsMergedCell(C, R))
                RepaintCell(C, R);
    const int LastCol = std::min(GetLeftCol() + GetVisibleColCount(), GetColCount() - 1);
    for (int R = 0; R < GetFixedRows(); ++R)
        for (int C = GetLeftCol(); C <= LastCol; ++C)
            if (IsMergedCell(C, R))
                RepaintCell(C, R);
}

bool TBaseGrid::DoMouseWheelDown(plat::TShiftState Shift, plat::TPoint MousePos)
{
    const bool Handled = plat::TStringGrid::DoMouseWheelDown(Shift, MousePos);
    if (FHideLastRow && GetRow() > GetTopRow() + GetVisibleRowCount() && GetRow() < GetRowCount() - 1)
        SetTopRow(GetTopRow() + 1);
    MoveToBaseCell();
    return Handled;
}

bool TBaseGrid::DoMouseWheelUp(plat::TShiftState Shift, plat::TPoint MousePos)
{
    const bool Handled = plat::TStringGrid::DoMouseWheelUp(Shift, MousePos);
    MoveToBaseCell();
    return Handled;
}

bool TBaseGrid::IsFixed(int, int)
{
    return false;
}

int TBaseGrid::GetNodeIndent(int)
{
    return 0;
}

bool TBaseGrid::HasNodes()
{
    return false;
}

bool TBaseGrid::HasCustomBorders()
{
    return false;
}

void TBaseGrid::GetVisualProperties(int, int, TCellVisualProperties&, plat::TFont&, plat::TBrush&, bool, bool, bool,
                                    plat::TGridDrawState&)
{
}

void TBaseGrid::DrawCellContent(plat::TCanvas& Canvas, int ACol, int ARow, const plat::TRect& Rect,
                                plat::TGridDrawState)
{
    plat::TRect TextRect = Rect;
    Canvas.Brush().SetStyle(plat::bsClear);
    Canvas.DrawText(GetCellText(ACol, ARow), TextRect,
                    plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE | plat::DT_NOPREFIX);
}

void TBaseGrid::DrawCell(int ACol, int ARow, const plat::TRect& ARect, plat::TGridDrawState AState)
{
    DrawCellBase(Canvas(), ACol, ARow, ARect, AState, true);
}

// A cell painted on its own is a pass of its own: the next pass, on the screen or off it, must
// paint every merged block again.
void TBaseGrid::PaintCell(plat::TCanvas& Canvas, int ACol, int ARow, const plat::TRect& Rect,
                          plat::TGridDrawState State)
{
    DrawCellBase(Canvas, ACol, ARow, Rect, State, true);
    AdvancePaintID();
}

void TBaseGrid::PaintCellExt(plat::TCanvas& Canvas, int ACol, int ARow, const plat::TRect& Rect,
                             plat::TGridDrawState State)
{
    DrawCellBase(Canvas, ACol, ARow, Rect, State, false);
    AdvancePaintID();
}

namespace {

struct TSelectionFaceColors {
    plat::TColor Face, FaceTo, LowerFirst, LowerSecond, UpperLine, LowerLine, Border, Corner;
};

const TSelectionFaceColors& SelectionFaceColors(TGridSelectionStyle Style, bool Focused)
{
    static const TSelectionFaceColors Vista{0xFDF8F1, 0xFCEFD5, plat::clNone, plat::clNone,
                                            0xFDFBF6, 0xFDF5E7, 0xFDDE99, 0xFCEDCB};
    static const TSelectionFaceColors Win7{0xFCEBDC, 0xFCDBC1, plat::clNone, plat::clNone,
                                           0xFDF4EB, 0xFDEADB, 0xCEA27D, 0xE0C5AE};
    static const TSelectionFaceColors Office2007{0xD7FFFD, 0x58D4FC, 0x58D4FC, 0xB3F1FC,
                                                 0xF4FEFF, 0xCAF8FF, 0x8DD7D3, 0xC3D9DF};
    static const TSelectionFaceColors Unfocused{0xF8F8F8, 0xE5E5E5, plat::clNone, plat::clNone,
                                                0xFBFAFA, 0xF0F0F0, 0xD9D9D9, 0xEFEFEF};
    if (!Focused)
        return Unfocused;
    switch (Style) {
    case ssWin7:
        return Win7;
    case ssOffice2007:
        return Office2007;
    default:
        return Vista;
    }
}

}  // namespace

void TBaseGrid::DrawSelectionFace(plat::TCanvas& Canvas, int ACol, plat::TRect Rect)
{
    const plat::TGridRect Sel = GetSelection();
    TFaceEdges Part = feBoth;
    if (ACol == Sel.Left && Sel.Left < Sel.Right)
        Part = feLeftOnly;
    else if (ACol == Sel.Right && Sel.Right > Sel.Left)
        Part = feRightOnly;
    else if (Sel.Left < ACol && ACol < Sel.Right)
        Part = feNeither;
    if (!GetOptions().Contains(plat::goHorzLine))
        ++Rect.Bottom;
    if (!GetOptions().Contains(plat::goVertLine))
        ++Rect.Right;
    const bool HasFocus = Focused() || GetOptions().Contains(plat::goDrawFocusSelected);
    const TSelectionFaceColors& C = SelectionFaceColors(FSelectionStyle, HasFocus);
    DrawRoundedGradientFace(Canvas, C.Face, C.FaceTo, Part, Rect, GetColor(), C.Corner, C.Border, C.LowerLine,
                            C.UpperLine, C.LowerSecond, C.LowerFirst);
}

void TBaseGrid::DrawCellBase(plat::TCanvas& Canvas, int ADisplCol, int ADisplRow, plat::TRect Rect,
                             plat::TGridDrawState State, bool FullPaint)
{
    if (FHideLastRow && ADisplRow == GetRowCount() - 1) {
        Canvas.Brush().SetColor(GetColor());
        Canvas.Pen().SetColor(GetColor());
        Canvas.FillRect(Rect);
        return;
    }

    // A block is painted from its first shown cell, which is its base unless the base's column is
    // hidden; the paint pass is marked in the base's record.
    const plat::TGridRect Block = DisplFullCell(ADisplCol, ADisplRow);
    if (Block.Left != ADisplCol || Block.Top != ADisplRow) {
        const plat::TPoint RealBase = BaseCell(RealColIndex(ADisplCol), ADisplRow);
        TCellProperties* BaseRecord = FindCellProperties(RealBase.X, RealBase.Y);
        if (BaseRecord && BaseRecord->GetPaintID() != FPaintID) {
            BaseRecord->SetPaintID(FPaintID);
            DrawCellBase(Canvas, Block.Left, Block.Top, Rect, State, true);
        }
        return;
    }

    // IsFixed takes the column where the records lie.
    if (FullPaint && IsFixed(RealColIndex(ADisplCol), ADisplRow)) {
        State.Exclude(plat::gdSelected);
        State.Include(plat::gdFixed);
    }
    if (FullPaint)
        Rect = CellRect(ADisplCol, ADisplRow);
    const bool FixedCol = ADisplCol < GetFixedCols();
    const bool FixedRow = ADisplRow < GetFixedRows();
    const bool Fixed = State.Contains(plat::gdFixed);

    // A block scrolled partly under the fixed cells must not paint over them.
    const int X0 = FixedCol ? 0 : FixedColsWidth();
    const int Y0 = FixedRow ? 0 : FixedRowsHeight();
    const bool Clip = (!FixedCol && GetFixedCols() > 0 && Rect.Left < X0) ||
                      (!FixedRow && GetFixedRows() > 0 && Rect.Top < Y0);
    const int SavedDC = Clip ? Canvas.SaveDC() : 0;
    if (Clip)
        Canvas.IntersectClipRect({X0, Y0, GetWidth(), GetHeight()});

    Canvas.Pen().SetWidth(1);
    Canvas.Font().Assign(Font());
    const bool Selected = State.Contains(plat::gdSelected) && FShowSel;
    Canvas.Brush().SetColor(Fixed ? GetFixedColor() : Selected ? plat::clHighlight : GetColor());
    if (Selected && !Fixed)
        Canvas.Font().SetColor(plat::clHighlightText);
    TCellVisualProperties Visual;
    // The look reads the records at the real column and the selection at the shown one.
    GetVisualProperties(ADisplCol, ADisplRow, Visual, Canvas.Font(), Canvas.Brush(), true, true, false, State);
    Canvas.Pen().SetColor(Canvas.Brush().GetColor());

    if (ADisplRow == FHoverRowIdx && FHoverRow && !State.Contains(plat::gdSelected)) {
        Canvas.Brush().SetColor(FHoverRowColor);
        Visual.ColorTo = FHoverRowColorTo;
        Visual.MirrorColor = plat::clNone;
        Visual.MirrorColorTo = plat::clNone;
        Visual.GradientDirection = GradientVertical;
    }
    const bool ActiveRow = FActiveRowShow && ADisplRow == GetRow() && ADisplCol >= GetFixedCols() &&
                           (ADisplCol != GetCol() || !FShowSel);
    if (ActiveRow || (!FullPaint && State.Contains(plat::gdSelected))) {
        Canvas.Brush().SetColor(FActiveRowColor);
        Visual.ColorTo = FActiveRowColorTo;
        Visual.MirrorColor = FActiveRowMirrorColor;
        Visual.MirrorColorTo = FActiveRowMirrorColorTo;
        Canvas.Pen().SetColor(Canvas.Brush().GetColor());
    }

    if (State.Contains(plat::gdSelected) && FSelectionStyle != ssDefault && FShowSel)
        DrawSelectionFace(Canvas, ADisplCol, Rect);
    else if (Visual.MirrorColorTo == plat::clNone)
        DrawGradient(Canvas, Canvas.Brush().GetColor(), Visual.ColorTo, Visual.GradientDirection == GradientHorizontal,
                     Rect, 64);
    else
        DrawMirroredGradient(Canvas, Rect, Canvas.Brush().GetColor(), true, false, plat::clNone,
                             Visual.GradientDirection == GradientVertical, Visual.MirrorColorTo, Visual.MirrorColor,
                             Visual.ColorTo);

    int Half = 0;
    if (Fixed) {
        Canvas.Pen().SetColor(FGridFixedLineColor);
        Canvas.Pen().SetWidth(1);
        Half = 1;
    } else if (FGridLineWidth > 0) {
        Canvas.Pen().SetColor(FGridLineColor);
        Canvas.Pen().SetWidth(FGridLineWidth);
        Half = (FGridLineWidth + 1) / 2;
    }
    const plat::TGridOptions Options = GetOptions();
    const bool HorzLine = Fixed ? Options.Contains(plat::goFixedHorzLine) : Options.Contains(plat::goHorzLine);
    const bool VertLine = Fixed ? Options.Contains(plat::goFixedVertLine) : Options.Contains(plat::goVertLine);
    if (HorzLine && !(RealColIndex(ADisplCol) == 0 && HasNodes())) {
        Canvas.MoveTo(Rect.Left - Half + 1, Rect.Bottom - Half);
        Canvas.LineTo(Rect.Right - Half + 1, Rect.Bottom - Half);
    }
    if (VertLine) {
        Canvas.MoveTo(Rect.Right - Half, Rect.Bottom - Half);
        Canvas.LineTo(Rect.Right - Half, Rect.Top - Half);
    }

    if (FullPaint) {
        plat::TRect Content = Rect;
        if (Fixed) {
            Content.Right -= 1;
            Content.Bottom -= 2;
        } else {
            Content = plat::InflatedRect(Content, -FGridLineWidth, -FGridLineWidth);
        }
        DrawCellContent(Canvas, ADisplCol, ADisplRow, Content, State);
    }

    if (Clip)
        Canvas.RestoreDC(SavedDC);
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Pen().SetStyle(plat::psSolid);
}

void TBaseGrid::Paint()
{
    plat::TStringGrid::Paint();
    AdvancePaintID();
}

void TBaseGrid::SetDefaultDrawing(bool Value)
{
    FDefaultDrawing = Value;
    plat::TStringGrid::SetDefaultDrawing(false);
}

void TBaseGrid::SetGridLineWidth(int Value)
{
    FGridLineWidth = Value;
    plat::TStringGrid::SetGridLineWidth(0);
    Invalidate();
}

void TBaseGrid::SetGridLineColor(plat::TColor Value)
{
    FGridLineColor = Value;
    Invalidate();
}

void TBaseGrid::SetGridFixedLineColor(plat::TColor Value)
{
    FGridFixedLineColor = Value;
    Invalidate();
}

void TBaseGrid::RepaintIfChanged(bool Changed)
{
    if (Changed)
        Invalidate();
}

void TBaseGrid::SetActiveRowShow(bool Value)
{
    RepaintIfChanged(plat::ChangeValue(FActiveRowShow, Value));
}

void TBaseGrid::SetActiveRowColor(plat::TColor Value)
{
    RepaintIfChanged(plat::ChangeValue(FActiveRowColor, Value));
}

void TBaseGrid::SetActiveRowColorTo(plat::TColor Value)
{
    RepaintIfChanged(plat::ChangeValue(FActiveRowColorTo, Value));
}

void TBaseGrid::SetActiveRowMirrorColor(plat::TColor Value)
{
    RepaintIfChanged(plat::ChangeValue(FActiveRowMirrorColor, Value));
}

void TBaseGrid::SetActiveRowMirrorColorTo(plat::TColor Value)
{
    RepaintIfChanged(plat::ChangeValue(FActiveRowMirrorColorTo, Value));
}

void TBaseGrid::SetSelectionStyle(TGridSelectionStyle Value)
{
    RepaintIfChanged(plat::ChangeValue(FSelectionStyle, Value));
}

}  // namespace skelda::grid
