// Finding, filtering and the search footer on 100,000 rows of ten columns.
//
// Finding: a find-next that matches nothing reads every normal cell once, beside a loop of
// QString::contains without case over the same texts held as QStrings.
//
// Finding every match and replacing every occurrence: FindFirst and FindNext until nothing is
// left, and Replace, each beside a plain loop over the same texts held in a
// std::vector<std::string> doing the same work, ASCII letters folded inline byte by byte (no call
// per character), timed in one iteration. Each prints the grid's milliseconds, the loop's
// (plainMs) and their ratio; run with --benchmark_repetitions for a median.

#include "bench/ElapsedTime.h"
#include "bench/HeadlessBenchMain.h"
#include "bench/PairedTiming.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/FindTypes.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int FindRows = 100000;
constexpr int FindCols = 10;
const std::string Missing = "qzxw";
// Held, in some case, by about one cell in a hundred.
const std::string Common = "ab";
const std::string CommonUpper = "AB";

// Words of four to twelve letters in both cases, some with a digit; the same every run.
std::vector<std::string> FindTexts()
{
    std::mt19937 Random(20240612);
    std::uniform_int_distribution<int> Letter(0, 51);
    std::uniform_int_distribution<int> Length(4, 12);
    std::vector<std::string> Texts;
    Texts.reserve(static_cast<std::size_t>(FindRows) * FindCols);
    for (int I = 0; I < FindRows * FindCols; ++I) {
        std::string Word;
        for (int N = Length(Random); N > 0; --N) {
            const int L = Letter(Random);
            Word += static_cast<char>(L < 26 ? 'a' + L : 'A' + L - 26);
        }
        Word += std::to_string(I % 97);
        // No text holds the missing word in any case.
        if (QString::fromStdString(Word).contains(QString::fromStdString(Missing), Qt::CaseInsensitive))
            Word = "plain";
        Texts.push_back(std::move(Word));
    }
    return Texts;
}

double Milliseconds(std::chrono::steady_clock::time_point AStart)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - AStart).count();
}

std::unique_ptr<skelda::grid::TVezEzuzorEvad> FindGrid(const std::vector<std::string>& Texts)
{
    auto Grid = std::make_unique<skelda::grid::TVezEzuzorEvad>(nullptr);
    Grid->SetColCount(FindCols + 1);
    Grid->SetRowCount(FindRows + 1);
    for (int Row = 0; Row < FindRows; ++Row)
        for (int Col = 0; Col < FindCols; ++Col)
            Grid->SetCells(Col + 1, Row + 1, Texts[static_cast<std::size_t>(Row * FindCols + Col)]);
    return Grid;
}

// The plainest fast code for the same job: ASCII letters folded inline, byte by byte, with no
// call per character.
unsigned char FoldedByte(char C)
{
    const auto Byte = static_cast<unsigned char>(C);
    return static_cast<unsigned char>(static_cast<unsigned>(Byte - 'a') < 26u ? Byte - ('a' - 'A') : Byte);
}

// Where Upper (upper-case already) occurs in Text from At on, ASCII letters in any case; npos
// when it does not.
std::size_t FoldedFind(std::string_view Text, std::string_view Upper, std::size_t At)
{
    for (std::size_t I = At; I + Upper.size() <= Text.size(); ++I) {
        std::size_t K = 0;
        while (K < Upper.size() && FoldedByte(Text[I + K]) == static_cast<unsigned char>(Upper[K]))
            ++K;
        if (K == Upper.size())
            return I;
    }
    return std::string_view::npos;
}

