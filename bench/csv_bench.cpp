// CSV files of about 100 MB (1,000,000 rows of ten columns, texts of 6 to 12 characters, some
// holding the delimiter, a quote or a line break) saved by the string grid and loaded into it,
// each timed beside libcsv parsing the same file in the same iteration.

#include "bench/ElapsedTime.h"
#include "bench/HeadlessBenchMain.h"
#include "bench/PairedTiming.h"
#include "bench/RandomTexts.h"
#include "bench/TBenchFile.h"
#include "grid/model/TVezEzuzorEvad.h"

#include <benchmark/benchmark.h>
#include <csv.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

using skelda::grid::TVezEzuzorEvad;

constexpr int CsvRows = 1000000;
constexpr int CsvCols = 10;

using Clock = std::chrono::steady_clock;

std::unique_ptr<TVezEzuzorEvad> FilledGrid()
{
    auto Grid = std::make_unique<TVezEzuzorEvad>(nullptr);
    Grid->SetColCount(CsvCols);
    Grid->SetRowCount(CsvRows);
    skelda::bench::TRandomTexts Texts(20261212, 6, 12);
    for (int Row = 0; Row < CsvRows; ++Row)
        for (int Col = 0; Col < CsvCols; ++Col) {
            std::string Text = Texts.Next();
            const int K = Texts.Pick(100);
            if (K == 0)
                Text.replace(3, 1, ",");
            else if (K == 1)
                Text.replace(3, 1, "\"");
            else if (K == 2)
                Text.replace(3, 2, "\r\n");
            Grid->SetCells(Col, Row, Text);
        }
    return Grid;
}

// The file, written once by the grid and removed at the end of the program.
const skelda::bench::TBenchFile& BenchFile()
{
    static const skelda::bench::TBenchFile Instance(
        "skelda-csv-bench.csv", [](const std::string& Name) { FilledGrid()->SaveToCSV(Name, false); });
    return Instance;
}

// libcsv over the whole file, counting fields and records: the reference a CSV reader is held to.
double LibCsvSeconds(const std::string& FileName)
{
    const auto Start = Clock::now();
    std::ifstream In(FileName, std::ios::binary);
    const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    struct TCounts {
        long long Fields = 0;
        long long Records = 0;
    } Counts;
    csv_parser Parser;
    csv_init(&Parser, 0);
    const auto Field = [](void*, std::size_t, void* Data) { ++static_cast<TCounts*>(Data)->Fields; };
    const auto Record = [](int, void* Data) { ++static_cast<TCounts*>(Data)->Records; };
    csv_parse(&Parser, Bytes.data(), Bytes.size(), Field, Record, &Counts);
    csv_fini(&Parser, Field, Record, &Counts);
    csv_free(&Parser);
    benchmark::DoNotOptimize(Counts.Fields + Counts.Records);
    return skelda::bench::SecondsSince(Start);
}

void Csv_SaveToCSV_100MB(benchmark::State& state)
{
    const skelda::bench::TBenchFile& File = BenchFile();
    const std::unique_ptr<TVezEzuzorEvad> Grid = FilledGrid();
    const std::string Saved = File.Name + ".saved";
    TimeBesideReference(
        state, "save",
        [&] {
            const auto Start = Clock::now();
            Grid->SaveToCSV(Saved, false);
            return skelda::bench::SecondsSince(Start);
        },
        [&] { return LibCsvSeconds(File.Name); });
    state.counters["fileMB"] = static_cast<double>(File.Bytes) / 1e6;
    std::remove(Saved.c_str());
}

void Csv_LoadFromCSV_100MB(benchmark::State& state)
{
    const skelda::bench::TBenchFile& File = BenchFile();
    TimeBesideReference(
        state, "load",
        [&] {
            auto Grid = std::make_unique<TVezEzuzorEvad>(nullptr);
            const auto Start = Clock::now();
            Grid->LoadFromCSV(File.Name, 0);
            const double Taken = skelda::bench::SecondsSince(Start);
            benchmark::DoNotOptimize(Grid->GetRowCount());
            return Taken;
        },
        [&] { return LibCsvSeconds(File.Name); });
    state.counters["fileMB"] = static_cast<double>(File.Bytes) / 1e6;
}

}  // namespace

BENCHMARK(Csv_SaveToCSV_100MB)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Csv_LoadFromCSV_100MB)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return skelda::bench::RunHeadlessBenchmarks(argc, argv);
}
