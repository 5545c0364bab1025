#pragma once

#include "grid/cells/TCellVisualProperties.h"
#include "grid/support/GridLines.h"
#include "grid/support/TGridExportState.h"
#include "grid/support/TGridImportState.h"
#include "grid/support/TGridLines.h"
#include "grid/support/TLoadKeeping.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/grids/GridTypes.h"

#include <string>

namespace plat {
class TBrush;
class TFont;
class TImageList;
}  // namespace plat

namespace skelda::grid {

class TCellGraphic;
class THTMLSettings;

// What the grid's HTML and XML exchange asks of its grid besides its lines: the line counts set,
// the save range and settings, the cells with their look and objects, the cell hooks and the
// notices. A cell is named where the store keeps it: its real column and its shown row.
class TMarkupHost : public virtual TGridLines, public virtual TLoadKeeping {
public:
    // ---- Lines ----------------------------------------------------------------------------------
    // The shown columns: the hidden ones come on top.
    virtual void SetColCount(int AShownCount) = 0;
    virtual void SetRowCount(int Value) = 0;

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
    virtual bool QuoteEmptyCells() const = 0;
    virtual const THTMLSettings& HTMLSettings() const = 0;
    // The encoding an XML file declares (and is written in).
    virtual std::string XMLEncoding() const = 0;
    // Link texts become anchors; showing the whole address with URLFull.
    virtual bool URLShow() const = 0;
    virtual bool URLFull() const = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    virtual const std::string& RawText(TRealCol ACol, TShownRow ARow) const = 0;
    // The stored text of a cell of a hidden row, which the grid keeps apart by its real row (the
    // hidden row takes as many columns as it needs); nothing for a row that is not hidden.
    virtual void SetHiddenRowText(TRealCol ACol, TRealRow ARow, std::string Value) = 0;
    virtual const TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) const = 0;
    // The image list the image kinds of the cell draw from; nullptr when none.
    virtual plat::TImageList* GridImages(TRealCol ACol, TShownRow ARow) = 0;
    // The look the grid paints the cell with: the background on ABrush, the font on AFont, the
    // rest in Visual.
    virtual void VisualProperties(TRealCol ACol, TShownRow ARow, TCellVisualProperties& Visual, plat::TFont& AFont,
                                  plat::TBrush& ABrush, bool WithSelection, bool Print,
                                  plat::TGridDrawState& AState) = 0;
    virtual plat::TColor GridColor() const = 0;
    virtual plat::TColor FixedColor() const = 0;

    // ---- The grid's hooks, which descendants override -------------------------------------------
    virtual void SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value) = 0;
    // The text a cell of a hidden row is written with, which the grid keeps apart by its real row:
    // its stored text, mini-HTML and RTF treated as SaveCell treats them, without the hooks, which
    // name shown rows.
    virtual std::string HiddenRowSaveText(TRealCol ACol, TRealRow ARow) = 0;
    virtual void LoadCell(TRealCol ACol, TShownRow ARow, std::string Value) = 0;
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
    ~TMarkupHost() = default;
};

}  // namespace skelda::grid
