/*
 * Adds a text and an object for every cell to the draw grid, keeping both in a TGridCellStore.
 * Each structural change (moving, deleting, taking or putting rows) updates the store first and
 * the grid's lines after it. Writing a text repaints its cell and reloads the editor when the cell
 * is current. The exception is while the editor's own text is being written back, which
 * FEditUpdate tracks. The editor loads through GetEditText and stores through SetEditText.
 */
#include "platform/grids/TStringGrid.h"

#include "platform/grids/EInvalidGridOperation.h"
#include "platform/grids/TGridStrings.h"

namespace plat {

TStringGrid::TStringGrid(TComponent* AOwner) : TDrawGrid(AOwner) {}

TStringGrid::~TStringGrid() = default;

const std::string& TStringGrid::GetCells(int ACol, int ARow) const
{
    return FStore.GetText(ACol, ARow);
}

void TStringGrid::SetCells(int ACol, int ARow, const std::string& Value)
{
    FStore.SetText(ACol, ARow, Value);
    CellChanged(ACol, ARow);
}

TObject* TStringGrid::GetObjects(int ACol, int ARow) const
{
    return FStore.GetObject(ACol, ARow);
}

void TStringGrid::SetObjects(int ACol, int ARow, TObject* Value)
{
    FStore.SetObject(ACol, ARow, Value);
}

void TStringGrid::CellChanged(int ACol, int ARow)
{
    InvalidateCell(ACol, ARow);
    // Reloading is skipped while FEditUpdate is above 0, so writing back the editor's own text
    // does not reload it under the user.
    if (ACol == GetCol() && ARow == GetRow() && FEditUpdate == 0)
        InvalidateEditor();
}

std::unique_ptr<TStrings> TStringGrid::Rows(int ARow)
{
    if (ARow < 0)
        GridIndexError();
    // The view works on this row in place; the flag is true for a row and false for a column
    // (Cols).
    return std::make_unique<TGridStrings>(*this, ARow, true);
}

std::unique_ptr<TStrings> TStringGrid::Cols(int ACol)
{
    if (ACol < 0)
        GridIndexError();
    return std::make_unique<TGridStrings>(*this, ACol, false);
}

void TStringGrid::SetRows(int ARow, const TStrings& Value)
{
    // Value goes in through a temporary row view, which is freed when the statement ends.
    Rows(ARow)->Assign(Value);
}

void TStringGrid::SetCols(int ACol, const TStrings& Value)
{
    Cols(ACol)->Assign(Value);
}

void TStringGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState)
{
    if (GetDefaultDrawing()) {
        const std::string& text = GetCells(ACol, ARow);
        // Texts are drawn 2 pixels in from the cell's top left; empty cells draw no text, and the
        // base class's drawing follows in every case.
        if (!text.empty())
            Canvas().TextRect(ARect, ARect.Left + 2, ARect.Top + 2, text);
    }
    TDrawGrid::DrawCell(ACol, ARow, ARect, AState);
}

std::string TStringGrid::GetEditText(int ACol, int ARow)
{
    std::string text = GetCells(ACol, ARow);
    // The handler may change the text the editor shows; it is not called while the grid is being
    // destroyed.
    if (OnGetEditText && !IsDestroying())
        OnGetEditText(this, ACol, ARow, text);
    return text;
}

void TStringGrid::SetEditText(int ACol, int ARow, const std::string& Value)
{
    // Keeps CellChanged from reloading the editor. The catch lowers the counter again, so a
    // throwing SetCells never leaves reloads turned off.
    ++FEditUpdate;
    try {
        // An unchanged text is not written, so the cell is not repainted.
        if (Value != GetCells(ACol, ARow))
            SetCells(ACol, ARow, Value);
    } catch (...) {
        --FEditUpdate;
        throw;
    }
    --FEditUpdate;
    TDrawGrid::SetEditText(ACol, ARow, Value);
}

void TStringGrid::ColumnMoved(int FromIndex, int ToIndex)
{
    FStore.MoveColumn(FromIndex, ToIndex);
    TDrawGrid::ColumnMoved(FromIndex, ToIndex);
}

void TStringGrid::RowMoved(int FromIndex, int ToIndex)
{
    FStore.MoveRow(FromIndex, ToIndex);
    TDrawGrid::RowMoved(FromIndex, ToIndex);
}

void TStringGrid::DeleteColumn(int ACol)
{
    // The index is checked before anything changes. With a single column the store keeps its cells
    // and only the base class's DeleteColumn runs.
    CheckGridIndex(ACol, GetColCount());
    if (GetColCount() > 1)
        FStore.DeleteColumn(ACol);
    TDrawGrid::DeleteColumn(ACol);
}

std::vector<TGridRow> TStringGrid::TakeRows(std::span<const int> ASortedRows)
{
    TColumnSlots laidAs;
    std::vector<TGridRow> taken = TakeRows(ASortedRows, laidAs);
    // The taken cells are put at columns by the map the store just filled (PutAtColumns).
    laidAs.PutAtColumns(taken);
    return taken;
}

std::vector<TGridRow> TStringGrid::TakeRows(std::span<const int> ASortedRows, TColumnSlots& ALaidAs)
{
    // Every index is checked before the store or the lines change.
    for (int row : ASortedRows)
        CheckGridIndex(row, GetRowCount());
    std::vector<TGridRow> taken = FStore.TakeRows(ASortedRows, ALaidAs);
    try {
        RemoveRowLines(ASortedRows);
    } catch (...) {
        // If removing the lines fails, the store gets its rows back so that cells and lines still
        // agree.
        FStore.PutRows(ASortedRows, std::move(taken), ALaidAs);
        throw;
    }
    return taken;
}

void TStringGrid::PutRows(std::span<const int> AFinalRows, std::vector<TGridRow> ARows,
                          std::span<const int> AHeightsPx, bool AKeepTopRowIndex)
{
    PutRows(AFinalRows, std::move(ARows), AHeightsPx, TColumnSlots(), AKeepTopRowIndex);
}

void TStringGrid::PutRows(std::span<const int> AFinalRows, std::vector<TGridRow> ARows, std::span<const int> AHeightsPx,
                          const TColumnSlots& ALaidAs, bool AKeepTopRowIndex)
{
    // Final indexes are checked against the row count the grid will have once the rows are in.
    const int newRowCount = GetRowCount() + static_cast<int>(AFinalRows.size());
    for (int row : AFinalRows)
        CheckGridIndex(row, newRowCount);
    // Each row put must come with exactly one height.
    if (AHeightsPx.size() != AFinalRows.size())
        GridIndexError();
    FStore.PutRows(AFinalRows, std::move(ARows), ALaidAs);
    InsertRowLines(AFinalRows, AHeightsPx, AKeepTopRowIndex);
}

void TStringGrid::DeleteRow(int ARow)
{
    CheckGridIndex(ARow, GetRowCount());
    if (GetRowCount() > 1)
        FStore.DeleteRow(ARow);
    TDrawGrid::DeleteRow(ARow);
}

}  // namespace plat
