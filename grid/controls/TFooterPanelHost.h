#pragma once

#include "grid/support/TGridLines.h"
#include "platform/graphics/Colors.h"
#include "platform/grids/GridTypes.h"

#include <optional>
#include <string>

namespace plat {
class TCanvas;
class TObject;
}  // namespace plat

namespace skelda::grid {

class TFloatingFooter;

// The grid's lines the footer draws in its last-row style.
struct TFooterLines {
    plat::TColor GridLineColor = plat::clSilver;
    bool FixedVertLine = false;
    bool FixedHorzLine = false;
    // The Vista look draws the scrolled columns' right edges in the grid line colour too.
    bool ScrolledEdgesInLineColor = false;
    // Looks with a raised fixed face start the cells one pixel further right.
    bool CellsShiftRight = false;
};

// How the footer panel reaches the grid that owns it, besides the grid's lines. The footer row is
// the grid's last row; the template and the previews read the current row.
class TFooterPanelHost : public virtual TGridLines {
public:
    virtual ~TFooterPanelHost() = default;

    virtual const TFloatingFooter& FloatingFooter() const = 0;

    // The columns the panel lays out: the fixed ones, then those from the left column on.
    virtual int ColWidth(TShownCol ACol) const = 0;
    // The shown columns the footer cell covers from ACol on: 1 for a plain cell, 0 for a cell
    // that a merged block covers from another column.
    virtual int FooterCellSpan(TShownCol ACol) const = 0;
    virtual TFooterLines FooterLines() const = 0;
    virtual plat::TColor GridColor() const = 0;
    virtual bool RightToLeft() const = 0;
    virtual bool IsDesigning() const = 0;

    // The colour the owner gives a scrolled footer cell (OnGetCellColor, asked as a fixed
    // cell), overridden by the cell's own colour; clNone for neither.
    virtual plat::TColor FooterCellColor(TShownCol ACol) = 0;
    // OnFooterPaint with the panel as sender; false when the owner has no handler.
    virtual bool FooterPaint(plat::TObject* Panel, TShownCol ACol, plat::TCanvas& Canvas,
                                           const plat::TRect& Rect) = 0;
    // The grid's content painter, always left to right here.
    virtual void DrawCellContent(plat::TCanvas& Canvas, TShownCol ACol, TShownRow ARow, const plat::TRect& Rect,
                                 plat::TGridDrawState State) = 0;
    // The text of a cell; empty outside the grid.
    virtual std::string ColumnText(TRealCol ACol, TShownRow ARow) = 0;
    // A mini-HTML text in the grid's pictures, images and link colour.
    virtual void DrawHtml(plat::TCanvas& Canvas, const std::string& Text, const plat::TRect& Rect) = 0;

    // OnGridHint for the footer cell of ACol.
    virtual void FooterHint(TShownCol ACol, std::string& Hint) = 0;
    // OnClick, then OnClickCell for the footer cell of the column hit, if any.
    virtual void FooterClick(std::optional<TShownCol> ACol) = 0;
    // The panel's window exists: the grid sizes the panel and tells its owner.
    virtual void FooterWindowCreated() = 0;
};

}  // namespace skelda::grid
