// Random runs of drags and pastes between two grids and within one, each step drawing every option
// of both grids, checked against the law they keep (ReferenceDragLaw.h): after a move every cell
// the source gave up is in the target, after a copy or a refused drop the source is as it was.
// The fuzz target drag-law runs the same steps longer.

#include "tests/grid/model/ReferenceDragLaw.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

TEST(VezGridDragLawTest, EveryDragAndPasteKeepsTheLaw)
{
    constexpr int Runs = 60;
    constexpr int StepsPerRun = 25;
    // Runs beyond the first ones that once broke the law: the grid's own cells dropped on the shown
    // part of a merged block whose base column is hidden.
    std::vector<int> Seeds{145};
    for (int Seed = 1; Seed <= Runs; ++Seed)
        Seeds.push_back(Seed);
    TReferenceDragLaw::TTally Total;
    for (const int Seed : Seeds) {
        plat::testing::UiTestEnvironment Ui;
        std::mt19937 Engine(static_cast<unsigned>(Seed));
        TReferenceDragLaw Law(Ui, [&Engine](int Count) { return std::uniform_int_distribution<int>(0, Count - 1)(Engine); });
        std::string Steps;
        for (int Step = 0; Step < StepsPerRun && Law.Mismatch().empty(); ++Step)
            Steps += Law.Step() + "; ";
        ASSERT_EQ(Law.Mismatch(), "") << "seed " << Seed << ": " << Steps;
        Total.Moves += Law.Tally().Moves;
        Total.Copies += Law.Tally().Copies;
        Total.Refused += Law.Tally().Refused;
        Total.Pastes += Law.Tally().Pastes;
        Total.RowsRemoved += Law.Tally().RowsRemoved;
    }
    // The runs reach every outcome, not only refusals.
    EXPECT_GT(Total.Moves, Runs);
    EXPECT_GT(Total.Copies, Runs);
    EXPECT_GT(Total.Refused, Runs);
    EXPECT_GT(Total.Pastes, Runs / 2);
    EXPECT_GT(Total.RowsRemoved, Runs / 10);
    std::cout << "moves " << Total.Moves << ", copies " << Total.Copies << ", refused " << Total.Refused
              << ", pastes " << Total.Pastes << ", moves that removed rows " << Total.RowsRemoved << "\n";
}

}  // namespace
}  // namespace skelda::grid::testing
