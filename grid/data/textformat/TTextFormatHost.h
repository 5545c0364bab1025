#pragma once

#include "foundation/drawing/CheckBoxTypes.h"
#include "grid/support/TCellType.h"
#include "grid/support/TGridExportState.h"
#include "grid/support/TGridImportState.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <string>

namespace plat {
class TFont;
}  // namespace plat

namespace skelda::grid {

// What the save range, the cell hooks and the grid's own text format ask of the grid: the
// lines, the save settings, the cells' texts and check boxes, the grid's overridable cell hooks,
// the owner's events and the notices. Columns are real columns unless a name says display;
// rows are display rows unless a name says real.
class TTextFormatHost {
public:
    // ---- Lines ----------------------------------------------------------------------------------
    // The visible counts: hidden columns are not counted.
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int FixedCols() const = 0;
    virtual int FixedRows() const = 0;
    virtual int FixedRightCols() const = 0;
    virtual int FixedFooters() const = 0;
    virtual int NumHiddenColumns() const = 0;
    virtual int RealColIndex(int ADisplCol) const = 0;
    virtual int RealRowIndex(int ADisplRow) const = 0;
    virtual void SetColCount(int ACount) = 0;
    virtual void SetRowCount(int Value) = 0;
    virtual int ColWidth(int ADisplCol) const = 0;
    virtual void SetColWidth(int ADisplCol, int AWidth) = 0;
    // The width of any real column, a hidden one too, in pixels.
    virtual int RealColumnWidth(int ARealCol) const = 0;
    // The width of a shown real column; a hidden one keeps the width it was hidden with.
    virtual void SetRealColumnWidth(int ARealCol, int AWidthPx) = 0;

    // ---- Settings -------------------------------------------------------------------------------
    virtual bool SaveFixedCells() const = 0;
    virtual bool SaveFixedCols() const = 0;
    virtual bool SaveFixedRows() const = 0;
    virtual bool SaveHiddenCells() const = 0;
    virtual bool SaveVirtCells() const = 0;
    virtual bool SaveWithHTML() const = 0;
    virtual bool SaveWithRTF() const = 0;
    virtual bool Multilinecells() const = 0;
    virtual bool IsDesigning() const = 0;
    virtual plat::TFont& FixedFont() = 0;
    virtual plat::TFont& ActiveCellFont() = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    // The display text (GetCellText), the same formatted by OnGetFloatFormat, and the stored one.
    virtual std::string CellText(int ACol, int ARow) = 0;
    virtual std::string FormattedCellText(int ACol, int ARow) = 0;
    virtual const std::string& RawText(int ACol, int ARow) const = 0;
    // Stores directly: no merged-cell mapping, no hooks, no repaint. Value is taken, not copied:
    // a load hands every cell of its file through here.
    virtual void SetRawText(int ACol, int ARow, std::string Value) = 0;
    // Empties the stored texts of display columns ADisplRange.Left .. Right (the hidden columns
    // among them keep theirs) and rows Top .. Bottom; records and cell objects stay.
    virtual void ClearTexts(const plat::TGridRect& ADisplRange) = 0;
    // The same over real columns ARealRange.Left .. Right, the hidden ones among them too.
    virtual void ClearRealTexts(const plat::TGridRect& ARealRange) = 0;
    virtual TCellType CellType(int ACol, int ARow) = 0;
    // False when the cell holds no check box.
    virtual bool CellCheckBoxState(int ACol, int ARealRow, TCheckBoxState& State) = 0;
    // CheckTrue and CheckFalse through OnGetCheckTrue and OnGetCheckFalse.
    virtual std::string CheckTrueText(int ACol, int ARow) = 0;
    virtual std::string CheckFalseText(int ACol, int ARow) = 0;

    // The text a highlighted or marked cell held before its match tags went in, while it still
    // holds the tagged text: the text a cell is saved with. False for any other cell.
    virtual bool TextBeforeHighlight(int /*ACol*/, int /*ARow*/, std::string& /*Text*/) const { return false; }

    // ---- The grid's hooks, which descendants override -------------------------------------------
    virtual void SaveCell(int ACol, int ARow, std::string& Value) = 0;
    virtual void LoadCell(int ACol, int ARow, std::string Value) = 0;
    virtual void ExportNotification(TGridExportState AState, int ARow) = 0;
    virtual void ImportNotification(TGridImportState AState, int ARow) = 0;

    // ---- The owner's events and the grid's notices ----------------------------------------------
    // OnSaveCell and OnLoadCell, when assigned.
    virtual void SaveCellEvent(int ACol, int ARow, std::string& Value) = 0;
    virtual void LoadCellEvent(int ACol, int ARow, std::string& Value) = 0;
    // OnFileProgress, when assigned.
    virtual void FileProgress(short Percent) = 0;
    virtual void CellsChanged(const plat::TRect& R) = 0;
    // The grid's (virtual) calculation of one footer column, -1 for all.
    virtual void CalcFooterColumn(int ACol) = 0;
    // Raises the grid's own error (ZOdeVuzeViriz) with Message.
    [[noreturn]] virtual void RaiseGridError(const std::string& Message) = 0;

protected:
    ~TTextFormatHost() = default;
};

}  // namespace skelda::grid
