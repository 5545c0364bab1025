#pragma once

#include "grid/cells/CellPropertyTypes.h"
#include "grid/cells/TCellVisualProperties.h"
#include "grid/painting/CellPaintTypes.h"
#include "grid/painting/GridMiniHtml.h"
#include "grid/painting/TLookSettingsHost.h"
#include "grid/support/GridLines.h"
#include "grid/support/TCellType.h"
#include "grid/support/TGridLines.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/grids/GridTypes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace plat {
class TBrush;
class TCanvas;
class TFont;
class TImageList;
class TObject;
class TPen;
}  // namespace plat

namespace skelda::foundation {
struct TColorTones;
}  // namespace skelda::foundation

namespace skelda::grid {

class TCellGraphic;
class TCellNode;
class TCellProperties;
class TGridProgressAppearance;

// What the cell painters (TCellLook, TCellPainter, TCellTextPainter) ask of the grid they paint
// besides its lines. The string grid answers in the program; a fake answers in the painters'
// tests, so that a fault of the painting shows without a window.
//
// A cell's record, text and object, and the owner's questions and events about a cell, name it
// where the store keeps it: its real column and its shown row. Geometry, repaints and what
// shows on the screen name shown lines. The owner's questions and events are those of the
// string grid: each applies the grid's own rule and then asks its owner, in the order the grid's
// owners are written against; an event nobody handles leaves its arguments as they are.
class TCellPainterHost : public TLookSettingsHost, public virtual TGridLines {
public:
    // ---- The grid's state -----------------------------------------------------------------------
    virtual plat::TGridOptions Options() const = 0;
    virtual bool HasFocus() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsDesigning() const = 0;
    // The platform draws themed (recorded when the window was made).
    virtual bool IsWinXP() const = 0;

    // ---- Colours, font and geometry -----------------------------------------------------------
    virtual plat::TColor GridColor() const = 0;
    virtual plat::TColor FixedColor() const = 0;
    virtual const plat::TFont& GridFont() const = 0;
    virtual int GridLineWidth() const = 0;
    virtual int RowHeight(TShownRow ARow) const = 0;
    // Client pixels of the cell (of its whole block for a merged cell).
    virtual plat::TRect CellRect(TShownCol ACol, TShownRow ARow) const = 0;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    // Pixel distance of a line from the first one, hidden lines taking no room.
    virtual std::int64_t ColPosition(TShownCol ACol) const = 0;
    virtual std::int64_t RowPosition(TShownRow ARow) const = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    // The cell's record; nullptr for a cell without one or outside the grid.
    virtual const TCellProperties* CellRecord(TRealCol ACol, TShownRow ARow) const = 0;
    // The cell object; nullptr without one.
    virtual const TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) const = 0;
    // The stored text of exactly that cell.
    virtual const std::string& RawText(TRealCol ACol, TShownRow ARow) const = 0;
    // The text the grid shows (through the display-text events).
    virtual std::string CellText(TRealCol ACol, TShownRow ARow) = 0;
    virtual TCellType CellType(TRealCol ACol, TShownRow ARow) = 0;
    // Fixed beyond the fixed lines: a footer row, a right fixed column, or fixed by the owner.
    [[nodiscard]] virtual bool IsFixedCell(TRealCol ACol, TShownRow ARow) = 0;
    virtual bool RowModified(TShownRow ARow) const = 0;
    // A row the grid's enabled-rows list switches off while UseEnabledRows is set.
    virtual bool RowDisabled(TShownRow ARow) const = 0;
    virtual int RealColWidth(TRealCol ACol) const = 0;

    // ---- Cell objects ---------------------------------------------------------------------------
    // The image list the image kinds of the cell draw from; nullptr for none.
    virtual plat::TImageList* GridImages(TRealCol ACol, TShownRow ARow) = 0;
    // The cell text as a whole number or a number, 0 when it is none (never raising).
    virtual int CellIntValue(TRealCol ACol, TShownRow ARow) = 0;
    virtual double CellFloatValue(TRealCol ACol, TShownRow ARow) = 0;
    // The text that checks a data check box of the cell.
    virtual std::string CheckTrueText(TRealCol ACol, TShownRow ARow) = 0;
    // Paint keeps where a button stands in its cell, for the mouse: the object's CellValue.
    virtual void StoreButtonOffset(TRealCol ACol, TShownRow ARow, double Offset) = 0;
    // The button cell under the mouse; none while the mouse is over no button.
    virtual std::optional<TShownCell> HoverButtonCell() const = 0;
    // Pixels a node row's text stands in from the column's left edge; the outline's settings.
    virtual int NodeIndent(TShownRow ARow) = 0;
    virtual const TCellNode& CellNode() const = 0;
    // The outline's tree: whether the grid has nodes, a row's level (0 without a record) and
    // its span type (0 node row, 1 last row of a span, 2 row inside a span).
    [[nodiscard]] virtual bool HasNodes() = 0;
    virtual int NodeLevel(TShownRow ARow) = 0;
    virtual int NodeSpanType(TShownRow ARow) = 0;
    virtual const TGridProgressAppearance& ProgressAppearance() const = 0;
    // The colour tones the grid's flat buttons take.
    virtual const foundation::TColorTones& ColorTones() const = 0;
    virtual bool UseRightToLeftAlignment() const = 0;
    // The canvas cell objects are measured with (its font is the grid's).
    virtual plat::TCanvas& MeasureCanvas() = 0;
    // The grid as an interfaced cell's drawing receives it.
    virtual plat::TObject* GridObject() = 0;

