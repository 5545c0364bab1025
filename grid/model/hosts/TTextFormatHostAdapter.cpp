/*
 * Forwards the text import and export code's requests to the grid FGrid, and its save options to
 * FState. It reads and writes cell text in its raw, formatted and hidden-row forms, clears ranges,
 * and reports cell types and checkbox states. It also passes save and load notices and progress to
 * the grid's events, and turns errors into ZOdeVuzeViriz exceptions.
 */
#include "grid/model/hosts/TTextFormatHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/ZOdeVuzeViriz.h"
#include "platform/core/TStrings.h"
#include "platform/grids/TGridCellStore.h"
#include "platform/grids/TGridRow.h"

#include <algorithm>
#include <string>
#include <utility>

namespace skelda::grid {

void TTextFormatHostAdapter::SetColCount(int AShownCount) { FGrid.SetColCount(AShownCount); }
void TTextFormatHostAdapter::SetRowCount(int Value) { FGrid.SetRowCount(Value); }
// The ColWidth and SetColWidth overloads are chosen by index type: shown columns use the grid's
// visible widths, real columns use the real-column widths.
int TTextFormatHostAdapter::ColWidth(TShownCol ACol) const { return FGrid.GetColWidths(ACol.Index()); }
void TTextFormatHostAdapter::SetColWidth(TShownCol ACol, int AWidthPx) { FGrid.SetColWidths(ACol.Index(), AWidthPx); }
int TTextFormatHostAdapter::ColWidth(TRealCol ACol) const { return FGrid.RealColWidthPx(ACol); }
void TTextFormatHostAdapter::SetColWidth(TRealCol ACol, int AWidthPx)
{
    FGrid.SetRealColWidthPx(ACol, AWidthPx);
}

bool TTextFormatHostAdapter::SaveFixedCells() const { return FState.SaveFixedCells; }
bool TTextFormatHostAdapter::SaveFixedCols() const { return FState.SaveFixedCols; }
bool TTextFormatHostAdapter::SaveFixedRows() const { return FState.SaveFixedRows; }
bool TTextFormatHostAdapter::SaveHiddenCells() const { return FState.SaveHiddenCells; }
bool TTextFormatHostAdapter::SaveVirtCells() const { return FState.SaveVirtCells; }
bool TTextFormatHostAdapter::SaveWithHTML() const { return FState.SaveWithHTML; }
// Unlike the Save options above, these two are read from the grid, not FState.
bool TTextFormatHostAdapter::SaveWithRTF() const { return FGrid.GetSaveWithRTF(); }
bool TTextFormatHostAdapter::Multilinecells() const { return FGrid.GetMultilinecells(); }
bool TTextFormatHostAdapter::IsDesigning() const { return FGrid.ComponentState().Contains(plat::csDesigning); }
plat::TFont& TTextFormatHostAdapter::FixedFont() { return FGrid.FixedFont(); }
plat::TFont& TTextFormatHostAdapter::ActiveCellFont() { return FGrid.ActiveCellFont(); }

std::string TTextFormatHostAdapter::CellText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellText(ACol.Index(), ARow.Index());
}
std::string TTextFormatHostAdapter::FormattedCellText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetFormattedCellText(ACol.Index(), ARow.Index());
}
const std::string& TTextFormatHostAdapter::RawText(TRealCol ACol, TShownRow ARow) const
{
    return FGrid.GetRawCell(ACol.Index(), ARow.Index());
}
void TTextFormatHostAdapter::SetRawText(TRealCol ACol, TShownRow ARow, std::string Value)
{
    // KeepStoredText runs before SetRawCell, so it still sees the cell's old text.
    FGrid.KeepStoredText(ACol, ARow);
    FGrid.SetRawCell(ACol.Index(), ARow.Index(), std::move(Value));
}

