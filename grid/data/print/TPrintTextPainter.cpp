/*
 * Puts one printed cell's text on the page. Draw sends mini-HTML and rich text whole to their
 * renderers in the page's pixels; any other text is split into lines and drawn turned,
 * word-wrapped, as several lines, or as one line. Every path draws on FRun.Canvas in the font the
 * caller left there. Indent and HAlignFormat carry the horizontal alignment shared by the one-line
 * and wrapped paths.
 */
#include "grid/data/print/TPrintTextPainter.h"

#include "grid/data/print/PrintCanvasState.h"
#include "grid/data/print/PrintCellContent.h"
#include "grid/data/print/TPrintCellContext.h"
#include "grid/data/print/TPrintCellHost.h"
#include "grid/data/print/TPrintRun.h"
#include "foundation/drawing/RotatedTextPlacement.h"
#include "foundation/drawing/RtfCellDrawing.h"
#include "grid/painting/GridMiniHtml.h"
#include "grid/settings/TPrintSettings.h"
#include "foundation/text/TRtfReader.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"
#include "platform/system/MathRoutines.h"

#include <vector>

namespace skelda::grid {

using namespace foundation;

namespace {

// The turned-text placement works in a y-down frame; the page's y runs up.
plat::TRect Flipped(const plat::TRect& R)
{
    // Negating Top and Bottom turns the y-up rectangle into a y-down one; e.g. {10, 200, 90, 180}
    // becomes {10, -200, 90, -180}, where Top is now the smaller value.
    return {R.Left, -R.Top, R.Right, -R.Bottom};
}

}  // namespace

void TPrintTextPainter::Draw(TPrintCellContext& C)
{
    // Empty text returns before the brush is touched, so nothing at all is drawn.
    if (C.Text.empty())
        return;
    plat::TCanvas& Canvas = *FRun.Canvas;
    // A clear brush draws the glyphs without filling the space behind them, so the cell's
    // background shows through.
    Canvas.Brush().SetStyle(plat::bsClear);
    const TPrintSettings& Settings = FHost.PrintSettings();
    // A cell passing the page's right edge ends where the band does.
    if (C.T.Right > FRun.PageWidth)
        C.T.Right = C.BandRight;
    // Mini-HTML and rich text take the whole unsplit text and skip the line split and the
    // alignment below.
    switch (C.Kind) {
    case tkHtml:
        DrawHtml(C);
        return;
    case tkRtf:
        DrawRtf(C);
        return;
    default:
        break;
    }
    // The third argument is true only when URLs show but not in full.
    const std::vector<std::string> Lines =
        PrintTextLines(C.Text, FHost.Multilinecells(), FHost.URLShow() && !FHost.URLFull());
    // Turning wins over wrapping, and only the first line of turned text is drawn. Wrapping needs
    // both WordWrap and NoAutoSize; otherwise several lines go to DrawLines and one line to
    // DrawOneLine.
    if (C.Rotated)
        DrawRotated(C, Lines.front());
    else if (FHost.WordWrap() && Settings.GetNoAutoSize())
        DrawWrapped(C);
    else if (Lines.size() > 1)
        DrawLines(C, Lines);
    else
        DrawOneLine(C, Lines.front());
}

void TPrintTextPainter::DrawHtml(const TPrintCellContext& C)
{
    plat::TCanvas& Canvas = *FRun.Canvas;
    const TPixelDrawing Pixels(Canvas, C.T);
    Canvas.Font().SetSize(static_cast<int>(FHost.PrintSettings().Font().GetSize() * FRun.FitScale));
    TGridHtmlRoles Roles = FHost.PrintHtmlRoles();
    Roles.PrintScale = FRun.ResFactor;
    Roles.CellTopLeft = {Pixels.Rect().Left, Pixels.Rect().Top};
    DrawGridHtml(Canvas, C.Text, Pixels.Rect(), Roles);
}

void TPrintTextPainter::DrawRtf(const TPrintCellContext& C)
{
    // Rich text is laid out line under line down a pixel canvas.
    const TPixelDrawing Pixels(*FRun.Canvas, C.T);
    DrawRtfText(*FRun.Canvas, TRtfReader::Read(C.Text), Pixels.Rect());
}

void TPrintTextPainter::Indent(const TPrintCellContext& C, int& Left, int& Right) const
{
    // The indent of HalfG goes on the aligned side: right alignment indents only the right edge,
    // centring indents both edges, and any other alignment indents only the left edge.
    switch (C.Visual.HAlign) {
    case plat::taRightJustify:
        Right -= FRun.HalfG;
        break;
    case plat::taCenter:
        Left += FRun.HalfG;
        Right -= FRun.HalfG;
        break;
    default:
        Left += FRun.HalfG;
        break;
    }
}

unsigned TPrintTextPainter::HAlignFormat(const TPrintCellContext& C) const
{
    // Left alignment adds no flag, because it is the default of DrawText.
    unsigned Format = FHost.RightToLeftReading() ? plat::DT_RTLREADING : 0u;
    if (C.Visual.HAlign == plat::taRightJustify)
        Format |= plat::DT_RIGHT;
    else if (C.Visual.HAlign == plat::taCenter)
        Format |= plat::DT_CENTER;
    return Format;
}

void TPrintTextPainter::DrawWrapped(const TPrintCellContext& C)
{
    plat::TRect R = C.T;
    // Two screen pixels, scaled to print units, come before Indent. Left-aligned wrapped text
    // therefore starts 2 screen pixels plus HalfG inside the cell.
    R.Left += static_cast<int>(plat::Round(2 * FRun.ScreenToPrint));
    Indent(C, R.Left, R.Right);
    FRun.Canvas->DrawText(C.Text, R,
                          plat::DT_WORDBREAK | plat::DT_EXPANDTABS | plat::DT_NOPREFIX | plat::DT_EDITCONTROL |
                              HAlignFormat(C));
}

void TPrintTextPainter::DrawLines(const TPrintCellContext& C, const std::vector<std::string>& Lines)
{
    plat::TCanvas& Canvas = *FRun.Canvas;
    const int RowSpacing = FHost.PrintSettings().GetRowSpacing();
    // Plain is one line with the row spacing.
    const int Plain = Canvas.TextHeight("gh") + RowSpacing;
    // The step is the text height plus an eighth of Plain, rounded down. E.g. height 40 and
    // spacing 4 give Plain 44 and LineStep 44 + 5 - 4 = 45.
    const int LineStep = Plain + Plain / 8 - RowSpacing;
    const int TextHeight = LineStep * static_cast<int>(Lines.size());
    int Down = 0;
    // Merged cells keep their lines at the top. Otherwise the block is centred or bottomed in
    // C.Pitch; e.g. Pitch 100 and three lines of 30 give Down 5 when centred. Text taller than
    // Pitch gives a negative Down, which lifts the block above Top, where TextRect clips it.
    if (!C.Merged) {
        if (C.Visual.VAlign == vtaCenter)
            Down = (C.Pitch - TextHeight) / 2;
        else if (C.Visual.VAlign == vtaBottom)
            Down = C.Pitch - TextHeight;
    }
    // Because y runs up, subtracting Down moves the first line down, and each LineStep subtracted
    // moves to the next line below.
    int Y = C.T.Top - Down;
    for (const std::string& Line : Lines) {
        const int Width = Canvas.TextWidth(Line);
        int X = C.T.Left + FRun.HalfG;
        // Each line is aligned by its own width. Centring ignores HalfG, so a centred line sits at
        // the true middle of C.T.
        if (C.Visual.HAlign == plat::taRightJustify)
            X = C.T.Right - FRun.HalfG - Width;
        else if (C.Visual.HAlign == plat::taCenter)
            X = C.T.Left + (C.T.Width() - Width) / 2;
        // TextRect clips every line to the cell's rectangle.
        Canvas.TextRect(C.T, X, Y, Line);
        Y -= LineStep;
    }
}

void TPrintTextPainter::DrawOneLine(const TPrintCellContext& C, const std::string& Line)
{
    plat::TRect R = C.T;
    unsigned Format = plat::DT_SINGLELINE | plat::DT_NOPREFIX | HAlignFormat(C);
    if (C.Visual.VAlign == vtaCenter)
        Format |= plat::DT_VCENTER;
    else if (C.Visual.VAlign == vtaBottom)
        Format |= plat::DT_BOTTOM;
    // With EnhTextSize and NoAutoSize, the host's XYOffset, scaled to print units, replaces the
    // indent. Its Y is subtracted because the page's y runs up, and a line too long for the cell
    // ends in an ellipsis.
    if (FHost.EnhTextSize() && FHost.PrintSettings().GetNoAutoSize()) {
        const plat::TPoint Offset = FHost.XYOffset();
        R.Left += static_cast<int>(plat::Round(Offset.X * FRun.ScreenToPrint));
        R.Top -= static_cast<int>(plat::Round(Offset.Y * FRun.ScreenToPrint));
        Format |= plat::DT_END_ELLIPSIS;
    } else {
        Indent(C, R.Left, R.Right);
    }
    FRun.Canvas->DrawText(Line, R, Format);
}

void TPrintTextPainter::DrawRotated(const TPrintCellContext& C, const std::string& Line)
{
    plat::TCanvas& Canvas = *FRun.Canvas;
    // PlaceRotatedText takes whole degrees, so the orientation is divided by 10; e.g. 900 gives
    // 90.
    const int Orientation = PrintTextOrientation(FHost, FRun, C.AngleDeg);
    const int Width = Canvas.TextWidth(Line);
    const int Height = Canvas.TextHeight("gh");
    // The start point is found in the y-down frame of Flipped(C.T), and its Y is negated back onto
    // the page.
    plat::TPoint Start = PlaceRotatedText(Flipped(C.T), Orientation / 10,
                                          static_cast<plat::TTextLayout>(C.Visual.VAlign), C.Visual.HAlign, Width, Height);
    Start.Y = -Start.Y;
    Canvas.Font().SetOrientation(Orientation);
    Canvas.TextRect(C.T, Start.X, Start.Y, Line);
}

}  // namespace skelda::grid
