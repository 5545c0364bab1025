/*
 * Checks TGridAxis, which holds per-index sizes with a default, a line width and a count of fixed
 * leading indexes, against NaiveAxis, which recomputes every answer by summing a plain vector.
 * Helpers build an axis from the naive model and compare positions, sizes, hit tests, visible
 * counts, scrolled view positions and the largest scroll start, either at every pixel or, for
 * thousands of indexes, at sampled pixels. Tests drive both models through fixed cases, a step
 * added to every size and seeded random runs of structure changes. They also check 64-bit sums of
 * huge sizes and that out-of-range arguments throw and leave the axis unchanged.
 */
#include "platform/grids/EInvalidGridOperation.h"
#include "platform/grids/GridLimits.h"
#include "platform/grids/TGridAxis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace plat;

namespace {

// Every answer of the axis computed the slow way, by summing over all indexes.
struct NaiveAxis {
    // Zero is a size too: it hides the index.
    std::vector<int> ownSizesPx;  // -1 for the default
    int defaultSizePx = 24;
    int lineWidthPx = 1;
    // Indexes below fixedCount stay in place when the view scrolls.
    int fixedCount = 0;

    int Count() const { return static_cast<int>(ownSizesPx.size()); }
    // The changes of structure, as the axis makes them.
    void SetCount(int n)
    {
        // New indexes take the default; the fixed count is clamped so it never exceeds the count.
        ownSizesPx.resize(static_cast<std::size_t>(n), -1);
        fixedCount = std::min(fixedCount, n);
    }
    void Delete(int i)
    {
        // The entry is erased, so later indexes shift down by one; the fixed count is clamped
        // after.
        ownSizesPx.erase(ownSizesPx.begin() + i);
        fixedCount = std::min(fixedCount, Count());
    }
    void RemoveIndexes(std::vector<int> indexes)
    {
        // Duplicates are removed once, and erasing from the highest index down keeps the lower
        // ones valid: {3, 1, 3} erases 3, then 1.
        std::sort(indexes.begin(), indexes.end());
        indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
        for (auto it = indexes.rbegin(); it != indexes.rend(); ++it)
            ownSizesPx.erase(ownSizesPx.begin() + *it);
        fixedCount = std::min(fixedCount, Count());
    }
    // A negative size is the default, however negative.
    void InsertIndexes(const std::vector<int>& finals, const std::vector<int>& sizesPx)
    {
        // Finals are ascending places in the final list, so inserting in order puts each value at
        // its final index; -3 is stored as -1.
        for (std::size_t i = 0; i < finals.size(); ++i)
            ownSizesPx.insert(ownSizesPx.begin() + finals[i], std::max(sizesPx[i], -1));
    }
    int Size(int i) const { return ownSizesPx[i] >= 0 ? ownSizesPx[i] : defaultSizePx; }
    std::int64_t Extent(int i) const { return Size(i) > 0 ? Size(i) + lineWidthPx : 0; }
    // Sums the extents once, before a round of questions.
    void Prepare()
    {
        // startsPx[i] is where index i starts and startsPx[Count()] is the total; every query
        // reads it, so Prepare must run after each change.
        startsPx.assign(1, 0);
        for (int i = 0; i < Count(); ++i)
            startsPx.push_back(startsPx.back() + Extent(i));
    }
    std::int64_t Position(int index) const { return startsPx[index]; }

