/*
 * Keeps the sizes one print command measures so that later passes reuse them instead of measuring
 * again. A cell inside the block given to SetBlock lives in a flat table per font scale, indexed
 * row by row from the block's top-left cell; any other cell goes into that scale's hash map under
 * a key packed from its column and row. Row heights are split the same way, into a per-row vector
 * for the block and a map for other rows. Each scale's table is sized from the block as it stands
 * when that scale's first size is stored.
 */
#include "grid/data/print/TPrintMeasures.h"

#include <utility>

namespace skelda::grid {

namespace {

// The column index goes in the high 32 bits and the row in the low 32, so column 2, row 5 gives
// 0x0000000200000005; casting to uint32 first keeps a negative row from sign-extending over the
// column bits.
std::uint64_t Key(TShownCol ACol, TShownRow ARow)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ACol.Index())) << 32) |
           static_cast<std::uint32_t>(ARow.Index());
}

}  // namespace

void TPrintMeasures::SetBlock(const plat::TGridRect& Block)
{
    // A second block and an inverted rectangle are both ignored; with no block set, every cell and
    // row goes to the maps.
    if (FBlock || Block.Right < Block.Left || Block.Bottom < Block.Top)
        return;
    FBlock = Block;
    // One slot per row of the block, all unmeasured; rows 10 to 14 give 5 slots.
    FBlockRowHeights.assign(static_cast<std::size_t>(Block.Bottom - Block.Top) + 1, std::nullopt);
}

std::int64_t TPrintMeasures::BlockIndex(TShownCol ACol, TShownRow ARow) const
{
    const int Col = ACol.Index();
    const int Row = ARow.Index();
    if (!FBlock || Col < FBlock->Left || Col > FBlock->Right || Row < FBlock->Top || Row > FBlock->Bottom)
        return -1;
    const std::int64_t Width = static_cast<std::int64_t>(FBlock->Right) - FBlock->Left + 1;
    // Row-major slot worked in 64 bits so that large blocks cannot overflow: Left 1, Top 10, Right
    // 3 gives width 3, and column 2, row 12 lands at 2 * 3 + 1 = 7.
    return (static_cast<std::int64_t>(Row) - FBlock->Top) * Width + (Col - FBlock->Left);
}

const TPrintMeasures::TScaleSizes* TPrintMeasures::SizesAt(double FontScale) const
{
    // Scales are compared exactly, so a lookup finds a table only when given the same double it
    // was stored with.
    for (const TScaleSizes& Sizes : FCells)
        if (Sizes.Scale == FontScale)
            return &Sizes;
    return nullptr;
}

std::optional<TPrintCellSize> TPrintMeasures::CellSize(TShownCol ACol, TShownRow ARow, double FontScale) const
{
    const TScaleSizes* Sizes = SizesAt(FontScale);
    if (!Sizes)
        return std::nullopt;
    const TEntry* Entry = nullptr;
    if (const std::int64_t Index = BlockIndex(ACol, ARow); Index >= 0) {
        Entry = &Sizes->Block[static_cast<std::size_t>(Index)];
    } else if (const auto Found = Sizes->Others.find(Key(ACol, ARow)); Found != Sizes->Others.end()) {
        Entry = &Found->second;
    }
    // Table slots that were never set keep the None state and read as unmeasured.
    if (!Entry || Entry->State == TEntry::None)
        return std::nullopt;
    // A Bound entry comes back with WidthExact false, so the caller treats its width as a limit
    // rather than a measure.
    return TPrintCellSize{Entry->Size, Entry->State == TEntry::Exact};
}

void TPrintMeasures::SetCellSize(TShownCol ACol, TShownRow ARow, double FontScale, const TPrintCellSize& Size)
{
    TScaleSizes* Sizes = nullptr;
    for (TScaleSizes& Known : FCells)
        if (Known.Scale == FontScale)
            Sizes = &Known;
    // An unseen scale gets a new entry; its block table holds one slot per block cell, from the
    // index of the bottom-right cell plus one.
    if (!Sizes) {
        Sizes = &FCells.emplace_back();
        Sizes->Scale = FontScale;
        if (FBlock)
            Sizes->Block.resize(
                static_cast<std::size_t>(BlockIndex(TShownCol(FBlock->Right), TShownRow(FBlock->Bottom))) + 1);
    }
    const TEntry Entry{Size.Size, Size.WidthExact ? TEntry::Exact : TEntry::Bound};
    if (const std::int64_t Index = BlockIndex(ACol, ARow); Index >= 0)
        Sizes->Block[static_cast<std::size_t>(Index)] = Entry;
    else
        Sizes->Others[Key(ACol, ARow)] = Entry;
}

std::optional<int> TPrintMeasures::RowHeight(TShownRow ARow) const
{
    const int Row = ARow.Index();
    // A row inside the block returns its slot as it stands, which is empty until SetRowHeight
    // fills it.
    if (FBlock && Row >= FBlock->Top && Row <= FBlock->Bottom)
        return FBlockRowHeights[static_cast<std::size_t>(Row - FBlock->Top)];
    const auto Found = FOtherRowHeights.find(Row);
    if (Found == FOtherRowHeights.end())
        return std::nullopt;
    return Found->second;
}

void TPrintMeasures::SetRowHeight(TShownRow ARow, int Height)
{
    const int Row = ARow.Index();
    if (FBlock && Row >= FBlock->Top && Row <= FBlock->Bottom)
        FBlockRowHeights[static_cast<std::size_t>(Row - FBlock->Top)] = Height;
    else
        FOtherRowHeights[Row] = Height;
}

void TPrintMeasures::SetColumnWidths(std::vector<int> Widths, double AFitScale)
{
    FColumnWidths = std::move(Widths);
    FFitScale = AFitScale;
    // Widths count as set even when the vector is empty, so HasColumnWidths, not emptiness, tells
    // whether the first pass has run.
    FHasColumnWidths = true;
}

}  // namespace skelda::grid
