/*
 * Keeps the sizes of one grid axis and answers pixel queries over them. Until the first own size
 * there are no chunks, and every query is arithmetic on the default extent. SetSizePx builds the
 * chunks. From then on, each change edits the entries and the extent of one chunk, and then either
 * adjusts the two Fenwick trees in place or rebuilds them with IndexChunks when chunks split,
 * join, appear or vanish. Bulk changes flatten the chunks with OwnSizes, rewrite the list, rebuild
 * with Chunk, and then drop the chunks through ForgetOwnSizesIfNone if no own size is left.
 * FChunks, FChunkExtentsPx, both trees and FOwnSizeCount must agree after each public call.
 */
#include "platform/grids/TGridAxis.h"

#include "platform/grids/BatchLines.h"
#include "platform/grids/EInvalidGridOperation.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>

namespace plat {

namespace {

void CheckSize(int ASizePx)
{
    // Zero is allowed: a size of 0 hides an index, and a line width of 0 draws no lines.
    if (ASizePx < 0)
        throw EInvalidGridOperation("Grid size out of range");
}

}  // namespace

// The axis starts with no indexes and no chunks; only the default size is checked.
TGridAxis::TGridAxis(int AMaxCount, int ADefaultSizePx) : FMaxCount(AMaxCount), FDefaultSizePx(ADefaultSizePx)
{
    CheckSize(ADefaultSizePx);
}

int TGridAxis::OwnOf(int ASizePx) const
{
    // Example with a default of 24: 30 stays 30, 0 stays 0 (hidden), and both 24 and -5 become -1.
    return ASizePx < 0 || ASizePx == FDefaultSizePx ? -1 : ASizePx;
}

void TGridAxis::CheckFirstScrolled(int AFirstScrolled) const
{
    // FCount itself is allowed as the first scrolled index.
    if (AFirstScrolled < FFixedCount || AFirstScrolled > FCount)
        GridIndexError();
}

std::pair<std::size_t, std::size_t> TGridAxis::Locate(int AIndex) const
{
    // The min keeps AIndex == Count, which lies past every chunk, in the last chunk at one past
    // its end. Example: with chunks of 128, 128 and 44 entries, index 200 is in chunk 1 at offset
    // 72.
    const int chunk = std::min(FChunkCounts.LastPrefixWithin(AIndex), FChunkCounts.Count() - 1);
    return {static_cast<std::size_t>(chunk), static_cast<std::size_t>(AIndex - FChunkCounts.Prefix(chunk))};
}

std::vector<int> TGridAxis::OwnSizes() const
{
    std::vector<int> sizesPx;
    sizesPx.reserve(static_cast<std::size_t>(FCount));
    for (const std::vector<int>& chunk : FChunks)
        sizesPx.insert(sizesPx.end(), chunk.begin(), chunk.end());
    return sizesPx;
}

void TGridAxis::Chunk(std::vector<int> AOwnSizesPx)
{
    // Sizes equal to the default become -1 before counting, so FOwnSizeCount counts only real own
    // sizes.
    for (int& own : AOwnSizesPx)
        own = OwnOf(own);
    FChunks.clear();
    // Example: 300 sizes give chunks of 128, 128 and 44 entries.
    for (std::size_t from = 0; from < AOwnSizesPx.size(); from += ChunkLength) {
        const auto begin = AOwnSizesPx.begin() + static_cast<std::ptrdiff_t>(from);
        FChunks.emplace_back(begin, begin + static_cast<std::ptrdiff_t>(std::min(ChunkLength, AOwnSizesPx.size() - from)));
    }
    FOwnSizeCount = static_cast<int>(std::count_if(AOwnSizesPx.begin(), AOwnSizesPx.end(), [](int px) { return px >= 0; }));
    RecountChunks();
}

void TGridAxis::RecountChunks()
{
    // Every extent includes the line width, so each chunk is summed again and both trees rebuilt.
    FChunkExtentsPx.resize(FChunks.size());
    for (std::size_t c = 0; c < FChunks.size(); ++c)
        RecountChunk(c);
    IndexChunks();
}

std::int64_t TGridAxis::ExtentsPx(const std::vector<int>& AChunk, std::size_t AFrom, std::size_t ATo) const
{
    // Summed in 64 bits, since 128 extents can pass the int range.
    std::int64_t extentPx = 0;
    for (std::size_t i = AFrom; i < ATo; ++i)
        extentPx += OwnExtentOf(AChunk[i]);
    return extentPx;
}

void TGridAxis::RecountChunk(std::size_t AChunk)
{
    FChunkExtentsPx[AChunk] = ExtentsPx(FChunks[AChunk], 0, FChunks[AChunk].size());
}

void TGridAxis::IndexChunks()
{
    const int chunks = static_cast<int>(FChunks.size());
    // A full rebuild, needed whenever the set of chunks changes, which in-place adds cannot
    // express.
    FChunkCounts.Build(chunks, [this](int c) { return static_cast<std::int64_t>(FChunks[static_cast<std::size_t>(c)].size()); });
    FChunkPx.Build(chunks, [this](int c) { return FChunkExtentsPx[static_cast<std::size_t>(c)]; });
}

void TGridAxis::AppendDefaults(int AAdded)
{
    const std::int64_t defaultPx = DefaultExtentPx();
    auto left = static_cast<std::size_t>(AAdded);
    // Needs at least one chunk. The last chunk is topped up first so appending leaves no short
    // chunk behind. Example: a last chunk of 100 entries with 200 added takes 28, then new chunks
    // of 128 and 44 follow.
    if (const std::size_t last = FChunks.size() - 1; FChunks[last].size() < ChunkLength) {
        const std::size_t room = std::min(left, ChunkLength - FChunks[last].size());
        // New entries are -1, so FOwnSizeCount does not change.
        FChunks[last].resize(FChunks[last].size() + room, -1);
        const std::int64_t extentPx = static_cast<std::int64_t>(room) * defaultPx;
        FChunkExtentsPx[last] += extentPx;
        FChunkCounts.Add(static_cast<int>(last), static_cast<std::int64_t>(room));
        FChunkPx.Add(static_cast<int>(last), extentPx);
        left -= room;
    }
    for (; left > 0; left -= std::min(left, ChunkLength)) {
        const std::size_t length = std::min(left, ChunkLength);
        FChunks.emplace_back(length, -1);
        FChunkExtentsPx.push_back(static_cast<std::int64_t>(length) * defaultPx);
        FChunkCounts.Append(static_cast<std::int64_t>(length));
        FChunkPx.Append(FChunkExtentsPx.back());
    }
}

void TGridAxis::DropLast(int ARemoved)
{
    for (auto left = static_cast<std::size_t>(ARemoved); left > 0;) {
        const std::size_t last = FChunks.size() - 1;
        std::vector<int>& chunk = FChunks[last];
        const std::size_t dropped = std::min(left, chunk.size());
        const std::size_t kept = chunk.size() - dropped;
        // Own sizes in the dropped tail are uncounted before the entries go.
        FOwnSizeCount -= static_cast<int>(std::count_if(chunk.begin() + static_cast<std::ptrdiff_t>(kept), chunk.end(),
                                                        [](int px) { return px >= 0; }));
        // A chunk dropped whole is popped, and the trees are cut back to the chunks before it;
        // otherwise the dropped extents are summed before the resize removes them. Dropping every
        // index leaves no chunks at all.
        if (kept == 0) {
            FChunks.pop_back();
            FChunkExtentsPx.pop_back();
            FChunkCounts.Truncate(static_cast<int>(last));
            FChunkPx.Truncate(static_cast<int>(last));
        } else {
            const std::int64_t extentPx = ExtentsPx(chunk, kept, chunk.size());
            chunk.resize(kept);
            FChunkExtentsPx[last] -= extentPx;
            FChunkCounts.Add(static_cast<int>(last), -static_cast<std::int64_t>(dropped));
            FChunkPx.Add(static_cast<int>(last), -extentPx);
        }
        left -= dropped;
    }
}

void TGridAxis::InsertOwnSize(int AIndex, int AOwnPx)
{
    const auto [c, offset] = Locate(AIndex);
    std::vector<int>& chunk = FChunks[c];
    chunk.insert(chunk.begin() + static_cast<std::ptrdiff_t>(offset), AOwnPx);
    const std::int64_t extentPx = OwnExtentOf(AOwnPx);
    FChunkExtentsPx[c] += extentPx;
    // The bool adds 1 only for a real own size; an inserted -1 leaves the count as it is.
    FOwnSizeCount += AOwnPx >= 0;
    // Within the limit, the trees take the added index and its extent in place.
    if (chunk.size() <= ChunkLength) {
        FChunkCounts.Add(static_cast<int>(c), 1);
        FChunkPx.Add(static_cast<int>(c), extentPx);
        return;
    }
    // Halves, so that the next ChunkLength / 2 inserts here shift no more than a chunk.
    std::vector<int> back(chunk.begin() + static_cast<std::ptrdiff_t>(ChunkLength / 2), chunk.end());
    // Example: a chunk reaching 129 keeps 64 entries and its new neighbour takes 65; shrink_to_fit
    // gives back memory the first half no longer needs.
    chunk.resize(ChunkLength / 2);
    chunk.shrink_to_fit();
    FChunks.insert(FChunks.begin() + static_cast<std::ptrdiff_t>(c) + 1, std::move(back));
    // The zero is a placeholder: both extents are summed again below, and the trees are rebuilt
    // since a chunk was added.
    FChunkExtentsPx.insert(FChunkExtentsPx.begin() + static_cast<std::ptrdiff_t>(c) + 1, 0);
    RecountChunk(c);
    RecountChunk(c + 1);
    IndexChunks();
}

int TGridAxis::TakeOwnSize(int AIndex)
{
    const auto [c, offset] = Locate(AIndex);
    std::vector<int>& chunk = FChunks[c];
    // Read before the erase so it can be returned; Move puts it back at the new place.
    const int own = chunk[offset];
    chunk.erase(chunk.begin() + static_cast<std::ptrdiff_t>(offset));
    const std::int64_t extentPx = OwnExtentOf(own);
    FChunkExtentsPx[c] -= extentPx;
    FOwnSizeCount -= own >= 0;
    // Under 32 entries the chunk is joined or evened out, which rebuilds both trees, so the
    // in-place tree update is skipped on that path.
    if (chunk.size() < ChunkLength / 4) {
        JoinSmallChunk(c);
    } else {
        FChunkCounts.Add(static_cast<int>(c), -1);
        FChunkPx.Add(static_cast<int>(c), -extentPx);
    }
    return own;
}

// Keeps the number of chunks near n / ChunkLength, so that the trees over them stay small and a
// run of deletes leaves no trail of nearly empty chunks behind.
void TGridAxis::JoinSmallChunk(std::size_t AChunk)
{
    // An emptied chunk is removed; if it was the only one, the axis is left with no chunks.
    if (FChunks[AChunk].empty()) {
        FChunks.erase(FChunks.begin() + static_cast<std::ptrdiff_t>(AChunk));
        FChunkExtentsPx.erase(FChunkExtentsPx.begin() + static_cast<std::ptrdiff_t>(AChunk));
    } else if (FChunks.size() > 1) {
        // The small chunk joins the chunk after it, or the one before when it is the last.
        const std::size_t front = AChunk + 1 < FChunks.size() ? AChunk : AChunk - 1;
        std::vector<int>& first = FChunks[front];
        std::vector<int>& second = FChunks[front + 1];
        first.insert(first.end(), second.begin(), second.end());
        if (first.size() <= ChunkLength) {
            FChunks.erase(FChunks.begin() + static_cast<std::ptrdiff_t>(front) + 1);
            FChunkExtentsPx.erase(FChunkExtentsPx.begin() + static_cast<std::ptrdiff_t>(front) + 1);
        } else {
            // Too many for one chunk: both get half, well above the size that joins again.
            const auto half = first.begin() + static_cast<std::ptrdiff_t>(first.size() / 2);
            // Example: 31 entries joined to a full 128 give 159, split as 79 and 80.
            second.assign(half, first.end());
            first.erase(half, first.end());
        }
        RecountChunk(front);
        // After a plain join the second chunk is gone, so only a split recounts it.
        if (front + 1 < FChunks.size())
            RecountChunk(front + 1);
    }
    // Also reached by a lone small chunk with no neighbour; its entries stay, but the trees, which
    // TakeOwnSize left untouched on this path, are rebuilt.
    IndexChunks();
}

void TGridAxis::ForgetOwnSizesIfNone()
{
    if (FOwnSizeCount == 0) {
        // Swapping with empty vectors releases their memory, which clear would keep.
        std::vector<std::vector<int>>().swap(FChunks);
        std::vector<std::int64_t>().swap(FChunkExtentsPx);
        FChunkCounts = FenwickTree();
        FChunkPx = FenwickTree();
    }
}

void TGridAxis::SetCount(int ACount)
{
    // The bound is one past FMaxCount, so the count may reach FMaxCount itself.
    CheckGridIndex(ACount, FMaxCount + 1);
    // Without chunks only the count changes; with equal counts DropLast removes nothing.
    if (HasChunks() && ACount > FCount)
        AppendDefaults(ACount - FCount);
    else if (HasChunks())
        DropLast(FCount - ACount);
    FCount = ACount;
    FFixedCount = std::min(FFixedCount, FCount);
}

void TGridAxis::SetFixedCount(int AFixedCount)
{
    CheckGridIndex(AFixedCount, FCount + 1);
    FFixedCount = AFixedCount;
}

void TGridAxis::SetDefaultSizePx(int ASizePx)
{
    CheckSize(ASizePx);
    FDefaultSizePx = ASizePx;
    // Zeroing the count makes ForgetOwnSizesIfNone drop the chunks, whatever they held.
    FOwnSizeCount = 0;
    ForgetOwnSizesIfNone();
}

void TGridAxis::SetLineWidthPx(int AWidthPx)
{
    CheckSize(AWidthPx);
    FLineWidthPx = AWidthPx;
    // With no chunks, nothing is summed here.
    RecountChunks();
}

int TGridAxis::GetSizePx(int AIndex) const
{
    CheckGridIndex(AIndex, FCount);
    if (HasChunks()) {
        const auto [c, offset] = Locate(AIndex);
        const int own = FChunks[c][offset];
        if (own >= 0)
            return own;
    }
    return FDefaultSizePx;
}

void TGridAxis::SetSizePx(int AIndex, int ASizePx)
{
    CheckGridIndex(AIndex, FCount);
    const int sizePx = OwnOf(ASizePx);
    // The first own size costs one O(n) pass, which chunks every index at the default; asking for
    // the default while there are no chunks changes nothing.
    if (!HasChunks()) {
        if (sizePx < 0)
            return;
        Chunk(std::vector<int>(static_cast<std::size_t>(FCount), -1));
    }
    const auto [c, offset] = Locate(AIndex);
    int& own = FChunks[c][offset];
    // Chunk lengths stay the same, so only the pixel tree takes the change.
    const std::int64_t deltaPx = OwnExtentOf(sizePx) - OwnExtentOf(own);
    FOwnSizeCount += (sizePx >= 0) - (own >= 0);
    own = sizePx;
    FChunkExtentsPx[c] += deltaPx;
    FChunkPx.Add(static_cast<int>(c), deltaPx);
}

void TGridAxis::AddToSizes(int AStepPx)
{
    // Example with default 20: a step of 5 would make default-size indexes 25, and a step of -20
    // would bring them to 0, so they keep 20.
    const bool defaultChanges = FDefaultSizePx > 0 && FDefaultSizePx + AStepPx > 0;
    // Nothing changes for a zero step, an empty axis, or a list of only default sizes whose
    // default stays as it is.
    if (AStepPx == 0 || FCount == 0 || (!HasChunks() && !defaultChanges))
        return;
    std::vector<int> sizesPx = HasChunks() ? OwnSizes() : std::vector<int>(static_cast<std::size_t>(FCount), -1);
    for (int& own : sizesPx) {
        // FDefaultSizePx itself stays as it is. With default 20 and a step of 2, default entries
        // become own sizes of 22, while an own 18 becomes 20 and Chunk turns it back into -1.
        const int sizePx = own >= 0 ? own : FDefaultSizePx;
        if (sizePx > 0 && sizePx + AStepPx > 0)
            own = sizePx + AStepPx;
    }
    Chunk(std::move(sizesPx));
    ForgetOwnSizesIfNone();
}

void TGridAxis::Insert(int AIndex)
{
    CheckGridIndex(AIndex, FCount + 1);
    // The current count must be below the maximum, leaving room for one more.
    CheckGridIndex(FCount, FMaxCount);
    if (HasChunks())
        InsertOwnSize(AIndex, -1);
    ++FCount;
}

void TGridAxis::Delete(int AIndex)
{
    CheckGridIndex(AIndex, FCount);
    if (HasChunks())
        TakeOwnSize(AIndex);
    --FCount;
    FFixedCount = std::min(FFixedCount, FCount);
}

void TGridAxis::Move(int AFrom, int ATo)
{
    CheckGridIndex(AFrom, FCount);
    CheckGridIndex(ATo, FCount);
    // Without chunks every index has the default size, so moving one changes nothing.
    if (!HasChunks() || AFrom == ATo)
        return;
    // Taken out first, then inserted at ATo in the shortened list, so it ends at ATo.
    InsertOwnSize(ATo, TakeOwnSize(AFrom));
}

void TGridAxis::RemoveIndexes(std::span<const int> AIndexes)
{
    // Every index is checked before anything is removed, so one bad index leaves the axis
    // unchanged.
    for (int index : AIndexes)
        CheckGridIndex(index, FCount);
    // Rows taken out by the million come strictly ascending already: they are read where they
    // lie, not copied first.
    std::vector<int> ordered;
    std::span<const int> sorted = AIndexes;
    // greater_equal finds any adjacent pair that is not strictly ascending; only then are the
    // indexes copied, sorted and deduplicated.
    if (std::adjacent_find(AIndexes.begin(), AIndexes.end(), std::greater_equal<int>()) != AIndexes.end()) {
        ordered.assign(AIndexes.begin(), AIndexes.end());
        std::sort(ordered.begin(), ordered.end());
        ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());
        sorted = ordered;
    }
    if (sorted.empty())
        return;
    // Example: removing 500 of 100000 indexes, 500 * 128 = 64000 is below the count, so they are
    // taken one by one, highest first, so the indexes still to go keep their place.
    if (HasChunks() && sorted.size() * ChunkLength < static_cast<std::size_t>(FCount)) {
        // Fewer indexes than chunks: each costs a chunk's shift, less than a pass over all.
        for (auto index = sorted.rbegin(); index != sorted.rend(); ++index)
            TakeOwnSize(*index);
    } else if (HasChunks()) {
        std::vector<int> sizesPx = OwnSizes();
        auto next = sorted.begin();
        // Entries before the first removed index stay where they are. Example: removing 1 and 3
        // from a b c d e moves c to 1 and e to 2, leaving a c e.
        std::size_t write = static_cast<std::size_t>(*next);
        for (std::size_t read = write; read < sizesPx.size(); ++read) {
            if (next != sorted.end() && static_cast<std::size_t>(*next) == read) {
                ++next;
                continue;
            }
            sizesPx[write++] = sizesPx[read];
        }
        sizesPx.resize(write);
        Chunk(std::move(sizesPx));
        ForgetOwnSizesIfNone();
    }
    // Without chunks, only the count changes.
    FCount -= static_cast<int>(sorted.size());
    FFixedCount = std::min(FFixedCount, FCount);
}