std::string TTextFormatHostAdapter::HiddenRowText(TRealCol ACol, TRealRow ARow) const
{
    const plat::TStrings* Cells = FGrid.GetHiddenRowStrings(ARow.Index());
    // A hidden row with no strings, or a column past its count, reads as empty; with Count 2,
    // column 2 gives an empty string.
    return Cells && ACol.Index() < Cells->Count() ? Cells->GetStrings(ACol.Index()) : std::string();
}
void TTextFormatHostAdapter::SetHiddenRowText(TRealCol ACol, TRealRow ARow, std::string Value)
{
    FGrid.SetHiddenRowText(ACol, ARow, std::move(Value));
}

// Both ClearTexts overloads pass the column range first, then the row range; one takes shown cell
// corners, the other stored ones.
void TTextFormatHostAdapter::ClearTexts(TShownCell ATopLeft, TShownCell ABottomRight)
{
    FGrid.ClearStoredTexts(ATopLeft.Col, ABottomRight.Col, ATopLeft.Row, ABottomRight.Row);
}

void TTextFormatHostAdapter::ClearTexts(TStoredCell ATopLeft, TStoredCell ABottomRight)
{
    FGrid.ClearStoredTexts(ATopLeft.Col, ABottomRight.Col, ATopLeft.Row, ABottomRight.Row);
}


TCellType TTextFormatHostAdapter::CellType(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellType(ACol.Index(), ARow.Index());
}
bool TTextFormatHostAdapter::CellCheckBoxState(TRealCol ACol, TRealRow ARow, TCheckBoxState& State)
{
    // The bool is the grid's answer; State is filled through the reference.
    return FGrid.GetCheckBoxState(ACol.Index(), ARow.Index(), State);
}
std::string TTextFormatHostAdapter::CheckTrueText(TRealCol ACol, TShownRow ARow) { return FGrid.CheckTrueText(ACol, ARow); }
std::string TTextFormatHostAdapter::CheckFalseText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.CheckFalseText(ACol, ARow);
}
bool TTextFormatHostAdapter::TextBeforeHighlight(TRealCol ACol, TShownRow ARow, std::string& Text) const
{
    return FGrid.TextBeforeHighlight(ACol.Index(), ARow.Index(), Text);
}

void TTextFormatHostAdapter::SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value)
{
    FGrid.SaveCell(ACol.Index(), ARow.Index(), Value);
}
void TTextFormatHostAdapter::LoadCell(TRealCol ACol, TShownRow ARow, std::string Value)
{
    FGrid.LoadCell(ACol.Index(), ARow.Index(), std::move(Value));
}
void TTextFormatHostAdapter::ExportNotification(TGridExportState AState, int ARow)
{
    FGrid.ExportNotification(AState, ARow);
}
void TTextFormatHostAdapter::ImportNotification(TGridImportState AState, int ARow)
{
    FGrid.ImportNotification(AState, ARow);
}

void TTextFormatHostAdapter::SaveCellEvent(TRealCol ACol, TShownRow ARow, std::string& Value)
{
    // With no OnSaveCell handler, Value is left as the caller gave it.
    if (FGrid.OnSaveCell)
        FGrid.OnSaveCell(&FGrid, ACol.Index(), ARow.Index(), Value);
}
void TTextFormatHostAdapter::LoadCellEvent(TRealCol ACol, TShownRow ARow, std::string& Value)
{
    if (FGrid.OnLoadCell)
        FGrid.OnLoadCell(&FGrid, ACol.Index(), ARow.Index(), Value);
}
// Progress is dropped when no handler is set.
void TTextFormatHostAdapter::FileProgress(short Percent)
{
    if (FGrid.OnFileProgress)
        FGrid.OnFileProgress(&FGrid, Percent);
}
void TTextFormatHostAdapter::CellsChanged(const plat::TRect& R) { FGrid.CellsChanged(R); }
void TTextFormatHostAdapter::CalcFooterColumns() { FGrid.CalcFooterColumn(-1); }
// Errors leave by throwing, so this never returns normally.
void TTextFormatHostAdapter::RaiseGridError(const std::string& Message) { throw ZOdeVuzeViriz(Message); }

}  // namespace skelda::grid
