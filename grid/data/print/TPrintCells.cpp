#include "grid/data/print/TPrintCells.h"

#include "grid/data/print/PrintCanvasState.h"
#include "grid/data/print/PrintCellBorders.h"
#include "grid/data/print/PrintCellContent.h"
#include "grid/data/print/TPrintCellContext.h"
#include "grid/data/print/TPrintCellHost.h"
#include "grid/data/print/TPrintCellMeasure.h"
#include "grid/data/print/TPrintObjectPainter.h"
#include "grid/data/print/TPrintRun.h"
#include "grid/data/print/TPrintTextPainter.h"
#include "foundation/drawing/GradientDrawing.h"
#include "grid/settings/TPrintSettings.h"
#include "grid/support/OnExit.h"
#include "grid/support/TCellGraphic.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TPen.h"
#include "platform/system/MathRoutines.h"

#include <algorithm>
#include <cmath>

namespace skelda::grid {

using namespace foundation;

namespace {

constexpr int BackgroundGradientSteps = 64;

}  // namespace

struct TPrintCells::TImpl {
    TPrintCellHost& Host;
    TPrintRun& Run;
    IPrintLayout& Layout;
    TPrintCellMeasure Measure;
    TPrintTextPainter Text;
    TPrintObjectPainter Objects;

    TImpl(TPrintCellHost& AHost, TPrintRun& ARun, IPrintLayout& ALayout)
        : Host(AHost)
        , Run(ARun)
        , Layout(ALayout)
        , Measure(AHost, ARun)
        , Text(AHost, ARun)
        , Objects(AHost, ARun)
    {
    }

