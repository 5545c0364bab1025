/*
 * Draws and measures rich text kept as lines of styled runs. DrawRtfText writes the runs of each
 * line left to right, moving X on by each run's extent and Y down by the line's tallest run.
 * MeasureRtfText cuts runs into word pieces with WrapPieces and lays them out in TRtfLineSize,
 * breaking lines when asked, and sums the line heights under the widest ink. Both add each run's
 * style to the font style found on entry and put that style back at the end.
 */
#include "foundation/drawing/RtfCellDrawing.h"

#include "foundation/text/TRtfReader.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::foundation {

int DrawRtfText(plat::TCanvas& Canvas, const TRtfText& Text, const plat::TRect& Rect)
{
    // Each run's style is added to this saved style, not to the previous run's, so styles never
    // pile up across runs.
    const plat::TFontStyles BaseStyle = Canvas.Font().GetStyle();
    const plat::TBrushStyle BrushStyle = Canvas.Brush().GetStyle();
    Canvas.Brush().SetStyle(plat::bsClear);
    int WidestPx = 0;
    int Y = Rect.Top;
    for (const auto& Line : Text.Lines) {
        // A line that starts above the bottom is still drawn in full, and TextRect clips whatever
        // reaches past Rect.
        if (Y >= Rect.Bottom)
            break;
        Canvas.Font().SetStyle(BaseStyle);
        // Measured in the base style, so a line with no runs still moves Y down by one text line.
        int LineHeightPx = Canvas.TextHeight("hg");
        int X = Rect.Left;
        for (const TRtfRun& Run : Line) {
            Canvas.Font().SetStyle(BaseStyle + Run.Style);
            Canvas.TextRect(Rect, X, Y, Run.Text);
            const plat::TSize Extent = Canvas.TextExtent(Run.Text);
            X += Extent.cx;
            LineHeightPx = std::max(LineHeightPx, Extent.cy);
        }
        // X includes trailing spaces, so the width returned is the advance of the whole line, not
        // only its ink.
        WidestPx = std::max(WidestPx, X - Rect.Left);
        Y += LineHeightPx;
    }
    Canvas.Font().SetStyle(BaseStyle);
    Canvas.Brush().SetStyle(BrushStyle);
    return WidestPx;
}

namespace {

// One line of laid-out rich text: where the next piece goes, how far its ink reaches and how
// high it is.
struct TRtfLineSize {
    int XPx = 0;
    int InkPx = 0;
    int HeightPx = 0;
};

// Pieces of a run that wrapping keeps whole: a word with the spaces after it.
std::vector<std::string_view> WrapPieces(std::string_view Text)
{
    std::vector<std::string_view> Pieces;
    std::size_t Start = 0;
    while (Start < Text.size()) {
        std::size_t End = Text.find(' ', Start);
        // The piece runs on to the next non-space, e.g. "ab  cd" gives "ab  " and "cd", and
        // leading spaces form a piece of their own; text ending in spaces finds no non-space,
        // hence the next check.
        End = End == std::string_view::npos ? Text.size() : Text.find_first_not_of(' ', End);
        if (End == std::string_view::npos)
            End = Text.size();
        Pieces.push_back(Text.substr(Start, End - Start));
        Start = End;
    }
    return Pieces;
}

}  // namespace

plat::TSize MeasureRtfText(plat::TCanvas& Canvas, const TRtfText& Text, int WidthPx, bool WordWrap)
{
    const plat::TFontStyles BaseStyle = Canvas.Font().GetStyle();
    // Every line starts at this height, so empty lines count too.
    const int BaseLineHeightPx = Canvas.TextHeight("hg");
    plat::TSize Size{0, 0};
    auto Finish = [&](const TRtfLineSize& Line) {
        Size.cx = std::max(Size.cx, Line.InkPx);
        Size.cy += Line.HeightPx;
    };
    for (const auto& Source : Text.Lines) {
        TRtfLineSize Line{0, 0, BaseLineHeightPx};
        for (const TRtfRun& Run : Source) {
            Canvas.Font().SetStyle(BaseStyle + Run.Style);
            for (std::string_view Piece : WrapPieces(Run.Text)) {
                // An all-space piece gives npos + 1, which is 0, so its Word is empty and adds no
                // ink.
                const std::string Word(Piece.substr(0, Piece.find_last_not_of(' ') + 1));
                const plat::TSize WordExtent = Canvas.TextExtent(Word);
                // XPx > 0 keeps an overlong word on the line it starts instead of leaving an empty
                // line before it, e.g. with WidthPx 100, XPx 60 and a 50-pixel word, 110 > 100
                // breaks.
                if (WordWrap && Line.XPx > 0 && Line.XPx + WordExtent.cx > WidthPx) {
                    Finish(Line);
                    Line = {0, 0, BaseLineHeightPx};
                }
                Line.InkPx = std::max(Line.InkPx, Line.XPx + WordExtent.cx);
                // The pen moves past the trailing spaces, while the ink set just above stops at
                // the word.
                Line.XPx += Canvas.TextWidth(std::string(Piece));
                Line.HeightPx = std::max(Line.HeightPx, WordExtent.cy);
            }
        }
        Finish(Line);
    }
    Canvas.Font().SetStyle(BaseStyle);
    return Size;
}

}  // namespace skelda::foundation
