#pragma once

#include "foundation/text/TCellSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::foundation::testing {

// Keeps what a reader hands over as rows of texts, and checks the reader's promises to a sink:
// one SizeCells before any cell, cells in reading order and inside that size.
class RecordingCellSink : public TCellSink {
public:
    using TRows = std::vector<std::vector<std::string>>;

    void SizeCells(int Cols, int Rows) override
    {
        EXPECT_EQ(SizeCalls++, 0) << "SizeCells more than once";
        SizedCols = Cols;
        SizedRows = Rows;
    }

    void StoreCell(int Col, int Row, std::string_view Text) override
    {
        EXPECT_EQ(SizeCalls, 1) << "a cell before SizeCells";
        EXPECT_LT(Col, SizedCols);
        EXPECT_LT(Row, SizedRows);
        if (Row == static_cast<int>(Cells.size()))
            Cells.emplace_back();
        ASSERT_EQ(Row + 1, static_cast<int>(Cells.size())) << "rows out of order";
        ASSERT_EQ(Col, static_cast<int>(Cells.back().size())) << "fields out of order";
        Cells.back().emplace_back(Text);
    }

    int SizeCalls = 0;
    int SizedCols = -1;
    int SizedRows = -1;
    TRows Cells;
};

}  // namespace skelda::foundation::testing
