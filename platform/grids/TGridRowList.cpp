#include "platform/grids/TGridRowList.h"

#include "platform/grids/BatchLines.h"
#include "platform/grids/EInvalidGridOperation.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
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

void TGridRowList::Clear()
{
    TakeInMemoryOrder();
}

std::vector<std::uint32_t> MemoryOrder(std::span<const TGridRow> ARows)
{
    std::vector<std::uint32_t> order;
    order.reserve(ARows.size());
    std::uintptr_t low = UINTPTR_MAX;
    std::uintptr_t high = 0;
    bool ascending = true;
    for (std::size_t i = 0; i < ARows.size(); ++i) {
        if (!ARows[i].Cells().data())
            continue;
        const auto at = AddressOf(ARows[i]);
        ascending = ascending && at > high;
        low = std::min(low, at);
        high = std::max(high, at);
        order.push_back(static_cast<std::uint32_t>(i));
    }
    // Rows never sorted mostly lie in order already: one pass tells.
    if (ascending)
        return order;
    // A counting sort on the blocks' addresses, in about as many stretches of memory as there are
    // blocks: a stretch then holds a block or two, sorted in place. Blocks far apart (a very wide
    // row in memory of its own) only make the stretches coarser.
    unsigned shift = 0;
    while (((high - low) >> shift) >= order.size())
        ++shift;
    std::vector<std::uint32_t> stretches(order.size());
    std::vector<std::uint32_t> starts(((high - low) >> shift) + 2, 0);
    for (std::size_t i = 0; i < order.size(); ++i) {
        stretches[i] = static_cast<std::uint32_t>((AddressOf(ARows[order[i]]) - low) >> shift);
        ++starts[stretches[i] + 1];
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<std::uint32_t> sorted(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        sorted[starts[stretches[i]]++] = order[i];
    // starts[i] now ends stretch i, where stretch i + 1 begins.
    auto begin = sorted.begin();
    for (std::size_t stretch = 0; stretch + 1 < starts.size(); ++stretch) {
        const auto end = sorted.begin() + static_cast<std::ptrdiff_t>(starts[stretch]);
        if (end - begin > 1)
            std::sort(begin, end, [&](std::uint32_t a, std::uint32_t b) {
                return AddressOf(ARows[a]) < AddressOf(ARows[b]);
            });
        begin = end;
    }
    return sorted;
}

std::vector<TGridRow> TGridRowList::TakeInMemoryOrder()
{
    // Indexes are scattered, not rows: a row moved into place would first read the place. The
    // rows themselves move, so that whoever frees them reads rows and cells forward. The gap's
    // places hold no cells: no need to move it out of the way.
    std::vector<TGridRow> ordered;
    const std::vector<std::uint32_t> order = MemoryOrder(FSlots);
    ordered.reserve(order.size());
    for (const std::uint32_t i : order)
        ordered.push_back(std::move(FSlots[i]));
    FSlots.clear();
    FGapAt = 0;
    FGapLength = 0;
    return ordered;
}

std::vector<int> TGridRowList::InSlots(std::span<const int> AIndexes) const
{
    std::vector<int> shifted(AIndexes.begin(), AIndexes.end());
    for (int& index : shifted)
        index += static_cast<int>(FGapLength);
    return shifted;
}

std::vector<TGridRow> TGridRowList::Take(std::span<const int> ASorted)
{
    CheckAscendingLines(ASorted);
    if (!IsRun(ASorted)) {
        MakeSideBySide();
        return TakeLines(FSlots, InSlots(ASorted));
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
        PutLines(FSlots, InSlots(AFinal), std::move(AValues));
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