    std::vector<std::int64_t> startsPx;
    // The half-open span [start, start + extent) holds px; zero-extent indexes never match, and
    // pixels before 0 or at the total give -1.
    int IndexAt(std::int64_t px) const
    {
        for (int i = 0; i < Count(); ++i)
            if (Position(i) <= px && px < Position(i) + Extent(i))
                return i;
        return -1;
    }
    // Counts indexes from `from` that fit wholly in extentPx: with extents of 25 and extent 60,
    // two fit (50) and a third would not (75); a negative extent gives 0.
    int VisibleCount(int from, std::int64_t extentPx) const
    {
        int n = 0;
        while (from + n < Count() && Position(from + n + 1) - Position(from) <= extentPx)
            ++n;
        return n;
    }
    std::int64_t ViewPosition(int index, int first) const
    {
        // Scrolled indexes shift so that `first` starts where the fixed area ends: with one fixed
        // index of extent 25 and first 3, index 3 starts at 25; indexes between the fixed ones and
        // first land before that point.
        return index < fixedCount ? Position(index) : Position(fixedCount) + Position(index) - Position(first);
    }
    int ViewIndexAt(std::int64_t px, int first) const
    {
        for (int i = 0; i < Count(); ++i) {
            // Indexes scrolled out are skipped, so a pixel in the fixed area finds a fixed index
            // and not one hidden under it.
            if (i >= fixedCount && i < first)
                continue;
            const std::int64_t start = ViewPosition(i, first);
            if (start <= px && px < start + Extent(i))
                return i;
        }
        return -1;
    }
    int MaxFirstScrolled(std::int64_t clientPx) const
    {
        // With nothing to scroll the answer is the fixed count itself.
        if (Count() <= fixedCount)
            return fixedCount;
        // The smallest first whose tail to the end fits in the client area left after the fixed
        // extent; when no tail fits, the last index.
        for (int f = fixedCount; f < Count() - 1; ++f)
            if (Position(Count()) - Position(f) <= clientPx - Position(fixedCount))
                return f;
        return Count() - 1;
    }
};

TGridAxis MakeAxis(const NaiveAxis& naive)
{
    // SetSizePx takes -1 for the default as the naive list does, and the fixed count is set after
    // the count, since more fixed indexes than there are is rejected.
    TGridAxis axis(MaxGridRows, naive.defaultSizePx);
    axis.SetLineWidthPx(naive.lineWidthPx);
    axis.SetCount(naive.Count());
    for (int i = 0; i < naive.Count(); ++i)
        axis.SetSizePx(i, naive.ownSizesPx[i]);
    axis.SetFixedCount(naive.fixedCount);
    return axis;
}

// Compares every query at every index and every pixel (and a little beyond) with the reference.
void ExpectSameAnswers(const TGridAxis& axis, NaiveAxis naive)
{
    // The reference is taken by value, so Prepare fills only this copy's starts.
    naive.Prepare();
    ASSERT_EQ(axis.GetCount(), naive.Count());
    ASSERT_EQ(axis.GetFixedCount(), naive.fixedCount);
    const std::int64_t totalPx = naive.Position(naive.Count());
    EXPECT_EQ(axis.TotalExtentPx(), totalPx);
    EXPECT_EQ(axis.FixedExtentPx(), naive.Position(naive.fixedCount));
    // Positions are checked up to the end index, sizes only for real indexes.
    for (int i = 0; i <= naive.Count(); ++i) {
        ASSERT_EQ(axis.Position(i), naive.Position(i)) << "index " << i;
        if (i < naive.Count()) {
            ASSERT_EQ(axis.GetSizePx(i), naive.Size(i)) << "index " << i;
        }
    }
    // Two pixels before the start and after the end cover the -1 answers on both sides.
    for (std::int64_t px = -2; px <= totalPx + 2; ++px)
        ASSERT_EQ(axis.IndexAt(px), naive.IndexAt(px)) << "pixel " << px;
    // Negative, zero, just under and over a default extent, the exact total and INT64_MAX test the
    // edges and the sums near overflow.
    const std::int64_t extentsPx[] = {-1, 0, 1, 23, 25, 60, 200, totalPx, INT64_MAX};
    for (int from = 0; from <= naive.Count(); ++from)
        for (std::int64_t extentPx : extentsPx) {
            ASSERT_EQ(axis.VisibleCount(from, extentPx), naive.VisibleCount(from, extentPx))
                << "from " << from << " extent " << extentPx;
            // LastFullyVisible is from + VisibleCount - 1, so from - 1 when nothing fits.
            ASSERT_EQ(axis.LastFullyVisible(from, extentPx), from + naive.VisibleCount(from, extentPx) - 1);
        }
    const int middle = (naive.fixedCount + naive.Count()) / 2;
    // Scroll starts at the fixed count (no scroll), one past it, the middle and the end; min keeps
    // the second within the count.
    for (int first : {naive.fixedCount, std::min(naive.fixedCount + 1, naive.Count()), middle, naive.Count()}) {
        for (int i = 0; i <= naive.Count(); ++i)
            ASSERT_EQ(axis.ViewPosition(i, first), naive.ViewPosition(i, first)) << "index " << i << " first " << first;
        for (std::int64_t px = -1; px <= totalPx + 1; ++px)
            ASSERT_EQ(axis.ViewIndexAt(px, first), naive.ViewIndexAt(px, first)) << "pixel " << px << " first " << first;
    }
    // Client sizes step by 7 up to 30 past the total, so the answer is tested from the last index
    // down to the fixed count.
    for (std::int64_t clientPx = 0; clientPx <= totalPx + 30; clientPx += 7)
        ASSERT_EQ(axis.MaxFirstScrolled(clientPx), naive.MaxFirstScrolled(clientPx)) << "client " << clientPx;
}


// The same comparison for thousands of indexes, where a walk over every pixel would take too
// long: every position and size, and the hit tests and counts at pixels drawn at random, at the
// edges of indexes and past the end.
void ExpectSameAnswersAtScale(const TGridAxis& axis, NaiveAxis naive, std::mt19937& random)
{
    // As in ExpectSameAnswers, the copy is prepared before any query.
    naive.Prepare();
    ASSERT_EQ(axis.GetCount(), naive.Count());
    ASSERT_EQ(axis.GetFixedCount(), naive.fixedCount);
    for (int i = 0; i <= naive.Count(); ++i) {
        ASSERT_EQ(axis.Position(i), naive.Position(i)) << "index " << i;
        if (i < naive.Count()) {
            ASSERT_EQ(axis.GetSizePx(i), naive.Size(i)) << "index " << i;
        }
    }
    const std::int64_t totalPx = naive.Position(naive.Count());
    ASSERT_EQ(axis.TotalExtentPx(), totalPx);
    // The index holding px is the last whose start is at or before it, unless that is the end.
    const auto indexAt = [&](std::int64_t px) {
        if (px < 0)
            return -1;
        const auto after = std::upper_bound(naive.startsPx.begin(), naive.startsPx.end(), px);
        const int index = static_cast<int>(after - naive.startsPx.begin()) - 1;
        return index < naive.Count() ? index : -1;
    };
    // The first and last pixel, and one on each side of them, are always tested.
    std::vector<std::int64_t> pixels = {-1, 0, totalPx - 1, totalPx, totalPx + 1};
    for (int n = 0; n < 60; ++n) {
        pixels.push_back(std::uniform_int_distribution<std::int64_t>(0, totalPx + 1)(random));
        if (naive.Count() > 0) {
            const int i = std::uniform_int_distribution<int>(0, naive.Count() - 1)(random);
            // Each sampled index adds its first pixel, the pixel before it and its last pixel.
            pixels.push_back(naive.Position(i));
            pixels.push_back(naive.Position(i) - 1);
            pixels.push_back(naive.Position(i) + naive.Extent(i) - 1);
        }
    }
    for (std::int64_t px : pixels)
        ASSERT_EQ(axis.IndexAt(px), indexAt(px)) << "pixel " << px;
    for (int n = 0; n < 8; ++n) {
        const int from = std::uniform_int_distribution<int>(0, naive.Count())(random);
        const std::int64_t extentPx = std::uniform_int_distribution<std::int64_t>(0, 400)(random);
        ASSERT_EQ(axis.VisibleCount(from, extentPx), naive.VisibleCount(from, extentPx))
            << "from " << from << " extent " << extentPx;
    }
    // One scroll start, client size and view pixel per call keep a step cheap at thousands of
    // indexes.
    const int first = std::uniform_int_distribution<int>(naive.fixedCount, naive.Count())(random);
    const std::int64_t clientPx = std::uniform_int_distribution<std::int64_t>(0, 600)(random);
    const std::int64_t viewPx = std::uniform_int_distribution<std::int64_t>(-1, 600)(random);
    ASSERT_EQ(axis.ViewIndexAt(viewPx, first), naive.ViewIndexAt(viewPx, first)) << "pixel " << viewPx << " first " << first;
    ASSERT_EQ(axis.MaxFirstScrolled(clientPx), naive.MaxFirstScrolled(clientPx)) << "client " << clientPx;
}
}  // namespace

