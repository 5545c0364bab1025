/*
 * Answers delimited text saving and loading from the grid. The save range and save flags come from
 * FState, the format options come from the grid, and cell texts are read, saved and loaded through
 * the grid's own calls. SaveRowCells copies stored texts straight from the cell store when
 * SavesStoredTexts holds, and sends every other cell through SaveCell. Writes of raw or loaded
 * text call KeepStoredText before the store changes. Errors raised through RaiseGridError leave as
 * a thrown ZOdeVuzeViriz.
 */
#include "grid/model/hosts/TDelimitedHostAdapter.h"

#include "grid/data/textformat/TCellExchange.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/ZOdeVuzeViriz.h"
#include "grid/settings/TFloatingFooter.h"
#include "platform/grids/TGridCellStore.h"

#include <typeinfo>
#include <utility>

namespace skelda::grid {

void TDelimitedHostAdapter::SetColCount(int AShownCount) { FGrid.SetColCount(AShownCount); }
void TDelimitedHostAdapter::SetRowCount(int Value) { FGrid.SetRowCount(Value); }
void TDelimitedHostAdapter::ExchangeStoredRows(TShownRow ARow1, TShownRow ARow2)
{
    // Both calls take the same two shown rows, and KeepRowsExchanged runs before ExchangeSortRows.
    FGrid.KeepRowsExchanged(ARow1, ARow2);
    FGrid.ExchangeSortRows(ARow1, ARow2);
}
bool TDelimitedHostAdapter::FloatingFooterVisible() const { return FState.FloatingFooter->GetVisible(); }

TShownCol TDelimitedHostAdapter::SaveStartCol() const { return TShownCol(FGrid.GetSaveStartCol()); }
TShownCol TDelimitedHostAdapter::SaveEndCol() const { return TShownCol(FGrid.GetSaveEndCol()); }
TShownRow TDelimitedHostAdapter::SaveStartRow() const { return TShownRow(FGrid.GetSaveStartRow()); }
TShownRow TDelimitedHostAdapter::SaveEndRow() const { return TShownRow(FGrid.GetSaveEndRow()); }
bool TDelimitedHostAdapter::SaveFixedCells() const { return FState.SaveFixedCells; }
bool TDelimitedHostAdapter::SaveFixedCols() const { return FState.SaveFixedCols; }
bool TDelimitedHostAdapter::SaveFixedRows() const { return FState.SaveFixedRows; }
bool TDelimitedHostAdapter::SaveHiddenCells() const { return FState.SaveHiddenCells; }
bool TDelimitedHostAdapter::Multilinecells() const { return FGrid.GetMultilinecells(); }
char TDelimitedHostAdapter::Delimiter() const { return FGrid.GetDelimiter(); }
bool TDelimitedHostAdapter::QuoteEmptyCells() const { return FGrid.GetQuoteEmptyCells(); }
bool TDelimitedHostAdapter::AlwaysQuotes() const { return FGrid.GetAlwaysQuotes(); }
bool TDelimitedHostAdapter::JavaCSV() const { return FGrid.GetJavaCSV(); }
bool TDelimitedHostAdapter::OemConvert() const { return FGrid.GetOemConvert(); }
bool TDelimitedHostAdapter::LoadFirstRow() const { return FGrid.GetLoadFirstRow(); }

const std::string& TDelimitedHostAdapter::RawText(TRealCol ACol, TShownRow ARow) const
{
    return FGrid.GetRawCell(ACol.Index(), ARow.Index());
}
void TDelimitedHostAdapter::SetRawText(TRealCol ACol, TShownRow ARow, const std::string& Value)
{
    // KeepStoredText runs before SetRawCell, while the cell still holds its earlier text.
    FGrid.KeepStoredText(ACol, ARow);
    FGrid.SetRawCell(ACol.Index(), ARow.Index(), Value);
}
plat::TAlignment TDelimitedHostAdapter::CellHAlignment(TRealCol ACol, TShownRow ARow)
{
    return FGrid.CellHAlignment(ACol, ARow);
}

void TDelimitedHostAdapter::SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value)
{
    FGrid.SaveCell(ACol.Index(), ARow.Index(), Value);
}
std::string TDelimitedHostAdapter::HiddenRowSaveText(TRealCol ACol, TRealRow ARow)
{
    return FGrid.HiddenRowSaveText(ACol, ARow);
}

