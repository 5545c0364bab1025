#pragma once

#include "grid/support/TGridExportState.h"
#include "grid/support/TGridImportState.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <string>
#include <string_view>

namespace skelda::grid {

// What the grid's delimited, fixed-width and plain text files ask of their grid: the lines, the
// save range and settings, the cell hooks and the notices. Columns are real columns unless a name
// says display; rows are display rows.
class TDelimitedHost {
public:
    // ---- Lines ----------------------------------------------------------------------------------
    // The visible counts: hidden columns are not counted.
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int FixedCols() const = 0;
    virtual int FixedRows() const = 0;
    virtual int FixedFooters() const = 0;
    virtual int NumHiddenColumns() const = 0;
    virtual int RealColIndex(int ADisplCol) const = 0;
    virtual void SetColCount(int ACount) = 0;
    // While a floating footer is shown, a change of the count takes the grid's last row, the
    // footer's, to the new last row.
    virtual void SetRowCount(int Value) = 0;
    // The two rows' texts and object slots (records and cell objects with them) change places.
    virtual void ExchangeStoredRows(int ARow1, int ARow2) = 0;
    // A floating footer is shown: the grid's last row is its row.
    virtual bool FloatingFooterVisible() const = 0;

    // ---- Save range and settings ----------------------------------------------------------------
    // The save range in display columns and rows (the grid's SaveStartCol .. SaveEndRow).
    virtual int SaveStartCol() const = 0;
    virtual int SaveEndCol() const = 0;
    virtual int SaveStartRow() const = 0;
    virtual int SaveEndRow() const = 0;
    virtual bool SaveFixedCells() const = 0;
    virtual bool SaveFixedCols() const = 0;
    virtual bool SaveFixedRows() const = 0;
    virtual bool SaveHiddenCells() const = 0;
    virtual bool Multilinecells() const = 0;
    // #0: "," when writing, detected when reading.
    virtual char Delimiter() const = 0;
    virtual bool QuoteEmptyCells() const = 0;
    virtual bool AlwaysQuotes() const = 0;
    virtual bool JavaCSV() const = 0;
    virtual bool OemConvert() const = 0;
    virtual bool LoadFirstRow() const = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    virtual const std::string& RawText(int ACol, int ARow) const = 0;
    // Stores directly: no merged-cell mapping, no hooks, no repaint.
    virtual void SetRawText(int ACol, int ARow, const std::string& Value) = 0;
    virtual plat::TAlignment CellHAlignment(int ACol, int ARow) = 0;

    // ---- The grid's hooks, which descendants override -------------------------------------------
    virtual void SaveCell(int ACol, int ARow, std::string& Value) = 0;
    virtual void LoadCell(int ACol, int ARow, std::string Value) = 0;
    // LoadCell may run code beyond storing the text (an OnLoadCell handler, a descendant's
    // override), which may hide or show columns between two cells.
    virtual bool LoadCellHooked() const = 0;
    // What LoadCell does while LoadCellHooked() is false: the text stored as it is.
    virtual void StoreLoadedText(int ACol, int ARow, std::string_view Text) = 0;
    virtual void ExportNotification(TGridExportState AState, int ARow) = 0;
    virtual void ImportNotification(TGridImportState AState, int ARow) = 0;

    // ---- The owner's events and the grid's notices ----------------------------------------------
    // OnFileProgress, when assigned.
    virtual void FileProgress(short Percent) = 0;
    virtual void CellsChanged(const plat::TRect& R) = 0;
    // The grid's (virtual) calculation of one footer column, -1 for all.
    virtual void CalcFooterColumn(int ACol) = 0;
    // Raises the grid's own error (ZOdeVuzeViriz) with Message.
    [[noreturn]] virtual void RaiseGridError(const std::string& Message) = 0;

protected:
    ~TDelimitedHost() = default;
};

}  // namespace skelda::grid
