// Finding, filtering and the search footer on 100,000 rows of ten columns.
//
// Finding: a find-next that matches nothing reads every normal cell once, beside a loop of
// QString::contains without case over the same texts held as QStrings.

#include "bench/HeadlessBenchMain.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/FindTypes.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int FindRows = 100000;
constexpr int FindCols = 10;
const std::string Missing = "qzxw";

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

void GridFindNext(benchmark::State& State, skelda::grid::TFindParams Params)
{
    const std::vector<std::string> Texts = FindTexts();
    auto Grid = std::make_unique<skelda::grid::TVezEzuzorEvad>(nullptr);
    Grid->SetColCount(FindCols + 1);
    Grid->SetRowCount(FindRows + 1);
    for (int Row = 0; Row < FindRows; ++Row)
        for (int Col = 0; Col < FindCols; ++Col)
            Grid->SetCells(Col + 1, Row + 1, Texts[static_cast<std::size_t>(Row * FindCols + Col)]);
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
BENCHMARK(QString_ContainsCaseInsensitive)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return skelda::bench::RunHeadlessBenchmarks(argc, argv);
}
