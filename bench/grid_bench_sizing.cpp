// Sizing every row of a large table to its word-wrapped content: the string grid's AutoSizeRows
// beside QTableView::resizeRowsToContents over the same texts in a QStandardItemModel, both
// wrapping words within the same column widths in the same font.

#include "grid/model/TVezEzuzorEvad.h"
#include "platform/graphics/TFont.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int SizingRows = 100000;
constexpr int SizingCols = 4;
// Both tables use the same column width, so each text wraps within the same width on both sides.
constexpr int SizingColWidth = 120;

using SizingClock = std::chrono::steady_clock;

// Texts of one to several lines at a column's width, repeated down the table.
const std::vector<std::string> WrappedTexts = {
    "short",
    "a description that takes a few lines",
    "12345.67",
    "words enough to wrap over three or four lines of a narrow column",
    "two words",
    "a medium length text here",
};

// Row * 7 + Col * 3 modulo 6 picks the text. For row 3 the columns give 21, 24, 27 and 30, that is
// entries 3, 0, 3, 0, so row 3 holds the longest text twice, which is why its height is reported.
std::string SizingText(int Row, int Col)
{
    return WrappedTexts[static_cast<std::size_t>(Row * 7 + Col * 3) % WrappedTexts.size()];
}

void AutoSizeRows_WordWrap_100kRows(benchmark::State& state)
{
    auto grid = std::make_unique<skelda::grid::TVezEzuzorEvad>(nullptr);
    grid->SetBounds(0, 0, 800, 600);
    grid->SetColCount(SizingCols);
    grid->SetRowCount(SizingRows);
    // With no fixed rows or columns, grid rows 0 to SizingRows - 1 line up with the model's rows,
    // including row 3 in the counters.
    grid->SetFixedRows(0);
    grid->SetFixedCols(0);
    grid->SetDefaultColWidth(SizingColWidth);
    grid->Font().SetName("DejaVu Sans");
    grid->Font().SetSize(9);
    grid->SetWordWrap(true);
    for (int Row = 0; Row < SizingRows; ++Row)
        for (int Col = 0; Col < SizingCols; ++Col)
            grid->SetCellText(Col, Row, SizingText(Row, Col));

    // The model takes ownership of each QStandardItem passed to setItem, so the items created with
    // new are released along with it.
    QStandardItemModel model(SizingRows, SizingCols);
    for (int Row = 0; Row < SizingRows; ++Row)
        for (int Col = 0; Col < SizingCols; ++Col)
            model.setItem(Row, Col, new QStandardItem(QString::fromStdString(SizingText(Row, Col))));
    QTableView view;
    view.setModel(&model);
    view.setWordWrap(true);
    view.setFont(QFont("DejaVu Sans", 9));
    view.resize(800, 600);
    for (int Col = 0; Col < SizingCols; ++Col)
        view.setColumnWidth(Col, SizingColWidth);

    double gridSeconds = 0;
    double viewSeconds = 0;
    for (auto _ : state) {
        // Both sides get a default height of 24 before their timed pass, so they are treated alike
        // on every iteration.
        grid->SetDefaultRowHeight(24);
        auto start = SizingClock::now();
        grid->AutoSizeRows(true, 0);
        const double gridTime = std::chrono::duration<double>(SizingClock::now() - start).count();

        view.verticalHeader()->setDefaultSectionSize(24);
        start = SizingClock::now();
        view.resizeRowsToContents();
        viewSeconds += std::chrono::duration<double>(SizingClock::now() - start).count();
        gridSeconds += gridTime;
        // Only the grid's sizing time is reported; the QTableView time only goes into the counters
        // and the ratio.
        state.SetIterationTime(gridTime);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["gridMs"] = gridSeconds / n * 1e3;
    state.counters["qtableviewMs"] = viewSeconds / n * 1e3;
    state.counters["ratio"] = gridSeconds / viewSeconds;
    // Row 3 holds the longest text, so these two counters compare the height each side gives a row
    // wrapped over several lines.
    state.counters["tallRowPx"] = grid->GetRowHeights(3);
    state.counters["qtTallRowPx"] = view.rowHeight(3);
}

}  // namespace

// Two iterations, since each one sizes all 100,000 rows on both sides.
BENCHMARK(AutoSizeRows_WordWrap_100kRows)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
