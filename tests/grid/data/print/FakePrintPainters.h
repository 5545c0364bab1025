#pragma once

#include "grid/data/print/TPrintCells.h"
#include "grid/data/print/TPrintPageFrame.h"
#include "grid/data/print/TPrintPainters.h"
#include "grid/data/print/TPrintRun.h"
#include "grid/settings/TPrintSettings.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace skelda::grid::testing {

// What the fake painters of every pass of a command share: the cells' sizes, how often each
// cell was measured, and what was drawn.
struct PrintWorld {
    struct Drawn {
        int Page;
        int Band;
        int Row;
        int FirstCol;
        int LastCol;
        int Y;
        int Left;
        int Right;
        // The band's repeated fixed columns, drawn before its own columns.
        bool Repeated;
    };

    // The content size of a cell (real column, row) at font scale 1; measures scale with the font.
    std::function<plat::TPoint(int, int)> CellSize = [](int, int) { return plat::TPoint{200, 80}; };
    // A bound of a cell's width (real column, row) that the cells answer with, unmeasured, when
    // it stays within the bound the layout gives; none when empty.
    std::function<std::optional<int>(int, int)> WidthBound;
    // Called on every measure, with the run as it is then.
    std::function<void(const TPrintRun&)> OnMeasure;
    // Called before every row is drawn.
    std::function<void()> OnPrintRow;
    // The room a mini-HTML title at the top takes on every page.
    int TitleRoom = 0;

    std::map<std::tuple<int, int, double>, int> Measured;
    std::map<std::tuple<int, int, double>, int> Bounded;
    std::vector<Drawn> Rows;
    // Pages whose header and footer were put on the canvas, and whose closing lines were.
    std::vector<int> FramedPages;
    std::vector<int> ClosedPages;

    // The rows drawn on a page in their order (each row once: the draws of repeated fixed
    // columns left out).
    std::vector<int> RowsOn(int Page) const
    {
        std::vector<int> Result;
        for (const Drawn& D : Rows)
            if (D.Page == Page && !D.Repeated)
                Result.push_back(D.Row);
        return Result;
    }
};

// Cells of fixed sizes that log the rows they draw, as the real painter answers the layout.
class FakePrintCells final : public IPrintCells {
public:
    FakePrintCells(PrintWorld& AWorld, const TPrintSettings& ASettings, TPrintRun& ARun, IPrintLayout& ALayout)
        : World(AWorld)
        , Settings(ASettings)
        , Run(ARun)
        , Layout(ALayout)
    {
    }

    // The world's cells are by real column and shown row, the same in a grid that hides nothing.
    plat::TPoint MeasurePrintCell(TRealCol ACol, TShownRow ARow) override
    {
        const int Col = ACol.Index();
        const int Row = ARow.Index();
        ++World.Measured[{Col, Row, Run.FontScale}];
        if (World.OnMeasure)
            World.OnMeasure(Run);
        const plat::TPoint Size = World.CellSize(Col, Row);
        return {Size.X, static_cast<int>(Size.Y * Run.FontScale)};
    }

    TPrintCellSize MeasurePrintCellUpTo(TRealCol ACol, TShownRow ARow, int WidthBound) override
    {
        const int Col = ACol.Index();
        const int Row = ARow.Index();
        const std::optional<int> Bound = World.WidthBound ? World.WidthBound(Col, Row) : std::nullopt;
        if (!Bound || *Bound > WidthBound)
            return {MeasurePrintCell(ACol, ARow)};
        ++World.Bounded[{Col, Row, Run.FontScale}];
        return {{*Bound, static_cast<int>(World.CellSize(Col, Row).Y * Run.FontScale)}, false};
    }

    int PrintRow(int Y, TShownCol FirstCol, TShownCol LastCol, TShownRow ARow) override
    {
        if (World.OnPrintRow)
            World.OnPrintRow();
        const int Pitch = 2 * Run.Pad + Layout.GetPrintRowHeight(ARow) + Settings.GetRowSpacing();
        const int First = FirstCol.Index();
        const int Last = LastCol.Index();
        if (Run.Draws())
            World.Rows.push_back({Run.PageIndex + 1, Run.Band, ARow.Index(), First, Last, Y,
                                  Run.Indents[static_cast<std::size_t>(First)],
                                  Run.Indents[static_cast<std::size_t>(Last) + 1], Run.RepeatCols && First == 0});
        return Pitch;
    }

    void PrintClosingLines(TShownCol, TShownCol, int) override
    {
        if (Run.Draws())
            World.ClosedPages.push_back(Run.PageIndex + 1);
    }

private:
    PrintWorld& World;
    const TPrintSettings& Settings;
    TPrintRun& Run;
    IPrintLayout& Layout;
};

class FakePageFrame final : public IPrintPageFrame {
public:
    FakePageFrame(PrintWorld& AWorld, TPrintRun& ARun)
        : World(AWorld)
        , Run(ARun)
    {
    }

    int PrintHeaderFooter() override
    {
        if (Run.Draws())
            World.FramedPages.push_back(Run.PageIndex + 1);
        return World.TitleRoom;
    }

private:
    PrintWorld& World;
    TPrintRun& Run;
};

class FakePrintPainters final : public IPrintPainters {
public:
    FakePrintPainters(PrintWorld& AWorld, const TPrintSettings& ASettings)
        : World(AWorld)
        , Settings(ASettings)
    {
    }

    std::unique_ptr<IPrintCells> MakeCells(TPrintRun& Run, IPrintLayout& Layout) override
    {
        return std::make_unique<FakePrintCells>(World, Settings, Run, Layout);
    }
    std::unique_ptr<IPrintPageFrame> MakePageFrame(TPrintRun& Run) override
    {
        return std::make_unique<FakePageFrame>(World, Run);
    }

private:
    PrintWorld& World;
    const TPrintSettings& Settings;
};

}  // namespace skelda::grid::testing
