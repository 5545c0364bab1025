#include "platform/grids/TGridRowList.h"

#include "platform/grids/BatchLines.h"
#include "platform/grids/EInvalidGridOperation.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <numeric>

namespace plat {

namespace {

std::uintptr_t AddressOf(const TGridRow& ARow)
{
    return reinterpret_cast<std::uintptr_t>(ARow.Cells().data());
}

// Whether strictly ascending indexes name consecutive rows.
bool IsRun(std::span<const int> ASorted)
{
    return ASorted.empty() || ASorted.back() - ASorted.front() == static_cast<int>(ASorted.size()) - 1;
}

// Whether rows open or close by moving the ABelow rows below them rather than by moving the gap
// past AGapMoves rows: only where the rows below are far fewer, as at the end, because a gap
// moved to a place makes every later edit there cost nothing, and rows moved below do not.
bool BelowCostsLess(std::size_t ABelow, std::size_t AGapMoves)
{
    return ABelow < AGapMoves / 4;
}

}  // namespace

std::span<TGridRow> TGridRowList::Rows()
{
    MakeSideBySide();
    return std::span<TGridRow>(FSlots).subspan(FGapLength);
}

void TGridRowList::MakeSideBySide()
{
    if (FGapAt == 0)
        return;
    if (FGapAt < Size() - FGapAt) {
        MoveGap(0);
        return;
    }
    MoveGap(Size());
    // Empty rows at the end are room the block keeps for rows to come.
    FSlots.resize(FGapAt);
    FGapAt = 0;
    FGapLength = 0;
}

void TGridRowList::Resize(std::size_t ASize)
{
    if (ASize < FGapAt)
        MoveGap(ASize);
    if (FGapLength + ASize > FSlots.capacity())
        Relocate(std::max(FGapLength, Size() / 8), std::max(ASize, 2 * Size()));
    FSlots.resize(FGapLength + ASize);
}

void TGridRowList::MoveGap(std::size_t AIndex)
{
    if (FGapLength == 0) {
        FGapAt = 0;
        return;
    }
    const auto slots = FSlots.begin();
    const auto gap = static_cast<std::ptrdiff_t>(FGapLength);
    const auto from = static_cast<std::ptrdiff_t>(FGapAt);
    const auto to = static_cast<std::ptrdiff_t>(AIndex);
    if (to < from)
        std::move_backward(slots + to, slots + from, slots + from + gap);
    else
        std::move(slots + from + gap, slots + to + gap, slots + from);
    FGapAt = AIndex;
}

void TGridRowList::Open(std::size_t AIndex, std::size_t ACount)
{
    if (ACount == 0)
        return;
    if (AIndex >= FGapAt && BelowCostsLess(Size() - AIndex, AIndex - FGapAt)) {
        // The rows below the new ones move down into the room after the last.
        const std::size_t oldSize = Size();
        Resize(oldSize + ACount);
        const auto first = FSlots.begin() + static_cast<std::ptrdiff_t>(FGapLength);
        std::move_backward(first + static_cast<std::ptrdiff_t>(AIndex), first + static_cast<std::ptrdiff_t>(oldSize),
                           FSlots.end());
        return;
    }
    // The first places of the gap, moved to AIndex, are the new rows.
    MakeGapRoom(ACount);
    // Rows opened one after another at one place find the gap there: no call.
    if (AIndex != FGapAt)
        MoveGap(AIndex);
    FGapLength -= ACount;
    FGapAt = FGapLength == 0 ? 0 : AIndex + ACount;
}

void TGridRowList::MakeGapRoom(std::size_t ACount)
{
    // Half the rows held again as room: the next Size() / 2 rows opened at one place move
    // nothing but the rows between it and the gap.
    if (FGapLength < ACount)
        Relocate(ACount + std::max<std::size_t>(Size(), 16) / 2, Size());
}

void TGridRowList::Relocate(std::size_t AGapLength, std::size_t ARows)
{
    std::vector<TGridRow> slots;
    slots.reserve(AGapLength + std::max(ARows, Size()));
    const auto gapAt = static_cast<std::ptrdiff_t>(FGapAt);
    std::move(FSlots.begin(), FSlots.begin() + gapAt, std::back_inserter(slots));
    slots.resize(slots.size() + AGapLength);
    std::move(FSlots.begin() + gapAt + static_cast<std::ptrdiff_t>(FGapLength), FSlots.end(),
              std::back_inserter(slots));
    FSlots.swap(slots);
    FGapLength = AGapLength;
    if (FGapLength == 0)
        FGapAt = 0;
}

void TGridRowList::Close(std::size_t AIndex, std::size_t ACount)
{
    if (ACount == 0)
        return;
    const std::size_t end = AIndex + ACount;
    const std::size_t target = std::clamp(FGapAt, AIndex, end);
    if (AIndex >= FGapAt && BelowCostsLess(Size() - end, target - FGapAt)) {
        const auto from = FSlots.begin() + static_cast<std::ptrdiff_t>(Slot(AIndex));
        FSlots.erase(from, from + static_cast<std::ptrdiff_t>(ACount));
        return;
    }
    // The gap moves to the closed rows and takes them in.
    if (target != FGapAt)
        MoveGap(target);
    const auto slots = FSlots.begin();
    std::for_each(slots + static_cast<std::ptrdiff_t>(AIndex), slots + static_cast<std::ptrdiff_t>(target),
                  [](TGridRow& row) { row = TGridRow(); });
    std::for_each(slots + static_cast<std::ptrdiff_t>(target + FGapLength),
                  slots + static_cast<std::ptrdiff_t>(end + FGapLength), [](TGridRow& row) { row = TGridRow(); });
    FGapAt = AIndex;
    FGapLength += ACount;
}

namespace {

// The span of memory the rows' blocks lie in, cut into about as many stretches as there are
// blocks, numbered from the lowest address up: a counting sort by stretch then leaves a block or
// two in each, to be sorted in place. Blocks far apart (a very wide row in memory of its own)
// only make the stretches coarser.
class TMemoryStretches {
public:
    TMemoryStretches(std::uintptr_t ALow, std::uintptr_t AHigh, std::size_t ABlocks) : FLow(ALow)
    {
        while (((AHigh - ALow) >> FShift) >= ABlocks)
            ++FShift;
        FCount = ((AHigh - ALow) >> FShift) + 1;
    }
    std::size_t Count() const { return FCount; }
    std::size_t Of(const TGridRow& ARow) const { return (AddressOf(ARow) - FLow) >> FShift; }

private:
    std::uintptr_t FLow;
    unsigned FShift = 0;
    std::size_t FCount = 0;
};

// Where each stretch's first row goes once the rows are laid out stretch by stretch: AOf(i)
// names the stretch of the i-th of AItems rows.
template <typename TStretchOf>
std::vector<std::uint32_t> StretchStarts(const TMemoryStretches& AStretches, std::size_t AItems, TStretchOf AOf)
{
    std::vector<std::uint32_t> starts(AStretches.Count() + 1, 0);
    for (std::size_t i = 0; i < AItems; ++i)
        if (const auto stretch = AOf(i); stretch < AStretches.Count())
            ++starts[stretch + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    return starts;
}

// Sorts each stretch of AItems by address; AStarts[s] ends stretch s, where stretch s + 1 begins.
template <typename TItem, typename TLess>
void SortEachStretch(std::span<TItem> AItems, std::span<const std::uint32_t> AStarts, TLess ALess)
{
    auto begin = AItems.begin();
    for (std::size_t stretch = 0; stretch + 1 < AStarts.size(); ++stretch) {
        const auto end = AItems.begin() + static_cast<std::ptrdiff_t>(AStarts[stretch]);
        if (end - begin > 1)
            std::sort(begin, end, ALess);
        begin = end;
    }
}

// The rows that hold a block of cells: how many, the lowest and highest block, and how often a
// row's block lies below the one before, none in a grid filled from the top and never sorted.
struct TBlockSpan {
    std::size_t Blocks = 0;
    std::uintptr_t Low = UINTPTR_MAX;
    std::uintptr_t High = 0;
    std::size_t Descents = 0;

    bool Ascending() const { return Descents == 0; }
    // Whether a pass in row order reads the heap forward but for a jump back now and then, as
    // where the allocator handed a few rows room that earlier blocks left: only those jumps wait
    // on memory, where ordering the rows first would cost a pass and a list of every row.
    bool NearlyAscending() const { return Descents <= Blocks / 64; }
};

TBlockSpan SpanOfBlocks(std::span<const TGridRow> ARows)
{
    TBlockSpan span;
    std::uintptr_t last = 0;
    for (const TGridRow& row : ARows) {
        if (!row.Cells().data())
            continue;
        const auto at = AddressOf(row);
        span.Descents += at < last ? 1 : 0;
        last = at;
        span.Low = std::min(span.Low, at);
        span.High = std::max(span.High, at);
        ++span.Blocks;
    }
    return span;
}

// Frees the rows' cells one row after another, each row's cells first handed to ABeforeFree, the
// cells of the rows a few places on fetched meanwhile: freeing waits on nothing else, so the
// fetches of the next rows' cells overlap the frees of these, where a row's first read would
// otherwise wait on memory every time.
template <typename TBeforeFree>
void FreeCells(std::span<TGridRow> ARows, TBeforeFree ABeforeFree)
{
    constexpr std::size_t ahead = 4;
    constexpr std::size_t fetchedBytes = 512;
    for (std::size_t i = 0; i < ARows.size(); ++i) {
        if (i + ahead < ARows.size()) {
            const std::span<const TGridCell> cells = ARows[i + ahead].Cells();
            const auto* bytes = reinterpret_cast<const char*>(cells.data());
            const std::size_t size = std::min(cells.size_bytes(), fetchedBytes);
            for (std::size_t at = 0; at < size; at += 64)
                __builtin_prefetch(bytes + at);
        }
        ABeforeFree(ARows[i].Cells());
        ARows[i] = TGridRow();
    }
}

}  // namespace

std::vector<std::uint32_t> MemoryOrder(std::span<const TGridRow> ARows)
{
    const TBlockSpan span = SpanOfBlocks(ARows);
    std::vector<std::uint32_t> order;
    order.reserve(span.Blocks);
    for (std::size_t i = 0; i < ARows.size(); ++i)
        if (ARows[i].Cells().data())
            order.push_back(static_cast<std::uint32_t>(i));
    // Rows never sorted mostly lie in order already: one pass tells.
    if (span.Ascending())
        return order;
    const TMemoryStretches stretches(span.Low, span.High, span.Blocks);
    std::vector<std::uint32_t> starts =
        StretchStarts(stretches, order.size(), [&](std::size_t i) { return stretches.Of(ARows[order[i]]); });
    std::vector<std::uint32_t> sorted(order.size());
    for (const std::uint32_t index : order)
        sorted[starts[stretches.Of(ARows[index])]++] = index;
    SortEachStretch(std::span<std::uint32_t>(sorted), starts, [&](std::uint32_t a, std::uint32_t b) {
        return AddressOf(ARows[a]) < AddressOf(ARows[b]);
    });
    return sorted;
}

std::vector<TGridRow> TGridRowList::TakeInMemoryOrder()
{
    // The rows themselves go straight to their place by address, read in the order they lie in
    // the list: a list of indexes sorted first would then read the list at random, a miss per
    // row, where a row written to its place waits on nothing. The gap's places hold no cells.
    const TBlockSpan span = SpanOfBlocks(FSlots);
    std::vector<TGridRow> ordered;
    if (span.Ascending()) {
        ordered.reserve(span.Blocks);
        for (TGridRow& row : FSlots)
            if (row.Cells().data())
                ordered.push_back(std::move(row));
    } else {
        const TMemoryStretches stretches(span.Low, span.High, span.Blocks);
        // Rows without cells fall past the last stretch and are not counted.
        const auto stretchOf = [&](const TGridRow& row) {
            return row.Cells().data() ? stretches.Of(row) : stretches.Count();
        };
        std::vector<std::uint32_t> starts =
            StretchStarts(stretches, FSlots.size(), [&](std::size_t i) { return stretchOf(FSlots[i]); });
        ordered.resize(span.Blocks);
        // Each place holds an empty row, which owns nothing: the row is built over it, as an
        // assignment would first read the place to free what it held, a miss per row.
        for (TGridRow& row : FSlots)
            if (const std::size_t stretch = stretchOf(row); stretch < stretches.Count())
                std::construct_at(&ordered[starts[stretch]++], std::move(row));
        SortEachStretch(std::span<TGridRow>(ordered), starts,
                        [](const TGridRow& a, const TGridRow& b) { return AddressOf(a) < AddressOf(b); });
    }
    FSlots.clear();
    FGapAt = 0;
    FGapLength = 0;
    return ordered;
}

void TGridRowList::Clear()
{
    FreeEveryRow([](std::span<const TGridCell>) {});
}

void TGridRowList::Clear(const std::function<void(std::span<const TGridCell> ACells)>& ABeforeFree)
{
    FreeEveryRow([&](std::span<const TGridCell> cells) {
        if (!cells.empty())
            ABeforeFree(cells);
    });
}

template <typename TBeforeFree>
void TGridRowList::FreeEveryRow(TBeforeFree ABeforeFree)
{
    // Rows whose blocks nearly rise row by row go as they lie, without a list of them.
    if (SpanOfBlocks(FSlots).NearlyAscending()) {
        FreeCells(FSlots, ABeforeFree);
        FSlots.clear();
    } else {
        std::vector<TGridRow> ordered = TakeInMemoryOrder();
        FreeCells(ordered, ABeforeFree);
    }
    FGapAt = 0;
    FGapLength = 0;
}

std::vector<TGridRow> TGridRowList::Take(std::span<const int> ASorted)
{
    CheckAscendingLines(ASorted);
    if (!IsRun(ASorted)) {
        // The gap, moved to the front, lies before every row.
        MakeSideBySide();
        return TakeLines(FSlots, ASorted, FGapLength);
    }
    std::vector<TGridRow> taken;
    taken.reserve(ASorted.size());
    if (!ASorted.empty() && static_cast<std::size_t>(ASorted.front()) < Size()) {
        const auto start = static_cast<std::size_t>(ASorted.front());
        const std::size_t count = std::min(ASorted.size(), Size() - start);
        for (std::size_t i = 0; i < count; ++i)
            taken.push_back(std::move((*this)[start + i]));
        Close(start, count);
    }
    // Rows past the list's end are taken empty.
    taken.resize(ASorted.size());
    return taken;
}

void TGridRowList::Put(std::span<const int> AFinal, std::vector<TGridRow> AValues)
{
    if (AFinal.size() != AValues.size())
        GridIndexError();
    CheckAscendingLines(AFinal);
    if (!IsRun(AFinal)) {
        // The gap, moved to the front, takes no value and comes before every final place, so
        // it keeps its place as PutLines fills the others in order.
        MakeSideBySide();
        PutLines(FSlots, AFinal, std::move(AValues), FGapLength);
        return;
    }
    if (AFinal.empty())
        return;
    const auto start = static_cast<std::size_t>(AFinal.front());
    if (start > Size())
        Resize(start);
    Open(start, AValues.size());
    for (std::size_t i = 0; i < AValues.size(); ++i)
        (*this)[start + i] = std::move(AValues[i]);
}

void TGridRowList::Remove(std::span<const int> ASorted)
{
    if (ASorted.empty() || static_cast<std::size_t>(ASorted.front()) >= Size())
        return;
    const bool run =
        std::adjacent_find(ASorted.begin(), ASorted.end(), [](int a, int b) { return b - a > 1; }) == ASorted.end();
    if (run) {
        const auto start = static_cast<std::size_t>(ASorted.front());
        Close(start, std::min(static_cast<std::size_t>(ASorted.back()) + 1, Size()) - start);
        return;
    }
    // One stable pass: each kept row moves at most once, straight to its final place.
    const std::span<TGridRow> rows = Rows();
    auto next = ASorted.begin();
    std::size_t write = static_cast<std::size_t>(*next);
    for (std::size_t read = write; read < rows.size(); ++read) {
        while (next != ASorted.end() && static_cast<std::size_t>(*next) < read)
            ++next;
        if (next != ASorted.end() && static_cast<std::size_t>(*next) == read)
            continue;
        rows[write++] = std::move(rows[read]);
    }
    Resize(write);
}

void TGridRowList::Permute(std::size_t AFirst, std::span<const int> AOrigins)
{
    // Gathered into a list of their own, then put back in order: the rows are read in an order
    // known ahead, so each read is asked for a few rows before it is needed, where following the
    // permutation's cycles waits on every row it moves.
    constexpr std::size_t Ahead = 16;
    const std::size_t count = AOrigins.size();
    const std::span<TGridRow> rows = std::span<TGridRow>(Rows()).subspan(AFirst, count);
    std::vector<TGridRow> gathered;
    gathered.reserve(count);
    for (std::size_t at = 0; at < count; ++at) {
        if (at + Ahead < count)
            __builtin_prefetch(&rows[static_cast<std::size_t>(AOrigins[at + Ahead])], 1);
        gathered.push_back(std::move(rows[static_cast<std::size_t>(AOrigins[at])]));
    }
    std::move(gathered.begin(), gathered.end(), rows.begin());
}

}  // namespace plat
