/*
 * Paints the grid's footer strip and turns hints and clicks on it into column events for the host.
 * ForEachColumn walks the shown columns left to right, fixed ones first and then the scrolled ones
 * from LeftCol, with x starting at 0. Painting, hit tests and widths all use that walk, and
 * Mirrored and ColumnAt flip it for right-to-left reading. FLastHintX keeps the column whose hint
 * is up.
 */
#include "grid/controls/TFooterPanel.h"

#include "grid/cells/TBaseGrid.h"
#include "grid/controls/TFooterPanelHost.h"
#include "grid/settings/TFloatingFooter.h"
#include "foundation/text/FooterTemplate.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/forms/HintInfo.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/core/RectOps.h"
#include "platform/controls/core/FireAlive.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

namespace {

constexpr plat::TColor EdgeGrey = 0x808080;

void Line(plat::TCanvas& Canvas, plat::TColor Color, int X1, int Y1, int X2, int Y2)
{
    Canvas.Pen().SetColor(Color);
    Canvas.MoveTo(X1, Y1);
    Canvas.LineTo(X2, Y2);
}

// Raised like a button: white top and left edges, grey bottom and right ones.
void Frame3D(plat::TCanvas& Canvas, const plat::TRect& R)
{
    Line(Canvas, plat::clWhite, R.Left, R.Bottom - 1, R.Left, R.Top);
    Line(Canvas, plat::clWhite, R.Left, R.Top, R.Right - 1, R.Top);
    Line(Canvas, EdgeGrey, R.Right - 1, R.Top, R.Right - 1, R.Bottom - 1);
    Line(Canvas, EdgeGrey, R.Right - 1, R.Bottom - 1, R.Left - 1, R.Bottom - 1);
}

}  // namespace

// FGrid is null when the owner is not a TBaseGrid. Paint, ColumnAt, CreateWnd and MouseUp test
// FHost before using it.
TFooterPanel::TFooterPanel(plat::TComponent* AOwner, TFooterPanelHost* AHost)
    : plat::TCustomPanel(AOwner), FGrid(dynamic_cast<TBaseGrid*>(AOwner)), FHost(AHost)
{
}

void TFooterPanel::CreateWnd()
{
    plat::TCustomPanel::CreateWnd();
    if (FHost)
        FHost->FooterWindowCreated();
}

// ---- Columns ------------------------------------------------------------------------------------

void TFooterPanel::ForEachColumn(const std::function<void(TShownCol ACol, int X, int Width)>& Visit) const
{
    // The clamp keeps a FixedCols larger than ColCount from visiting columns that do not exist.
    const int Fixed = std::min(FHost->FixedCols(), FHost->ColCount());
    int X = 0;
    const auto VisitOne = [&](TShownCol C) {
        const int W = FHost->ColWidth(C);
        Visit(C, X, W);
        X += W;
    };
    for (TShownCol C(0); C.Index() < Fixed; ++C)
        VisitOne(C);
    // Starting at the larger of LeftCol and Fixed skips scrolled-out columns and never visits a
    // fixed column twice. Example: one fixed column 20 wide and LeftCol 3, 50 wide, put column 0
    // at 0 and column 3 at 20.
    for (TShownCol C = std::max(FHost->LeftCol(), TShownCol(Fixed)); C.Index() < FHost->ColCount(); ++C)
        VisitOne(C);
}

int TFooterPanel::ColumnsWidth() const
{
    int Width = 0;
    ForEachColumn([&Width](TShownCol, int, int W) { Width += W; });
    return Width;
}

std::optional<TShownCol> TFooterPanel::ColumnAt(int X) const
{
    if (!FHost)
        return std::nullopt;
    // Flips X into the walk's left-to-right terms: with a client 300 wide, x 10 becomes 289.
    if (FHost->RightToLeft())
        X = GetClientWidth() - 1 - X;
    std::optional<TShownCol> Hit;
    ForEachColumn([&](TShownCol C, int Left, int W) {
        if (!Hit && X >= Left && X < Left + W)
            Hit = C;
    });
    return Hit;
}

