#pragma once

#include "grid/support/TCellGraphic.h"

#include <gtest/gtest.h>

namespace skelda::grid::testing {

// The fields that define a cell object and that every copy of it (stream, clipboard, drag)
// carries: its kind, alignment, index, state, angle, value, error span, text and marker.
inline void ExpectSameFields(const TCellGraphic& A, const TCellGraphic& B)
{
    EXPECT_EQ(A.GetCellType(), B.GetCellType());
    EXPECT_EQ(A.GetCellVAlign(), B.GetCellVAlign());
    EXPECT_EQ(A.GetCellHAlign(), B.GetCellHAlign());
    EXPECT_EQ(A.GetCellIndex(), B.GetCellIndex());
    EXPECT_EQ(A.GetCellTransparent(), B.GetCellTransparent());
    EXPECT_EQ(A.GetCellBoolean(), B.GetCellBoolean());
    EXPECT_EQ(A.GetCellCheckBoxState(), B.GetCellCheckBoxState());
    EXPECT_EQ(A.GetCellAngle(), B.GetCellAngle());
    EXPECT_EQ(A.GetCellValue(), B.GetCellValue());
    EXPECT_EQ(A.GetCellErrFrom(), B.GetCellErrFrom());
    EXPECT_EQ(A.GetCellErrLen(), B.GetCellErrLen());
    EXPECT_EQ(A.GetCellText(), B.GetCellText());
    EXPECT_EQ(A.GetMarkerFrom(), B.GetMarkerFrom());
    EXPECT_EQ(A.GetMarkerLen(), B.GetMarkerLen());
}

}  // namespace skelda::grid::testing
