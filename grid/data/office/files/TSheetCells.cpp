/*
 * Stores a sheet's filled cells as a map from row number to a row that holds a column-sorted
 * vector of 12-byte cells and one block of text bytes. Encode packs a value into a cell, appending
 * any text to the row's block, and CellView unpacks it again as a view into that block or into the
 * shared texts. The writers (Set, SetShared, SetRow) keep the cells sorted, keep FCount equal to
 * the number of cells and never keep a row without cells. They also hand the length of a replaced
 * text to Forget, which compacts the block once most of it is dead. UsedArea and HeldBytes read
 * this layout directly.
 */
#include "grid/data/office/files/TSheetCells.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <bit>

namespace skelda::grid {

namespace {

// Rows and columns count from 1.
bool InsideSheet(int Row, int Col)
{
    return Row >= 1 && Row <= MaxSheetRows && Col >= 1 && Col <= MaxSheetColumns;
}

// An error keeps its text in the row's block, the same way a text does.
bool HoldsText(TSheetValue::EKind Kind)
{
    return Kind == TSheetValue::EKind::Text || Kind == TSheetValue::EKind::Error;
}

// The order of a row's cells, for the searches by column.
constexpr auto ByCol = [](const auto& Cell, int Column) { return static_cast<int>(Cell.Col) < Column; };

}  // namespace

std::uint32_t TSheetCells::TextLength(const TCell& Cell)
{
    return HoldsText(static_cast<TSheetValue::EKind>(Cell.Kind)) ? Cell.Second : 0;
}

TSheetValueView TSheetCells::CellView(const TRow& Row, const TCell& Cell) const
{
    TSheetValueView value;
    // Clears the shared flag to get the plain kind; a shared index and a number are both rebuilt
    // from their two halves, so 1.0 (bits 0x3FF0000000000000) comes back from First 0 and Second
    // 0x3FF00000.
    value.Kind = static_cast<TSheetValue::EKind>(Cell.Kind & ~SharedKind);
    if (Cell.Kind & SharedKind)
        value.Text = FShared->At(Cell.First | static_cast<std::uint64_t>(Cell.Second) << 32);
    else if (HoldsText(value.Kind))
        value.Text = std::string_view(Row.Texts).substr(Cell.First, Cell.Second);
    else if (value.Kind == TSheetValue::EKind::Boolean)
        value.Boolean = Cell.First != 0;
    else
        value.Number = std::bit_cast<double>(Cell.First | static_cast<std::uint64_t>(Cell.Second) << 32);
    return value;
}

void TSheetCells::Assign(TSheetValue& Value, const TSheetValueView& View)
{
    Value.Kind = View.Kind;
    Value.Text.assign(View.Text);
    Value.Number = View.Number;
    Value.Boolean = View.Boolean;
}

void TSheetCells::Encode(TRow& Row, TCell& Cell, TSheetValue&& Value)
{
    // A text is appended at the end of the block, and a replaced text is not removed here: the
    // callers read the old length first and pass it to Forget afterwards.
    Cell.Kind = static_cast<std::uint8_t>(Value.Kind);
    if (HoldsText(Value.Kind)) {
        Cell.First = static_cast<std::uint32_t>(Row.Texts.size());
        Cell.Second = static_cast<std::uint32_t>(Value.Text.size());
        Row.Texts += Value.Text;
    } else if (Value.Kind == TSheetValue::EKind::Boolean) {
        Cell.First = Value.Boolean ? 1 : 0;
        Cell.Second = 0;
    } else {
        const auto bits = std::bit_cast<std::uint64_t>(Value.Number);
        Cell.First = static_cast<std::uint32_t>(bits);
        Cell.Second = static_cast<std::uint32_t>(bits >> 32);
    }
}

// A text no cell holds any more is left in the block; a block mostly left over is rebuilt from
// the texts the row's cells hold.
void TSheetCells::Forget(TRow& Row, std::uint32_t Length)
{
    // For example, in a 100-byte block a count of 50 unused bytes is kept as it is, while 51
    // rebuilds the block. The rebuild copies only the live texts in column order and moves each
    // First, leaving every Second unchanged.
    Row.Unused += Length;
    if (Row.Unused <= Row.Texts.size() / 2)
        return;
    std::string kept;
    kept.reserve(Row.Texts.size() - Row.Unused);
    for (TCell& other : Row.Cells)
        if (HoldsText(static_cast<TSheetValue::EKind>(other.Kind))) {
            const std::size_t at = kept.size();
            kept.append(Row.Texts, other.First, other.Second);
            other.First = static_cast<std::uint32_t>(at);
        }
    Row.Texts = std::move(kept);
    Row.Unused = 0;
}

void TSheetCells::RequireInside(int Row, int Col)
{
    if (!InsideSheet(Row, Col))
        throw plat::Exception("Cell outside the sheet (row " + std::to_string(Row) + ", column " + std::to_string(Col) +
                              ")");
}

TSheetCells::TCell& TSheetCells::Place(TRow& Row, int Col, bool& Added)
{
    // lower_bound on the column keeps Cells sorted; inserting in the middle shifts the later cells
    // of the row.
    auto cell = std::lower_bound(Row.Cells.begin(), Row.Cells.end(), Col, ByCol);
    Added = cell == Row.Cells.end() || cell->Col != Col;
    if (Added) {
        TCell added;
        added.Col = static_cast<std::uint16_t>(Col);
        cell = Row.Cells.insert(cell, added);
        ++FCount;
    }
    return *cell;
}

void TSheetCells::Set(int Row, int Col, TSheetValue Value)
{
    RequireInside(Row, Col);
    // An empty text is no content: the used range must not grow for it.
    if (Value.Kind == TSheetValue::EKind::Empty || (Value.Kind == TSheetValue::EKind::Text && Value.Text.empty())) {
        // Uses find rather than [] so that clearing a cell that is not there creates no row.
        const auto row = FRows.find(Row);
        if (row == FRows.end())
            return;
        std::vector<TCell>& cells = row->second.Cells;
        const auto cell = std::lower_bound(cells.begin(), cells.end(), Col, ByCol);
        if (cell == cells.end() || cell->Col != Col)
            return;
        const std::uint32_t goneLength = TextLength(*cell);
        cells.erase(cell);
        --FCount;
        // A row whose last cell goes is erased, so every kept row has at least one cell, which
        // UsedArea relies on.
        if (cells.empty())
            FRows.erase(row);
        else
            Forget(row->second, goneLength);
        return;
    }
    TRow& row = FRows[Row];
    bool added = false;
    TCell& cell = Place(row, Col, added);
    // Read before Encode overwrites Second.
    const std::uint32_t oldLength = added ? 0 : TextLength(cell);
    Encode(row, cell, std::move(Value));
    if (!added)
        Forget(row, oldLength);
}

void TSheetCells::SetShared(int Row, int Col, std::size_t Index)
{
    RequireInside(Row, Col);
    // The index is checked before anything changes, so a bad index leaves the cell as it was.
    if (!FShared || Index >= FShared->Count())
        throw plat::Exception("Shared text " + std::to_string(Index) + " does not exist");
    if (FShared->At(Index).empty()) {
        Set(Row, Col, TSheetValue{});
        return;
    }
    TRow& row = FRows[Row];
    bool added = false;
    TCell& cell = Place(row, Col, added);
    const std::uint32_t oldLength = added ? 0 : TextLength(cell);
    cell.Kind = SharedKind | static_cast<std::uint8_t>(TSheetValue::EKind::Text);
    cell.First = static_cast<std::uint32_t>(Index);
    // The index is split into two 32-bit halves, the same way the bits of a number are.
    cell.Second = static_cast<std::uint32_t>(static_cast<std::uint64_t>(Index) >> 32);
    if (!added)
        Forget(row, oldLength);
}

void TSheetCells::SetRow(int Row, int FirstCol, std::vector<TSheetValue>& Values, std::size_t Count)
{
    // Only a row not kept yet that fits wholly in the sheet takes the fast path; any other call
    // goes cell by cell through Set, which also raises for a cell outside the sheet.
    if (FRows.count(Row) != 0 || !InsideSheet(Row, FirstCol) ||
        FirstCol - 1 + static_cast<std::ptrdiff_t>(Count) > MaxSheetColumns) {
        for (std::size_t i = 0; i < Count; ++i)
            Set(Row, FirstCol + static_cast<int>(i), std::move(Values[i]));
        return;
    }
    std::size_t cells = 0;
    std::size_t bytes = 0;
    // The first pass counts cells and text bytes so that each vector is reserved exactly once.
    for (std::size_t i = 0; i < Count; ++i) {
        const TSheetValue& value = Values[i];
        if (value.Kind == TSheetValue::EKind::Empty || (value.Kind == TSheetValue::EKind::Text && value.Text.empty()))
            continue;
        ++cells;
        if (HoldsText(value.Kind))
            bytes += value.Text.size();
    }
    // Returns before FRows[Row] so that an all-empty row is never created.
    if (cells == 0)
        return;
    TRow& row = FRows[Row];
    row.Cells.reserve(cells);
    row.Texts.reserve(bytes);
    for (std::size_t i = 0; i < Count; ++i) {
        TSheetValue& value = Values[i];
        if (value.Kind == TSheetValue::EKind::Empty || (value.Kind == TSheetValue::EKind::Text && value.Text.empty()))
            continue;
        // Columns rise with i, so appending keeps the cells sorted. With FirstCol 3 and four
        // values, the second of them empty, the cells go to columns 3, 5 and 6.
        TCell& added = row.Cells.emplace_back();
        added.Col = static_cast<std::uint16_t>(FirstCol + static_cast<int>(i));
        Encode(row, added, std::move(value));
    }
    FCount += cells;
}

TSheetValue TSheetCells::Get(int Row, int Col) const
{
    TSheetValue value;
    // Copies the text, so the value outlives later changes to the sheet.
    Assign(value, View(Row, Col));
    return value;
}

TSheetValueView TSheetCells::View(int Row, int Col) const
{
    // Outside the sheet, reading gives an empty value rather than raising as writing does.
    if (!InsideSheet(Row, Col))
        return {};
    const auto row = FRows.find(Row);
    if (row == FRows.end())
        return {};
    const std::vector<TCell>& cells = row->second.Cells;
    const auto cell = std::lower_bound(cells.begin(), cells.end(), Col, ByCol);
    if (cell == cells.end() || cell->Col != Col)
        return {};
    return CellView(row->second, *cell);
}

std::uint64_t TSheetCells::HeldBytes() const
{
    // A map node: its links and colour, the key and the row.
    constexpr std::uint64_t NodeBytes = 32 + sizeof(int) + sizeof(TRow);
    std::uint64_t bytes = FShared ? FShared->HeldBytes() : 0;
    for (const auto& [row, cells] : FRows)
        bytes += NodeBytes + cells.Cells.capacity() * sizeof(TCell) + cells.Texts.capacity();
    return bytes;
}

std::optional<TSheetArea> TSheetCells::UsedArea() const
{
    if (FRows.empty())
        return std::nullopt;
    // Starts inverted, with the firsts at the maximum and the lasts at 1, so the first row's min
    // and max replace them.
    TSheetArea area{MaxSheetRows, MaxSheetColumns, 1, 1};
    // Rows come in order and each row's cells by column, so a row gives its ends.
    area.FirstRow = FRows.begin()->first;
    area.LastRow = FRows.rbegin()->first;
    for (const auto& [row, cells] : FRows) {
        area.FirstCol = std::min(area.FirstCol, static_cast<int>(cells.Cells.front().Col));
        area.LastCol = std::max(area.LastCol, static_cast<int>(cells.Cells.back().Col));
    }
    return area;
}

}  // namespace skelda::grid