plat::TRect TFooterPanel::Mirrored(const plat::TRect& R) const
{
    if (!FHost->RightToLeft())
        return R;
    return plat::MirroredRect(R, GetClientWidth());
}

// ---- Painting -----------------------------------------------------------------------------------

void TFooterPanel::Paint()
{
    plat::TCanvas& C = Canvas();
    const plat::TRect Client = GetClientRect();
    // The whole client gets the grid colour first, so room beyond the last column shows it.
    C.Brush().SetColor(FHost ? FHost->GridColor() : GetColor());
    C.FillRect(Client);
    if (!FHost)
        return;
    const TFloatingFooter& Footer = FHost->FloatingFooter();
    // The area is as wide as the columns but never wider than the client, and it sits at the right
    // when reading right to left.
    const int Painted = std::min(ColumnsWidth(), Client.Width());
    const plat::TRect Area = Mirrored(plat::Rect(0, 0, Painted, Client.Height()));
    switch (Footer.GetFooterStyle()) {
    case fsFixedLastRow:
        PaintLastRow(C, Area);
        break;
    case fsColumnPreview:
        PaintColumnPreview(C, Area);
        break;
    case fsCustomPreview:
        PaintTemplate(C, Area);
        break;
    case fsCustomPaint:
        // The custom style gets the whole client rather than Area, and the column named by the
        // footer setting.
        FHost->FooterPaint(this, TShownCol(Footer.GetColumn()), C, Client);
        break;
    }
    if (Footer.GetBorderColor() != plat::clNone)
        Line(C, Footer.GetBorderColor(), Area.Left, 0, Area.Right, 0);
}

void TFooterPanel::PaintLastRow(plat::TCanvas& Canvas, const plat::TRect& Area)
{
    Canvas.Brush().SetColor(FHost->FloatingFooter().GetColor());
    Canvas.FillRect(Area);
    const TFooterLines Lines = FHost->FooterLines();
    const TShownCol FirstScrolled(FHost->FixedCols());
    const int Height = GetClientHeight();
    // First pass, the grid lines. A scrolled column's right edge is grey unless
    // ScrolledEdgesInLineColor is set; fixed columns always use the line colour.
    ForEachColumn([&](TShownCol Col, int X, int W) {
        const plat::TRect R = Mirrored(plat::Rect(X, 0, X + W, Height));
        if (Lines.FixedVertLine)
            Line(Canvas, plat::clWhite, R.Left, Height, R.Left, -1);
        if (Lines.FixedHorzLine)
            Line(Canvas, Lines.GridLineColor, R.Left, 0, R.Right - 1, 0);
        if (Lines.FixedVertLine) {
            const bool LineColor = Col < FirstScrolled || Lines.ScrolledEdgesInLineColor;
            Line(Canvas, LineColor ? Lines.GridLineColor : EdgeGrey, R.Right - 1, 0, R.Right - 1, Height);
        }
    });

    // Second pass, the text. It starts below the top line when there is one, and one pixel right
    // when CellsShiftRight is set.
    const int Top = Lines.FixedHorzLine ? 1 : 0;
    const int Shift = Lines.CellsShiftRight ? 1 : 0;
    const TShownRow Row(FHost->RowCount() - 1);
    ForEachColumn([&](TShownCol Col, int X, int W) {
        const int Span = FHost->FooterCellSpan(Col);
        if (Span <= 0)
            return;
        int Right = X + W;
        // A span adds the widths of the following columns, stopping at ColCount, then takes off
        // one pixel. Example: X 20, width 50 and span 2 over a 30-wide neighbour give a right edge
        // of 99.
        if (Span > 1) {
            for (TShownCol C = Col + 1; C < Col + Span && C.Index() < FHost->ColCount(); ++C)
                Right += FHost->ColWidth(C);
            --Right;
        }
        const plat::TRect R = Mirrored(plat::Rect(X + Shift, Top, Right, Height));
        const bool Scrolled = Col >= FirstScrolled;
        // Only scrolled columns take their own cell colour and the host's painting. When
        // FooterPaint returns true, the default drawing of the grid's last row is skipped.
        if (Scrolled) {
            const plat::TColor Own = FHost->FooterCellColor(Col);
            if (Own != plat::clNone) {
                Canvas.Brush().SetColor(Own);
                Canvas.FillRect(R);
            }
            if (FHost->FooterPaint(this, Col, Canvas, R))
                return;
        }
        FHost->DrawCellContent(Canvas, Col, Row, R, plat::TGridDrawState{plat::gdFixed});
    });
}

