#pragma once

#include "grid/painting/GridMiniHtml.h"
#include "grid/settings/TColumnSize.h"
#include "grid/support/TCellType.h"
#include "grid/support/TGridExportState.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

#include <string>

namespace plat {
class TCanvas;
class TFont;
}  // namespace plat

namespace skelda::grid {

class TCellGraphic;

// The settings automatic sizing reads, taken from the grid once per operation.
struct TSizingSettings {
    plat::TPoint XYOffset;
    bool XYOffsetTopLeftOnly = false;
    bool SizeGrowOnly = false;
    int MinColWidth = 0;
    int MaxColWidth = 0;
    int MinRowHeight = 0;
    int MaxRowHeight = 0;
    TAutoSizeRows ColumnSizeRows = arAll;
    // Added to the font size while measuring.
    int ZoomFactor = 0;
    bool WordWrap = false;
    bool Multilinecells = false;
    bool EnableHTML = true;
    bool URLShow = false;
    bool URLFull = false;
    bool EnhTextSize = false;
    plat::TColor URLColor = plat::clBlue;
    bool DropDownAlwaysVisible = false;
    bool FilterDropDownAuto = false;
    int FilterDropDownRow = 0;
    // SortSettings.Column: the display column whose header shows the sort glyph.
    int SortColumn = -1;
    // Options goVertLine and goFixedVertLine.
    bool VertLines = true;
    bool FixedVertLines = true;
    // The grid shows vertical scroll bars when its rows need them (ScrollBars ssVertical or
    // ssBoth), or always (ScrollBarAlways saVert).
    bool VertScrollBars = true;
    bool VertScrollBarAlways = false;
    // BorderStyle bsSingle; Ctl3D (the opposite of Flat).
    bool SingleBorder = true;
    bool Ctl3D = true;
    bool SizeWhileTypingHeight = false;
    bool Designing = false;
};

// What automatic sizing asks of its grid: the lines and their sizes, what a cell shows and in
// which font, its object, the owner's questions and events of sizing, and the control's own
// size. Columns are real columns and rows display rows unless a name says otherwise.
class TSizingHost {
public:
    // ---- Lines and sizes ------------------------------------------------------------------------
    // Display columns.
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int FixedCols() const = 0;
    virtual int FixedRows() const = 0;
    virtual int FixedRightCols() const = 0;
    virtual int FixedFooters() const = 0;
    virtual int RealColIndex(int ADisplCol) const = 0;
    virtual int DisplColIndex(int ACol) const = 0;
    virtual int ColWidth(int ADisplCol) const = 0;
    virtual void SetColWidth(int ADisplCol, int AWidth) = 0;
    virtual int RowHeight(int ARow) const = 0;
    virtual void SetRowHeight(int ARow, int AHeight) = 0;
    virtual int DefaultRowHeight() const = 0;
    virtual int GridLineWidth() const = 0;
    virtual TSizingSettings SizingSettings() const = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    // Block width - 1 and height - 1; (0, 0) for an unmerged cell.
    virtual plat::TPoint CellSpan(int ACol, int ARow) const = 0;
    virtual plat::TPoint BaseCell(int ACol, int ARow) const = 0;
    // Width and height of the cell at the display column, of its whole block when merged, also
    // out of view.
    virtual plat::TSize CellExtent(int ADisplCol, int ARow) const = 0;
    // The text the painter shows (numbers in their float format), and the text saved for it.
    virtual std::string FormattedCellText(int ACol, int ARow) = 0;
    virtual std::string SaveCellText(int ACol, int ARow) = 0;
    // The grid's (virtual) kind of the cell.
    virtual TCellType CellType(int ACol, int ARow) = 0;
    virtual const TCellGraphic* CellGraphic(int ACol, int ARow) const = 0;
    // The room the cell's object takes beside the text; 0 x 0 without one.
    virtual plat::TSize CellGraphicSize(int ACol, int ARow) = 0;
    virtual bool IsRotated(int ACol, int ARow, int& AAngle) = 0;
    // The largest line count of the row's cells (1 unless Multilinecells).
    virtual int MaxRowLines(int ARow) = 0;
    // The in-place editor is open, on any cell or on this one.
    virtual bool Editing() const = 0;
    virtual bool EditingCell(int ACol, int ARow) const = 0;

    // ---- Measuring ------------------------------------------------------------------------------
    // The canvas text is measured on.
    virtual plat::TCanvas& MeasureCanvas() = 0;
    // Puts the cell's font on AFont: FixedFont or Font, the record's font, the owner's colour
    // question.
    virtual void CellFont(int ADisplCol, int ACol, int ARow, plat::TFont& AFont) = 0;
    // What a mini-HTML text of the cell is measured with.
    virtual TGridHtmlRoles HtmlRoles(int ADisplCol, int ARow) = 0;

    // ---- The owner's questions and events -------------------------------------------------------
    virtual bool HasComboBox(int ACol, int ARow) = 0;
    // The column offers a filter drop-down (its filter list is not empty).
    virtual bool FilterItems(int ACol) = 0;
    virtual bool IsSortIndicatorCell(int ACol, int ARow) = 0;
    virtual bool IsIgnoredColumn(int ACol) const = 0;
    // OnUpdateColumnSize: the owner may change the width a column is about to get.
    virtual void UpdateColumnSize(int ADisplCol, int& AWidth) = 0;
    virtual void ExportNotification(TGridExportState AState, int ARow) = 0;

    // ---- The control ------------------------------------------------------------------------------
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual int ControlWidth() const = 0;
    virtual void SetClientWidth(int AWidth) = 0;
    virtual void SetClientHeight(int AHeight) = 0;
    virtual int VerticalScrollBarWidth() const = 0;
    // Scrolled rows from the top row on that show whole.
    virtual int VisibleRowCount() const = 0;
    virtual plat::TScrollStyle ScrollBars() const = 0;
    virtual void SetScrollBars(plat::TScrollStyle Value) = 0;
    // Shows the bars ScrollBarAlways asks for.
    virtual void UpdateScrollBarsAlways() = 0;
    // Shows the in-place editor again, its caret at the end of its text.
    virtual void ShowEditorAtEnd() = 0;

protected:
    ~TSizingHost() = default;
};

}  // namespace skelda::grid
