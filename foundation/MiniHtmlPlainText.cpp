#include "foundation/MiniHtmlPlainText.h"

#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"

#include <string>

namespace skelda::foundation {

namespace {

// What the engine reads as markup or as a line of its own; a text without any of these is one
// line of runs. Blanks at the ends matter only where lines are trimmed.
bool HoldsOnlyRuns(const std::string& Text, bool TrimmedLines)
{
    if (Text.empty() || Text.find_first_of("<&\r\n\t") != std::string::npos)
        return false;
    const auto blank = [](char C) { return static_cast<unsigned char>(C) <= ' '; };
    return !TrimmedLines || (!blank(Text.front()) && !blank(Text.back()));
}

// The runs as the engine measures them while it lays the line out: each run (a word with the
// blank after it when words wrap, else the whole text) alone, their widths summed. A canvas gives
// every text its font's line height, the height the engine takes from "gh".
plat::TSize RunsExtentPx(plat::TCanvas& Canvas, const std::string& Text, bool WrapWords)
{
    if (!WrapWords || Text.find(' ') == std::string::npos)
        return Canvas.TextExtent(Text);
    plat::TSize extentPx{0, 0};
    std::string run;
    for (std::size_t pos = 0; pos < Text.size();) {
        const std::size_t space = Text.find(' ', pos);
        const std::size_t end = space == std::string::npos ? Text.size() : space + 1;
        run.assign(Text, pos, end - pos);
        const plat::TSize runPx = Canvas.TextExtent(run);
        extentPx.cx += runPx.cx;
        extentPx.cy = runPx.cy;
        pos = end;
    }
    return extentPx;
}

// The engine clears the brush for a call and gives it back, which selects it again: the
// background mode and colour end as that selection sets them.
void GiveBrushBack(plat::TCanvas& Canvas)
{
    plat::TBrush& brush = Canvas.Brush();
    const plat::TColor color = brush.GetColor();
    const plat::TBrushStyle style = brush.GetStyle();
    brush.SetStyle(plat::bsClear);
    Canvas.SetBkMode(plat::TRANSPARENT);
    brush.SetColor(color);
    brush.SetStyle(style);
}

}  // namespace

bool MeasurePlainMiniHtml(const TMiniHtmlVariant& Variant, plat::TCanvas& Canvas, const TMiniHtmlRequest& Request,
                          TMiniHtmlResult& Result)
{
    if (!Request.SizeOnly || Request.LocateOnly || !HoldsOnlyRuns(Request.Text, Variant.TrimLines))
        return false;
    const plat::TSize runsPx = RunsExtentPx(Canvas, Request.Text, Request.WrapWords);
    // Lines start one pixel right of the bounds' left edge; runs as wide as what is left wrap.
    if (runsPx.cx >= Request.Bounds.Width() - 1)
        return false;
    // The line's width leaves out a blank it ends with.
    const int widthPx = Request.Text.back() == ' ' ? runsPx.cx - Canvas.TextWidth(" ") : runsPx.cx;
    GiveBrushBack(Canvas);
    if (Variant.FormControls)
        Result.ControlId.clear();
    Result.ControlRect = {};
    Result.ControlValue.clear();
    Result.ControlType.clear();
    Result.Hit = false;
    Result.PlainText = Request.Text;
    Result.FocusedLinkTarget.clear();
    Result.TitleUnderPoint.clear();
    Result.LinkIndexUnderPoint = -1;
    Result.LinkTotal = 0;
    Result.ContentWidth = widthPx;
    Result.ContentHeight = runsPx.cy + (Variant.HintTags ? Request.LineGap : 0);
    return true;
}

}  // namespace skelda::foundation