void TGridAxis::InsertIndexes(std::span<const int> AFinalIndexes, std::span<const int> ASizesPx)
{
    const int added = static_cast<int>(AFinalIndexes.size());
    // Sizes and indexes must pair one to one.
    if (ASizesPx.size() != AFinalIndexes.size())
        GridIndexError();
    if (added == 0)
        return;
    // The new count may not pass FMaxCount.
    CheckGridIndex(FCount + added, FMaxCount + 1);
    CheckAscendingLines(AFinalIndexes);
    // Since the indexes ascend, the last one is the largest and must lie below the new count.
    CheckGridIndex(AFinalIndexes.back(), FCount + added);
    // If no new index brings a size other than the default and there are no chunks, only the count
    // changes.
    const bool ownSizes = std::any_of(ASizesPx.begin(), ASizesPx.end(), [this](int px) { return OwnOf(px) >= 0; });
    // The same trade as in RemoveIndexes: a few insertions each shift one chunk, while many
    // rebuild once.
    if (HasChunks() && static_cast<std::size_t>(added) * ChunkLength < static_cast<std::size_t>(FCount)) {
        // Ascending, each index goes straight to its final place: those before it are in theirs.
        for (std::size_t i = 0; i < AFinalIndexes.size(); ++i)
            InsertOwnSize(AFinalIndexes[i], OwnOf(ASizesPx[i]));
    } else if (HasChunks() || ownSizes) {
        std::vector<int> sizesPx = HasChunks() ? OwnSizes() : std::vector<int>(static_cast<std::size_t>(FCount), -1);
        std::vector<int> putPx(ASizesPx.size());
        // Any negative size is passed on as -1, the default marker.
        std::transform(ASizesPx.begin(), ASizesPx.end(), putPx.begin(), [](int px) { return std::max(px, -1); });
        PutLines(sizesPx, AFinalIndexes, std::move(putPx));
        // Chunk turns sizes equal to the default into -1 and recounts own sizes.
        Chunk(std::move(sizesPx));
        ForgetOwnSizesIfNone();
    }
    FCount += added;
}

