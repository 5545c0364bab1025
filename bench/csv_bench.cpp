// CSV files of about 100 MB (1,000,000 rows of ten columns, texts of 6 to 12 characters, some
// holding the delimiter, a quote, a line break, a letter beyond ASCII or one Windows-1252 lacks,
// some negative numbers and dates) saved by the string grid with its default settings and loaded
// into it. The save is timed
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

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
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
            else if (K == 16)
                Text.replace(3, 1, "\xE6\x97\xA5");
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

// Windows-1252 holds Latin-1's upper half at 0xA0..0xFF and these characters at 0x80..0x9F; the
// five bytes it leaves undefined stand for the C1 controls of the same value.
constexpr char32_t Cp1252At80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A cell's text, well-formed UTF-8 as the grid holds it, in Windows-1252: "?" for a character
// the code page lacks.
std::string Cp1252Of(const std::string& Text)
{
    std::string Bytes;
    for (std::size_t At = 0; At < Text.size();) {
        const auto Lead = static_cast<unsigned char>(Text[At]);
        const int Length = Lead < 0x80 ? 1 : Lead < 0xE0 ? 2 : Lead < 0xF0 ? 3 : 4;
        char32_t Code = Length == 1 ? Lead : Lead & (0x7F >> Length);
        for (int K = 1; K < Length; ++K)
            Code = Code << 6 | (static_cast<unsigned char>(Text[At + K]) & 0x3F);
        At += static_cast<std::size_t>(Length);
        char Byte = '?';
        if (Code < 0x80 || (Code >= 0xA0 && Code <= 0xFF))
            Byte = static_cast<char>(Code);
        for (int K = 0; K < 32; ++K)
            if (Cp1252At80[K] == Code)
                Byte = static_cast<char>(0x80 + K);
        Bytes += Byte;
    }
    return Bytes;
}

// What a byte asks of the cell holding it: to be quoted, to be converted from UTF-8. The
// characters that quote a cell are ",", a quote and the line breaks; a reader finds the delimiter
// in the first two records, so there also any of the characters it weighs (",;#\t|@*-+&"), a date
// or a negative number among them.
constexpr unsigned char QuoteCell = 1;
constexpr unsigned char ConvertCell = 2;

std::array<unsigned char, 256> ByteKinds(std::string_view Quoting)
{
    std::array<unsigned char, 256> Kinds{};
    for (std::size_t Byte = 0x80; Byte < Kinds.size(); ++Byte)
        Kinds[Byte] = ConvertCell;
    for (const char C : Quoting)
        Kinds[static_cast<unsigned char>(C)] = QuoteCell;
    return Kinds;
}

// The plainest fast code that writes the bytes the grid's default save writes: each cell in
// Windows-1252 (a cell beyond ASCII converted with the table above), as it stands unless one of
// its bytes asks to quote it (one pass over a table of the bytes), then quoted with its quotes
// doubled and each line break as character 11; "," between, CR LF after a row; the lines
// gathered in a buffer written out with fwrite every megabyte.
double PlainWriterSeconds(const std::vector<std::string>& Cells, const std::string& FileName)
{
    constexpr std::size_t DetectedCells = 2 * CsvCols;
    const auto Start = Clock::now();
    const std::array<unsigned char, 256> Body = ByteKinds(",\"\r\n");
    const std::array<unsigned char, 256> Head = ByteKinds(",;#\t|@*-+&\"\r\n");
    std::FILE* File = std::fopen(FileName.c_str(), "wb");
    std::string Out;
    std::string Converted;
    for (std::size_t I = 0; I < Cells.size(); ++I) {
        const std::array<unsigned char, 256>& Kinds = I < DetectedCells ? Head : Body;
        unsigned char Asked = 0;
        for (const char C : Cells[I])
            Asked |= Kinds[static_cast<unsigned char>(C)];
        const std::string& Text = Asked & ConvertCell ? (Converted = Cp1252Of(Cells[I])) : Cells[I];
        if (Text.empty())
            Out += "\"\"";
        else if (!(Asked & QuoteCell))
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
