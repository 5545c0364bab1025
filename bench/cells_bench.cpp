// A million cells (100,000 rows of ten columns, texts of 6 to 12 characters) written by the
// string grid as a binary cell stream and read back into a new grid, each timed beside
// QDataStream writing and reading the same texts in the same iteration; and the same cells
// rendered as the clipboard's text and that text pasted back into a new grid.

#include "bench/ElapsedTime.h"
#include "bench/HeadlessBenchMain.h"
#include "bench/PairedTiming.h"
#include "bench/RandomTexts.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "platform/core/TStream.h"
#include "platform/system/MimeTypes.h"
#include "platform/testing/TestClipboard.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using skelda::grid::TVezEzuzorEvad;

// 100,000 rows x 10 columns = 1,000,000 cells, the "1M" in the benchmark names.
constexpr int CellRows = 100000;
constexpr int CellCols = 10;

using Clock = std::chrono::steady_clock;

// The generator is seeded with a fixed value, so every call fills identical cells. The save and
// load benchmarks and their QDataStream references therefore see the same texts.
std::unique_ptr<TVezEzuzorEvad> FilledGrid()
{
    auto Grid = std::make_unique<TVezEzuzorEvad>(nullptr);
    Grid->SetColCount(CellCols);
    Grid->SetRowCount(CellRows);
    skelda::bench::TRandomTexts Texts(20261212, 6, 12);
    for (int Row = 0; Row < CellRows; ++Row)
        for (int Col = 0; Col < CellCols; ++Col)
            Grid->SetCells(Col, Row, Texts.Next());
    return Grid;
}

// The same texts as QDataStream writes them.
QList<QString> TextsOf(TVezEzuzorEvad& Grid)
{
    QList<QString> Texts;
    Texts.reserve(CellRows * CellCols);
    for (int Row = 0; Row < CellRows; ++Row)
        for (int Col = 0; Col < CellCols; ++Col)
            Texts.push_back(QString::fromStdString(Grid.GetCells(Col, Row)));
    return Texts;
}

double QDataStreamWriteSeconds(const QList<QString>& Texts, QByteArray& Out)
{
    const auto Start = Clock::now();
    // Out is emptied first, so each call writes the million texts afresh rather than appending to
    // an earlier run.
    Out.clear();
    QDataStream Stream(&Out, QIODevice::WriteOnly);
    for (const QString& Text : Texts)
        Stream << Text;
    return skelda::bench::SecondsSince(Start);
}

double QDataStreamReadSeconds(const QByteArray& In)
{
    const auto Start = Clock::now();
    QDataStream Stream(In);
    QList<QString> Texts;
    Texts.reserve(CellRows * CellCols);
    QString Text;
    // Reads until the buffer is exhausted, so the count of texts comes from the data itself.
    while (!Stream.atEnd()) {
        Stream >> Text;
        Texts.push_back(Text);
    }
    // Keeps the decoded list observable, so the reads are not discarded as unused.
    benchmark::DoNotOptimize(Texts.size());
    return skelda::bench::SecondsSince(Start);
}

void Cells_SaveToBinStream_1M(benchmark::State& state)
{
    // The grid and the reference texts are built once, outside the timed loop.
    const std::unique_ptr<TVezEzuzorEvad> Grid = FilledGrid();
    const QList<QString> Texts = TextsOf(*Grid);
    QByteArray Reference;
    std::int64_t StreamBytes = 0;
    TimeBesideReference(
        state, "save",
        [&] {
            plat::TMemoryStream Memory;
            // Only SaveToBinStream falls inside the timed span; creating the memory stream does
            // not.
            const auto Start = Clock::now();
            Grid->SaveToBinStream(Memory);
            const double Taken = skelda::bench::SecondsSince(Start);
            StreamBytes = Memory.GetSize();
            return Taken;
        },
        [&] { return QDataStreamWriteSeconds(Texts, Reference); });
    // The counters report the last iteration's sizes in megabytes of 10^6 bytes.
    state.counters["streamMB"] = static_cast<double>(StreamBytes) / 1e6;
    state.counters["qdatastreamMB"] = static_cast<double>(Reference.size()) / 1e6;
}

