// A cell's rectangle and the cell under the mouse at the top, the middle and the end of a
// million rows, as a click or a hover anywhere in a large table asks them, with every row at the
// default height and with rows of their own heights (every seventh taller, every hundredth
// hidden). Beside them the row axis alone: one row inserted at the top and deleted again.

#include "grid/model/TVezEzuzorEvad.h"
#include "platform/grids/GridLimits.h"
#include "platform/grids/TGridAxis.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int CellRectRows = 1000000;
constexpr int CellRectTargets[] = {0, CellRectRows / 2, CellRectRows - 1};

bool OwnHeightAt(int ARow)
{
    return ARow % 7 == 0 || ARow % 100 == 50;
}

int OwnHeightPx(int ARow)
{
    return ARow % 100 == 50 ? 0 : 30 + ARow % 5;
}

std::unique_ptr<skelda::grid::TVezEzuzorEvad> CellRectGrid(bool AOwnHeights)
{
    auto Grid = std::make_unique<skelda::grid::TVezEzuzorEvad>(nullptr);
    Grid->SetBorderStyle(plat::bsNone);
    Grid->SetBounds(0, 0, 1280, 800);
    Grid->SetColCount(10);
    Grid->SetRowCount(CellRectRows);
    Grid->SetDefaultRowHeight(22);
    if (AOwnHeights)
        for (int Row = 0; Row < CellRectRows; ++Row)
            if (OwnHeightAt(Row))
                Grid->SetRowHeights(Row, OwnHeightPx(Row));
    return Grid;
}

// range(0): the row (0, 500,000 or 999,999), scrolled near the top of the view; range(1): 1
// with own heights, where none of the three rows is hidden.
void Grid_CellRectAndMouseToCell(benchmark::State& State)
{
    const int Target = CellRectTargets[State.range(0)];
    const auto Grid = CellRectGrid(State.range(1) == 1);
    Grid->SetTopRow(std::max(Target - 5, Grid->GetFixedRows()));
    const plat::TRect Rect = Grid->CellRect(4, Target);
    if (Rect.IsEmpty())
        State.SkipWithError("the target row is not in view");
    int Col = 0;
    int Row = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Grid->CellRect(4, Target));
        Grid->MouseToCell(Rect.Left + 5, Rect.Top + 5, Col, Row);
        benchmark::DoNotOptimize(Col + Row);
    }
    if (Col != 4 || Row != Target)
        State.SkipWithError("the mouse found another cell");
}

// range(0): 1 with own heights. Each iteration inserts a row at 0 and deletes it again, with a
// position near the end asked after each, as the rows below the top then move.
void RowAxis_InsertDeleteTop(benchmark::State& State)
{
    plat::TGridAxis Axis(plat::MaxGridRows, 22);
    Axis.SetCount(CellRectRows);
    if (State.range(0) == 1)
        for (int Row = 0; Row < CellRectRows; ++Row)
            if (OwnHeightAt(Row))
                Axis.SetSizePx(Row, OwnHeightPx(Row));
    for (auto _ : State) {
        Axis.Insert(0);
        benchmark::DoNotOptimize(Axis.Position(CellRectRows - 10));
        Axis.Delete(0);
        benchmark::DoNotOptimize(Axis.Position(CellRectRows - 10));
    }
}

}  // namespace

BENCHMARK(Grid_CellRectAndMouseToCell)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kNanosecond);
BENCHMARK(RowAxis_InsertDeleteTop)->DenseRange(0, 1)->Unit(benchmark::kNanosecond);
