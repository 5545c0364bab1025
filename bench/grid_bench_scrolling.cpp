// Dragging the thumb of a million-row grid with proportional thumbs and ScrollSynch: one
// WM_VSCROLL SB_THUMBTRACK and the 1280 x 800 repaint after it, beside a QTableView over a model
// of the same size scrolled to the same row and repainted.

#include "grid/model/TVezEzuzorEvad.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/controls/core/ScrollBarCodes.h"
#include "platform/controls/core/TControl.h"

#include <QAbstractTableModel>
#include <QImage>
#include <QPainter>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int ScrollRows = 1000000;
constexpr int ScrollCols = 12;

using ScrollClock = std::chrono::steady_clock;

double SecondsSince(ScrollClock::time_point Start)
{
    return std::chrono::duration<double>(ScrollClock::now() - Start).count();
}

// Texts made on demand, as the grid's cells hold them.
class TCountingModel final : public QAbstractTableModel {
public:
    // The model stores nothing. Row and column counts are constants, and data builds "row:column"
    // text on each call, returning an empty value for every role except DisplayRole.
    int rowCount(const QModelIndex& = {}) const override { return ScrollRows; }
    int columnCount(const QModelIndex& = {}) const override { return ScrollCols; }
    QVariant data(const QModelIndex& Index, int Role) const override
    {
        if (Role != Qt::DisplayRole)
            return {};
        return QString::number(Index.row()) + QLatin1Char(':') + QString::number(Index.column());
    }
};

void GridThumbTrack1280x800_MillionRows(benchmark::State& state)
{
    using namespace skelda::grid;
    auto grid = std::make_unique<TVezEzuzorEvad>(nullptr);
    grid->SetBorderStyle(plat::bsNone);
    grid->SetBounds(0, 0, 1280, 800);
    grid->SetColCount(ScrollCols);
    grid->SetRowCount(ScrollRows);
    grid->SetDefaultColWidth(106);
    grid->SetDefaultRowHeight(22);
    grid->LinearFill(false);
    grid->SetScrollProportional(true);
    grid->SetScrollSynch(true);

    TCountingModel model;
    QTableView view;
    view.setModel(&model);
    view.resize(1280, 800);
    QImage image(1280, 800, QImage::Format_RGB32);

    const auto trackGrid = [&](int Pos) {
        const auto start = ScrollClock::now();
        // MAKEWPARAM packs SB_THUMBTRACK and the thumb position Pos into WPARAM, the form
        // WM_VSCROLL takes.
        grid->Perform(plat::WM_VSCROLL, plat::MAKEWPARAM(static_cast<int>(plat::SB_THUMBTRACK), Pos), 0);
        QPainter painter(&image);
        plat::TPaintContext context{&painter, {1280, 800}, {0, 0}, plat::Rect(0, 0, 1280, 800)};
        grid->Perform(plat::WM_PAINT, reinterpret_cast<plat::WPARAM>(&context), 0);
        return SecondsSince(start);
    };
    const auto trackView = [&](int Pos) {
        const auto start = ScrollClock::now();
        // The view is scrolled to a row that treats Pos as ranging from 0 to 127 over rows 0 to
        // ScrollRows - 36, so Pos 127 gives 127 * 999,964 / 127 = row 999,964, and Pos 37 gives
        // row 291,328.
        view.scrollTo(model.index(static_cast<int>(static_cast<long long>(Pos) * (ScrollRows - 36) / 127), 0),
                      QAbstractItemView::PositionAtTop);
        QPainter painter(&image);
        view.render(&painter);
        return SecondsSince(start);
    };
    // One untimed track on each side before the loop, so the first timed iteration does not
    // include first-use costs.
    trackGrid(1);
    trackView(1);
    double gridSeconds = 0;
    double viewSeconds = 0;
    int pos = 0;
    for (auto _ : state) {
        // Positions step by 37 modulo 128 (37, 74, 111, 20, ...). Because 37 and 128 share no
        // factor, all 128 positions come up before any repeats.
        pos = (pos + 37) % 128;
        const double gridTrack = trackGrid(pos);
        viewSeconds += trackView(pos);
        gridSeconds += gridTrack;
        // Only the grid's time is reported as the iteration time; the view's time only goes into
        // the counters.
        state.SetIterationTime(gridTrack);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["gridMs"] = gridSeconds / n * 1e3;
    state.counters["qtableviewMs"] = viewSeconds / n * 1e3;
    // A ratio above 1 means the grid took longer in total than the QTableView.
    state.counters["ratio"] = gridSeconds / viewSeconds;
    // The top row after the last track shows where the thumb position placed the grid.
    state.counters["topRow"] = grid->GetTopRow();
}

}  // namespace

BENCHMARK(GridThumbTrack1280x800_MillionRows)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