void Cells_LoadFromBinStream_1M(benchmark::State& state)
{
    plat::TMemoryStream Saved;
    QByteArray Reference;
    {
        const std::unique_ptr<TVezEzuzorEvad> Grid = FilledGrid();
        Grid->SaveToBinStream(Saved);
        QDataStreamWriteSeconds(TextsOf(*Grid), Reference);
    }
    TimeBesideReference(
        state, "load",
        [&] {
            // The new grid is created and the saved stream rewound before Start. Each iteration
            // thus times the load alone, always from position 0.
            auto Grid = std::make_unique<TVezEzuzorEvad>(nullptr);
            Saved.SetPosition(0);
            const auto Start = Clock::now();
            Grid->LoadFromBinStream(Saved);
            const double Taken = skelda::bench::SecondsSince(Start);
            benchmark::DoNotOptimize(Grid->GetRowCount());
            return Taken;
        },
        [&] { return QDataStreamReadSeconds(Reference); });
}

void Cells_CopyRectToClipboard_1M(benchmark::State& state)
{
    const std::unique_ptr<TVezEzuzorEvad> Grid = FilledGrid();
    plat::testing::TestClipboard Clipboard;
    std::size_t TextBytes = 0;
    for (auto _ : state) {
        const auto Start = Clock::now();
        // The rectangle's corners are inclusive: columns 0 to 9 and rows 0 to 99,999, the whole
        // grid.
        Grid->CopyRectToClipboard({0, 0, CellCols - 1, CellRows - 1}, false);
        state.SetIterationTime(skelda::bench::SecondsSince(Start));
        // Measured after SetIterationTime, so reading the clipboard is not counted. A missing text
        // gives 0.
        TextBytes = Clipboard.Data(plat::kMimeText).value_or("").size();
    }
    state.counters["textMB"] = static_cast<double>(TextBytes) / 1e6;
}

void Cells_PasteTextAt_1M(benchmark::State& state)
{
    std::string Text;
    {
        const std::unique_ptr<TVezEzuzorEvad> Grid = FilledGrid();
        plat::testing::TestClipboard Clipboard;
        Grid->CopyRectToClipboard({0, 0, CellCols - 1, CellRows - 1}, false);
        // The text is produced once by copying. The source grid and clipboard are freed before the
        // paste loop.
        Text = Clipboard.Data(plat::kMimeText).value_or("");
    }
    int Pasted = 0;
    for (auto _ : state) {
        auto Grid = std::make_unique<TVezEzuzorEvad>(nullptr);
        Grid->SetColCount(CellCols);
        Grid->SetRowCount(CellRows);
        // The timed pastes go into a fresh empty grid of the same size that has goEditing added to
        // its options.
        Grid->SetOptions(Grid->GetOptions() + plat::TGridOptions{plat::goEditing});
        int Rows = 0;
        int Cols = 0;
        const auto Start = Clock::now();
        // PasteTextAt fills Rows and Cols through the references, and its return value is reported
        // as the "cells" counter.
        Pasted = Grid->PasteTextAt(0, 0, Rows, Cols, Text);
        state.SetIterationTime(skelda::bench::SecondsSince(Start));
    }
    state.counters["cells"] = Pasted;
}

}  // namespace

// Each benchmark runs one iteration, reports the time the code measured itself, and prints it in
// milliseconds.
BENCHMARK(Cells_SaveToBinStream_1M)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cells_LoadFromBinStream_1M)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cells_CopyRectToClipboard_1M)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cells_PasteTextAt_1M)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return skelda::bench::RunHeadlessBenchmarks(argc, argv);
}