std::int64_t TGridAxis::Position(int AIndex) const
{
    CheckGridIndex(AIndex, FCount + 1);
    // Multiplied in 64 bits. Example: with default 24 and 1 px lines, index 10 starts at 250.
    if (!HasChunks())
        return AIndex * DefaultExtentPx();
    if (AIndex == FCount)
        return FChunkPx.Prefix(FChunkPx.Count());
    const auto [c, offset] = Locate(AIndex);
    const std::int64_t chunkPx = FChunkPx.Prefix(static_cast<int>(c));
    const std::vector<int>& chunk = FChunks[c];
    // From the nearer end of the chunk, which halves the walk.
    if (offset <= chunk.size() / 2)
        return chunkPx + ExtentsPx(chunk, 0, offset);
    // From the far end, the chunk extent minus the entries from offset on gives the same start.
    // Example: offset 100 of 128 walks 28 entries instead of 100.
    return chunkPx + FChunkExtentsPx[c] - ExtentsPx(chunk, offset, chunk.size());
}

// The chunk's extent passes APx, so the walk stops inside it; it goes from the nearer end,
// which halves it: the grid asks most about the end, where its scroll range is.
std::size_t TGridAxis::LastStartInChunk(std::size_t AChunk, std::int64_t APx) const
{
    const std::vector<int>& chunk = FChunks[AChunk];
    const std::int64_t chunkPx = FChunkExtentsPx[AChunk];
    // Each entry whose extent fits into what is left is passed, hidden ones of extent 0 included,
    // so of several indexes starting at the same pixel the last is returned. Example: extents 10,
    // 0, 10 with APx 10 return 2.
    if (APx <= chunkPx / 2) {
        std::size_t i = 0;
        for (std::int64_t restPx = APx; OwnExtentOf(chunk[i]) <= restPx; ++i)
            restPx -= OwnExtentOf(chunk[i]);
        return i;
    }
    // The last index whose start is at or before APx is the last one from which on the chunk
    // holds at least the pixels after APx.
    std::size_t i = chunk.size();
    // Example: extents 10, 10, 10 with APx 25 leave 5 pixels after APx; one step back covers them,
    // and entry 2, starting at 20, is returned.
    for (std::int64_t afterPx = 0; afterPx < chunkPx - APx;)
        afterPx += OwnExtentOf(chunk[--i]);
    return i;
}

