// CSV files of about 100 MB (1,000,000 rows of ten columns, texts of 6 to 12 characters, some
// holding the delimiter, a quote, a line break or a letter beyond ASCII, some negative numbers and
// dates) saved by the string grid with its default settings and loaded into it. The save is timed
// beside a plain writer of the same bytes, the load beside libcsv parsing the same file, each in
// the same iteration.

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
#include <vector>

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
            else if (K < 10)
                Text = "-" + std::to_string(Texts.Pick(100000)) + "." + std::to_string(Texts.Pick(100));
            else if (K < 15)
                Text = "2026-" + std::to_string(1 + Texts.Pick(12)) + "-" + std::to_string(1 + Texts.Pick(28));
            else if (K == 15)
                Text.replace(3, 1, "\xC3\xA9");
            Grid->SetCells(Col, Row, Text);
        }
    // The first two records, where the delimiter is found, hold every kind of cell the save
    // treats apart: each candidate delimiter, a quote, the line breaks, letters beyond ASCII.
    const char* const EdgeCells[2 * CsvCols] = {
        "a,b", "a;b", "a#b", "a\tb", "a|b", "a@b", "a*b", "-1.5", "+3", "a&b",
        "say \"hi\"", "a\r\nb", "a\nb", "caf\xC3\xA9", "\xE2\x82\xAC" "5", "\xC3\xA9;x", "", " lead", "x", "Stra\xC3\x9F" "e"};
    for (int Cell = 0; Cell < 2 * CsvCols; ++Cell)
        Grid->SetCells(Cell % CsvCols, Cell / CsvCols, EdgeCells[Cell]);
    return Grid;
}

// The grid's cells as a plain writer would hold them: row by row.
std::vector<std::string> CellTexts(TVezEzuzorEvad& Grid)
{
    std::vector<std::string> Cells;
    Cells.reserve(static_cast<std::size_t>(CsvRows) * CsvCols);
    for (int Row = 0; Row < CsvRows; ++Row)
        for (int Col = 0; Col < CsvCols; ++Col)
            Cells.push_back(Grid.GetCells(Col, Row));
    return Cells;
}

// The plainest fast code that writes the bytes the grid's default save writes: each cell as it
// stands unless it holds a ",", a quote or a line break (one find_first_of), then quoted with
// its quotes doubled and each line break as character 11; "," between, CR LF after a row; the
// lines gathered in a buffer written out with fwrite every megabyte. A reader finds the delimiter
// in the first two records, so there a cell holding any of the characters it weighs (",;#\t|@*-+&")
// is quoted too, a date or a negative number among them.
double PlainWriterSeconds(const std::vector<std::string>& Cells, const std::string& FileName)
{
    constexpr std::size_t DetectedCells = 2 * CsvCols;
    const auto Start = Clock::now();
    std::FILE* File = std::fopen(FileName.c_str(), "wb");
    std::string Out;
    for (std::size_t I = 0; I < Cells.size(); ++I) {
        const std::string& Text = Cells[I];
        const char* Special = I < DetectedCells ? ",;#\t|@*-+&\"\r\n" : ",\"\r\n";
        if (Text.empty())
            Out += "\"\"";
        else if (Text.find_first_of(Special) == std::string::npos)
            Out += Text;
        else {
            Out += '"';
            for (std::size_t C = 0; C < Text.size(); ++C) {
                if (Text[C] == '"')
                    Out += "\"\"";
                else if (Text[C] == '\r' && C + 1 < Text.size() && Text[C + 1] == '\n')
                    continue;
                else
                    Out += Text[C] == '\r' || Text[C] == '\n' ? '\x0B' : Text[C];
            }
            Out += '"';
        }
        Out += (I + 1) % CsvCols == 0 ? "\r\n" : ",";
        if (Out.size() >= (std::size_t{1} << 20)) {
            std::fwrite(Out.data(), 1, Out.size(), File);
            Out.clear();
        }
    }
    std::fwrite(Out.data(), 1, Out.size(), File);
    std::fclose(File);
    return skelda::bench::SecondsSince(Start);
}

std::string FileBytes(const std::string& FileName)
{
    std::ifstream In(FileName, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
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
    const std::vector<std::string> Cells = CellTexts(*Grid);
    const std::string Saved = File.Name + ".saved";
    const std::string Plain = File.Name + ".plain";
    TimeBesideReference(
        state, "save",
        [&] {
            const auto Start = Clock::now();
            Grid->SaveToCSV(Saved, false);
            return skelda::bench::SecondsSince(Start);
        },
        [&] { return PlainWriterSeconds(Cells, Plain); });
    state.counters["fileMB"] = static_cast<double>(File.Bytes) / 1e6;
    const std::string SavedBytes = FileBytes(Saved);
    const std::string PlainBytes = FileBytes(Plain);
    if (SavedBytes != PlainBytes) {
        std::size_t At = 0;
        while (At < SavedBytes.size() && At < PlainBytes.size() && SavedBytes[At] == PlainBytes[At])
            ++At;
        const auto Visible = [At](const std::string& Bytes) {
            std::string Shown;
            for (const char C : Bytes.substr(At, 8)) {
                const auto Byte = static_cast<unsigned char>(C);
                char Hex[8];
                std::snprintf(Hex, sizeof Hex, "\\x%02X", Byte);
                Shown += Byte >= 0x20 && Byte < 0x7F ? std::string(1, C) : std::string(Hex);
            }
            return Shown;
        };
        const std::string Message = "the plain writer's bytes differ from the grid's from byte " + std::to_string(At) +
                                    ": \"" + Visible(SavedBytes) + "\" against \"" + Visible(PlainBytes) + "\"";
        state.SkipWithError(Message.c_str());
    }
    std::remove(Saved.c_str());
    std::remove(Plain.c_str());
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
