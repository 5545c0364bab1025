#include "grid/model/sizing/TCellContentMeasure.h"

#include "foundation/drawing/RtfCellDrawing.h"
#include "grid/model/sizing/TSizingHost.h"
#include "grid/painting/GridMiniHtml.h"
#include "grid/painting/ZoomedFont.h"
#include "foundation/text/LineBreakForms.h"
#include "foundation/text/LinkTexts.h"
#include "foundation/text/TRtfReader.h"
#include "foundation/text/TextKinds.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace skelda::grid {

using namespace foundation;

namespace {

// Room a turned text keeps around its bounding box.
constexpr int RotatedMarginPx = 12;
// Width of the scroll bar a cell may show at its right edge.
constexpr int CellScrollBarWidthPx = 17;
// Mini-HTML is laid out in bounds that never cut it.
constexpr int UnboundedPx = 65535;
// The engine's extent leaves out the pixel of room it keeps on each side.
constexpr int HtmlMarginPx = 2;
// Wrapped text stands this far inside the cell, as the painter draws it.
constexpr int WrapInsetPx = 2;

plat::TSize PlainTextSize(plat::TCanvas& Canvas, std::string Text, bool StripProtocol, bool MultiLine)
{
    plat::TSize Size{0, 0};
    int Lines = 0;
    do {
        std::string Line = CutFirstLine(Text, MultiLine);
        if (StripProtocol)
            StripURLProtocol(Line);
        Size.cx = std::max(Size.cx, Canvas.TextWidth(Line));
        ++Lines;
    } while (!Text.empty());
    Size.cy = Canvas.TextHeight("gh") * Lines;
    return Size;
}

}  // namespace

plat::TSize TCellContentMeasure::GetCellTextSize(TRealCol ACol, TShownRow ARow, bool VS, bool SB)
{
    return MeasureCellContent(ACol, FHost.ToShown(ACol), ARow, VS, SB, FHost.SizingSettings());
}

plat::TSize TCellContentMeasure::MeasureCellContent(TRealCol ACol, TShownCol ADisplCol, TShownRow ARow, bool VS,
                                                    bool SB, const TSizingSettings& Settings)
{
    std::string Text = FHost.FormattedCellText(ACol, ARow);
    TTextKind Kind = GetTextKind(Text, Settings.EnableHTML);
    if (Kind == tkFormula) {
        Text = FHost.SaveCellText(ACol, ARow);
        Kind = GetTextKind(Text, Settings.EnableHTML);
    }
    // The packed form's bytes are not what shows; a formula still unsaved shows as it stands.
    if (IsPackedWideText(Text)) {
        Text = UnpackWideTextUtf8(Text);
        Kind = tkPlain;
    } else if (Kind == tkFormula) {
        Kind = tkPlain;
    }

    plat::TCanvas& Canvas = FHost.MeasureCanvas();
    FHost.CellFont(ADisplCol, ACol, ARow, Canvas.Font());
    ZoomFont(Canvas.Font(), Settings.ZoomFactor);

    const plat::TSize Cell = FHost.CellExtent(ADisplCol, ARow);
    const plat::TPoint Offset = Settings.XYOffset;
    plat::TRect R{Offset.X, Offset.Y, Cell.cx, Cell.cy};
    if (!Settings.XYOffsetTopLeftOnly) {
        R.Right -= Offset.X;
        R.Bottom -= Offset.Y;
    }
    if (SB)
        R.Right -= CellScrollBarWidthPx;

    int AngleDeg = 0;
    const bool Rotated = FHost.IsRotated(ACol, ARow, AngleDeg);
    plat::TSize Size;
    if (Kind == tkHtml) {
        if (!VS)
            R.Right = UnboundedPx;
        R.Bottom = UnboundedPx;
        TGridHtmlRoles Roles = FHost.HtmlRoles(ADisplCol, ARow);
        Roles.LinkColor = Settings.URLColor;
        Roles.EnhTextSize = Settings.EnhTextSize;
        Roles.Layouts = nullptr;
        Size = MeasureGridHtml(Canvas, Text, R, Roles);
        Size.cx += HtmlMarginPx;
        Size.cy += HtmlMarginPx;
    } else if (Kind == tkRtf && !Settings.Designing) {
        if (VS)
            R = {R.Left + WrapInsetPx, R.Top + WrapInsetPx, R.Right - WrapInsetPx, R.Bottom - WrapInsetPx};
        return MeasureRtfText(Canvas, TRtfReader::Read(Text), std::max(0, R.Width()), Settings.WordWrap);
    } else if (VS) {
        R = {R.Left + WrapInsetPx, R.Top + WrapInsetPx, R.Right - WrapInsetPx, R.Bottom - WrapInsetPx};
        // An editor's trailing line feed opens a line the caret stands on.
        if (FHost.EditingCell(ACol, ARow) && !Text.empty() && Text.back() == '\n')
            Text += 'w';
        const unsigned Format = plat::DT_CALCRECT | plat::DT_EXPANDTABS | plat::DT_NOPREFIX | plat::DT_EDITCONTROL |
                                (Rotated ? plat::DT_SINGLELINE : plat::DT_WORDBREAK);
        // An empty cell keeps one line, as it does unwrapped: rows do not collapse.
        Size.cy = std::max(Canvas.DrawText(Text, R, Format), Canvas.TextHeight("gh"));
        Size.cx = R.Width();
    } else {
        const bool StripProtocol = Settings.URLShow && !Settings.URLFull && Kind == tkPlain;
        Size = PlainTextSize(Canvas, std::move(Text), StripProtocol, Settings.Multilinecells);
    }
    return Rotated ? RotatedSize(Size, AngleDeg) : Size;
}

plat::TSize TCellContentMeasure::RotatedSize(plat::TSize Size, int AngleDeg)
{
    const double Radians = AngleDeg * std::numbers::pi / 180.0;
    const double Co = std::abs(std::cos(Radians));
    const double Si = std::abs(std::sin(Radians));
    // Each product is truncated, so that 90 degrees gives the text's height as its width exactly.
    auto Part = [](int Length, double Factor) { return static_cast<int>(Length * Factor); };
    return {Part(Size.cx, Co) + Part(Size.cy, Si) + RotatedMarginPx,
            Part(Size.cy, Co) + Part(Size.cx, Si) + RotatedMarginPx};
}

}  // namespace skelda::grid
