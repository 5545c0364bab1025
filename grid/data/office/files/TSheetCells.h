#pragma once

#include "grid/data/office/files/OfficeServers.h"
#include "grid/data/office/files/SheetAddress.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

namespace skelda::grid {

// What one workbook may hold, counted over all of its sheets: a hostile file must not make the
// program keep more cells than a grid could show. A read or a write beyond it raises.
inline constexpr std::size_t MaxWorkbookCells = 2'000'000;
// Cells one range value may hand out at once (RangeValue's rectangle).
inline constexpr std::size_t MaxRangeCells = 4'000'000;

// The filled cells of one sheet, sparse, in row and then column order. An empty value is never
// kept, so the used range is the bounding box of what is kept. Cost: O(log n) per cell.
class TSheetCells {
public:
    // Raises for a cell outside the sheet limits; an Empty value or an empty text removes the cell.
    void Set(int Row, int Col, TSheetValue Value);
    TSheetValue Get(int Row, int Col) const;
    std::size_t Count() const { return FCells.size(); }
    // The bounding box of the filled cells; none for an empty sheet.
    std::optional<TSheetArea> UsedArea() const;

    template <typename F>
    void ForEach(F&& Visit) const
    {
        for (const auto& [key, value] : FCells)
            Visit(static_cast<int>(key / MaxSheetColumns) + 1, static_cast<int>(key % MaxSheetColumns) + 1, value);
    }

private:
    std::map<std::uint64_t, TSheetValue> FCells;
};

}  // namespace skelda::grid