int TGridAxis::LastStartWithin(std::int64_t APx) const
{
    if (HasChunks()) {
        const int c = FChunkPx.LastPrefixWithin(APx);
        // Past the last chunk, every index starts before APx, so Count is the answer.
        if (c == FChunkPx.Count())
            return FCount;
        return static_cast<int>(FChunkCounts.Prefix(c)) + static_cast<int>(LastStartInChunk(static_cast<std::size_t>(c), APx - FChunkPx.Prefix(c)));
    }
    const std::int64_t extentPx = DefaultExtentPx();
    // A default size of 0 hides every index, so all of them start at 0.
    if (extentPx == 0)
        return FCount;
    // Example: default 24 with 1 px lines and APx 60 gives 60 / 25 = 2.
    return static_cast<int>(std::min<std::int64_t>(FCount, APx / extentPx));
}

int TGridAxis::IndexAt(std::int64_t APx) const
{
    if (APx < 0)
        return -1;
    const int index = LastStartWithin(APx);
    // Count means APx lies past the last index.
    return index < FCount ? index : -1;
}

int TGridAxis::VisibleCount(int AFrom, std::int64_t AExtentPx) const
{
    CheckGridIndex(AFrom, FCount + 1);
    if (AExtentPx < 0)
        return 0;
    const std::int64_t startPx = Position(AFrom);
    // The end is capped at the total, so an extent past the last index counts every index up to
    // Count.
    const std::int64_t endPx = std::min(TotalExtentPx() - startPx, AExtentPx) + startPx;
    // An index fits whole when the next one starts at or before the end. Example: extents of 25
    // with AFrom 0 and AExtentPx 60: the last start within 60 is index 2, so indexes 0 and 1 fit
    // and index 2 is cut off.
    return LastStartWithin(endPx) - AFrom;
}