// Most cells of a large file are plain texts that SaveCell would hand on as they stand: those
// are read from the row, found once, and only the others go through SaveCell. That cell may run
// the owner's code (a check box's texts), which may change the store, so the row is found again
// after it.
void TDelimitedHostAdapter::SaveRowCells(std::span<const TRealCol> ACols, TShownRow ARow,
                                         std::span<std::string> Texts)
{
    // Without the fast path every cell goes through SaveCell. Each text is cleared first, so
    // SaveCell starts from an empty string rather than the text of an earlier row.
    if (!SavesStoredTexts()) {
        for (std::size_t I = 0; I < ACols.size(); ++I) {
            Texts[I].clear();
            SaveCell(ACols[I], ARow, Texts[I]);
        }
        return;
    }
    const plat::TGridCellStore& Store = FGrid.CellStore();
    // A row missing from the store gives nullptr, and each of its cells is then treated as an
    // empty text with no object.
    const plat::TGridRow* Row = Store.FindRow(ARow.Index());
    // Texts[I] pairs with ACols[I], so Texts must hold at least ACols.size() strings.
    for (std::size_t I = 0; I < ACols.size(); ++I) {
        const int Col = ACols[I].Index();
        // A column at or beyond the store's extent also counts as no cell, so its empty text goes
        // to SavedAsStored just like a missing cell's.
        const plat::TGridCell* Cell = Row && Col < Store.ColExtent() ? Store.FindCell(*Row, Col) : nullptr;
        const std::string_view Text = Cell ? std::string_view(Cell->Text) : std::string_view();
        // A cell holding an object always goes through SaveCell. For example, in a row where
        // column 0 holds plain text and column 2 a check box object, column 0 is copied as it
        // stands if SavedAsStored accepts it, and column 2 goes through SaveCell.
        if ((!Cell || !Cell->Object) && SavedAsStored(Text)) {
            Texts[I].assign(Text);
            continue;
        }
        Texts[I].clear();
        SaveCell(ACols[I], ARow, Texts[I]);
        Row = Store.FindRow(ARow.Index());
    }
}

// SaveCell hands every stored text on as it stands, but for what the cell itself holds (an
// object, markup, RTF): no descendant's override, no display, format or save handler, no
// merged cells or texts the grid adds when showing them.
bool TDelimitedHostAdapter::SavesStoredTexts() const
{
    // typeid compares the grid's dynamic type exactly, so any class derived from the grid takes
    // the slow path even if it overrides nothing. Saving virtual cells while a float-format
    // handler is set also takes the slow path.
    return typeid(FGrid) == typeid(TVezEzuzorEvad) && !FGrid.OnSaveCell && FGrid.ShowsStoredTexts() &&
           !(FState.SaveVirtCells && FGrid.OnGetFloatFormat);
}

void TDelimitedHostAdapter::LoadCell(TRealCol ACol, TShownRow ARow, std::string Value)
{
    // Value is taken by value and moved on, so a caller passing an rvalue avoids a copy.
    FGrid.LoadCell(ACol.Index(), ARow.Index(), std::move(Value));
}
bool TDelimitedHostAdapter::LoadCellHooked() const { return FGrid.LoadCellHooked(); }
void TDelimitedHostAdapter::SetHiddenRowText(TRealCol ACol, TRealRow ARow, std::string Value)
{
    FGrid.SetHiddenRowText(ACol, ARow, std::move(Value));
}
void TDelimitedHostAdapter::StoreLoadedText(TRealCol ACol, TShownRow ARow, std::string_view Text)
{
    FGrid.KeepStoredText(ACol, ARow);
    // As in SetRawText, the keep call comes first, and the text is then written into the cell
    // store directly.
    FGrid.CellStore().AssignText(ACol.Index(), ARow.Index(), Text);
}
void TDelimitedHostAdapter::ExportNotification(TGridExportState AState, int ARow)
{
    FGrid.ExportNotification(AState, ARow);
}
void TDelimitedHostAdapter::ImportNotification(TGridImportState AState, int ARow)
{
    FGrid.ImportNotification(AState, ARow);
}

void TDelimitedHostAdapter::FileProgress(short Percent)
{
    // With no handler assigned, the progress report is dropped.
    if (FGrid.OnFileProgress)
        FGrid.OnFileProgress(&FGrid, Percent);
}
void TDelimitedHostAdapter::CellsChanged(const plat::TRect& R) { FGrid.CellsChanged(R); }
void TDelimitedHostAdapter::CalcFooterColumns() { FGrid.CalcFooterColumn(-1); }
// Never returns normally: the message leaves as a thrown ZOdeVuzeViriz.
void TDelimitedHostAdapter::RaiseGridError(const std::string& Message) { throw ZOdeVuzeViriz(Message); }

}  // namespace skelda::grid
