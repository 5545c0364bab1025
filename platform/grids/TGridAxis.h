#pragma once

#include "platform/grids/FenwickTree.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace plat {

// The columns or the rows of a grid: how many there are, how many of them are fixed, and how
// wide or high each one is, with the pixel arithmetic of cell rectangles and hit tests.
//
// An index occupies its size plus the grid-line width; an index of size 0 is hidden and occupies
// nothing, not even a line. Every index has the default size unless it was given its own; an own
// size equal to the default is the default, so that a row parked and put back with the height
// it showed leaves no own size behind. While no index has had its own size, positions are
// index * (default size + line width), O(1). Once one has, the sizes of all indexes (-1 for the
// default) are held in chunks of at most ChunkLength consecutive indexes, each with the sum of
// its extents; two Fenwick trees over the chunks give the first index and the start pixel of
// each. Insert, Delete, Move and SetSizePx then cost O(log n) in the trees plus a shift inside
// one chunk of at most ChunkLength entries; a chunk that fills up splits in two, and one that
// falls under a quarter joins or evens out with a neighbour, which re-indexes the trees over the
// n / ChunkLength chunks (at most once in ChunkLength / 4 changes of one chunk). A new count
// fills the last chunk and adds or drops chunks at the end, O(log n) per chunk: O(k + log n) for
// k indexes added or dropped, so a count raised one at a time costs amortised O(log n) a step.
// Position and IndexAt cost O(log n) plus a walk over at most one chunk, which is why chunks
// stay short. The chunks stay while the last own size goes and comes back one index at a time
// (a row with its own height hidden and shown again), and go when a pass over every index finds
// none or the default size changes. While they are held every index costs about 4.5 bytes in
// full chunks (4 for its size, the rest the chunk's own keeping), about 9 in chunks half full
// after splits, at most 18 in chunks a quarter full; a dense list with a tree over every index
// would cost 12. The first own size, batch removals and insertions of more indexes than there
// are chunks, a new line width and AddToSizes pass over every index once, O(n).
//
// Indexes out of range raise EInvalidGridOperation "Grid index out of range"; a negative default
// size or line width raises EInvalidGridOperation "Grid size out of range". Positions are
// pixels from the start of index 0, or from the client edge for the View functions.
class TGridAxis {
public:
    // AMaxCount bounds Count (MaxGridRows or MaxGridCols).
    TGridAxis(int AMaxCount, int ADefaultSizePx);

    int GetCount() const { return FCount; }
    // Own sizes of indexes at or beyond a lower count are forgotten; new indexes take the
    // default size. The fixed count shrinks with the count.
    void SetCount(int ACount);
    // The leading indexes that do not scroll; 0 .. Count.
    int GetFixedCount() const { return FFixedCount; }
    void SetFixedCount(int AFixedCount);
    int GetDefaultSizePx() const { return FDefaultSizePx; }
    // Every index takes the new default size, also those that had their own.
    void SetDefaultSizePx(int ASizePx);
    int GetLineWidthPx() const { return FLineWidthPx; }
    void SetLineWidthPx(int AWidthPx);

    int GetSizePx(int AIndex) const;
    // 0 hides the index; a negative size gives it the default size again.
    void SetSizePx(int AIndex, int ASizePx);
    // Every index whose size is positive and stays positive grows by AStepPx (shrinks for a
    // negative step), the others keep theirs; one pass and one rebuild, whatever the count.
    void AddToSizes(int AStepPx);

    // Structure changes carry the own sizes with their indexes; new indexes take the default.
    void Insert(int AIndex);
    void Delete(int AIndex);
    void Move(int AFrom, int ATo);
    // Deletes the listed indexes (any order, a repeated index counts once) in one pass.
    void RemoveIndexes(std::span<const int> AIndexes);
    // Opens indexes in one pass: index i gets ASizesPx[i] (negative for the default) and ends at
    // AFinalIndexes[i], strictly ascending and below the new count; the others keep their order.
    void InsertIndexes(std::span<const int> AFinalIndexes, std::span<const int> ASizesPx);