TEST(GridAxis, AnswersLikeSummingOverEveryIndex)
{
    struct Case {
        const char* name;
        std::vector<int> ownSizesPx;
        int defaultSizePx;
        int lineWidthPx;
        int fixedCount;
    };
    // Hidden indexes take no line width; a zero default hides every index without an own size; a
    // fixed count equal to the count leaves nothing to scroll.
    const Case cases[] = {
        {"empty", {}, 24, 1, 0},
        {"defaults only", {-1, -1, -1, -1, -1}, 24, 1, 1},
        {"own sizes", {30, -1, 10, -1, 50, 1}, 24, 1, 2},
        {"hidden indexes take no line", {0, 20, 0, 0, 20, 0}, 24, 1, 1},
        {"wide lines", {5, -1, 40, -1, 0, 12, -1}, 8, 3, 0},
        {"no lines", {5, -1, 40, -1, 0, 12, -1}, 8, 0, 3},
        {"zero default hides the rest", {-1, 10, -1, -1, 7, -1}, 0, 1, 0},
        {"all fixed", {10, 20, 30}, 24, 1, 3},
    };
    // Each case builds both models from the same sizes and compares them at every pixel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NaiveAxis naive;
        naive.ownSizesPx = c.ownSizesPx;
        naive.defaultSizePx = c.defaultSizePx;
        naive.lineWidthPx = c.lineWidthPx;
        naive.fixedCount = c.fixedCount;
        ExpectSameAnswers(MakeAxis(naive), naive);
    }
}

