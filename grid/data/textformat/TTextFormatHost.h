#pragma once

#include "foundation/drawing/CheckBoxTypes.h"
#include "grid/support/GridLines.h"
#include "grid/support/TCellType.h"
#include "grid/support/TGridExportState.h"
#include "grid/support/TGridImportState.h"
#include "grid/support/TGridLines.h"
#include "grid/support/TLoadKeeping.h"
#include "platform/core/Types.h"

#include <string>

namespace plat {
class TFont;
}  // namespace plat

namespace skelda::grid {

using namespace foundation;

// What the save range, the cell hooks and the grid's own text format ask of the grid besides
// its lines: the line counts set, the columns' widths, the save settings, the cells' texts and
// check boxes, the grid's overridable cell hooks, the owner's events and the notices. A cell is
// named where the store keeps it: its real column and its shown row.
class TTextFormatHost : public virtual TGridLines, public virtual TLoadKeeping {
public:
    // ---- Lines ----------------------------------------------------------------------------------
    // The shown columns: the hidden ones come on top.
    virtual void SetColCount(int AShownCount) = 0;
    virtual void SetRowCount(int Value) = 0;
    // A shown column's width in pixels.
    virtual int ColWidth(TShownCol ACol) const = 0;
    virtual void SetColWidth(TShownCol ACol, int AWidthPx) = 0;
    // The width of any real column, a hidden one too, in pixels.
    virtual int ColWidth(TRealCol ACol) const = 0;
    // The width of a shown real column; a hidden one keeps the width it was hidden with.
    virtual void SetColWidth(TRealCol ACol, int AWidthPx) = 0;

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
    virtual std::string CellText(TRealCol ACol, TShownRow ARow) = 0;
    virtual std::string FormattedCellText(TRealCol ACol, TShownRow ARow) = 0;
    virtual const std::string& RawText(TRealCol ACol, TShownRow ARow) const = 0;
    // Stores directly: no merged-cell mapping, no hooks, no repaint. Value is taken, not copied:
    // a load hands every cell of its file through here.
    virtual void SetRawText(TRealCol ACol, TShownRow ARow, std::string Value) = 0;
    // Empties the stored texts of the shown columns ATopLeft.Col .. ABottomRight.Col (the hidden
    // columns among them keep theirs) and the rows between the corners; records and cell objects
    // stay.
    virtual void ClearTexts(TShownCell ATopLeft, TShownCell ABottomRight) = 0;
    // The same over real columns, the hidden ones among them too.
    virtual void ClearTexts(TStoredCell ATopLeft, TStoredCell ABottomRight) = 0;
    // The stored text of a cell of a hidden row, which the grid keeps apart by its real row,
    // and the same stored there (the hidden row takes as many columns as it needs).
    virtual std::string HiddenRowText(TRealCol ACol, TRealRow ARow) const = 0;
    virtual void SetHiddenRowText(TRealCol ACol, TRealRow ARow, std::string Value) = 0;
    virtual TCellType CellType(TRealCol ACol, TShownRow ARow) = 0;
    // False when the cell holds no check box. A check box is kept by its real row.
    [[nodiscard]] virtual bool CellCheckBoxState(TRealCol ACol, TRealRow ARow, TCheckBoxState& State) = 0;
    // CheckTrue and CheckFalse through OnGetCheckTrue and OnGetCheckFalse.
    virtual std::string CheckTrueText(TRealCol ACol, TShownRow ARow) = 0;
    virtual std::string CheckFalseText(TRealCol ACol, TShownRow ARow) = 0;

    // The text a highlighted or marked cell held before its match tags went in, while it still
    // holds the tagged text: the text a cell is saved with. False for any other cell.
    virtual bool TextBeforeHighlight(TRealCol /*ACol*/, TShownRow /*ARow*/, std::string& /*Text*/) const
    {
        return false;
    }

    // ---- The grid's hooks, which descendants override -------------------------------------------
    virtual void SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value) = 0;
    virtual void LoadCell(TRealCol ACol, TShownRow ARow, std::string Value) = 0;
    // The grid's notice hooks take the row as their owner reads it: the shown row written, or -1
    // where the notice names none.
    virtual void ExportNotification(TGridExportState AState, int ARow) = 0;
    virtual void ImportNotification(TGridImportState AState, int ARow) = 0;

    // ---- The owner's events and the grid's notices ----------------------------------------------
    // OnSaveCell and OnLoadCell, when assigned.
    virtual void SaveCellEvent(TRealCol ACol, TShownRow ARow, std::string& Value) = 0;
    virtual void LoadCellEvent(TRealCol ACol, TShownRow ARow, std::string& Value) = 0;
    // OnFileProgress, when assigned.
    virtual void FileProgress(short Percent) = 0;
    virtual void CellsChanged(const plat::TRect& R) = 0;
    // The grid's (virtual) calculation of every footer column.
    virtual void CalcFooterColumns() = 0;
    // Raises the grid's own error (ZOdeVuzeViriz) with Message.
    [[noreturn]] virtual void RaiseGridError(const std::string& Message) = 0;

protected:
    ~TTextFormatHost() = default;
};

}  // namespace skelda::grid
