/*
 * Answers printing's per-cell queries by forwarding them to the grid. These include column widths
 * and row heights, cell text in three forms, visual properties, rotation, borders, graphics,
 * images, checkbox state, numeric values and custom size and draw events. Most methods unwrap the
 * typed column and row into raw indexes, but the numeric-value calls pass the typed values on
 * unchanged. The custom events fire only when the grid has a handler assigned, and both receive
 * `true` as their last argument.
 */
#include "grid/model/hosts/TPrintCellHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TControlLook.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPen.h"

#include <string>

namespace skelda::grid {

const TPrintSettings& TPrintCellHostAdapter::PrintSettings() const { return FGrid.PrintSettings(); }
int TPrintCellHostAdapter::ColWidthPx(TShownCol ACol) const { return FGrid.GetColWidths(ACol.Index()); }
// Widths are read by shown column and heights by shown row, the same positions the grid lays out.
int TPrintCellHostAdapter::RowHeightPx(TShownRow ARow) const { return FGrid.GetRowHeights(ARow.Index()); }

std::string TPrintCellHostAdapter::FormattedCellText(TRealCol ACol, TShownRow ARow)
{
    // This is the first of three text forms: the grid's formatted text. The other two are
    // `ReadCellText` and `GetCellText`.
    return FGrid.GetFormattedCellText(ACol.Index(), ARow.Index());
}

std::string TPrintCellHostAdapter::ReadCellText(TRealCol ACol, TShownRow ARow)
{
    // `Value` starts empty, and `ReadCellText` fills it through the reference. If the grid writes
    // nothing, an empty string is returned.
    std::string Value;
    FGrid.ReadCellText(ACol.Index(), ARow.Index(), Value);
    return Value;
}

std::string TPrintCellHostAdapter::CellDisplayText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellText(ACol.Index(), ARow.Index());
}

bool TPrintCellHostAdapter::EnableHTML() const { return FGrid.GetEnableHTML(); }
bool TPrintCellHostAdapter::WordWrap() const { return FGrid.GetWordWrap(); }
bool TPrintCellHostAdapter::Multilinecells() const { return FGrid.GetMultilinecells(); }
bool TPrintCellHostAdapter::URLShow() const { return FGrid.GetURLShow(); }
bool TPrintCellHostAdapter::URLFull() const { return FGrid.GetURLFull(); }
bool TPrintCellHostAdapter::EnhTextSize() const { return FGrid.GetEnhTextSize(); }
plat::TPoint TPrintCellHostAdapter::XYOffset() const { return FGrid.GetXYOffset(); }
bool TPrintCellHostAdapter::RightToLeftReading() const { return FGrid.UseRightToLeftAlignment(); }

TGridHtmlRoles TPrintCellHostAdapter::PrintHtmlRoles() { return FGrid.PrintHtmlRoles(); }

// The look reads records at real columns: the column needs no remapping.
void TPrintCellHostAdapter::VisualProperties(TRealCol ACol, TShownRow ARow, TCellVisualProperties& Visual,
                                             plat::TFont& AFont, plat::TBrush& ABrush, bool WithSelection, bool Print,
                                             plat::TGridDrawState& AState)
{
    // The fixed `false` in sixth position is not one of the caller's options. `WithSelection`,
    // `Print` and `AState` are passed on in that order.
    FGrid.GetVisualProperties(ACol.Index(), ARow.Index(), Visual, AFont, ABrush, false, WithSelection, Print, AState);
}

bool TPrintCellHostAdapter::IsRotated(TRealCol ACol, TShownRow ARow, int& AngleDeg) const
{
    // The angle comes back through `AngleDeg`, and the return value is the grid's answer to
    // whether the cell is rotated.
    return FGrid.IsRotated(ACol.Index(), ARow.Index(), AngleDeg);
}

bool TPrintCellHostAdapter::PrinterDriverFix() const { return FGrid.GetPrinterDriverFix(); }
int TPrintCellHostAdapter::PrinterOrientationAngle() { return FGrid.GetPrinterOrientationAngle(); }

void TPrintCellHostAdapter::CellPrintBorder(TRealCol ACol, TShownRow ARow, plat::TPen& APen, TCellBorders& Borders)
{
    FGrid.GetCellPrintBorder(ACol.Index(), ARow.Index(), APen, Borders);
}

const TCellGraphic* TPrintCellHostAdapter::CellGraphic(TRealCol ACol, TShownRow ARow) const
{
    return FGrid.GetCellGraphic(ACol.Index(), ARow.Index());
}

plat::TSize TPrintCellHostAdapter::CellGraphicSize(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellGraphicSize(ACol.Index(), ARow.Index());
}

plat::TSize TPrintCellHostAdapter::CellGraphicPrintSize(TRealCol ACol, TShownRow ARow, double Zoom, int RowHeightPx,
                                                        int ColWidthPx)
{
    return FGrid.GetCellGraphicSizeEx(ACol.Index(), ARow.Index(), Zoom, RowHeightPx, ColWidthPx);
}

plat::TImageList* TPrintCellHostAdapter::GridImages(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetGridImages(ACol.Index(), ARow.Index());
}

bool TPrintCellHostAdapter::GetCheckBoxState(TRealCol ACol, TRealRow ARow, bool& State)
{
    // This takes a real row, unlike the shown rows used elsewhere here. `State` is written through
    // the reference.
    return FGrid.GetCheckBoxState(ACol.Index(), ARow.Index(), State);
}

int TPrintCellHostAdapter::CellIntValue(TRealCol ACol, TShownRow ARow) { return FGrid.CellIntValue(ACol, ARow); }
double TPrintCellHostAdapter::CellFloatValue(TRealCol ACol, TShownRow ARow) { return FGrid.CellFloatValue(ACol, ARow); }
const TControlLook& TPrintCellHostAdapter::ControlLook() const { return FGrid.ControlLook(); }
const TCellNode& TPrintCellHostAdapter::CellNode() const { return FGrid.CellNode(); }
// Returns the grid itself, seen as a `plat::TObject`.
plat::TObject* TPrintCellHostAdapter::GridObject() { return &FGrid; }

void TPrintCellHostAdapter::CustomCellPrintSize(plat::TCanvas& Canvas, TRealCol ACol, TShownRow ARow,
                                                plat::TPoint& ASize)
{
    // With no handler assigned, `ASize` keeps whatever the caller put in it.
    if (FGrid.OnCustomCellSize)
        FGrid.OnCustomCellSize(&FGrid, Canvas, ACol.Index(), ARow.Index(), ASize, true);
}

// True when a handler is assigned; the same test guards `CustomCellPrintSize`.
bool TPrintCellHostAdapter::HasCustomCellSize() const { return static_cast<bool>(FGrid.OnCustomCellSize); }
bool TPrintCellHostAdapter::HasCustomCellDraw() const { return static_cast<bool>(FGrid.OnCustomCellDraw); }

void TPrintCellHostAdapter::CustomCellPrintDraw(plat::TCanvas& Canvas, TRealCol ACol, TShownRow ARow,
                                                const plat::TRect& Rect)
{
    if (FGrid.OnCustomCellDraw)
        FGrid.OnCustomCellDraw(&FGrid, Canvas, ACol.Index(), ARow.Index(), {}, Rect, true);
}

}  // namespace skelda::grid
