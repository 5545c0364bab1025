/*
 * Works out how much room one cell's content takes on the print canvas. MeasureCell reads the
 * cell's text and kind and sends mini-HTML to MeasureHtml. Everything else goes to MeasureText,
 * rich text first reduced to its plain text. The owner's size event then gets the result unless
 * the width came back only as a bound. MeasureText selects the cell's printed look under a tools
 * guard and measures wrapped text with DrawText, other text line by line, the picture beside it
 * and a turned text by its turned box.
 */
#include "grid/data/print/TPrintCellMeasure.h"

#include "grid/data/print/PrintCanvasState.h"
#include "grid/data/print/PrintCellContent.h"
#include "grid/data/print/TPrintCellHost.h"
#include "grid/data/print/TPrintRun.h"
#include "grid/painting/GridMiniHtml.h"
#include "grid/settings/TPrintSettings.h"
#include "foundation/text/TRtfReader.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"
#include "platform/system/MathRoutines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace skelda::grid {

using namespace foundation;

namespace {

// The room mini-HTML and wrapped text may take when nothing bounds them.
constexpr int UnboundedPx = 65535;
// What a mini-HTML text measured in a screen column's width gets beyond it, in screen pixels.
constexpr int HtmlColumnExtraPx = 12;

int Rounded(double Value)
{
    return static_cast<int>(plat::Round(Value));
}

}  // namespace

plat::TPoint TPrintCellMeasure::Measure(TRealCol ACol, TShownRow ARow)
{
    return MeasureCell(ACol, ARow, std::nullopt).Size;
}

TPrintCellSize TPrintCellMeasure::MeasureUpTo(TRealCol ACol, TShownRow ARow, int WidthBound)
{
    // The owner's handler is owed the exact size.
    return MeasureCell(ACol, ARow, FHost.HasCustomCellSize() ? std::nullopt : std::optional<int>(WidthBound));
}

TPrintCellSize TPrintCellMeasure::MeasureCell(TRealCol ACol, TShownRow ARow, std::optional<int> WidthBound)
{
    TPrintCellText Content = PrintCellText(FHost, ACol, ARow);
    if (Content.Kind == tkHtml) {
        TPrintCellSize Size{MeasureHtml(Content.Text, ACol, ARow)};
        // A mini-HTML size is always measured exactly, so the owner's event sees it whatever bound
        // was asked for.
        FHost.CustomCellPrintSize(*FRun.Canvas, ACol, ARow, Size.Size);
        return Size;
    }
    if (Content.Kind == tkRtf) {
        Content.Text = TRtfReader::Read(Content.Text).PlainText();
        // Rich text is rare in a column and read at some cost already: it is measured exactly.
        WidthBound.reset();
    }
    TPrintCellSize Size = MeasureText(Content.Text, ACol, ARow, WidthBound);
    // A bounded width is only given where no owner sees the size.
    if (Size.WidthExact)
        FHost.CustomCellPrintSize(*FRun.Canvas, ACol, ARow, Size.Size);
    return Size;
}

plat::TPoint TPrintCellMeasure::MeasureHtml(const std::string& Text, TRealCol ACol, TShownRow ARow)
{
    plat::TCanvas& Canvas = *FRun.Canvas;
    const TPrintSettings& Settings = FHost.PrintSettings();
    int WidthPx = UnboundedPx;
    if (Settings.GetNoAutoSize()) {
        // A screen column on paper: its pixels grow by the printer's resolution over the screen's.
        const int ColumnPx = FHost.ColWidthPx(FHost.ToShown(ACol)) + HtmlColumnExtraPx;
        // For example a 100-pixel column gives 112, and a ResFactor of 6 makes it 672 pixels of
        // printer width.
        WidthPx = Rounded(ColumnPx * FRun.ResFactor);
    }
    plat::TSize SizePx;
    plat::TPoint Origin;
    plat::TPoint Far;
    {
        const TPrintToolsGuard Tools(Canvas);
        SelectPrintCellLook(FHost, FRun, ACol, ARow);
        // The corners are taken to device points inside the pixel drawing scope and turned back
        // into the page's logical units only after that scope has ended.
        const TPixelDrawing Pixels(Canvas, {0, 0, 0, 0});
        Canvas.Font().SetSize(static_cast<int>(Settings.Font().GetSize() * FRun.FitScale));
        TGridHtmlRoles Roles = FHost.PrintHtmlRoles();
        Roles.PrintScale = FRun.ResFactor;
        SizePx = MeasureGridHtml(Canvas, Text, {0, 0, WidthPx, UnboundedPx}, Roles);
        Origin = Canvas.LPtoDP(plat::TPoint{0, 0});
        Far = Canvas.LPtoDP(plat::TPoint{SizePx.cx, SizePx.cy});
    }
    const plat::TPoint Start = Canvas.DPtoLP(Origin);
    const plat::TPoint End = Canvas.DPtoLP(Far);
    // Logical y grows upward, so the far corner lies below the origin and its difference is
    // negated: an End.Y - Start.Y of -120 gives a height of 120.
    return {End.X - Start.X, -(End.Y - Start.Y)};
}

