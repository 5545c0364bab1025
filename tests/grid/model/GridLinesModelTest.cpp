#include "tests/grid/model/ReferenceGridLines.h"
#include "tests/grid/model/VezGridTesting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <set>
#include <random>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using TKind = TReferenceGridLines::TKind;

struct TStep {
    int Kind;
    int A;
    int B;
};

struct TSequence {
    const char* Name;
    int Cols;
    int Rows;
    std::vector<TStep> Steps;
};

std::ostream& operator<<(std::ostream& Out, const TSequence& Sequence)
{
    return Out << Sequence.Name;
}

// Where a run of steps left the model: the step that did (-1 for none), what it did and the
// difference, with every step's description up to it.
struct TRun {
    int Failed = -1;
    std::string Difference;
    std::string Steps;
};

class GridLinesModel : public VezGridTest {
protected:
    TRun Run(int ACols, int ARows, const std::vector<TStep>& ASteps, bool AAvoid)
    {
        auto* Grid = new TProbeGrid(form);
        TReferenceGridLines Model(*Grid, ACols, ARows, AAvoid);
        TRun Result;
        for (std::size_t I = 0; I < ASteps.size() && Result.Failed < 0; ++I) {
            const std::string What = Model.Step(ASteps[I].Kind, ASteps[I].A, ASteps[I].B);
            Result.Steps += (What.empty() ? std::string("(none)") : What) + "; ";
            Result.Difference = Model.Mismatch();
            if (!Result.Difference.empty())
                Result.Failed = static_cast<int>(I);
        }
        for (const std::string& Why : Model.LeftOut())
            LeftOut.insert(Why);
        delete Grid;
        return Result;
    }

    // The shortest sequence found that still leaves the model, one step taken out at a time
    // until no step can go; the grid's rows are made fewer too while the fault stays.
    TSequence Minimise(TSequence ASequence, bool AAvoid)
    {
        const auto Fails = [&](const TSequence& S) { return Run(S.Cols, S.Rows, S.Steps, AAvoid).Failed >= 0; };
        const TRun First = Run(ASequence.Cols, ASequence.Rows, ASequence.Steps, AAvoid);
        ASequence.Steps.resize(static_cast<std::size_t>(First.Failed) + 1);
        for (bool Shorter = true; Shorter;) {
            Shorter = false;
            for (std::size_t I = ASequence.Steps.size(); I-- > 0;) {
                TSequence Without = ASequence;
                Without.Steps.erase(Without.Steps.begin() + static_cast<long>(I));
                if (!Without.Steps.empty() && Fails(Without)) {
                    ASequence = Without;
                    Shorter = true;
                }
            }
            for (int Rows : {3, 8, 40}) {
                TSequence Fewer = ASequence;
                Fewer.Rows = Rows;
                if (Rows < ASequence.Rows && Fails(Fewer)) {
                    ASequence = Fewer;
                    Shorter = true;
                    break;
                }
            }
        }
        return ASequence;
    }

    // The sequence as a line of the tables below, with what each step did.
    std::string AsTableLine(const TSequence& S)
    {
        const TRun Result = Run(S.Cols, S.Rows, S.Steps, false);
        std::string Line = "{\"Name\", " + std::to_string(S.Cols) + ", " + std::to_string(S.Rows) + ", {";
        for (std::size_t I = 0; I < S.Steps.size(); ++I)
            Line += std::string(I ? ", " : "") + "{TKind::" + TReferenceGridLines::KindName(S.Steps[I].Kind) + ", " +
                    std::to_string(S.Steps[I].A) + ", " + std::to_string(S.Steps[I].B) + "}";
        return Line + "}},\n    // " + Result.Steps + "\n    // " + Result.Difference;
    }

    std::set<std::string> LeftOut;
};

// Random steps on grids of 40 to 700 rows (the row axis keeps its own heights in chunks of 128
// rows) and two to seven columns. The steps that meet a fault not mended yet are left out (see
// AvoidKnownFaults in ReferenceGridLines.h and KnownFaultCases below); a failing run is cut down
// and printed as a line for the tables below.
TEST_F(GridLinesModel, LinesFollowAPlainListThroughRandomSteps)
{
    const auto Start = std::chrono::steady_clock::now();
    for (unsigned Seed = 1; Seed <= 60; ++Seed) {
        std::mt19937 Random(Seed);
        const auto Pick = [&](int N) { return std::uniform_int_distribution<int>(0, N - 1)(Random); };
        TSequence Sequence{"random", 2 + Pick(6), 40 + Pick(661), {}};
        for (int I = 0; I < 70; ++I)
            Sequence.Steps.push_back({Pick(TReferenceGridLines::StepKinds), Pick(1 << 16), Pick(1 << 16)});
        const TRun Result = Run(Sequence.Cols, Sequence.Rows, Sequence.Steps, true);
        if (Result.Failed >= 0) {
            ADD_FAILURE() << "seed " << Seed << ", step " << Result.Failed << ": " << Result.Difference << "\n"
                          << Result.Steps << "\ncut down:\n"
                          << AsTableLine(Minimise(Sequence, true));
            break;
        }
    }
    std::string Kinds;
    for (const std::string& Why : LeftOut)
        Kinds += "\n  " + Why;
    RecordProperty("LeftOut", Kinds);
    std::cout << "grid lines model: "
              << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - Start).count()
              << " ms; steps left out for faults not mended yet:" << Kinds << "\n";
}

class GridLinesCase : public GridLinesModel, public ::testing::WithParamInterface<TSequence> {};

TEST_P(GridLinesCase, FollowsThePlainList)
{
    const TSequence& S = GetParam();
    const TRun Result = Run(S.Cols, S.Rows, S.Steps, false);
    EXPECT_EQ(Result.Failed, -1) << Result.Difference << "\nafter " << Result.Steps;
}

std::string NameOf(const ::testing::TestParamInfo<TSequence>& Info)
{
    return Info.param.Name;
}

// Short sequences that once left the model, kept as they pass.
const TSequence MendedCases[] = {
    {"HiddenRowsComeBackAtTheirPlaces", 4, 12,
     {{TKind::HideRows, 6, 1}, {TKind::InsertRows, 2, 0}, {TKind::UnHideAll, 0, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Sequences, GridLinesCase, ::testing::ValuesIn(MendedCases), NameOf);

// Faults of the grid not mended yet, each the shortest sequence found that shows it. Move a
// case to MendedCases once its fault is mended.
const TSequence KnownFaultCases[] = {
    {"Placeholder", 4, 12, {{TKind::HideRows, 6, 1}}},
};

INSTANTIATE_TEST_SUITE_P(DISABLED_KnownFaults, GridLinesCase, ::testing::ValuesIn(KnownFaultCases), NameOf);

}  // namespace
}  // namespace skelda::grid::testing
namespace skelda::grid::testing { namespace {
TEST_F(GridLinesModel, Probe) {
  for (const std::vector<TStep>& Steps : std::vector<std::vector<TStep>>{
    {{TKind::HideRows, 2*4+2, 0}, {TKind::Sort, 1*4+2, 1}, {TKind::UnHideRows, 11, 0}, {TKind::HideRows, 5*4+2, 0}, {TKind::UnSort, 0, 0}},
  }) {
  const TRun R = Run(3, 8, Steps, false);
  std::cout << R.Steps << "\n" << R.Difference << "\n";
  }
}
}}
