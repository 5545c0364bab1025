#pragma once

#include "grid/data/office/files/OfficeServers.h"
#include "grid/data/office/files/SheetAddress.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace skelda::grid {

// What one workbook may hold, counted over all of its sheets: a hostile file must not make the
// program keep more cells than a grid could show. A read or a write beyond it raises.
inline constexpr std::size_t MaxWorkbookCells = 2'000'000;
// Cells one range value may hand out at once (RangeValue's rectangle).
inline constexpr std::size_t MaxRangeCells = 4'000'000;

// The filled cells of one sheet, sparse, in row and then column order. An empty value is never
// kept, so the used range is the bounding box of what is kept. A cell keeps of its value what its
// kind uses (the text of a text or an error, the number of a number or a date, the truth of a
// boolean) in 12 bytes, and the texts of a row in one block, so that a sheet of a million short
// texts stays near the size of the texts. Cost: O(log rows + columns of the row) per cell.
class TSheetCells {
public:
    // Raises for a cell outside the sheet limits; an Empty value or an empty text removes the cell.
    void Set(int Row, int Col, TSheetValue Value);
    // Values[i] into column FirstCol + i, for i below Count, each as Set would store it; the
    // values are left moved from. A row not kept yet takes no more room than its cells need.
    void SetRow(int Row, int FirstCol, std::vector<TSheetValue>& Values, std::size_t Count);
    TSheetValue Get(int Row, int Col) const;
    std::size_t Count() const { return FCount; }
    // The bounding box of the filled cells; none for an empty sheet.
    std::optional<TSheetArea> UsedArea() const;

    template <typename F>
    void ForEach(F&& Visit) const
    {
        TSheetValue value;
        for (const auto& [row, cells] : FRows)
            for (const TCell& cell : cells.Cells) {
                Decode(cells, cell, value);
                Visit(row, static_cast<int>(cell.Col), static_cast<const TSheetValue&>(value));
            }
    }

private:
    // 12 bytes, the text's bytes apart in the row's block.
    struct TCell {
        // A number's or a date's bits in two halves (low, high), the truth of a boolean in
        // First, or where a text starts in the row's block (First) and its length (Second).
        std::uint32_t First = 0;
        std::uint32_t Second = 0;
        std::uint16_t Col = 0;
        std::uint8_t Kind = 0;
    };
    struct TRow {
        std::vector<TCell> Cells;  // by column
        std::string Texts;
        // Bytes of Texts that no cell refers to any more; past half of the block it is rebuilt.
        std::size_t Unused = 0;
    };

    static std::uint32_t TextLength(const TCell& Cell);
    static void Decode(const TRow& Row, const TCell& Cell, TSheetValue& Value);
    static void Encode(TRow& Row, TCell& Cell, TSheetValue&& Value);
    static void Forget(TRow& Row, std::uint32_t Length);

    std::map<int, TRow> FRows;
    std::size_t FCount = 0;
};

}  // namespace skelda::grid
