#include "grid/data/office/files/TSheetCells.h"

#include "platform/core/Exception.h"

#include <algorithm>

namespace skelda::grid {

namespace {

std::uint64_t KeyOf(int Row, int Col)
{
    return static_cast<std::uint64_t>(Row - 1) * MaxSheetColumns + static_cast<std::uint64_t>(Col - 1);
}

bool InsideSheet(int Row, int Col)
{
    return Row >= 1 && Row <= MaxSheetRows && Col >= 1 && Col <= MaxSheetColumns;
}

}  // namespace

void TSheetCells::Set(int Row, int Col, TSheetValue Value)
{
    if (!InsideSheet(Row, Col))
        throw plat::Exception("Cell outside the sheet (row " + std::to_string(Row) + ", column " + std::to_string(Col) +
                              ")");
    // An empty text is no content: the used range must not grow for it.
    if (Value.Kind == TSheetValue::EKind::Empty || (Value.Kind == TSheetValue::EKind::Text && Value.Text.empty()))
        FCells.erase(KeyOf(Row, Col));
    else
        FCells[KeyOf(Row, Col)] = std::move(Value);
}

TSheetValue TSheetCells::Get(int Row, int Col) const
{
    if (!InsideSheet(Row, Col))
        return {};
    const auto found = FCells.find(KeyOf(Row, Col));
    return found == FCells.end() ? TSheetValue{} : found->second;
}

std::optional<TSheetArea> TSheetCells::UsedArea() const
{
    if (FCells.empty())
        return std::nullopt;
    TSheetArea area{MaxSheetRows, MaxSheetColumns, 1, 1};
    // Rows come in order, so only the columns need a full pass.
    area.FirstRow = static_cast<int>(FCells.begin()->first / MaxSheetColumns) + 1;
    area.LastRow = static_cast<int>(FCells.rbegin()->first / MaxSheetColumns) + 1;
    for (const auto& entry : FCells) {
        const int col = static_cast<int>(entry.first % MaxSheetColumns) + 1;
        area.FirstCol = std::min(area.FirstCol, col);
        area.LastCol = std::max(area.LastCol, col);
    }
    return area;
}

}  // namespace skelda::grid
