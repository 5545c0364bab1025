#pragma once

#include "grid/painting/GridMiniHtml.h"
#include "grid/settings/TColumnSize.h"
#include "grid/support/TCellType.h"
#include "grid/support/TGridExportState.h"
#include "grid/support/TGridLines.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

#include <optional>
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
    TShownRow FilterDropDownRow{0};
    // SortSettings.Column: the column whose header shows the sort glyph; none while unsorted.
    std::optional<TRealCol> SortColumn;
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

// What automatic sizing asks of its grid besides its lines: the lines' sizes, what a cell shows
// and in which font, its object, the owner's questions and events of sizing, and the control's
// own size.
class TSizingHost : public virtual TGridLines {
public:
    // ---- Sizes ----------------------------------------------------------------------------------
    virtual int ColWidth(TShownCol ACol) const = 0;
    virtual void SetColWidth(TShownCol ACol, int AWidth) = 0;
    virtual int RowHeight(TShownRow ARow) const = 0;
    virtual void SetRowHeight(TShownRow ARow, int AHeight) = 0;
    virtual int DefaultRowHeight() const = 0;
    virtual int GridLineWidth() const = 0;
    virtual TSizingSettings SizingSettings() const = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    // Width and height of the cell, of its whole block as it shows when merged, also out of view.
    virtual plat::TSize CellExtent(TShownCol ACol, TShownRow ARow) const = 0;
    // The text the painter shows (numbers in their float format), and the text saved for it.
    virtual std::string FormattedCellText(TRealCol ACol, TShownRow ARow) = 0;
    virtual std::string SaveCellText(TRealCol ACol, TShownRow ARow) = 0;
    // The grid's (virtual) kind of the cell.
    virtual TCellType CellType(TRealCol ACol, TShownRow ARow) = 0;
    virtual const TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) const = 0;
    // The room the cell's object takes beside the text; 0 x 0 without one.
    virtual plat::TSize CellGraphicSize(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool IsRotated(TRealCol ACol, TShownRow ARow, int& AAngle) = 0;
    // The largest line count of the row's cells (1 unless Multilinecells).
    virtual int MaxRowLines(TShownRow ARow) = 0;
    // The in-place editor is open, on any cell or on this one.
    virtual bool Editing() const = 0;
    virtual bool EditingCell(TRealCol ACol, TShownRow ARow) const = 0;

    // ---- Measuring ------------------------------------------------------------------------------
    // The canvas text is measured on.
    virtual plat::TCanvas& MeasureCanvas() = 0;
    // Puts the cell's font on AFont: FixedFont or Font by the place ADisplCol the cell is measured
    // at, the record's font, the owner's colour question.
    virtual void CellFont(TShownCol ADisplCol, TRealCol ACol, TShownRow ARow, plat::TFont& AFont) = 0;
    // What a mini-HTML text of the cell is measured with.
    virtual TGridHtmlRoles HtmlRoles(TShownCol ACol, TShownRow ARow) = 0;

    // ---- The owner's questions and events -------------------------------------------------------
    [[nodiscard]] virtual bool HasComboBox(TRealCol ACol, TShownRow ARow) = 0;
    // The column offers a filter drop-down (its filter list is not empty).
    [[nodiscard]] virtual bool FilterItems(TRealCol ACol) = 0;
    [[nodiscard]] virtual bool IsSortIndicatorCell(TRealCol ACol, TShownRow ARow) = 0;
    virtual bool IsIgnoredColumn(TRealCol ACol) const = 0;
    // OnUpdateColumnSize: the owner may change the width a column is about to get; whether the
    // grid lives after the owner heard of it.
    [[nodiscard]] virtual bool UpdateColumnSize(TShownCol ACol, int& AWidth) = 0;
    // The progress of a walk over the shown rows, as the owner's notice takes it: the row, or -1
    // when done.
    virtual void ExportNotification(TGridExportState AState, int ARow) = 0;

    // ---- The control ------------------------------------------------------------------------------
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual int ControlWidth() const = 0;
    virtual void SetClientWidth(int AWidth) = 0;
    virtual void SetClientHeight(int AHeight) = 0;
    virtual int VerticalScrollBarWidth() const = 0;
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