// One pass over every size: what stays positive grows or shrinks, what would vanish or is hidden
// stays, and the answers are those of the sizes one by one.
TEST(GridAxis, AddingToEverySizeKeepsHiddenAndVanishingIndexes)
{
    struct Case {
        const char* name;
        std::vector<int> ownSizesPx;
        int defaultSizePx;
        int stepPx;
        std::vector<int> expectedPx;
    };
    // Only sizes that stay above 0 change: in "own and hidden", 2 - 3 and the hidden 0 stay, the
    // default 24 becomes an own 21 and 10 becomes 7; in the last case 3 - 3 would reach 0, so 3
    // stays.
    const Case cases[] = {
        {"defaults grow", {-1, -1, -1}, 24, 1, {25, 25, 25}},
        {"own and hidden", {2, 0, -1, 10}, 24, -3, {2, 0, 21, 7}},
        {"zero default stays", {-1, 5, -1}, 0, 2, {0, 7, 0}},
        {"no step", {-1, 5}, 24, 0, {24, 5}},
        {"a size that would reach 0", {3, 4}, 24, -3, {3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NaiveAxis naive;
        naive.ownSizesPx = c.ownSizesPx;
        naive.defaultSizePx = c.defaultSizePx;
        TGridAxis axis = MakeAxis(naive);
        // A position query before the step, so AddToSizes acts on an axis that has already
        // answered one.
        axis.Position(1);
        axis.AddToSizes(c.stepPx);
        std::vector<int> sizesPx;
        for (int i = 0; i < axis.GetCount(); ++i)
            sizesPx.push_back(axis.GetSizePx(i));
        EXPECT_EQ(sizesPx, c.expectedPx);
        // The default itself is left as it was; only the sizes shown change.
        EXPECT_EQ(axis.GetDefaultSizePx(), c.defaultSizePx);
        // The expected sizes become own sizes for the reference, which gives the same answers as a
        // default of equal value.
        naive.ownSizesPx = c.expectedPx;
        ExpectSameAnswers(axis, naive);
    }
}

// Structure and size changes in random order, each followed by a comparison, with a fixed seed.
// Counts cross the point where the first own size appears and the last one goes, so both ways
// of summing are exercised, as is the lazy rebuild after a change of structure.
TEST(GridAxis, StaysExactThroughRandomChanges)
{
    NaiveAxis naive;
    naive.defaultSizePx = 6;
    TGridAxis axis(MaxGridRows, naive.defaultSizePx);
    std::mt19937 random(42);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // Moves one element from `from` to `to` and shifts the ones between, as Move does: {a, b, c,
    // d} from 1 to 3 becomes {a, c, d, b}.
    const auto rotate = [](std::vector<int>& v, int from, int to) {
        if (from < to)
            std::rotate(v.begin() + from, v.begin() + from + 1, v.begin() + to + 1);
        else
            std::rotate(v.begin() + to, v.begin() + from, v.begin() + from + 1);
    };

    for (int step = 0; step < 600; ++step) {
        const int count = naive.Count();
        // With no indexes only a count change or an insert can run.
        const int action = pick(count == 0 ? 2 : 11);
        std::string what;
        switch (action) {
        case 0: {
            const int n = pick(40);
            what = "count " + std::to_string(n);
            naive.SetCount(n);
            axis.SetCount(n);
            break;
        }
        case 1: {
            const int i = pick(count + 1);
            what = "insert " + std::to_string(i);
            naive.ownSizesPx.insert(naive.ownSizesPx.begin() + i, -1);
            axis.Insert(i);
            break;
        }
        case 2:
        case 3:
        case 4: {
            const int i = pick(count);
            // One size in five is the default, then one in four of the rest is hidden, else 0 to
            // 11.
            const int sizePx = pick(5) == 0 ? -1 : pick(4) == 0 ? 0 : pick(12);
            what = "size " + std::to_string(i) + " = " + std::to_string(sizePx);
            naive.ownSizesPx[i] = sizePx;
            axis.SetSizePx(i, sizePx);
            break;
        }
        case 5: {
            const int i = pick(count);
            what = "delete " + std::to_string(i);
            naive.Delete(i);
            axis.Delete(i);
            break;
        }
        case 6: {
            const int from = pick(count);
            const int to = pick(count);
            what = "move " + std::to_string(from) + " to " + std::to_string(to);
            rotate(naive.ownSizesPx, from, to);
            axis.Move(from, to);
            break;
        }
        case 7: {
            // Indexes may repeat and the batch may be empty; RemoveIndexes must take each index
            // once.
            std::vector<int> indexes;
            for (int n = pick(5); n > 0; --n)
                indexes.push_back(pick(count));
            what = "remove " + std::to_string(indexes.size());
            naive.RemoveIndexes(indexes);
            axis.RemoveIndexes(indexes);
            break;
        }
        case 10: {
            // Finals are ascending places in the list after insertion, at most n of them and
            // possibly none.
            std::vector<int> finals;
            std::vector<int> sizesPx;
            const int n = pick(5);
            for (int i = 0; i < count + n; ++i)
                if (static_cast<int>(finals.size()) < n && pick(count + n) < n) {
                    finals.push_back(i);
                    sizesPx.push_back(pick(3) == 0 ? -1 : pick(12));
                }
            what = "insert " + std::to_string(finals.size()) + " indexes";
            naive.InsertIndexes(finals, sizesPx);
            axis.InsertIndexes(finals, sizesPx);
            break;
        }
        case 8: {
            // The fixed count may equal the count.
            const int fixed = pick(count + 1);
            what = "fixed " + std::to_string(fixed);
            naive.fixedCount = fixed;
            axis.SetFixedCount(fixed);
            break;
        }
        case 9:
            if (pick(2) == 0) {
                naive.lineWidthPx = pick(3);
                what = "line width " + std::to_string(naive.lineWidthPx);
                axis.SetLineWidthPx(naive.lineWidthPx);
            } else {
                naive.defaultSizePx = pick(9);
                what = "default " + std::to_string(naive.defaultSizePx);
                // A new default is expected to drop every own size, so the reference resets them
                // all.
                std::fill(naive.ownSizesPx.begin(), naive.ownSizesPx.end(), -1);
                axis.SetDefaultSizePx(naive.defaultSizePx);
            }
            break;
        }
        SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
        ExpectSameAnswers(axis, naive);
        // The first fatal mismatch ends the run, so one error does not repeat over the remaining
        // steps.
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

// Long runs of changes over thousands of indexes, so that the sizes span many chunks: bursts of
// inserts and deletes in one place fill chunks until they split and drain them until they join
// or even out with a neighbour, batches are small enough to go index by index or large enough to
// rebuild, and counts, line widths and steps touch every index. A fixed seed; every step compared.
TEST(GridAxis, StaysExactAcrossManyIndexesThroughRandomChanges)
{
    NaiveAxis naive;
    naive.defaultSizePx = 5;
    TGridAxis axis(MaxGridRows, naive.defaultSizePx);
    std::mt19937 random(7);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const auto someSize = [&] { return pick(6) == 0 ? -1 : pick(5) == 0 ? 0 : pick(30); };
    // Three thousand indexes from the start, so the first steps already span many chunks.
    naive.ownSizesPx.assign(3000, -1);
    axis.SetCount(3000);

    for (int step = 0; step < 400; ++step) {
        const int count = naive.Count();
        std::string what;
        // Below 50 indexes only a count reset runs, back to 1500 to 4499.
        switch (count < 50 ? 0 : pick(12)) {
        case 0: {
            const int n = 1500 + pick(3000);
            what = "count " + std::to_string(n);
            naive.SetCount(n);
            axis.SetCount(n);
            // A few own sizes after each count change, so later steps meet default and own sizes
            // mixed.
            for (int k = 0; k < 40; ++k) {
                const int i = pick(n);
                naive.ownSizesPx[static_cast<std::size_t>(i)] = someSize();
                axis.SetSizePx(i, naive.ownSizesPx[static_cast<std::size_t>(i)]);
            }
            break;
        }
        case 1:
        case 2: {
            const int at = pick(count + 1);
            const int n = 1 + pick(700);
            what = "insert " + std::to_string(n) + " at " + std::to_string(at);
            for (int k = 0; k < n; ++k) {
                naive.ownSizesPx.insert(naive.ownSizesPx.begin() + at, -1);
                axis.Insert(at);
                if (pick(3) == 0) {
                    naive.ownSizesPx[static_cast<std::size_t>(at)] = someSize();
                    axis.SetSizePx(at, naive.ownSizesPx[static_cast<std::size_t>(at)]);
                }
            }
            break;
        }
        case 3:
        case 4: {
            // At most count - 1 are deleted, so one index always remains, and the run from at
            // stays in range.
            const int n = 1 + pick(std::min(count - 1, 700));
            const int at = pick(count - n + 1);
            what = "delete " + std::to_string(n) + " at " + std::to_string(at);
            for (int k = 0; k < n; ++k) {
                naive.Delete(at);
                axis.Delete(at);
            }
            break;
        }
        case 5: {
            what = "moves";
            for (int k = 0; k < 30; ++k) {
                const int from = pick(count);
                // One move in three goes 0 to 2 places right, clamped at the last index; the
                // others go anywhere.
                const int to = pick(3) == 0 ? std::min(from + pick(3), count - 1) : pick(count);
                const int own = naive.ownSizesPx[static_cast<std::size_t>(from)];
                naive.ownSizesPx.erase(naive.ownSizesPx.begin() + from);
                naive.ownSizesPx.insert(naive.ownSizesPx.begin() + to, own);
                axis.Move(from, to);
            }
            break;
        }
        case 6: {
            what = "sizes";
            for (int k = 0; k < 50; ++k) {
                const int i = pick(count);
                naive.ownSizesPx[static_cast<std::size_t>(i)] = someSize();
                axis.SetSizePx(i, naive.ownSizesPx[static_cast<std::size_t>(i)]);
            }
            break;
        }
        case 7: {
            std::vector<int> indexes;
            // Either a few indexes or many, up to a third of the count, so both sizes of batch are
            // run.
            for (int n = pick(2) == 0 ? 1 + pick(4) : 10 + pick(count / 3); n > 0; --n)
                indexes.push_back(pick(count));
            // The first index is listed again, so every batch holds a duplicate.
            indexes.push_back(indexes.front());
            what = "remove " + std::to_string(indexes.size());
            naive.RemoveIndexes(indexes);
            axis.RemoveIndexes(indexes);
            break;
        }
        case 8: {
            const int n = pick(2) == 0 ? 1 + pick(4) : 10 + pick(count / 3);
            std::vector<int> finals;
            // Each place is taken with a chance of about 2n / (count + n), and is forced once the
            // places left equal the finals still needed, so exactly n are picked: with count 100
            // and n 10, eight chosen by 108 forces 108 and 109.
            for (int i = 0; i < count + n && static_cast<int>(finals.size()) < n; ++i)
                if (pick(count + n) < 2 * n || count + n - i == n - static_cast<int>(finals.size()))
                    finals.push_back(i);
            std::vector<int> sizesPx;
            for (std::size_t i = 0; i < finals.size(); ++i)
                sizesPx.push_back(pick(2) == 0 ? -1 - pick(3) : someSize());
            what = "insert " + std::to_string(finals.size()) + " indexes";
            naive.InsertIndexes(finals, sizesPx);
            axis.InsertIndexes(finals, sizesPx);
            break;
        }
        case 9: {
            const int fixed = pick(count + 1);
            what = "fixed " + std::to_string(fixed);
            naive.fixedCount = fixed;
            axis.SetFixedCount(fixed);
            break;
        }
        case 10: {
            naive.lineWidthPx = pick(3);
            what = "line width " + std::to_string(naive.lineWidthPx);
            axis.SetLineWidthPx(naive.lineWidthPx);
            break;
        }
        case 11: {
            // Steps run from -3 to 3, zero included.
            const int stepPx = pick(7) - 3;
            what = "add " + std::to_string(stepPx);
            // The reference rule: only a positive size that stays positive changes, and it becomes
            // an own size.
            for (int& own : naive.ownSizesPx) {
                const int sizePx = own >= 0 ? own : naive.defaultSizePx;
                if (stepPx != 0 && sizePx > 0 && sizePx + stepPx > 0)
                    own = sizePx + stepPx;
            }
            axis.AddToSizes(stepPx);
            break;
        }
        }
        SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
        // The sampled comparison runs after every step; the same generator draws the pixels, so
        // the run stays reproducible.
        ExpectSameAnswersAtScale(axis, naive, random);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

// A user's program appending or dropping rows one at a time, rows given their own heights, and
// rows hidden and shown again as the grid hides them: taken out with the size they showed and
// put back with it at a final index. From no index and from one, and from thousands so that
// the counts cross chunk ends; every step compared with summing over a list of sizes.
TEST(GridAxis, StaysExactThroughCountStepsHidesAndShows)
{
    struct Run {
        int count;
        unsigned seed;
    };
    // From no index, one index and 2900 indexes, each with its own seed.
    for (const Run run : {Run{0, 3}, Run{1, 5}, Run{2900, 11}}) {
        SCOPED_TRACE("from " + std::to_string(run.count) + " indexes");
        // Small runs are compared at every pixel, the large one by samples.
        const bool small = run.count < 100;
        NaiveAxis naive;
        naive.defaultSizePx = 7;
        TGridAxis axis(MaxGridRows, naive.defaultSizePx);
        naive.SetCount(run.count);
        axis.SetCount(run.count);
        std::mt19937 random(run.seed);
        const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        // Own sizes include the default itself and 0, which hides an index by its size.
        const auto someSize = [&] { return pick(4) == 0 ? naive.defaultSizePx : pick(6) == 0 ? 0 : pick(20); };
        // Sizes of hidden indexes, last hidden first shown.
        std::vector<int> parkedPx;
        for (int step = 0; step < (small ? 500 : 900); ++step) {
            const int count = naive.Count();
            std::string what;
            switch (count == 0 ? pick(2) : pick(8)) {
            case 0: {
                // Counts grow by 1 to 3, and in the large run one time in four by up to 400, which
                // crosses chunk ends.
                const int n = small ? 1 + pick(3) : 1 + pick(pick(4) == 0 ? 400 : 3);
                what = "count + " + std::to_string(n);
                naive.SetCount(count + n);
                axis.SetCount(count + n);
                break;
            }
            case 1:
                // Shows only when an index is parked, so with no parked index this step changes
                // nothing.
                if (!parkedPx.empty()) {
                    const int at = pick(count + 1);
                    what = "show at " + std::to_string(at);
                    // The parked size is the one shown, so an index hidden at the default comes
                    // back as an own size equal to it.
                    naive.InsertIndexes({at}, {parkedPx.back()});
                    axis.InsertIndexes(std::vector<int>{at}, std::vector<int>{parkedPx.back()});
                    parkedPx.pop_back();
                }
                break;
            case 2: {
                const int n = std::min(count, small ? 1 + pick(3) : 1 + pick(pick(4) == 0 ? 400 : 3));
                what = "count - " + std::to_string(n);
                naive.SetCount(count - n);
                axis.SetCount(count - n);
                break;
            }
            case 3:
            case 4: {
                const int i = pick(count);
                what = "size " + std::to_string(i);
                naive.ownSizesPx[static_cast<std::size_t>(i)] = someSize();
                axis.SetSizePx(i, naive.ownSizesPx[static_cast<std::size_t>(i)]);
                break;
            }
            case 5: {
                const int i = pick(count);
                what = "default size " + std::to_string(i);
                naive.ownSizesPx[static_cast<std::size_t>(i)] = -1;
                axis.SetSizePx(i, -1);
                break;
            }
            case 6:
            case 7: {
                const int i = pick(count);
                what = "hide " + std::to_string(i);
                // The size showing, default or own, is what comes back when the index is shown
                // again.
                parkedPx.push_back(axis.GetSizePx(i));
                naive.RemoveIndexes({i});
                axis.RemoveIndexes(std::vector<int>{i});
                break;
            }
            }
            SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
            // A size equal to the default does not count as an own size, nor does -1.
            const bool ownSizes = std::any_of(naive.ownSizesPx.begin(), naive.ownSizesPx.end(),
                                              [&](int px) { return px >= 0 && px != naive.defaultSizePx; });
            ASSERT_EQ(axis.HasOwnSizes(), ownSizes);
            if (small)
                ExpectSameAnswers(axis, naive);
            else
                ExpectSameAnswersAtScale(axis, naive, random);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}

// Two sizes of INT_MAX put the sums past 32 bits; every other index spans 20 + 1 = 21.
TEST(GridAxis, SumsOfHugeSizesDoNotOverflow)
{
    TGridAxis axis(MaxGridRows, 20);
    axis.SetCount(1000);
    axis.SetSizePx(10, INT_MAX);
    axis.SetSizePx(998, INT_MAX);
    const std::int64_t bigPx = std::int64_t{INT_MAX} + 1;

    // 899 indexes of 21 before 900, one of them of INT_MAX + 1.
    EXPECT_EQ(axis.Position(900), 899 * std::int64_t{21} + bigPx);
    // Index 900 spans 21 pixels: +20 is its last pixel and +21 the first of 901.
    EXPECT_EQ(axis.IndexAt(axis.Position(900) + 20), 900);
    EXPECT_EQ(axis.IndexAt(axis.Position(900) + 21), 901);
    EXPECT_EQ(axis.TotalExtentPx(), 998 * std::int64_t{21} + 2 * bigPx);
    // Total minus the last index's 21, minus 1, is the last pixel of 998.
    EXPECT_EQ(axis.IndexAt(axis.TotalExtentPx() - 22), 998);
    // From 11 everything fits in INT64_MAX: 989 indexes.
    EXPECT_EQ(axis.VisibleCount(11, INT64_MAX), 1000 - 11);
    // Scroll start 0 when the whole axis fits.
    EXPECT_EQ(axis.MaxFirstScrolled(INT64_MAX), 0);
}

TEST(GridAxis, RejectsIndexesAndSizesOutOfRange)
{
    // A default of 64 with a line of 1 gives an extent of 65, so the total is 5 * 65.
    TGridAxis axis(MaxGridCols, 64);
    axis.SetCount(5);
    axis.SetFixedCount(1);
    // One past the count is allowed for Position, so only 6 fails there; a scroll start below the
    // fixed count fails; the batch {0, 5} fails whole and removes nothing.
    const std::function<void()> badIndexes[] = {
        [&] { axis.SetCount(-1); },
        [&] { axis.SetCount(MaxGridCols + 1); },
        [&] { axis.SetFixedCount(6); },
        [&] { axis.SetFixedCount(-1); },
        [&] { axis.GetSizePx(5); },
        [&] { axis.SetSizePx(-1, 10); },
        [&] { axis.Insert(6); },
        [&] { axis.Delete(5); },
        [&] { axis.Move(0, 5); },
        [&] { axis.RemoveIndexes(std::vector<int>{0, 5}); },
        [&] { axis.Position(6); },
        [&] { axis.Position(-1); },
        [&] { axis.VisibleCount(6, 100); },
        [&] { axis.ViewPosition(2, 0); },
        [&] { axis.ViewIndexAt(10, 6); },
    };
    for (std::size_t i = 0; i < std::size(badIndexes); ++i) {
        SCOPED_TRACE(i);
        try {
            badIndexes[i]();
            ADD_FAILURE() << "no exception";
        } catch (const EInvalidGridOperation& e) {
            EXPECT_EQ(e.Message(), "Grid index out of range");
        }
        // A rejected call must leave the count, the fixed count and the sums unchanged.
        EXPECT_EQ(axis.GetCount(), 5);
        EXPECT_EQ(axis.GetFixedCount(), 1);
        EXPECT_EQ(axis.TotalExtentPx(), 5 * 65);
    }

    // Negative own sizes mean the default, but a negative default or line width is rejected, in
    // the constructor too.
    const std::function<void()> badSizes[] = {
        [&] { axis.SetDefaultSizePx(-1); },
        [&] { axis.SetLineWidthPx(-2); },
        [] { TGridAxis(MaxGridRows, -5); },
    };
    for (const auto& bad : badSizes)
        EXPECT_THROW(bad(), EInvalidGridOperation);
    EXPECT_EQ(axis.TotalExtentPx(), 5 * 65);

    // At the column limit one more index is rejected and the count stays at the limit.
    axis.SetCount(MaxGridCols);
    EXPECT_THROW(axis.Insert(0), EInvalidGridOperation);
    EXPECT_EQ(axis.GetCount(), MaxGridCols);
}