    // Start of AIndex (0 .. Count; Position(Count) is the end of the last index).
    std::int64_t Position(int AIndex) const;
    std::int64_t TotalExtentPx() const { return Position(FCount); }
    std::int64_t FixedExtentPx() const { return Position(FFixedCount); }
    // The index whose pixels include APx, -1 when none does.
    int IndexAt(std::int64_t APx) const;
    // How many indexes from AFrom on fit whole into AExtentPx (hidden ones fit anywhere).
    int VisibleCount(int AFrom, std::int64_t AExtentPx) const;
    // The last index from AFrom on that fits whole into AExtentPx; AFrom - 1 when none does.
    int LastFullyVisible(int AFrom, std::int64_t AExtentPx) const;

    // The client view: the fixed indexes first, then the scrolled indexes from AFirstScrolled
    // (FixedCount .. Count) on. Scrolled indexes before AFirstScrolled lie at negative or
    // fixed-area positions, as a cell rectangle of a cell scrolled out of view does.
    std::int64_t ViewPosition(int AIndex, int AFirstScrolled) const;
    // The index shown at client pixel APx, -1 when none is.
    int ViewIndexAt(std::int64_t APx, int AFirstScrolled) const;
    // The largest useful AFirstScrolled for a client extent: the smallest one that still shows
    // the last index whole, within FixedCount .. Count - 1 (FixedCount when nothing scrolls).
    int MaxFirstScrolled(std::int64_t AClientExtentPx) const;

    // Whether any index has a size other than the default.
    bool HasOwnSizes() const { return FOwnSizeCount > 0; }

private:
    // The most indexes one chunk holds; a chunk shifts at most this many on an insert or delete.
    static constexpr std::size_t ChunkLength = 128;

    void CheckFirstScrolled(int AFirstScrolled) const;
    // What an index keeps for a size: -1 for the default, also for a size equal to it.
    int OwnOf(int ASizePx) const;
    // False only while every index has the default size.
    bool HasChunks() const { return !FChunks.empty(); }
    // Inline: the walks over a chunk call it for every entry.
    std::int64_t ExtentOf(int ASizePx) const { return ASizePx > 0 ? std::int64_t{ASizePx} + FLineWidthPx : 0; }
    std::int64_t DefaultExtentPx() const { return ExtentOf(FDefaultSizePx); }
    std::int64_t OwnExtentOf(int AOwnPx) const { return ExtentOf(AOwnPx >= 0 ? AOwnPx : FDefaultSizePx); }
    // The largest index k in 0 .. Count with Position(k) <= APx (APx >= 0).
    int LastStartWithin(std::int64_t APx) const;
    // The largest entry k of a chunk whose start is at or before APx, pixels from the chunk's start.
    std::size_t LastStartInChunk(std::size_t AChunk, std::int64_t APx) const;

    // The chunk holding AIndex and the index's place in it; Count gives the end of the last chunk.
    std::pair<std::size_t, std::size_t> Locate(int AIndex) const;
    std::vector<int> OwnSizes() const;
    // Holds the sizes (-1 for the default) of every index in full chunks.
    void Chunk(std::vector<int> AOwnSizesPx);
    // The extents of entries AFrom .. ATo - 1 of a chunk.
    std::int64_t ExtentsPx(const std::vector<int>& AChunk, std::size_t AFrom, std::size_t ATo) const;
    void RecountChunk(std::size_t AChunk);
    void RecountChunks();
    void IndexChunks();
    // Indexes of the default size after the last one, and the last indexes taken away.
    void AppendDefaults(int AAdded);
    void DropLast(int ARemoved);
    void InsertOwnSize(int AIndex, int AOwnPx);
    int TakeOwnSize(int AIndex);
    void JoinSmallChunk(std::size_t AChunk);
    void ForgetOwnSizesIfNone();

    int FMaxCount;
    int FCount = 0;
    int FFixedCount = 0;
    int FDefaultSizePx;
    int FLineWidthPx = 1;
    // Own size per index, -1 for the default, in order; empty while no index has its own size.
    std::vector<std::vector<int>> FChunks;
    std::vector<std::int64_t> FChunkExtentsPx;
    FenwickTree FChunkCounts;
    FenwickTree FChunkPx;
    int FOwnSizeCount = 0;
};

}  // namespace plat
