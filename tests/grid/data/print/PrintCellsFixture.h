#pragma once

// A page being drawn by hand: a run filled as the layout fills it (four columns of 200 with a
// spacing of 20 from x = 50, a page 1000 wide and 1000 high, 3 tenths of a millimetre to a
// screen pixel), a layout of rows 60 high, and a recording canvas in the metric mode.

#include "FakePrintCellHost.h"

#include "grid/data/print/TPrintCells.h"
#include "grid/data/print/TPrintRun.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/testing/TRecordingCanvas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace skelda::grid::testing {

class TFakePrintLayout : public IPrintLayout {
public:
    int Height = 60;
    std::map<int, int> Heights;
    std::set<int> SkippedCols;
    std::set<int> SkippedRows;

    int GetPrintRowHeight(TShownRow ARow) override
    {
        const auto It = Heights.find(ARow.Index());
        return It == Heights.end() ? Height : It->second;
    }
    bool IsPrintCol(TShownCol ACol) const override { return !SkippedCols.contains(ACol.Index()); }
    bool IsPrintRow(TShownRow ARow) const override { return !SkippedRows.contains(ARow.Index()); }
};

class PrintCellsFixture : public ::testing::Test {
protected:
    // Row top used by the tests, and the pitch of a 60 high row with pads of 5.
    static constexpr int Top = -100;
    static constexpr int Pitch = 70;

    PrintCellsFixture()
    {
        Canvas.SetMapMode(plat::MM_LOMETRIC);
        Run.Canvas = &Canvas;
        Run.Mode = TPrintMode::DrawPrint;
        Run.ScreenToPrint = 3;
        Run.Pad = 5;
        Run.HalfG = 8;
        Run.ColSpacing = 20;
        Run.PageWidth = 1000;
        Run.PageBottom = -1000;
        Run.MaxWidths = {200, 200, 200, 200};
        Run.Indents = {50, 270, 490, 710, 930};
        Canvas.ClearCalls();
    }

    // The lines drawn, as "(x1,y1)-(x2,y2)", with the pen when WithPen.
    std::vector<std::string> Segments(bool WithPen = false) const
    {
        std::vector<std::string> Result;
        for (const std::string& Call : Canvas.CallsOf("LineTo")) {
            int X2 = 0, Y2 = 0, X1 = 0, Y1 = 0;
            std::sscanf(Call.c_str(), "LineTo(%d,%d) from=(%d,%d)", &X2, &Y2, &X1, &Y1);
            std::string Segment = "(" + std::to_string(X1) + "," + std::to_string(Y1) + ")-(" + std::to_string(X2) +
                                  "," + std::to_string(Y2) + ")";
            if (WithPen)
                Segment += Call.substr(Call.find(" pen="));
            Result.push_back(Segment);
        }
        return Result;
    }
    // How many of the lines drawn run up the page.
    int VerticalLines() const
    {
        int Count = 0;
        for (const std::string& Call : Canvas.CallsOf("LineTo")) {
            int X2 = 0, Y2 = 0, X1 = 0, Y1 = 0;
            std::sscanf(Call.c_str(), "LineTo(%d,%d) from=(%d,%d)", &X2, &Y2, &X1, &Y1);
            Count += X1 == X2 ? 1 : 0;
        }
        return Count;
    }
    // The calls that mention Text.
    std::vector<std::string> CallsWith(const std::string& Text) const
    {
        std::vector<std::string> Result;
        for (const std::string& Call : Canvas.Calls())
            if (Call.find(Text) != std::string::npos)
                Result.push_back(Call);
        return Result;
    }
    // Sizes in the cells' font (Arial 10 points).
    plat::TSize TextExtent(const std::string& Text)
    {
        plat::TFont Saved;
        Saved.Assign(Canvas.Font());
        Canvas.Font().SetName("Arial");
        Canvas.Font().SetHeight(-35);
        const plat::TSize Size = Canvas.TextExtent(Text);
        Canvas.Font().Assign(Saved);
        return Size;
    }
    int TextHeight() { return TextExtent("gh").cy; }
    int TextWidth(const std::string& Text) { return TextExtent(Text).cx; }

    plat::testing::TRecordingCanvas Canvas{420, 420};
    TFakePrintCellHost Host;
    TFakePrintLayout Layout;
    TPrintRun Run;
    TPrintCells Cells{Host, Run, Layout};
};

}  // namespace skelda::grid::testing
