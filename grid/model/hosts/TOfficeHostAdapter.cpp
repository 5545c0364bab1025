/*
 * Forwards each office-exchange host call to the grid `FGrid` or its shared state `FState`, mostly
 * by unwrapping typed column and row values into raw indexes. `OfficeServers` creates a file-based
 * server set only when the grid holds none, and keeps it on the grid, so every later call gets the
 * same object. `SetCellText` marks the base cell of the target's merged block with
 * `KeepStoredText` before it writes any text. The three save-fixed flags come from the state,
 * while the save start positions come from the grid. The screen cursor is read from and written to
 * the platform screen, and grid errors are raised as `ZOdeVuzeViriz` exceptions.
 */
#include "grid/model/hosts/TOfficeHostAdapter.h"

#include "grid/data/office/files/TFileOfficeServers.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/ZOdeVuzeViriz.h"
#include "platform/controls/forms/TScreen.h"

#include <utility>

namespace skelda::grid {

// Ownership stays with the grid's `unique_ptr` `FOfficeServers`. A server set already stored
// there, of any `IOfficeServers` type, is returned unchanged and is never replaced.
IOfficeServers& TOfficeHostAdapter::OfficeServers()
{
    if (!FGrid.FOfficeServers)
        FGrid.FOfficeServers = std::make_unique<TFileOfficeServers>();
    return *FGrid.FOfficeServers;
}

void TOfficeHostAdapter::SetColCount(int AShownCount) { FGrid.SetColCount(AShownCount); }
void TOfficeHostAdapter::SetRowCount(int Value) { FGrid.SetRowCount(Value); }
void TOfficeHostAdapter::SetFixedCols(int Value) { FGrid.SetFixedCols(Value); }
void TOfficeHostAdapter::SetFixedRows(int Value) { FGrid.SetFixedRows(Value); }
// The start positions are raw grid indexes wrapped as shown positions. The three flags below are
// read from the shared state, not from the grid.
TShownCol TOfficeHostAdapter::SaveStartCol() const { return TShownCol(FGrid.GetSaveStartCol()); }
TShownRow TOfficeHostAdapter::SaveStartRow() const { return TShownRow(FGrid.GetSaveStartRow()); }
bool TOfficeHostAdapter::SaveFixedCells() const { return FState.SaveFixedCells; }
bool TOfficeHostAdapter::SaveFixedCols() const { return FState.SaveFixedCols; }
bool TOfficeHostAdapter::SaveFixedRows() const { return FState.SaveFixedRows; }

void TOfficeHostAdapter::ClearTexts(TShownCell ATopLeft, TShownCell ABottomRight)
{
    // The corners are split by axis: both columns (left, then right) come first, then both rows
    // (top, then bottom).
    FGrid.ClearStoredTexts(ATopLeft.Col, ABottomRight.Col, ATopLeft.Row, ABottomRight.Row);
}
void TOfficeHostAdapter::SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value)
{
    // The text goes to the base of the cell's block.
    const TStoredCell Base = BaseCell(ACol, ARow);
    // `KeepStoredText` runs before `SetCellText`, so the base is marked while the grid still holds
    // the cell's earlier content. `SetCellText` then writes at the requested cell, not at the
    // base.
    FGrid.KeepStoredText(Base.Col, Base.Row);
    FGrid.SetCellText(ACol.Index(), ARow.Index(), Value);
}
void TOfficeHostAdapter::SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value)
{
    // The grid writes its result into `Value` through the reference. The caller reads the saved
    // cell from there, not from a return value.
    FGrid.SaveCell(ACol.Index(), ARow.Index(), Value);
}
void TOfficeHostAdapter::LoadCell(TRealCol ACol, TShownRow ARow, std::string Value)
{
    // `Value` is taken by value and moved on, so a temporary passed in reaches the grid without a
    // copy.
    FGrid.LoadCell(ACol.Index(), ARow.Index(), std::move(Value));
}
bool TOfficeHostAdapter::LoadCellHooked() const { return FGrid.LoadCellHooked(); }
void TOfficeHostAdapter::ExportNotification(TGridExportState AState, int ARow)
{
    FGrid.ExportNotification(AState, ARow);
}
plat::TAlignment TOfficeHostAdapter::CellHAlignment(TRealCol ACol, TShownRow ARow)
{
    return FGrid.CellHAlignment(ACol, ARow);
}
std::string TOfficeHostAdapter::WindowText() const { return FGrid.GetText(); }

void TOfficeHostAdapter::CellsChanged(const plat::TRect& R) { FGrid.CellsChanged(R); }
void TOfficeHostAdapter::CalcFooterColumns() { FGrid.CalcFooterColumn(-1); }
// The cursor lives on the platform's global screen object, not on the grid. Setting it therefore
// reaches beyond this grid.
plat::TCursor TOfficeHostAdapter::ScreenCursor() const { return plat::TheScreen().GetCursor(); }
void TOfficeHostAdapter::SetScreenCursor(plat::TCursor Value) { plat::TheScreen().SetCursor(Value); }
// Never returns normally, which matches `[[noreturn]]` in the header. Each call throws a
// `ZOdeVuzeViriz` that carries `Message`.
void TOfficeHostAdapter::RaiseGridError(const std::string& Message) { throw ZOdeVuzeViriz(Message); }

}  // namespace skelda::grid
