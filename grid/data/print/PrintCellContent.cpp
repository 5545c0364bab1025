/*
 * Decides what a printed cell shows and how. The helpers tell whether its graphic stands for data,
 * pick the text and its kind, split plain text into lines, set the canvas's font and brush, and
 * give the text angle for the printer. They read the cell through TPrintCellHost and the pass
 * through TPrintRun.
 */
#include "grid/data/print/PrintCellContent.h"

#include "grid/data/print/TPrintCellHost.h"
#include "grid/data/print/TPrintRun.h"
#include "grid/settings/TPrintSettings.h"
#include "grid/support/TCellGraphic.h"
#include "foundation/text/LineBreakForms.h"
#include "foundation/text/LinkTexts.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"

#include <utility>

namespace skelda::grid {

using namespace foundation;

namespace {

// The landscape turn the program's platform takes for granted; other drivers turn the other way.
constexpr int UsualLandscapeTurnDeg = 270;

}  // namespace

bool IsDataCell(const TCellGraphic* Object)
{
    if (!Object)
        return false;
    switch (Object->GetCellType()) {
    case ctDataCheckBox:
    case ctDataImage:
    case ctVirtCheckBox:
    case ctRowCheckBox:
        return true;
    default:
        return false;
    }
}

TPrintCellText PrintCellText(TPrintCellHost& Host, TRealCol ACol, TShownRow ARow)
{
    TPrintCellText Result;
    if (IsDataCell(Host.CellGraphic(ACol, ARow)))
        return Result;
    // The formatted text is tried first. Only when it reads as a formula is the stored text read
    // instead, and if that also reads as a formula it prints as plain text.
    Result.Text = Host.FormattedCellText(ACol, ARow);
    Result.Kind = GetTextKind(Result.Text, Host.EnableHTML());
    if (Result.Kind == tkFormula) {
        Result.Text = Host.ReadCellText(ACol, ARow);
        Result.Kind = GetTextKind(Result.Text, Host.EnableHTML());
        if (Result.Kind == tkFormula)
            Result.Kind = tkPlain;
    }
    // The packed form carries 16-bit characters through a cell; its bytes are not for printing.
    if (IsPackedWideText(Result.Text)) {
        Result.Text = UnpackWideTextUtf8(Result.Text);
        Result.Kind = tkPlain;
    }
    return Result;
}

std::vector<std::string> PrintTextLines(std::string Text, bool MultiLine, bool StripUrls)
{
    std::vector<std::string> Lines;
    // A do-while, so an empty text still yields one empty line. With MultiLine, CutFirstLine takes
    // each line out of Text; otherwise the whole text moves out at once and the loop ends.
    do {
        std::string Line = MultiLine ? CutFirstLine(Text, true) : std::exchange(Text, {});
        if (StripUrls)
            StripURLProtocol(Line);
        Lines.push_back(std::move(Line));
    } while (!Text.empty());
    return Lines;
}

TCellVisualProperties SelectPrintCellLook(TPrintCellHost& Host, const TPrintRun& Run, TRealCol ACol, TShownRow ARow)
{
    plat::TCanvas& Canvas = *Run.Canvas;
    plat::TFont Font;
    Font.Assign(Canvas.Font());
    Font.SetSize(Host.PrintSettings().Font().GetSize());
    plat::TBrush Brush;
    Brush.Assign(Canvas.Brush());
    TCellVisualProperties Visual;
    plat::TGridDrawState State;
    Host.VisualProperties(ACol, ARow, Visual, Font, Brush, false, true, State);
    Canvas.Brush().Assign(Brush);
    Canvas.Font().Assign(Font);
    // The height comes from the point size VisualProperties left in Font, scaled by the run's font
    // scale, not from the height that was assigned.
    Canvas.Font().SetHeight(MapFontHeight(Font.GetSize(), Run.FontScale));
    return Visual;
}

int PrintTextOrientation(TPrintCellHost& Host, const TPrintRun& Run, int AngleDeg)
{
    // The angle is normalized into 0..359 before tenths: -90 gives (-90 + 360) % 360 = 270, so
    // 2700.
    const int Tenths = ((AngleDeg % 360 + 360) % 360) * 10;
    const bool Flipped = Run.Mode == TPrintMode::DrawPrint && Host.PrinterDriverFix() &&
                         Host.PrinterOrientationAngle() != UsualLandscapeTurnDeg;
    return Flipped ? -Tenths : Tenths;
}

}  // namespace skelda::grid
