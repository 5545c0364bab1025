// The pointer moving from one row to the next of a million-row grid with HoverRow: the movement's
// whole handling (hover looks, select mode, links, the library's move) for one step, alone and
// with the repaint of the two rows whose look changes.

#include "grid/model/TVezEzuzorEvad.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/PaintContext.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int HoverRows = 1000000;

// The subclass adds nothing except public access to the constructor and to MouseMove, so the
// benchmark calls the move handler directly instead of sending a message.
class THoverGrid : public skelda::grid::TVezEzuzorEvad {
public:
    using TVezEzuzorEvad::TVezEzuzorEvad;
    using TVezEzuzorEvad::MouseMove;
};

// The grid has no parent form and is scrolled so that row 500,000 is the top row, in the middle of
// the million.
std::unique_ptr<THoverGrid> MillionRowHoverGrid()
{
    auto grid = std::make_unique<THoverGrid>(nullptr);
    grid->SetBounds(0, 0, 1280, 800);
    grid->SetColCount(12);
    grid->SetRowCount(HoverRows);
    grid->SetDefaultColWidth(106);
    grid->SetDefaultRowHeight(22);
    grid->LinearFill(false);
    grid->SetHoverRow(true);
    grid->SetTopRow(HoverRows / 2);
    return grid;
}

void GridHoverMoveToNextRow_MillionRows(benchmark::State& state)
{
    auto grid = MillionRowHoverGrid();
    // Row 500,010 lies ten rows below the top row, so its cell in column 3 is in view.
    const plat::TRect First = grid->CellRect(3, HoverRows / 2 + 10);
    const int Xs = First.Left + 20;
    // The two Y values are 5 px below the top of that row and 6 px below its bottom, which is
    // inside the next row, so each step crosses one row boundary.
    const int Ys[2] = {First.Top + 5, First.Bottom + 6};
    int Step = 0;
    int Changes = 0;
    int Last = -1;
    for (auto _ : state) {
        // Step++ & 1 alternates 0, 1, 0, 1, moving the pointer back and forth between the two
        // rows.
        grid->MouseMove({}, Xs, Ys[Step++ & 1]);
        // Last starts at -1, so the first step counts as a change; after n steps Changes equals n
        // only if the hover row changed every time.
        Changes += grid->GetHoverRowIdx() != Last;
        Last = grid->GetHoverRowIdx();
    }
    if (Changes != Step)
        state.SkipWithError("the hover row did not follow every step");
}
BENCHMARK(GridHoverMoveToNextRow_MillionRows)->Unit(benchmark::kMicrosecond);

void GridHoverMoveAndRepaint1280_MillionRows(benchmark::State& state)
{
    auto grid = MillionRowHoverGrid();
    const plat::TRect First = grid->CellRect(3, HoverRows / 2 + 10);
    // The clip is the full width, from the first row's top to one row height plus 2 px past its
    // bottom, so only the two hovered rows are repainted.
    const plat::TRect Rows = plat::Rect(0, First.Top, 1280, First.Bottom + First.Height() + 2);
    const int Ys[2] = {First.Top + 5, First.Bottom + 6};
    QImage image(1280, 800, QImage::Format_RGB32);
    int Step = 0;
    for (auto _ : state) {
        grid->MouseMove({}, First.Left + 20, Ys[Step++ & 1]);
        // The painter is made and released inside each iteration, and the library's own timer
        // times both the move and the paint.
        QPainter painter(&image);
        plat::TPaintContext context{&painter, {1280, 800}, {0, 0}, Rows};
        grid->Perform(plat::WM_PAINT, reinterpret_cast<plat::WPARAM>(&context), 0);
    }
}
BENCHMARK(GridHoverMoveAndRepaint1280_MillionRows)->Unit(benchmark::kMicrosecond);

}  // namespace
