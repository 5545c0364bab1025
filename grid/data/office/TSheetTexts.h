#pragma once

#include "grid/data/office/files/OfficeServers.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

struct TUsedRange;

// What a workbook load may take in memory for the grid it fills, counted before the grid changes:
// 64 bytes for each byte of the workbook's file, and 256 MiB for a file of any size. A file
// justifies no more: one long text that a small file shows in every cell would otherwise ask for
// gigabytes, which the grid, holding a text per cell, cannot share.
std::uint64_t WorkbookLoadBudget(std::uint64_t FileBytes);

// The texts a sheet's used range gives the grid, each built once as the grid will keep it, read
// whole before the grid changes: a value that cannot be read, a range that does not read whole
// and a load past its budget are all known while the grid is still as it was, and the texts are
// allocated then, so that memory running out stops the load there too.
//
// A sheet that keeps its cells sparse hands the ones it keeps, so that a large sparse range (a
// cell at A1 and one at XFD1048576) costs its cells, not every place between them; any other
// range is read in bands of at most MaxRangeCells cells. A text as the grid keeps it: a sheet's LF not
// after a CR as the grid's CR LF line break, an LF after a CR and a CR alone as they are; a
// number as FloatToStr writes it; a date or a time as the grid writes them, or as its number when
// it has no date in the calendar (years 1 to 9999), so that no single value stops a load; a
// boolean as "True" or "False"; an empty value as an empty text. An error value leaves its cell
// alone.
//
// The bytes counted are what the load holds at its fullest: while the texts are built, what the
// spreadsheet holds for the sheet (ISheet::HeldBytes: its cells and what it read them from) and
// the texts waiting here (each text's own block, a number's or a date's as the longest one
// written, and its room here); while they go into the grid, the texts and the grid's store (a row
// for each row of the range, a row of cells for each row that holds a text). They are counted
// over the whole range first, from the values where the sheet keeps them, and only a load within
// its budget builds its texts: a refusal takes no memory for them and says what the load would
// have taken.
class TSheetTexts {
public:
    // Raises plat::Exception saying why when the sheet's values cannot be read whole.
    TSheetTexts(const ISheet& Sheet, const TUsedRange& Range, std::uint64_t BudgetBytes);

    bool Fits() const { return FNeedBytes <= FBudgetBytes; }
    std::uint64_t NeedBytes() const { return FNeedBytes; }
    std::size_t Rows() const { return FRows; }
    std::size_t Cols() const { return FCols; }

    // Hands each text to Store(Row, Col, Text), rows from the range's first and columns within a
    // row from its first, both from 0, handed over, not copied; the cells of the range without a
    // text, but those left alone, go to Clear(FirstRow, LastRow, FirstCol, LastCol) in blocks
    // (inclusive, from 0), so that a range of a few cells far apart costs those cells. Only when
    // the texts fit.
    template <typename TStore, typename TClear>
    void MoveOut(TStore&& Store, TClear&& Clear)
    {
        std::size_t Row = 0;
        for (auto Next = FCells.begin(); Next != FCells.end();) {
            const std::size_t R = Next->Row;
            if (R > Row)
                Clear(Row, R - 1, std::size_t{0}, FCols - 1);
            std::size_t Col = 0;
            for (; Next != FCells.end() && Next->Row == R; ++Next) {
                const std::size_t C = Next->Col & ~LeftAlone;
                if (C > Col)
                    Clear(R, R, Col, C - 1);
                if (!(Next->Col & LeftAlone))
                    Store(R, C, std::move(Next->Text));
                Col = C + 1;
            }
            if (Col < FCols)
                Clear(R, R, Col, FCols - 1);
            Row = R + 1;
        }
        if (Row < FRows)
            Clear(Row, FRows - 1, std::size_t{0}, FCols - 1);
        FCells.clear();
    }

private:
    // A cell whose text is not empty, or which an error value leaves alone (LeftAlone in Col).
    struct TCell {
        std::uint32_t Row;
        std::uint32_t Col;
        std::string Text;
    };
    static constexpr std::uint32_t LeftAlone = std::uint32_t{1} << 31;

    // Each value of the range to Visit(Row, Col, Value): those the sheet keeps, or band by band,
    // the bands read once.
    template <typename TVisit>
    void ForEachValue(const ISheet& Sheet, const TUsedRange& Range, TVisit&& Visit);
    void Count(std::size_t Row, const TSheetValueView& Value);
    void Build(std::size_t Row, std::size_t Col, const TSheetValueView& Value);
    // The length of the grid's text of a sheet's text; the last text measured is remembered, as
    // the cells showing one shared text hand the same bytes again and again.
    std::size_t GridTextLength(std::string_view Text);

    std::size_t FRows = 0;
    std::size_t FCols = 0;
    std::uint64_t FBudgetBytes = 0;
    std::uint64_t FNeedBytes = 0;
    // What the load holds beside the sheet: the texts waiting here, and the grid's store.
    std::uint64_t FTextBytes = 0;
    std::uint64_t FGridBytes = 0;
    // The range's values where the sheet keeps them, while the texts are built: its one cell, its
    // kept cells (VisitKeptValues), or its bands.
    bool FKept = false;
    std::optional<TSheetValue> FSingle;
    std::vector<std::unique_ptr<ISheetRange>> FBands;
    std::deque<TCell> FCells;
    // The last row found holding a text, counted once for its row of cells.
    std::size_t FLastTextRow = SIZE_MAX;
    std::string_view FMeasured;
    std::size_t FMeasuredLength = 0;
};

}  // namespace skelda::grid
