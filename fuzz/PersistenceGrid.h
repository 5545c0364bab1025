#pragma once

// The small grid the column fuzz targets read into, shaped by the input's first bytes.

#include "tests/grid/data/persistence/FakePersistenceGrid.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace skelda::fuzz {

// A byte for the number of columns (1 .. 6), a byte moving one column, a byte hiding one; the
// rest of the input is the text. No grid for an input shorter than that.
inline std::unique_ptr<grid::testing::TFakePersistenceGrid> ShapeGrid(const std::uint8_t* Data, std::size_t Size,
                                                                       std::string_view& Text)
{
    if (Size < 3)
        return nullptr;
    const int Count = Data[0] % 6 + 1;
    auto Grid = std::make_unique<grid::testing::TFakePersistenceGrid>(Count);
    Grid->MoveColumn(Data[1] % Count, (Data[1] / 8) % Count);
    Grid->HideColumn(grid::TRealCol(Data[2] % Count));
    for (int C = 0; C < Count; ++C)
        Grid->WidthsPx[static_cast<std::size_t>(C)] = 10 * (C + 1);
    Text = std::string_view(reinterpret_cast<const char*>(Data + 3), Size - 3);
    return Grid;
}

}  // namespace skelda::fuzz
