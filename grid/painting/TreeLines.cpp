#include "grid/painting/TreeLines.h"

#include "grid/painting/NodeGlyphPlacement.h"
#include "grid/painting/TCellPaintContext.h"
#include "grid/painting/TCellPainterHost.h"
#include "grid/settings/TCellNode.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TPen.h"

namespace skelda::grid {

namespace {

void Line(plat::TCanvas& Canvas, int X1, int Y1, int X2, int Y2)
{
    Canvas.MoveTo(X1, Y1);
    Canvas.LineTo(X2, Y2);
}

}  // namespace

void DrawTreeLines(TCellPaintContext& P, TCellPainterHost& Host)
{
    const TCellNode& Node = Host.CellNode();
    plat::TCanvas& Canvas = P.Canvas;
    Canvas.Pen().SetColor(Node.GetTreeColor());
    Canvas.Pen().SetWidth(1);
    Canvas.Pen().SetStyle(plat::psSolid);
    const int Indent = Node.GetNodeIndent();
    const int Level = Host.NodeLevel(P.Row);
    // P.R holds the grid line left of the cell; the indent counts from the cell's own edge.
    const int CellLeft = P.R.Left + 1;
    const int L = CellLeft + Host.NodeIndent(P.Row);
    const int X = L - Indent + Indent / 2 + 2;
    // The lines keep to the row's indent, which the cell's text stands after; only across a cell
    // without text may the full branch run on.
    const bool HasText = !Host.CellText(P.RealCol, P.Row).empty();
    const int Right = HasText ? CellLeft + NodeIndentWidth(Node, Level) : P.R.Right;
    const int Saved = Canvas.SaveDC();
    Canvas.IntersectClipRect({CellLeft, P.R.Top, Right, P.R.Bottom + 4});
    const int Middle = (P.R.Top + P.R.Bottom) / 2;
    if (Level > 0)
        Line(Canvas, X, Middle, Node.GetShowTreeFull() ? Right : L + 4, Middle);
    const int SpanType = Host.NodeSpanType(P.Row);
    if (SpanType == 1)
        Line(Canvas, X, P.R.Top, X, Middle);
    else if (SpanType == 2)
        Line(Canvas, X, P.R.Top, X, P.R.Bottom + 4);
    const bool LastRow = (P.Row + 1).Index() >= Host.RowCount();
    const int NextLevel = LastRow ? 0 : Host.NodeLevel(P.Row + 1);
    for (int I = 1; I <= Level; ++I) {
        const int StemX = X - I * Indent;
        Line(Canvas, StemX, P.R.Top, StemX, Middle);
        if (NextLevel != 0)
            Line(Canvas, StemX, Middle, StemX, P.R.Bottom + 4);
        else if (I < Level)
            Line(Canvas, StemX, Middle, StemX + Indent, Middle);
    }
    Canvas.RestoreDC(Saved);
    Canvas.Pen().SetStyle(plat::psSolid);
}

}  // namespace skelda::grid