void TFooterPanel::PaintColumnPreview(plat::TCanvas& Canvas, const plat::TRect& Area)
{
    Canvas.Brush().SetColor(FHost->FloatingFooter().GetColor());
    Canvas.FillRect(Area);
    Frame3D(Canvas, Area);
    const TShownCol Column(FHost->FloatingFooter().GetColumn());
    // One cell, the footer's column in the current row, fills the whole area unless the host
    // paints it.
    if (!FHost->FooterPaint(this, Column, Canvas, Area))
        FHost->DrawCellContent(Canvas, Column, FHost->CurrentRow(), Area, plat::TGridDrawState{});
}

void TFooterPanel::PaintTemplate(plat::TCanvas& Canvas, const plat::TRect& Area)
{
    Canvas.Brush().SetColor(FHost->FloatingFooter().GetColor());
    Canvas.FillRect(Area);
    Frame3D(Canvas, Area);
    const std::string& Template = FHost->FloatingFooter().GetCustomTemplate();
    // At design time the template is shown raw, with no fields filled.
    if (FHost->IsDesigning()) {
        Canvas.TextRect(Area, Area.Left, Area.Top, Template);
        return;
    }
    const TShownRow Row = FHost->CurrentRow();
    // Each column number in the template is filled with that column's text in the current row.
    const std::string Filled =
        FillFooterTemplate(Template, [this, Row](int ACol) { return FHost->ColumnText(TRealCol(ACol), Row); });
    FHost->DrawHtml(Canvas, Filled, plat::Rect(Area.Left, Area.Top + 2, Area.Right, Area.Bottom + 2));
}

// ---- Hints and clicks -----------------------------------------------------------------------------

void TFooterPanel::Dispatch(plat::TMessage& Message)
{
    switch (Message.Msg) {
    // Hint requests are answered here and not passed on. Leaving the panel forgets the hinted
    // column, so a later entry starts afresh.
    case plat::CM_HINTSHOW:
        HintShow(Message);
        return;
    case plat::CM_MOUSELEAVE:
        FLastHintX.reset();
        break;
    default:
        break;
    }
    plat::TCustomPanel::Dispatch(Message);
}

void TFooterPanel::HintShow(plat::TMessage& Message)
{
    plat::THintInfo* Info = plat::TCMHintShow(Message).HintInfo();
    const std::optional<TShownCol> Col = Info ? ColumnAt(Info->CursorPos.X) : std::nullopt;
    if (Col)
        FHost->FooterHint(*Col, Info->HintStr);
    // The column is kept only while hints are on, which leaves MouseMove idle otherwise. Result is
    // 0 with hints on and 1 with them off.
    FLastHintX = GetShowHint() ? Col : std::nullopt;
    Message.Result = GetShowHint() ? 0 : 1;
}

void TFooterPanel::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    plat::TCustomPanel::MouseMove(Shift, X, Y);
    if (!GetShowHint() || !FLastHintX)
        return;
    const std::optional<TShownCol> Col = ColumnAt(X);
    // Comparing the optionals also catches a move past the last column. That cancels the hint and
    // keeps nothing until the next hint shows.
    if (Col == FLastHintX)
        return;
    // Another column has a hint of its own: the one showing goes, and the next pause shows it.
    plat::Application->CancelHint();
    FLastHintX = Col;
}

// When released beyond the columns, the host gets an empty column.
void TFooterPanel::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    // The panel's own OnMouseUp may free the grid, and the panel with it.
    if (plat::FireAlive(*this, [&] { plat::TCustomPanel::MouseUp(Button, Shift, X, Y); }) && FHost)
        FHost->FooterClick(ColumnAt(X));
}

}  // namespace skelda::grid
