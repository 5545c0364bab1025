#pragma once

#include "grid/cells/TCellVisualProperties.h"
#include "grid/support/TGridExportState.h"
#include "grid/support/TGridImportState.h"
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

// What the grid's HTML and XML exchange asks of its grid: the lines, the save range and
// settings, the cells with their look, spans and objects, the cell hooks and the notices.
// Columns are real columns unless a name says display; rows are display rows.
class TMarkupHost {
public:
    // ---- Lines ----------------------------------------------------------------------------------
    // The visible counts: hidden columns are not counted.
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int FixedCols() const = 0;
    virtual int FixedRows() const = 0;
    virtual int NumHiddenColumns() const = 0;
    virtual int RealColIndex(int ADisplCol) const = 0;
    virtual void SetColCount(int ACount) = 0;
    virtual void SetRowCount(int Value) = 0;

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
    virtual bool QuoteEmptyCells() const = 0;
    virtual const THTMLSettings& HTMLSettings() const = 0;
    // The encoding an XML file declares (and is written in).
    virtual std::string XMLEncoding() const = 0;
    // Link texts become anchors; showing the whole address with URLFull.
    virtual bool URLShow() const = 0;
    virtual bool URLFull() const = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    virtual const std::string& RawText(int ACol, int ARow) const = 0;
    // The extra columns and rows of the merged block holding the cell, (0, 0) when not merged.
    virtual plat::TPoint CellSpan(int ACol, int ARow) const = 0;
    // The top-left cell of the merged block holding the cell; a cell not merged is its own.
    virtual plat::TPoint BaseCell(int ACol, int ARow) const = 0;
    virtual const TCellGraphic* CellGraphic(int ACol, int ARow) const = 0;
    // The image list the image kinds of the cell draw from; nullptr when none.
    virtual plat::TImageList* GridImages(int ACol, int ARow) = 0;
    // The look the grid paints the cell with (Remap: ACol is a display column): the background
    // on ABrush, the font on AFont, the rest in Visual.
    virtual void VisualProperties(int ACol, int ARow, TCellVisualProperties& Visual, plat::TFont& AFont,
                                  plat::TBrush& ABrush, bool Remap, bool WithSelection, bool Print,
                                  plat::TGridDrawState& AState) = 0;
    virtual plat::TColor GridColor() const = 0;
    virtual plat::TColor FixedColor() const = 0;

    // ---- The grid's hooks, which descendants override -------------------------------------------
    virtual void SaveCell(int ACol, int ARow, std::string& Value) = 0;
    virtual void LoadCell(int ACol, int ARow, std::string Value) = 0;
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
    ~TMarkupHost() = default;
};

}  // namespace skelda::grid
