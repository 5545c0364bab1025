#include "grid/data/office/files/DocTableWidths.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace skelda::grid {
namespace {

// What a column of that longest line gets with room to spare: the width it needs.
int Need(int Chars) { return DocTableWidths({Chars}, 1'000'000).front(); }

TEST(DocTableWidths, ColumnsTakeWhatTheirTextsNeedWithinThePage)
{
    struct TCase {
        const char* Name;
        std::vector<int> Lines;
        int Page;
        // Columns from this one on share what is left; the ones before get what they need.
        std::size_t Sharing;
    };
    const std::vector<int> log{6, 10, 6, 3, 2, 2, 4, 200};
    const TCase Cases[] = {
        {"table that fits", {6, 10, 3}, 9000, 3},
        {"log with a long remark", log, 9000, 7},
        {"log on a landscape page", log, 13958, 7},
        {"two long columns", {2, 300, 100}, 9000, 1},
        {"thirty short columns", std::vector<int>(30, 2), 9000, 0},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::vector<int> Widths = DocTableWidths(Case.Lines, Case.Page);
        ASSERT_EQ(Widths.size(), Case.Lines.size());
        const int Total = std::accumulate(Widths.begin(), Widths.end(), 0);
        EXPECT_LE(Total, Case.Page);
        int Needed = 0;
        for (std::size_t I = 0; I < Case.Lines.size(); ++I) {
            Needed += Need(Case.Lines[I]);
            if (I < Case.Sharing) {
                EXPECT_EQ(Widths[I], Need(Case.Lines[I])) << "column " << I;
            }
        }
        if (Case.Sharing == Case.Lines.size()) {
            EXPECT_EQ(Total, Needed);
        } else {
            EXPECT_GE(Total, Case.Page - static_cast<int>(Case.Lines.size())) << "the page is used up";
        }
    }
    // Columns that cannot have what they need share in proportion to it.
    const std::vector<int> Shared = DocTableWidths({2, 300, 100}, 9000);
    EXPECT_NEAR(static_cast<double>(Shared[1]) / Shared[2],
                static_cast<double>(Need(300)) / Need(100), 0.01);
    const std::vector<int> Even = DocTableWidths(std::vector<int>(30, 2), 9000);
    EXPECT_EQ(Even.front(), Even.back());
}

}  // namespace
}  // namespace skelda::grid
