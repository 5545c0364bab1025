#pragma once

#include "grid/support/GridLines.h"
#include "grid/support/TGridExportState.h"
#include "grid/support/TGridImportState.h"
#include "grid/support/TGridLines.h"
#include "grid/support/TLoadKeeping.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/core/Types.h"

#include <span>
#include <string>
#include <string_view>

namespace skelda::grid {

// What the grid's delimited, fixed-width and plain text files ask of their grid besides its
// lines: the line counts set, the save range and settings, the cells, the cell hooks and the
// notices. A cell is named where the store keeps it: its real column and its shown row.
class TDelimitedHost : public virtual TGridLines, public virtual TLoadKeeping {
public:
    // ---- Lines ----------------------------------------------------------------------------------
    // The shown columns: the hidden ones come on top.
    virtual void SetColCount(int AShownCount) = 0;
    // While a floating footer is shown, a change of the count takes the grid's last row, the
    // footer's, to the new last row.
    virtual void SetRowCount(int Value) = 0;
    // The two rows' texts and object slots (records and cell objects with them) change places.
    virtual void ExchangeStoredRows(TShownRow ARow1, TShownRow ARow2) = 0;
    // A floating footer is shown: the grid's last row is its row.
    virtual bool FloatingFooterVisible() const = 0;

    // ---- Save range and settings ----------------------------------------------------------------
    // The save range (the grid's SaveStartCol .. SaveEndRow).
    virtual TShownCol SaveStartCol() const = 0;
    virtual TShownCol SaveEndCol() const = 0;
    virtual TShownRow SaveStartRow() const = 0;
    virtual TShownRow SaveEndRow() const = 0;
    virtual bool SaveFixedCells() const = 0;
    virtual bool SaveFixedCols() const = 0;
    virtual bool SaveFixedRows() const = 0;
    virtual bool SaveHiddenCells() const = 0;
    virtual bool Multilinecells() const = 0;
    // A character of the ANSI code page (Windows-1252); #0: "," when writing, detected when reading.
    virtual char Delimiter() const = 0;
    virtual bool QuoteEmptyCells() const = 0;
    virtual bool AlwaysQuotes() const = 0;
    virtual bool JavaCSV() const = 0;
    virtual bool OemConvert() const = 0;
    virtual bool LoadFirstRow() const = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    virtual const std::string& RawText(TRealCol ACol, TShownRow ARow) const = 0;
    // Stores directly: no merged-cell mapping, no hooks, no repaint.
    virtual void SetRawText(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    // The stored text of a cell of a hidden row, which the grid keeps apart by its real row (the
    // hidden row takes as many columns as it needs); nothing for a row that is not hidden.
    virtual void SetHiddenRowText(TRealCol ACol, TRealRow ARow, std::string Value) = 0;
    virtual plat::TAlignment CellHAlignment(TRealCol ACol, TShownRow ARow) = 0;

    // ---- The grid's hooks, which descendants override -------------------------------------------
    virtual void SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value) = 0;
    // SaveCell's texts of the cells of ARow in the columns ACols, one a column, into Texts (as
    // many), as the grid's hooks answer them column by column.
    virtual void SaveRowCells(std::span<const TRealCol> ACols, TShownRow ARow, std::span<std::string> Texts) = 0;
    // The text a cell of a hidden row is written with, which the grid keeps apart by its real row:
    // its stored text, mini-HTML and RTF treated as SaveCell treats them, without the hooks, which
    // name shown rows.
    virtual std::string HiddenRowSaveText(TRealCol ACol, TRealRow ARow) = 0;
    virtual void LoadCell(TRealCol ACol, TShownRow ARow, std::string Value) = 0;
    // LoadCell may run code beyond storing the text (an OnLoadCell handler, a descendant's
    // override), which may hide or show columns between two cells.
    virtual bool LoadCellHooked() const = 0;
    // What LoadCell does while LoadCellHooked() is false: the text stored as it is.
    virtual void StoreLoadedText(TRealCol ACol, TShownRow ARow, std::string_view Text) = 0;
    // The grid's notice hooks take the row as their owner reads it: the shown row written, or -1
    // where the notice names none.
    virtual void ExportNotification(TGridExportState AState, int ARow) = 0;
    virtual void ImportNotification(TGridImportState AState, int ARow) = 0;

    // ---- The owner's events and the grid's notices ----------------------------------------------
    // OnFileProgress, when assigned.
    virtual void FileProgress(short Percent) = 0;
    virtual void CellsChanged(const plat::TRect& R) = 0;
    // The grid's (virtual) calculation of every footer column.
    virtual void CalcFooterColumns() = 0;
    // Raises the grid's own error (ZOdeVuzeViriz) with Message.
    [[noreturn]] virtual void RaiseGridError(const std::string& Message) = 0;

protected:
    ~TDelimitedHost() = default;
};

}  // namespace skelda::grid