    int MaxWidth(TShownCol Col) const
    {
        const int Index = Col.Index();
        return Index >= 0 && Index < static_cast<int>(Run.MaxWidths.size()) ? Run.MaxWidths[Index] : 0;
    }
    // A column's left edge; the one after the last column gives the last one's right edge.
    int Indent(TShownCol Col) const
    {
        const int Index = Col.Index();
        return Index >= 0 && Index < static_cast<int>(Run.Indents.size()) ? Run.Indents[Index] : 0;
    }
    // The printable columns Col..Col + Extent with their spacing, as the band's x positions
    // count them.
    int BlockWidth(TShownCol Col, int Extent) const;
    // The rows Row..Row + Extent at their printed pitches; rows that do not print take no room.
    int BlockHeight(TShownRow Row, int Extent, int Pitch) const;
    void PrintCell(int Y, TShownCol Col, TShownCol FirstCol, TShownCol LastCol, TShownRow Row, int Pitch);
    void PrintContent(TPrintCellContext& C, TCellBorders Borders, int PenWidth);
    void CustomDraw(const TPrintCellContext& C);
};

int TPrintCells::TImpl::BlockWidth(TShownCol Col, int Extent) const
{
    int Width = 0;
    for (TShownCol C = Col; C <= Col + Extent; ++C)
        if (C == Col || Layout.IsPrintCol(C))
            Width += MaxWidth(C) + Run.ColSpacing;
    return Width;
}

int TPrintCells::TImpl::BlockHeight(TShownRow Row, int Extent, int Pitch) const
{
    const int Spacing = 2 * Run.Pad + Host.PrintSettings().GetRowSpacing();
    int Height = Pitch;
    for (TShownRow R = Row + 1; R <= Row + Extent; ++R)
        if (Layout.IsPrintRow(R))
            Height += Layout.GetPrintRowHeight(R) + Spacing;
    return Height;
}

TPrintCells::TPrintCells(TPrintCellHost& AHost, TPrintRun& ARun, IPrintLayout& ALayout)
    : FImpl(std::make_unique<TImpl>(AHost, ARun, ALayout))
{
}

TPrintCells::~TPrintCells() = default;

plat::TPoint TPrintCells::MeasurePrintCell(TRealCol ACol, TShownRow ARow)
{
    return FImpl->Measure.Measure(ACol, ARow);
}

TPrintCellSize TPrintCells::MeasurePrintCellUpTo(TRealCol ACol, TShownRow ARow, int WidthBound)
{
    return FImpl->Measure.MeasureUpTo(ACol, ARow, WidthBound);
}

int TPrintCells::PrintRow(int Y, TShownCol FirstCol, TShownCol LastCol, TShownRow ARow)
{
    TPrintRun& Run = FImpl->Run;
    const TOnExit ResetScale([&] { Run.FontScale = 1.0; });
    Run.FontScale = Run.FitScale;
    const int Pitch = 2 * Run.Pad + FImpl->Layout.GetPrintRowHeight(ARow) + FImpl->Host.PrintSettings().GetRowSpacing();
    if (!Run.Draws() || !Run.Canvas)
        return Pitch;
    for (TShownCol Col = FirstCol; Col <= LastCol; ++Col)
        if (FImpl->Layout.IsPrintCol(Col))
            FImpl->PrintCell(Y, Col, FirstCol, LastCol, ARow, Pitch);
    return Pitch;
}

void TPrintCells::TImpl::PrintCell(int Y, TShownCol Col, TShownCol FirstCol, TShownCol LastCol, TShownRow Row,
                                   int Pitch)
{
    plat::TCanvas& Canvas = *Run.Canvas;
    const TPrintSettings& Settings = Host.PrintSettings();
    // The block as it shows: a hidden column leaves it standing in its shown columns, from its
    // first shown one when its base's column is hidden.
    const plat::TGridRect Block = Host.ShownBlock(Col, Row);
    const plat::TPoint Span{Block.Right - Block.Left, Block.Bottom - Block.Top};
    const plat::TPoint Extent{Block.Right - Col.Index(), Block.Bottom - Row.Index()};
    const bool IsBase = Block.Left == Col.Index() && Block.Top == Row.Index();

    TPrintCellContext C;
    C.Col = Col;
    C.RealCol = Host.ToReal(Col);
    C.Row = Row;
    C.Pitch = Pitch;
    C.BandRight = Indent(LastCol + 1);
    C.Merged = Span.X > 0 || Span.Y > 0;
    C.R = {Indent(Col), Y, Indent(Col) + BlockWidth(Col, Extent.X), Y - BlockHeight(Row, Extent.Y, Pitch)};
    Run.FontScale = Run.FitScale;

    TCellBorders Borders = PrintBorderSet(Settings.GetBorders());
    const TPrintToolsGuard Tools(Canvas);
    Canvas.Pen().SetWidth(1);
    Canvas.Pen().SetColor(Settings.GetBorderColor());
    Host.CellPrintBorder(C.RealCol, Row, Canvas.Pen(), Borders);
    plat::TPen BorderPen;
    BorderPen.Assign(Canvas.Pen());

    if (!IsBase) {
        if (Span.X > 0)
            Borders = Borders - TCellBorders{cbLeft, cbRight};
        if (Span.Y > 0)
            Borders = Borders - TCellBorders{cbTop, cbBottom};
    }
    if (Span.Y > 0 && Extent.Y == 0)
        Borders.Exclude(cbTop);
    if (Span.X > 0 && Extent.X == 0)
        Borders.Exclude(cbLeft);
    // A block reaching into the footer continues on the next page: here it ends with its first
    // row, open at the bottom, and nothing of it covers the footer.
    if (C.R.Bottom < Run.PageBottom + Settings.GetFooterSize()) {
        C.R.Bottom = Y - Pitch;
        Borders.Exclude(cbBottom);
    }
    // A cell passing the right margin ends where the band does, which a band too wide for the
    // page ends at the margin.
    if (C.R.Right > Run.PageWidth - Settings.GetRightSize())
        C.R.Right = std::min(C.R.Right, C.BandRight);

    if (IsBase) {
        // The content is the block's base's, stored at its real column.
        C.RealCol = Host.BaseCell(C.RealCol, Row).Col;
        PrintContent(C, Borders, BorderPen.GetWidth());
    }

    Canvas.Pen().Assign(BorderPen);
    // On paper a line is as wide as the event's screen pixels; a preview keeps the thin lines of
    // the screen.
    if (Run.Mode != TPrintMode::DrawPreview) {
        const double Width = BorderPen.GetWidth() * Run.ScreenToPrint;
        Canvas.Pen().SetWidth(std::isfinite(Width) ? static_cast<int>(plat::Round(Width)) : 1);
    }
    DrawPrintCellBorders(Canvas, C.R, Borders, Col == FirstCol, (Col + Extent.X).Index() >= Host.ColCount() - 1);
}

void TPrintCells::TImpl::PrintContent(TPrintCellContext& C, TCellBorders Borders, int PenWidth)
{
    plat::TCanvas& Canvas = *Run.Canvas;
    const TPrintSettings& Settings = Host.PrintSettings();
    const TPrintToolsGuard Tools(Canvas);
    C.Visual = SelectPrintCellLook(Host, Run, C.RealCol, C.Row);
    C.BrushColor = Canvas.Brush().GetColor();
    TPrintCellText Content = PrintCellText(Host, C.RealCol, C.Row);
    C.Text = std::move(Content.Text);
    C.Kind = Content.Kind;
    C.Rotated = Host.IsRotated(C.RealCol, C.Row, C.AngleDeg);

    plat::TRect Background = C.R;
    if (!Borders.Contains(cbLeft))
        Background.Left += 2 * PenWidth;
    if (!Borders.Contains(cbTop))
        Background.Top -= 2 * PenWidth;
    if (C.BrushColor != plat::clNone || C.Visual.ColorTo != plat::clNone)
        DrawGradient(Canvas, C.Visual.ColorTo, C.BrushColor, false, Background, BackgroundGradientSteps);

    {
        const int Saved = Canvas.SaveDC();
        const TOnExit Restore([&] { Canvas.RestoreDC(Saved); });
        Canvas.IntersectClipRect(C.R);
        C.T = C.R;
        C.T.Bottom = C.R.Bottom + Settings.GetRowSpacing();
        const TCellGraphic* Object = Settings.GetPrintGraphics() ? Host.CellGraphic(C.RealCol, C.Row) : nullptr;
        plat::TRect G;
        if (Object) {
            if (Object->GetCellType() == ctRadio)
                C.Text.clear();
            G = Objects.Place(C, *Object);
        }
        Text.Draw(C);
        if (Object) {
            Canvas.Font().SetOrientation(0);
            Objects.Draw(C, *Object, G);
        }
    }
    if (Host.HasCustomCellDraw())
        CustomDraw(C);
}

void TPrintCells::TImpl::CustomDraw(const TPrintCellContext& C)
{
    plat::TCanvas& Canvas = *Run.Canvas;
    // The owner draws in the row's pixels, whatever the block's height.
    const TPixelDrawing Pixels(Canvas, {C.R.Left, C.R.Top, C.R.Right, C.R.Top - C.Pitch});
    Canvas.Font().SetSize(Host.PrintSettings().Font().GetSize());
    Host.CustomCellPrintDraw(Canvas, C.RealCol, C.Row, Pixels.Rect());
}

void TPrintCells::PrintClosingLines(TShownCol FirstCol, TShownCol LastCol, int Y)
{
    TPrintRun& Run = FImpl->Run;
    if (!Run.Draws() || !Run.Canvas)
        return;
    DrawPrintClosingLines(*Run.Canvas, Run, FImpl->Host.PrintSettings(), FImpl->Host.FixedCols(), FirstCol, LastCol, Y);
}

}  // namespace skelda::grid