int TGridAxis::LastFullyVisible(int AFrom, std::int64_t AExtentPx) const
{
    return AFrom + VisibleCount(AFrom, AExtentPx) - 1;
}

std::int64_t TGridAxis::ViewPosition(int AIndex, int AFirstScrolled) const
{
    CheckGridIndex(AIndex, FCount + 1);
    CheckFirstScrolled(AFirstScrolled);
    if (AIndex < FFixedCount)
        return Position(AIndex);
    // Example: with one fixed index of 25 px and first scrolled index 10 at 250, index 12 at 300
    // shows at 75, and index 5 at 125 lies at -100.
    return FixedExtentPx() + Position(AIndex) - Position(AFirstScrolled);
}

int TGridAxis::ViewIndexAt(std::int64_t APx, int AFirstScrolled) const
{
    CheckFirstScrolled(AFirstScrolled);
    const std::int64_t fixedPx = FixedExtentPx();
    // Inside the fixed area, scrolling does not matter.
    if (APx < fixedPx)
        return IndexAt(APx);
    const std::int64_t firstPx = Position(AFirstScrolled);
    // Beyond the end of the last index nothing is shown.
    if (APx - fixedPx >= TotalExtentPx() - firstPx)
        return -1;
    return IndexAt(firstPx + APx - fixedPx);
}

int TGridAxis::MaxFirstScrolled(std::int64_t AClientExtentPx) const
{
    if (FCount <= FFixedCount)
        return FFixedCount;
    // The pixels left for scrolled indexes; the first one must start no earlier than the total
    // minus these for the last to end inside the client.
    const std::int64_t scrolledPx = std::max<std::int64_t>(AClientExtentPx, 0) - FixedExtentPx();
    const std::int64_t targetPx = TotalExtentPx() - scrolledPx;
    // Example: with ten indexes of 25 px, none fixed, and a client of 100, the target is 150 and
    // the last start before it is index 5, so index 6 comes first and indexes 6 to 9 fill exactly
    // 100.
    const int first = targetPx <= 0 ? 0 : LastStartWithin(targetPx - 1) + 1;
    // Capped at Count - 1 so that some scrolled index is always first; a target at or below 0
    // means everything fits, and the result is FixedCount.
    return std::clamp(first, FFixedCount, FCount - 1);
}

}  // namespace plat
