// The grid's own text format: a file of about 100 MB (200,000 rows of ten columns, texts of
// 30 to 60 characters, some of two lines and some beyond ASCII) saved from and loaded into the
// string grid, each timed beside reading the same file's lines with QTextStream in the same
// iteration.

#include "bench/ElapsedTime.h"
#include "bench/PairedTiming.h"
#include "bench/RandomTexts.h"
#include "bench/TBenchFile.h"
#include "grid/model/TVezEzuzorEvad.h"

#include <QFile>
#include <QString>
#include <QTextStream>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using skelda::grid::TVezEzuzorEvad;

constexpr int FileRows = 200000;
constexpr int FileCols = 10;

using Clock = std::chrono::steady_clock;

std::unique_ptr<TVezEzuzorEvad> FilledGrid()
{
    auto Grid = std::make_unique<TVezEzuzorEvad>(nullptr);
    Grid->SetColCount(FileCols);
    Grid->SetRowCount(FileRows + 1);
    skelda::bench::TRandomTexts Texts(20240612, 30, 60);
    for (int Row = 0; Row <= FileRows; ++Row)
        for (int Col = 0; Col < FileCols; ++Col) {
            std::string Text = Texts.Next();
            const int K = Texts.Pick(20);
            if (K == 0)
                Text.replace(10, 2, "\r\n");
            else if (K == 1)
                Text.replace(5, 1, "\u00e9");
            Grid->SetCells(Col, Row, Text);
        }
    return Grid;
}

// The file, written once by the grid and removed at the end of the program.
const skelda::bench::TBenchFile& BenchFile()
{
    static const skelda::bench::TBenchFile Instance(
        "skelda-textformat-bench.txt", [](const std::string& Name) { FilledGrid()->SaveToFile(Name, false); });
    return Instance;
}

double ReadLinesSeconds(const std::string& FileName)
{
    const auto Start = Clock::now();
    QFile File(QString::fromStdString(FileName));
    File.open(QIODevice::ReadOnly);
    QTextStream Stream(&File);
    QString Line;
    long long Lines = 0;
    while (Stream.readLineInto(&Line))
        ++Lines;
    benchmark::DoNotOptimize(Lines);
    return skelda::bench::SecondsSince(Start);
}

// With SaveVirtCells (the default) every cell's text passes through GetFormattedCellText; without
// it the stored texts go out as they are.
void SaveToFile(benchmark::State& state, bool VirtCells)
{
    const skelda::bench::TBenchFile& File = BenchFile();
    const std::unique_ptr<TVezEzuzorEvad> Grid = FilledGrid();
    Grid->SetSaveVirtCells(VirtCells);
    const std::string Saved = File.Name + ".saved";
    TimeBesideReference(
        state, "save",
        [&] {
            const auto Start = Clock::now();
            Grid->SaveToFile(Saved, false);
            return skelda::bench::SecondsSince(Start);
        },
        [&] { return ReadLinesSeconds(File.Name); });
    state.counters["fileMB"] = static_cast<double>(File.Bytes) / 1e6;
    std::remove(Saved.c_str());
}

void TextFormat_SaveToFile_100MB(benchmark::State& state) { SaveToFile(state, true); }
void TextFormat_SaveToFile_StoredTexts_100MB(benchmark::State& state) { SaveToFile(state, false); }

void TextFormat_LoadFromFile_100MB(benchmark::State& state)
{
    const skelda::bench::TBenchFile& File = BenchFile();
    TimeBesideReference(
        state, "load",
        [&] {
            auto Grid = std::make_unique<TVezEzuzorEvad>(nullptr);
            const auto Start = Clock::now();
            Grid->LoadFromFile(File.Name);
            const double Taken = skelda::bench::SecondsSince(Start);
            benchmark::DoNotOptimize(Grid->GetRowCount());
            return Taken;
        },
        [&] { return ReadLinesSeconds(File.Name); });
    state.counters["fileMB"] = static_cast<double>(File.Bytes) / 1e6;
}

}  // namespace

BENCHMARK(TextFormat_SaveToFile_100MB)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(TextFormat_SaveToFile_StoredTexts_100MB)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(TextFormat_LoadFromFile_100MB)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
