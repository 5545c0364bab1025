#pragma once

// What the two readers of the grid's own text format share in their targets: a small grid set up
// by the selector byte, the checks every loaded grid passes, and the comparison of a grid with
// the one that read back what it wrote.

#include "FuzzSupport.h"

#include "grid/data/textformat/TSaveRange.h"
#include "grid/data/textformat/TextFormatLines.h"
#include "foundation/text/TextKinds.h"
#include "platform/core/Utf8.h"
#include "platform/grids/GridLimits.h"
#include "tests/grid/data/textformat/FakeTextFormatGrid.h"

#include <cstdint>
#include <functional>
#include <string>

namespace skelda::fuzz {

using skelda::grid::testing::FakeTextFormatGrid;

// Bit 0 multi-line cells, bit 1 fixed cells left out, bits 2-3 fixed columns, bits 4-5 fixed
// rows; a 5 x 4 grid without texts.
inline void SetUpGrid(FakeTextFormatGrid& Grid, std::uint8_t Selector)
{
    Grid.MultiLine = (Selector & 1) != 0;
    Grid.FixedCells = (Selector & 2) == 0;
    Grid.FixedC = (Selector >> 2) & 3;
    Grid.FixedR = (Selector >> 4) & 3;
}

inline std::string CellName(const std::pair<int, int>& Cell)
{
    return std::to_string(Cell.first) + "," + std::to_string(Cell.second);
}

// Counts within the limits, texts inside the grid, well-formed and on one line unless the grid
// has multi-line cells, widths only of columns inside the grid and never negative.
inline void CheckLoadedGrid(const FakeTextFormatGrid& Grid)
{
    Check(Grid.ColCount() >= 1 && Grid.ColCount() <= plat::MaxGridCols, "column count out of bounds",
          std::to_string(Grid.ColCount()));
    Check(Grid.RowCount() >= 1 && Grid.RowCount() <= plat::MaxGridRows, "row count out of bounds",
          std::to_string(Grid.RowCount()));
    for (const auto& [Cell, Text] : Grid.Texts) {
        Check(Cell.first >= 0 && Cell.first < Grid.ColCount() && Cell.second >= 0 && Cell.second < Grid.RowCount(),
              "a text stored outside the grid", CellName(Cell));
        Check(!Text.empty(), "an empty text stored", CellName(Cell));
        Check(plat::IsValidUtf8(Text), "an ill-formed text stored", CellName(Cell));
        Check(Grid.MultiLine || Text.find('\r') == std::string::npos, "a line break in a one-line grid", Text);
    }
    for (const auto& [Col, WidthPx] : Grid.Widths) {
        Check(Col >= 0 && Col < Grid.ColCount(), "a width of a column outside the grid", std::to_string(Col));
        Check(WidthPx >= 0, "a negative width", std::to_string(WidthPx));
    }
}

// Whether a run can afford to write the grid, cell by cell.
inline bool SmallEnoughToWrite(const FakeTextFormatGrid& Grid)
{
    constexpr long long MaxCells = 1 << 16;
    return static_cast<long long>(Grid.ColCount()) * Grid.RowCount() <= MaxCells;
}

// Back is the grid that read what Grid wrote: the same counts, the widths, and the save texts
// (SaveCell: rich text as plain text, ...) of Grid's save range as the line encoding and the
// file's text conversion (Convert) leave them. A text that SaveCell and Convert keep comes back
// unchanged, unless the grid takes it as packed wide text or the reader's own form lets it
// change (MayChange).
inline void CheckReadBack(FakeTextFormatGrid& Grid, const FakeTextFormatGrid& Back,
                          const std::function<std::string(const std::string&)>& Convert, bool WidthsOfAll,
                          const std::function<bool(const std::string&)>& MayChange)
{
    Check(Back.ColCount() == Grid.ColCount() && Back.RowCount() == Grid.RowCount(), "the counts come back otherwise",
          std::to_string(Back.ColCount()) + "x" + std::to_string(Back.RowCount()));
    const grid::TSaveRange Range = grid::TSaveRange::Of(Grid);
    // The grids hide no column: the texts' real columns are their shown ones.
    const auto Inside = [&](int ACol, int ARow) {
        return ACol >= Range.StartCol.Index() && ACol <= Range.EndCol.Index() && ARow >= Range.StartRow.Index() &&
               ARow <= Range.EndRow.Index();
    };
    std::size_t Expected = 0;
    for (const auto& [Cell, Text] : Grid.Texts) {
        if (!Inside(Cell.first, Cell.second))
            continue;
        std::string Saved;
        Grid.SaveCell(grid::TRealCol(Cell.first), grid::TShownRow(Cell.second), Saved);
        const std::string Read = grid::DecodeCellText(Convert(grid::EncodeCellText(Saved)), Grid.MultiLine);
        if (Read.empty())
            continue;
        ++Expected;
        Check(Back.At(Cell.first, Cell.second) == Read, "a cell comes back otherwise", CellName(Cell));
        if (Saved == Text && !grid::IsPackedWideText(Text) && !MayChange(Text) && Convert(Text) == Text)
            Check(Read == Text, "a loaded text does not survive its own format", Text);
    }
    Check(Back.Texts.size() == Expected, "cells come back that were not written");
    for (grid::TRealCol C(WidthsOfAll ? 0 : Range.StartCol.Index()); C.Index() <= Range.EndCol.Index(); ++C)
        Check(Back.ColWidth(C) == Grid.ColWidth(C), "a width comes back otherwise", std::to_string(C.Index()));
}

}  // namespace skelda::fuzz