void Grid_FindAll_BesidePlainLoop(benchmark::State& State)
{
    const std::vector<std::string> Texts = FindTexts();
    const auto Grid = FindGrid(Texts);
    int GridFound = 0;
    int PlainFound = 0;
    TimeBesideReference(
        State, "findAll",
        [&] {
            const auto Start = std::chrono::steady_clock::now();
            GridFound = 0;
            for (plat::TPoint Cell = Grid->FindFirst(Common, {}); Cell != plat::TPoint{-1, -1};
                 Cell = Grid->FindNext())
                ++GridFound;
            return skelda::bench::SecondsSince(Start);
        },
        [&] {
            const auto Start = std::chrono::steady_clock::now();
            PlainFound = 0;
            for (const std::string& Text : Texts)
                PlainFound += FoldedFind(Text, CommonUpper, 0) != std::string::npos ? 1 : 0;
            benchmark::DoNotOptimize(PlainFound);
            return skelda::bench::SecondsSince(Start);
        });
    if (GridFound != PlainFound)
        State.SkipWithError("the grid and the loop found different cells");
    State.counters["found"] = GridFound;
}

void Grid_ReplaceAll_BesidePlainLoop(benchmark::State& State)
{
    const std::vector<std::string> Texts = FindTexts();
    const std::string New = "#";
    int GridChanged = 0;
    int PlainChanged = 0;
    for (auto _ : State) {
        State.PauseTiming();
        const auto Grid = FindGrid(Texts);
        std::vector<std::string> Plain = Texts;
        State.ResumeTiming();
        auto Start = std::chrono::steady_clock::now();
        GridChanged = Grid->Replace(Common, New, {});
        const double GridSeconds = skelda::bench::SecondsSince(Start);
        Start = std::chrono::steady_clock::now();
        PlainChanged = 0;
        for (std::string& Text : Plain) {
            bool Changed = false;
            for (std::size_t At = FoldedFind(Text, CommonUpper, 0); At != std::string::npos;
                 At = FoldedFind(Text, CommonUpper, At + New.size())) {
                Text.replace(At, Common.size(), New);
                Changed = true;
            }
            PlainChanged += Changed ? 1 : 0;
        }
        benchmark::DoNotOptimize(Plain.data());
        const double PlainSeconds = skelda::bench::SecondsSince(Start);
        State.SetIterationTime(GridSeconds);
        State.counters["replaceAllMs"] = GridSeconds * 1e3;
        State.counters["plainMs"] = PlainSeconds * 1e3;
        State.counters["ratio"] = GridSeconds / PlainSeconds;
    }
    if (GridChanged != PlainChanged)
        State.SkipWithError("the grid and the loop changed different cells");
    State.counters["changed"] = GridChanged;
}

void GridFindNext(benchmark::State& State, skelda::grid::TFindParams Params)
{
    const auto Grid = FindGrid(FindTexts());
    for (auto _ : State) {
        const auto Start = std::chrono::steady_clock::now();
        const plat::TPoint Found = Grid->FindFirst(Missing, Params);
        State.SetIterationTime(Milliseconds(Start) / 1000.0);
        if (Found != plat::TPoint{-1, -1})
            State.SkipWithError("a cell matched");
    }
}

void Grid_FindNext_NoMatch_ByColumns(benchmark::State& State) { GridFindNext(State, {}); }
void Grid_FindNext_NoMatch_ByRows(benchmark::State& State)
{
    GridFindNext(State, {skelda::grid::fnDirectionLeftRight});
}

void QString_ContainsCaseInsensitive(benchmark::State& State)
{
    std::vector<QString> Texts;
    for (const std::string& Text : FindTexts())
        Texts.push_back(QString::fromStdString(Text));
    const QString Wanted = QString::fromStdString(Missing);
    for (auto _ : State) {
        const auto Start = std::chrono::steady_clock::now();
        int Found = 0;
        for (const QString& Text : Texts)
            Found += Text.contains(Wanted, Qt::CaseInsensitive) ? 1 : 0;
        benchmark::DoNotOptimize(Found);
        State.SetIterationTime(Milliseconds(Start) / 1000.0);
    }
}

}  // namespace

BENCHMARK(Grid_FindNext_NoMatch_ByColumns)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid_FindNext_NoMatch_ByRows)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid_FindAll_BesidePlainLoop)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid_ReplaceAll_BesidePlainLoop)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(QString_ContainsCaseInsensitive)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return skelda::bench::RunHeadlessBenchmarks(argc, argv);
}
