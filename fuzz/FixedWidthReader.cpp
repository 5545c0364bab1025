// Fixed-width texts read at random field positions: a read ends, refuses only too few positions,
// a position below 1 or a text beyond the reader's caps (and then stores nothing), sizes its
// sink once and stores one field per column of every line read, each no longer than its
// column (in characters, for fields of well-formed UTF-8). And rows written at random widths
// read back, at the positions those widths give, as each cell cut or padded to its width, its
// line breaks as blanks.
//
// Input: a byte of options (bit 0 DoTrim, bits 1 to 3 MaxRows -1 to 6), a byte with the number
// of positions (0 to 7), that many 16-bit positions, then the text. The same text, split into
// rows at byte 1 and into cells at byte 0, gives the cells written, each at a width taken from
// the positions' low bits.

#include "CellRows.h"
#include "FuzzSupport.h"
#include "TakeValue.h"

#include "foundation/text/DelimitedLimits.h"
#include "grid/data/delimited/FixedWidthText.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using skelda::fuzz::Check;
namespace grid = skelda::grid;

namespace {

class CheckingSink : public grid::TCellSink {
public:
    explicit CheckingSink(std::vector<int> Positions) : FPositions(std::move(Positions))
    {
        std::sort(FPositions.begin(), FPositions.end());
    }

    void SizeCells(int Cols, int Rows) override
    {
        Check(!FSized, "SizeCells called twice");
        Check(Cols + 1 == static_cast<int>(FPositions.size()) && Rows >= 0, "a size that the positions do not give");
        FSized = true;
        FRows = Rows;
    }

    void StoreCell(int Col, int Row, std::string_view Text) override
    {
        Check(FSized, "a cell before SizeCells");
        Check(Row >= 0 && Row < FRows, "a cell outside the size");
        if (Row == static_cast<int>(Cells.size()))
            Cells.emplace_back();
        Check(Row + 1 == static_cast<int>(Cells.size()) && Col == static_cast<int>(Cells.back().size()),
              "cells out of order");
        if (plat::IsValidUtf8(Text))
            Check(plat::Utf8Length(Text) <= FPositions[Col + 1] - FPositions[Col], "a field longer than its column");
        Cells.back().emplace_back(Text);
    }

    bool Sized() const { return FSized; }

    TRows Cells;

private:
    std::vector<int> FPositions;
    bool FSized = false;
    int FRows = 0;
};

// A cell as its column holds it, by the documented rule alone.
std::string Expected(std::string_view Cell, int Width)
{
    std::string flat;
    for (std::size_t i = 0; i < Cell.size(); ++i) {
        if (Cell[i] == '\r' && i + 1 < Cell.size() && Cell[i + 1] == '\n')
            ++i;
        flat += Cell[i] == '\r' || Cell[i] == '\n' ? ' ' : Cell[i];
    }
    std::string fitted = plat::Utf8Copy(flat, 1, Width);
    fitted.append(static_cast<std::size_t>(Width - plat::Utf8Length(fitted)), ' ');
    return fitted;
}

void CheckRead(std::string_view Text, const std::vector<int>& Positions, const grid::TFixedWidthReadOptions& Options)
{
    CheckingSink sink(Positions);
    try {
        const int rows = grid::ReadFixedWidthText(Text, Positions, Options, sink);
        Check(rows == static_cast<int>(sink.Cells.size()), "the rows stored are not the rows counted");
        if (Options.MaxRows != -1)
            Check(rows <= std::max(1, Options.MaxRows), "more rows than MaxRows");
        for (const auto& row : sink.Cells)
            Check(row.size() + 1 == Positions.size(), "a line without all its fields");
    } catch (const grid::EDelimitedTextError&) {
        Check(!sink.Sized(), "a refused text was partly stored");
        Check(Positions.size() < 2 || *std::min_element(Positions.begin(), Positions.end()) < 1,
              "good positions refused");
    }
}

void CheckRoundTrip(const TRows& Rows, const std::vector<int>& Widths)
{
    std::string text;
    for (const auto& row : Rows) {
        std::vector<std::string> cells(row.begin(), row.begin() + std::min(row.size(), Widths.size()));
        grid::AppendFixedWidthLine(text, cells, Widths);
    }
    std::vector<int> positions{1};
    for (const int width : Widths)
        positions.push_back(positions.back() + width);
    CheckingSink sink(positions);
    grid::ReadFixedWidthText(text, positions, {}, sink);
    Check(sink.Cells.size() == Rows.size(), "the round trip changed the row count", text);
    for (std::size_t r = 0; r < Rows.size(); ++r)
        for (std::size_t c = 0; c < Widths.size(); ++c) {
            const std::string cell = c < Rows[r].size() ? Rows[r][c] : std::string();
            const std::string expected = c < Rows[r].size() ? Expected(cell, Widths[c]) : std::string();
            Check(sink.Cells[r][c] == expected, "the round trip changed a cell", cell + " -> " + sink.Cells[r][c]);
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    std::string_view text = skelda::fuzz::AsText(Data, Size);
    const auto flags = skelda::fuzz::Take<std::uint8_t>(text);
    const auto count = skelda::fuzz::Take<std::uint8_t>(text) % 8;
    std::vector<int> positions;
    std::vector<int> widths;
    for (int i = 0; i < count; ++i) {
        const auto position = skelda::fuzz::Take<std::int16_t>(text);
        positions.push_back(position);
        widths.push_back(position & 15);
    }
    const grid::TFixedWidthReadOptions options{(flags & 1) != 0, ((flags >> 1) & 7) - 1};
    CheckRead(text, positions, options);
    // The writer's oracle counts characters as plat::Utf8Length does, which holds for UTF-8.
    if (!widths.empty() && plat::IsValidUtf8(text))
        CheckRoundTrip(SplitCells(text), widths);
    return 0;
}
