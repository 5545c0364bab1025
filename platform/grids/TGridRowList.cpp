#include "platform/grids/TGridRowList.h"

#include "platform/grids/BatchLines.h"
#include "platform/grids/EInvalidGridOperation.h"

#include <algorithm>
#include <cstdint>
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

}  // namespace

void TGridRowList::Resize(std::size_t ASize)
{
    if (FFirst + ASize > FSlots.capacity())
        Relocate(Size() / 8, std::max(ASize, 2 * Size()));
    FSlots.resize(FFirst + ASize);
}

void TGridRowList::Open(std::size_t AIndex, std::size_t ACount)
{
    if (ACount == 0)
        return;
    if (AIndex >= Size() - AIndex) {
        // The rows below the new ones move down into the room after the last.
        const std::size_t oldSize = Size();
        Resize(oldSize + ACount);
        const auto first = FSlots.begin() + static_cast<std::ptrdiff_t>(FFirst);
        std::move_backward(first + static_cast<std::ptrdiff_t>(AIndex), first + static_cast<std::ptrdiff_t>(oldSize),
                           FSlots.end());
        return;
    }
    MakeFrontRoom(ACount);
    // The rows above the new ones move up into the room; the places they leave are the new rows.
    const auto first = FSlots.begin() + static_cast<std::ptrdiff_t>(FFirst);
    std::move(first, first + static_cast<std::ptrdiff_t>(AIndex), first - static_cast<std::ptrdiff_t>(ACount));
    FFirst -= ACount;
}

void TGridRowList::MakeFrontRoom(std::size_t ACount)
{
    // Half the rows held again as room: the next Size() / 2 rows opened at the front move
    // nothing but the rows above them.
    if (FFirst < ACount)
        Relocate(ACount + std::max<std::size_t>(Size(), 16) / 2, Size());
}

void TGridRowList::Relocate(std::size_t AFrontRoom, std::size_t ARows)
{
    std::vector<TGridRow> slots;
    slots.reserve(AFrontRoom + std::max(ARows, Size()));
    slots.resize(AFrontRoom);
    for (TGridRow& row : Rows())
        slots.push_back(std::move(row));
    FSlots.swap(slots);
    FFirst = AFrontRoom;
}

void TGridRowList::Close(std::size_t AIndex, std::size_t ACount)
{
    if (ACount == 0)
        return;
    const auto first = FSlots.begin() + static_cast<std::ptrdiff_t>(FFirst);
    const auto from = first + static_cast<std::ptrdiff_t>(AIndex);
    const auto to = from + static_cast<std::ptrdiff_t>(ACount);
    if (AIndex >= Size() - AIndex - ACount) {
        FSlots.erase(from, to);
        return;
    }
    // The rows above the closed ones move down over them; the places they leave join the room.
    std::for_each(from, to, [](TGridRow& row) { row = TGridRow(); });
    std::move_backward(first, from, to);
    FFirst += ACount;
}

void TGridRowList::Clear()
{
    TakeInMemoryOrder();
}

std::vector<TGridRow> TGridRowList::TakeInMemoryOrder()
{
    std::vector<TGridRow> held;
    held.reserve(Size());
    std::uintptr_t low = UINTPTR_MAX;
    std::uintptr_t high = 0;
    bool ascending = true;
    for (TGridRow& row : Rows()) {
        if (!row.Cells().data())
            continue;
        const auto at = AddressOf(row);
        ascending = ascending && at > high;
        low = std::min(low, at);
        high = std::max(high, at);
        held.push_back(std::move(row));
    }
    FSlots.clear();
    FFirst = 0;
    // Rows never sorted mostly lie in order already: one pass tells.
    if (ascending)
        return held;
    // A counting sort on the blocks' addresses, in about as many stretches of memory as there are
    // blocks: a stretch then holds a block or two, sorted in place. Blocks far apart (a very wide
    // row in memory of its own) only make the stretches coarser. The rows themselves move, so
    // that whoever frees them reads rows and cells forward.
    unsigned shift = 0;
    while (((high - low) >> shift) >= held.size())
        ++shift;
    std::vector<std::uint32_t> stretches(held.size());
    std::vector<std::uint32_t> starts(((high - low) >> shift) + 2, 0);
    for (std::size_t i = 0; i < held.size(); ++i) {
        stretches[i] = static_cast<std::uint32_t>((AddressOf(held[i]) - low) >> shift);
        ++starts[stretches[i] + 1];
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    // Indexes are scattered, not rows: a row moved into place would first read the place.
    std::vector<std::uint32_t> order(held.size());
    for (std::size_t i = 0; i < held.size(); ++i)
        order[starts[stretches[i]]++] = static_cast<std::uint32_t>(i);
    std::vector<TGridRow> ordered;
    ordered.reserve(held.size());
    for (const std::uint32_t i : order)
        ordered.push_back(std::move(held[i]));
    // starts[i] now ends stretch i, where stretch i + 1 begins.
    auto begin = ordered.begin();
    for (std::size_t stretch = 0; stretch + 1 < starts.size(); ++stretch) {
        const auto end = ordered.begin() + static_cast<std::ptrdiff_t>(starts[stretch]);
        if (end - begin > 1)
            std::sort(begin, end, [](const TGridRow& a, const TGridRow& b) { return AddressOf(a) < AddressOf(b); });
        begin = end;
    }
    return ordered;
}

std::vector<int> TGridRowList::InSlots(std::span<const int> AIndexes) const
{
    std::vector<int> shifted(AIndexes.begin(), AIndexes.end());
    for (int& index : shifted)
        index += static_cast<int>(FFirst);
    return shifted;
}

std::vector<TGridRow> TGridRowList::Take(std::span<const int> ASorted)
{
    CheckAscendingLines(ASorted);
    if (!IsRun(ASorted))
        return TakeLines(FSlots, InSlots(ASorted));
    std::vector<TGridRow> taken(ASorted.size());
    if (ASorted.empty() || static_cast<std::size_t>(ASorted.front()) >= Size())
        return taken;
    const auto start = static_cast<std::size_t>(ASorted.front());
    const std::size_t count = std::min(ASorted.size(), Size() - start);
    for (std::size_t i = 0; i < count; ++i)
        taken[i] = std::move((*this)[start + i]);
    Close(start, count);
    return taken;
}

void TGridRowList::Put(std::span<const int> AFinal, std::vector<TGridRow> AValues)
{
    if (AFinal.size() != AValues.size())
        GridIndexError();
    CheckAscendingLines(AFinal);
    if (!IsRun(AFinal)) {
        // The room before the first row takes no value and comes before every final place, so
        // it keeps its place as PutLines fills the others in order.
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

}  // namespace plat
