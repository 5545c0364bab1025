#pragma once

#include "grid/data/office/files/OfficeServers.h"
#include "grid/data/office/files/SheetAddress.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

// What one workbook may hold, counted over all of its sheets: a hostile file must not make the
// program keep more cells than a grid could show. A read or a write beyond it raises.
inline constexpr std::size_t MaxWorkbookCells = 2'000'000;
// Cells one range value may hand out at once (RangeValue's rectangle).
inline constexpr std::size_t MaxRangeCells = 4'000'000;

// Texts that many cells may show, each kept once in one block: a legacy workbook's table of
// shared strings, whose cells name a text by its index. 8 bytes a text beside its bytes.
class TSharedTexts {
public:
    void Add(std::string_view Text)
    {
        FBytes += Text;
        FEnds.push_back(FBytes.size());
    }
    std::size_t Count() const { return FEnds.size(); }
    std::uint64_t HeldBytes() const { return FBytes.capacity() + FEnds.capacity() * sizeof(std::size_t); }
    std::string_view At(std::size_t Index) const
    {
        const std::size_t from = Index == 0 ? 0 : FEnds[Index - 1];
        return std::string_view(FBytes).substr(from, FEnds[Index] - from);
    }

private:
    std::string FBytes;
    std::vector<std::size_t> FEnds;
};

// The filled cells of one sheet, sparse, in row and then column order. An empty value is never
// kept, so the used range is the bounding box of what is kept. A cell keeps of its value what its
// kind uses (the text of a text or an error, the number of a number or a date, the truth of a
// boolean) in 12 bytes, and the texts of a row in one block, so that a sheet of a million short
// texts stays near the size of the texts. A cell may show a text of a TSharedTexts instead, in
// the same 12 bytes and without a copy, so that one text shown in a million cells is held once.
// Cost: O(log rows + columns of the row) per cell.
class TSheetCells {
public:
    // Raises for a cell outside the sheet limits; an Empty value or an empty text removes the cell.
    void Set(int Row, int Col, TSheetValue Value);
    // Values[i] into column FirstCol + i, for i below Count, each as Set would store it; the
    // values are left moved from. A row not kept yet takes no more room than its cells need.
    void SetRow(int Row, int FirstCol, std::vector<TSheetValue>& Values, std::size_t Count);
    // The texts SetShared names; the sheet keeps them as long as it lives. Given once, before the
    // first SetShared.
    void ShareTexts(std::shared_ptr<const TSharedTexts> Texts) { FShared = std::move(Texts); }
    // The cell shows the shared text Index, as a Text value. Raises as Set does for a cell outside
    // the sheet, and for an index the shared texts do not hold; an empty text removes the cell.
    void SetShared(int Row, int Col, std::size_t Index);
    TSheetValue Get(int Row, int Col) const;
    // Get's value with its text where the sheet keeps it, valid until the sheet changes.
    TSheetValueView View(int Row, int Col) const;
    std::size_t Count() const { return FCount; }
    // The bounding box of the filled cells; none for an empty sheet.
    std::optional<TSheetArea> UsedArea() const;
    // The filled cells within an area, row by row and left to right: Visit(Row, Col, View), the
    // view valid during the call. Cost: O(log rows + the area's rows kept + their cells).
    template <typename F>
    void ForEachIn(const TSheetArea& Area, F&& Visit) const
    {
        for (auto row = FRows.lower_bound(Area.FirstRow); row != FRows.end() && row->first <= Area.LastRow; ++row)
            for (const TCell& cell : row->second.Cells)
                if (cell.Col >= Area.FirstCol && cell.Col <= Area.LastCol)
                    Visit(row->first, static_cast<int>(cell.Col), CellView(row->second, cell));
    }
    // The bytes the cells take: each cell, each row with its block of texts, and the map's node;
    // the shared texts the cells show too.
    std::uint64_t HeldBytes() const;

    template <typename F>
    void ForEach(F&& Visit) const
    {
        TSheetValue value;
        for (const auto& [row, cells] : FRows)
            for (const TCell& cell : cells.Cells) {
                Assign(value, CellView(cells, cell));
                Visit(row, static_cast<int>(cell.Col), static_cast<const TSheetValue&>(value));
            }
    }

private:
    // 12 bytes, the text's bytes apart in the row's block.
    struct TCell {
        // A number's or a date's bits in two halves (low, high), the truth of a boolean in
        // First, where a text starts in the row's block (First) and its length (Second), or
        // the index of a shared text (First, Second) with SharedKind as its Kind.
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

    static constexpr std::uint8_t SharedKind = 0x80;

    static std::uint32_t TextLength(const TCell& Cell);
    TSheetValueView CellView(const TRow& Row, const TCell& Cell) const;
    // Value takes the view's fields, its text copied into Value's own string.
    static void Assign(TSheetValue& Value, const TSheetValueView& View);
    static void Encode(TRow& Row, TCell& Cell, TSheetValue&& Value);
    static void Forget(TRow& Row, std::uint32_t Length);

    static void RequireInside(int Row, int Col);
    // The cell of Col in Row, added (and counted) when the row has none yet.
    TCell& Place(TRow& Row, int Col, bool& Added);

    std::map<int, TRow> FRows;
    std::size_t FCount = 0;
    std::shared_ptr<const TSharedTexts> FShared;
};

}  // namespace skelda::grid
