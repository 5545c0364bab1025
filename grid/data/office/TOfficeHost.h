#pragma once

#include "grid/support/GridLines.h"
#include "grid/support/TGridExportState.h"
#include "grid/support/TGridLines.h"
#include "grid/support/TLoadKeeping.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/core/Types.h"

#include <string>

namespace skelda::grid {

class IOfficeServers;

// What the grid's exchange with office programs asks of its grid besides its lines: the programs
// themselves, the line counts set, the save range, the cell hooks, the grid's notices and the
// screen's cursor. A cell is named where the store keeps it: its real column and its shown row.
class TOfficeHost : public virtual TGridLines, public virtual TLoadKeeping {
public:
    // The office programs of this grid; the grid owns them.
    virtual IOfficeServers& OfficeServers() = 0;

    // ---- Lines --------------------------------------------------------------------------------
    // The shown columns: the hidden ones come on top.
    virtual void SetColCount(int AShownCount) = 0;
    virtual void SetRowCount(int Value) = 0;
    virtual void SetFixedCols(int Value) = 0;
    virtual void SetFixedRows(int Value) = 0;

    // ---- Save range and settings ----------------------------------------------------------------
    // The first column and row of the save range (the grid's SaveStartCol, SaveStartRow).
    virtual TShownCol SaveStartCol() const = 0;
    virtual TShownRow SaveStartRow() const = 0;
    virtual bool SaveFixedCells() const = 0;
    virtual bool SaveFixedCols() const = 0;
    virtual bool SaveFixedRows() const = 0;

    // ---- Cells and the grid's hooks, which descendants override ---------------------------------
    // Empties the stored texts of the shown columns ATopLeft.Col .. ABottomRight.Col (the hidden
    // columns among them keep theirs) and the rows between the corners: no hooks, no repaint;
    // records and cell objects stay.
    virtual void ClearTexts(TShownCell ATopLeft, TShownCell ABottomRight) = 0;
    // The grid's Cells: stored through merged blocks, with the grid's hooks and a repaint.
    virtual void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    virtual void SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value) = 0;
    virtual void LoadCell(TRealCol ACol, TShownRow ARow, std::string Value) = 0;
    // LoadCell may run code beyond storing the text (an OnLoadCell handler, a descendant's
    // override), which then hears every cell a load stores, an empty one too.
    virtual bool LoadCellHooked() const = 0;
    // The grid's notice hook takes the row as its owner reads it: the shown row written, or -1
    // where the notice names none.
    virtual void ExportNotification(TGridExportState AState, int ARow) = 0;
    // The cell's horizontal alignment as the grid paints it.
    virtual plat::TAlignment CellHAlignment(TRealCol ACol, TShownRow ARow) = 0;
    // The grid's own text (its caption), which a document gets above the table.
    virtual std::string WindowText() const = 0;

    // ---- The grid's notices and errors ----------------------------------------------------------
    virtual void CellsChanged(const plat::TRect& R) = 0;
    // The grid's (virtual) calculation of every footer column.
    virtual void CalcFooterColumns() = 0;
    // The screen's cursor, which overrides every control's while it is not crDefault.
    virtual plat::TCursor ScreenCursor() const = 0;
    virtual void SetScreenCursor(plat::TCursor Value) = 0;
    // Raises the grid's own error (ZOdeVuzeViriz) with Message.
    [[noreturn]] virtual void RaiseGridError(const std::string& Message) = 0;

protected:
    ~TOfficeHost() = default;
};

}  // namespace skelda::grid
