#pragma once

// A cell painter on a fake grid with every settings group the painter reads, painting onto a
// recording canvas: the fixture of the content painter's tests.

#include "FakeCellPainterHost.h"

#include "grid/painting/TCellPaintSettings.h"
#include "grid/painting/TCellPainter.h"
#include "grid/painting/TGridLookSettings.h"
#include "grid/settings/TBackGround.h"
#include "grid/settings/TBands.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TFilter.h"
#include "grid/settings/TFilterDropDown.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TPrintSettings.h"
#include "grid/settings/TShowModified.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TCellSelection.h"
#include "grid/support/TLineSelection.h"
#include "grid/support/TSortIndexList.h"
#include "platform/core/RectOps.h"
#include "platform/testing/TRecordingCanvas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace skelda::grid::testing {

class CellPainterFixture : public ::testing::Test {
protected:
    CellPainterFixture()
    {
        Host.Look = &CellLook;
    }

    // The calls of one routine on the canvas, each up to its closing parenthesis.
    std::vector<std::string> Heads(const char* Routine) const
    {
        std::vector<std::string> Calls;
        for (const std::string& Call : Canvas.CallsOf(Routine))
            Calls.push_back(Call.substr(0, Call.find(')') + 1));
        return Calls;
    }

    // A shown cell painted as the base grid paints it: the content inside the grid lines.
    void Paint(int ADisplCol, int ADisplRow)
    {
        const TShownCol Col(ADisplCol);
        const TShownRow Row(ADisplRow);
        Canvas.ClearCalls();
        Painter.DrawCellContent(Canvas, Col, Row, plat::InflatedRect(Host.CellRect(Col, Row), -1, -1), {});
    }

    plat::TRect ShownRect(int ADisplCol, int ADisplRow) const
    {
        return Host.CellRect(TShownCol(ADisplCol), TShownRow(ADisplRow));
    }

    // The rectangle the text was drawn in.
    plat::TRect TextRect() const
    {
        const std::vector<std::string> Texts = Canvas.CallsOf("DrawText");
        EXPECT_EQ(Texts.size(), 1u);
        plat::TRect R;
        if (!Texts.empty())
            std::sscanf(Texts[0].c_str() + Texts[0].find("\",") + 2, "%d,%d,%d,%d", &R.Left, &R.Top, &R.Right,
                        &R.Bottom);
        return R;
    }

    TFakeCellPainterHost Host;
    TGridLookSettings Look{Host, false, false};
    TControlLook ControlLook;
    TSortSettings Sort;
    TSortIndexList SortIndexes{-1, -1};
    TBackGround BackGround;
    TFilter Filter;
    TFilterDropDown FilterDropDown;
    TBands Bands;
    TShowModified ShowModified;
    TMouseActions MouseActions;
    TPrintSettings Print;
    TLineSelection<TShownRow> ShownRowPicks;
    TLineSelection<TRealRow> RealRowPicks;
    TLineSelection<TShownCol> ColPicks;
    TCellSelection SelectedCells;
    const TCellPaintSettings Settings{Look,         ControlLook,   Sort,          SortIndexes,  BackGround,
                                      Filter,       FilterDropDown, Bands,        ShowModified, MouseActions,
                                      Print,        ShownRowPicks, RealRowPicks, ColPicks,     SelectedCells};
    TCellLook CellLook{Host, Settings};
    TCellPainter Painter{Host, Settings, CellLook};
    plat::testing::TRecordingCanvas Canvas{400, 240};
};

}  // namespace skelda::grid::testing