// Screen pixels scaled to the page by ScreenToPrint; an empty size when graphics are not printed,
// so MeasureText then adds nothing for a picture.
plat::TSize TPrintCellMeasure::PictureSize(TRealCol ACol, TShownRow ARow)
{
    if (!FHost.PrintSettings().GetPrintGraphics())
        return {};
    const plat::TSize Px = FHost.CellGraphicSize(ACol, ARow);
    return {Rounded(Px.cx * FRun.ScreenToPrint), Rounded(Px.cy * FRun.ScreenToPrint)};
}

TPrintCellSize TPrintCellMeasure::MeasureText(const std::string& Text, TRealCol ACol, TShownRow ARow,
                                              std::optional<int> WidthBound)
{
    plat::TCanvas& Canvas = *FRun.Canvas;
    const TPrintToolsGuard Tools(Canvas);
    SelectPrintCellLook(FHost, FRun, ACol, ARow);
    int AngleDeg = 0;
    const bool Rotated = FHost.IsRotated(ACol, ARow, AngleDeg);
    if (Rotated)
        Canvas.Font().SetOrientation(PrintTextOrientation(FHost, FRun, AngleDeg));
    const plat::TSize Picture = PictureSize(ACol, ARow);
    // An empty cell is measured as "gh" so it still takes one line's height.
    const std::string Shown = Text.empty() ? "gh" : Text;

    plat::TPoint Size;
    bool WidthExact = true;
    int WidestLine = 0;
    // Wrapping is measured only when columns keep their screen widths, since only then is a
    // column's printed width known before its cells are measured; rotated text always takes the
    // line path.
    if (FHost.WordWrap() && FHost.PrintSettings().GetNoAutoSize() && !Rotated) {
        const TShownCol ShownCol = FHost.ToShown(ACol);
        const plat::TGridRect Block = FHost.ShownBlock(ShownCol, ARow);
        const bool AcrossCols = Block.Right > Block.Left;
        const int Index = ShownCol.Index();
        const bool Known = Index >= 0 && Index < static_cast<int>(FRun.MaxWidths.size());
        // DT_CALCRECT leaves the box's right edge at the widest wrapped line and returns the
        // height; a block across columns or a column outside MaxWidths wraps in the unbounded
        // width.
        plat::TRect Box{0, 0, AcrossCols || !Known ? UnboundedPx : FRun.MaxWidths[static_cast<std::size_t>(Index)], 0};
        const int Height = Canvas.DrawText(Shown, Box,
                                           plat::DT_CALCRECT | plat::DT_WORDBREAK | plat::DT_NOPREFIX |
                                               (FHost.RightToLeftReading() ? plat::DT_RTLREADING : 0u));
        Size = {Box.Right - Box.Left, Height};
        WidestLine = Size.X;
    } else {
        const std::vector<std::string> Lines =
            PrintTextLines(Shown, FHost.Multilinecells(), FHost.URLShow() && !FHost.URLFull());
        // A turned text's height needs its widest line.
        const bool MayBound = WidthBound && !Rotated;
        for (const std::string& Line : Lines) {
            // A cheap upper bound replaces shaping the line when bound plus picture still fits
            // WidthBound: with WidthBound 500, a picture 40 wide and a bound of 430, 470 fits, so
            // 430 stands and WidthExact turns false. The sum is formed in long long so a bound
            // near int's maximum, as row measuring passes, cannot overflow.
            const std::optional<int> Bound = MayBound ? FWidthBound.Of(Canvas, Line) : std::nullopt;
            const bool Unshaped =
                Bound && static_cast<long long>(*Bound) + Picture.cx <= static_cast<long long>(*WidthBound);
            WidthExact = WidthExact && !Unshaped;
            const int LineWidth = Unshaped ? *Bound : Canvas.TextWidth(Line);
            WidestLine = std::max(WidestLine, LineWidth);
            Size.X = std::max(Size.X, LineWidth + Picture.cx);
        }
        Size.Y = Canvas.TextHeight("gh") * static_cast<int>(Lines.size());
    }
    if (Rotated) {
        // The turned box is |cos A·X| + |sin A·Y| wide and |sin A·W| + |cos A·Y| tall, W being the
        // widest line without the picture: at 90 degrees a 300 by 40 text becomes 40 wide and 300
        // tall.
        const double A = AngleDeg * std::numbers::pi / 180;
        const int Width = std::abs(Rounded(std::cos(A) * Size.X)) + std::abs(Rounded(std::sin(A) * Size.Y));
        const int Height = std::abs(Rounded(std::sin(A) * WidestLine)) + std::abs(Rounded(std::cos(A) * Size.Y));
        Size = {Width, Height};
    }
    return {{std::max(Size.X, Picture.cx), std::max(Size.Y, Picture.cy)}, WidthExact};
}

}  // namespace skelda::grid
