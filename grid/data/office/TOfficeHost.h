#pragma once

#include "grid/support/TGridExportState.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/core/Types.h"

#include <string>

namespace skelda::grid {

class IOfficeServers;

// What the grid's exchange with office programs asks of its grid: the programs themselves, the
// lines and the save range, the cell hooks, the grid's notices and the screen's cursor. Columns
// are real columns unless a name says display; rows are display rows.
class TOfficeHost {
public:
    // The office programs of this grid; the grid owns them.
    virtual IOfficeServers& OfficeServers() = 0;

    // ---- Lines --------------------------------------------------------------------------------
    // The visible counts: hidden columns are not counted.
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int FixedCols() const = 0;
    virtual int FixedRows() const = 0;
    virtual void SetColCount(int ACount) = 0;
    virtual void SetRowCount(int Value) = 0;
    virtual void SetFixedCols(int Value) = 0;
    virtual void SetFixedRows(int Value) = 0;
    virtual int RealColIndex(int ADisplCol) const = 0;

    // ---- Save range and settings ----------------------------------------------------------------
    // The first display column and row of the save range (the grid's SaveStartCol, SaveStartRow).
    virtual int SaveStartCol() const = 0;
    virtual int SaveStartRow() const = 0;
    virtual bool SaveFixedCells() const = 0;
    virtual bool SaveFixedCols() const = 0;
    virtual bool SaveFixedRows() const = 0;

    // ---- Cells and the grid's hooks, which descendants override ---------------------------------
    // The grid's Cells: stored through merged blocks, with the grid's hooks and a repaint.
    virtual void SetCellText(int ACol, int ARow, const std::string& Value) = 0;
    virtual void SaveCell(int ACol, int ARow, std::string& Value) = 0;
    virtual void LoadCell(int ACol, int ARow, std::string Value) = 0;
    virtual void ExportNotification(TGridExportState AState, int ARow) = 0;
    // The cell's horizontal alignment as the grid paints it.
    virtual plat::TAlignment CellHAlignment(int ACol, int ARow) = 0;
    // The grid's own text (its caption), which a document gets above the table.
    virtual std::string WindowText() const = 0;

    // ---- The grid's notices and errors ----------------------------------------------------------
    virtual void CellsChanged(const plat::TRect& R) = 0;
    // The grid's (virtual) calculation of one footer column, -1 for all.
    virtual void CalcFooterColumn(int ACol) = 0;
    // The screen's cursor, which overrides every control's while it is not crDefault.
    virtual plat::TCursor ScreenCursor() const = 0;
    virtual void SetScreenCursor(plat::TCursor Value) = 0;
    // Raises the grid's own error (ZOdeVuzeViriz) with Message.
    [[noreturn]] virtual void RaiseGridError(const std::string& Message) = 0;

protected:
    ~TOfficeHost() = default;
};

}  // namespace skelda::grid