    // ---- The owner's questions ----------------------------------------------------------------
    virtual void QueryCellColor(TRealCol ACol, TShownRow ARow, plat::TFont& AFont, plat::TBrush& ABrush,
                                plat::TGridDrawState AState) = 0;
    virtual void CellPrintColor(TRealCol ACol, TShownRow ARow, plat::TFont& AFont, plat::TBrush& ABrush,
                                plat::TGridDrawState AState) = 0;
    virtual void QueryCellAlignment(TRealCol ACol, TShownRow ARow, plat::TAlignment& HAlign, TVAlignment& VAlign) = 0;
    virtual void CellWordWrap(TRealCol ACol, TShownRow ARow, bool& WordWrap) = 0;
    virtual void CellBorder(TRealCol ACol, TShownRow ARow, TCellBorders& Borders, plat::TPen& APen) = 0;
    virtual void QueryPasswordCell(TRealCol ACol, TShownRow ARow, bool& IsPassword) = 0;
    virtual void CanEditCellCheck(TRealCol ACol, TShownRow ARow, bool& CanEdit) = 0;
    [[nodiscard]] virtual bool HasComboBox(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool HasSpinEdit(TRealCol ACol, TShownRow ARow) = 0;
    // Fills the column's filter list; whether any item resulted.
    [[nodiscard]] virtual bool FilterItems(TRealCol ACol) = 0;
    [[nodiscard]] virtual bool CanShowFixedDropDown(TRealCol ACol) = 0;
    virtual std::string FormattedCellText(TRealCol ACol, TShownRow ARow) = 0;
    // What a mini-HTML text of the cell is drawn with (link colour, top-left and EnhTextSize are
    // the painter's to fill in).
    virtual TGridHtmlRoles HtmlRoles(TShownCol ACol, TShownRow ARow) = 0;
    // The look of a cell on the screen, as the grid decides it (TCellLook unless the grid says
    // otherwise).
    virtual void VisualProperties(TShownCol ACol, TShownRow ARow, TCellVisualProperties& Visual, plat::TFont& AFont,
                                  plat::TBrush& ABrush, bool WithSelection, bool Print,
                                  plat::TGridDrawState& AState) = 0;

    // ---- The owner's painting events ----------------------------------------------------------
    // False, nothing asked, when nobody handles the event.
    [[nodiscard]] virtual bool CellGradient(TRealCol ACol, TShownRow ARow, plat::TColor& Color, plat::TColor& ColorTo,
                              plat::TColor& MirrorColor, plat::TColor& MirrorColorTo,
                              TCellGradientDirection& Direction) = 0;
    [[nodiscard]] virtual bool FloatFormat(TRealCol ACol, TShownRow ARow, bool& IsFloat, std::string& Format) = 0;
    virtual void CellBorderPens(TRealCol ACol, TShownRow ARow, plat::TPen& Left, plat::TPen& Top, plat::TPen& Right,
                                plat::TPen& Bottom) = 0;
    virtual void CustomCellBackground(plat::TCanvas& Canvas, TRealCol ACol, TShownRow ARow,
                                      plat::TGridDrawState AState, const plat::TRect& Rect) = 0;
    virtual void CustomCellDraw(plat::TCanvas& Canvas, TRealCol ACol, TShownRow ARow, plat::TGridDrawState AState,
                                const plat::TRect& Rect) = 0;
    virtual void OwnerDrawCell(TRealCol ACol, TShownRow ARow, const plat::TRect& Rect, plat::TGridDrawState AState) = 0;
    // OnDrawCell or OnCustomCellDraw is assigned: with NoDefaultDraw the owner draws the text.
    virtual bool HasCellDrawEvents() const = 0;

    // ---- Repaints --------------------------------------------------------------------------------
    virtual void RepaintCell(TShownCol ACol, TShownRow ARow) = 0;
    virtual void RepaintCol(TShownCol ACol) = 0;

protected:
    ~TCellPainterHost() = default;
};

}  // namespace skelda::grid
