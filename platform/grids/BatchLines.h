#pragma once

#include "platform/grids/EInvalidGridOperation.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace plat {

// Many lines of a list kept in step with a grid's rows (or columns) out or in at once, each in
// one pass that moves every element once. Both take strictly ascending indexes and raise
// EInvalidGridOperation "Grid index out of range" otherwise, before anything changes.
//
// TakeLines removes the listed entries and hands them over in that order (an index at or beyond
// the list's end gives T{}); the rest close up. PutLines is the inverse: AValues[i] ends at
// AFinal[i] and the entries already there fill the other places in their order; the list grows
// to hold them all, padded with T{} past its old end.
inline void CheckAscendingLines(std::span<const int> AIndexes)
{
    if (!AIndexes.empty() && AIndexes.front() < 0)
        GridIndexError();
    if (std::adjacent_find(AIndexes.begin(), AIndexes.end(), std::greater_equal<int>()) != AIndexes.end())
        GridIndexError();
}

// Where entry AIndex of a list ends after PutLines with AFinal: it moves down by the values put
// at or before its new place, those i whose AFinal[i] - i is at most AIndex (AFinal[i] - i
// never falls, as AFinal rises by at least one per step). A binary search.
inline int IndexAfterPut(std::span<const int> AFinal, int AIndex)
{
    int low = 0;
    int high = static_cast<int>(AFinal.size());
    while (low < high) {
        const int mid = (low + high) / 2;
        if (AFinal[static_cast<std::size_t>(mid)] - mid <= AIndex)
            low = mid + 1;
        else
            high = mid;
    }
    return AIndex + low;
}

// One line of such a list, AFrom, ends at ATo and the lines between close up behind it, as
// moving a row or a column does; ABegin is the list's first line, both places lie within it.
template <class TIterator>
void MoveLine(TIterator ABegin, int AFrom, int ATo)
{
    const TIterator from = ABegin + AFrom;
    const TIterator to = ABegin + ATo;
    if (AFrom < ATo)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

namespace batch_lines_detail {

// Each entry of AList from AFrom on goes to ATakenAt(n) when it is the n-th listed line (n
// counting on from ANext), else to AKeptAt(k), k counting on from AKept; the count of the kept
// ones then. AListed: the listed indexes that lie within the list. Each entry goes by a select,
// not a branch: lines taken by a filter come in no pattern a branch could guess.
template <class T, class TTakenAt, class TKeptAt>
std::size_t SplitLines(std::vector<T>& AList, std::size_t AFrom, std::span<const int> ASorted, std::size_t AListed,
                       std::size_t AOffset, std::size_t ANext, std::size_t AKept, TTakenAt ATakenAt, TKeptAt AKeptAt)
{
    const std::size_t end = AList.size();
    for (std::size_t read = AFrom; read < end; ++read) {
        const std::size_t wanted = ANext < AListed ? AOffset + static_cast<std::size_t>(ASorted[ANext]) : end;
        const bool take = wanted == read;
        T& to = take ? ATakenAt(ANext) : AKeptAt(AKept);
        to = std::move(AList[read]);
        ANext += take ? 1 : 0;
        AKept += take ? 0 : 1;
    }
    return AKept;
}

// TakeLines where most lines go: the taken lines close up in the list's own block, which is
// handed over, and the lines that stay move to a block of their size. A million rows contracted
// or filtered out then fill no new block a million long: memory that was never touched costs a
// page fault per 4 KB, and on some machines that is most of the time the whole step takes.
template <class T>
std::vector<T> TakeMostLines(std::vector<T>& AList, std::span<const int> ASorted, std::size_t AListed,
                             std::size_t AOffset)
{
    std::vector<T> kept(AList.size() - AListed);
    std::move(AList.begin(), AList.begin() + static_cast<std::ptrdiff_t>(AOffset), kept.begin());
    // Lines taken at the very front of a list without an offset stand where they go already.
    std::size_t next = 0;
    while (AOffset == 0 && next < AListed && static_cast<std::size_t>(ASorted[next]) == next)
        ++next;
    // The taken place lies below the one read: next never reaches read once a line stayed.
    SplitLines(
        AList, AOffset + next, ASorted, AListed, AOffset, next, AOffset,
        [&](std::size_t ATaken) -> T& { return AList[ATaken]; }, [&](std::size_t AKept) -> T& { return kept[AKept]; });
    AList.resize(AListed);
    // Indexes past the list's end take nothing.
    AList.resize(ASorted.size());
    std::vector<T> taken = std::move(AList);
    AList = std::move(kept);
    return taken;
}

}  // namespace batch_lines_detail

// AOffset: the list's first line stands at AList[AOffset], the entries before it are no lines.
template <class T>
std::vector<T> TakeLines(std::vector<T>& AList, std::span<const int> ASorted, std::size_t AOffset = 0)
{
    CheckAscendingLines(ASorted);
    const auto listed = static_cast<std::size_t>(
        std::lower_bound(ASorted.begin(), ASorted.end(), static_cast<int>(AList.size() - AOffset)) - ASorted.begin());
    if (listed * 2 > AList.size() - AOffset)
        return batch_lines_detail::TakeMostLines(AList, ASorted, listed, AOffset);
    // Indexes past the list's end take nothing.
    std::vector<T> taken(ASorted.size());
    if (listed == 0)
        return taken;
    // The first entry read is taken, so the kept place stays below the one read after it: every
    // place from there up to the one read was moved out already, and no entry is moved onto
    // itself.
    const std::size_t first = AOffset + static_cast<std::size_t>(ASorted.front());
    AList.resize(batch_lines_detail::SplitLines(
        AList, first, ASorted, listed, AOffset, 0, first, [&](std::size_t ATaken) -> T& { return taken[ATaken]; },
        [&](std::size_t AKept) -> T& { return AList[AKept]; }));
    return taken;
}

// AOffset: the list's first line stands at AList[AOffset]; the entries before it are no lines and
// stay where they are.
template <class T>
void PutLines(std::vector<T>& AList, std::span<const int> AFinal, std::vector<T> AValues, std::size_t AOffset = 0)
{
    if (AFinal.size() != AValues.size())
        GridIndexError();
    CheckAscendingLines(AFinal);
    if (AFinal.empty())
        return;
    const std::size_t oldSize = AList.size();
    const std::size_t newSize =
        std::max(oldSize + AValues.size(), AOffset + static_cast<std::size_t>(AFinal.back()) + 1);
    const auto finalAt = [&](std::size_t i) { return AOffset + static_cast<std::size_t>(AFinal[i]); };
    // Where the values are most of the lines and their block has room for all (lines taken out
    // by TakeLines keep the list's block), the list's entries move into it instead: the lines
    // coming back fill no new block (see TakeMostLines).
    if (AValues.size() > oldSize && AValues.capacity() >= newSize) {
        std::vector<T> values = std::move(AValues);
        values.resize(newSize);
        // From the back: value i moves up to its final place, at or past i, so every value not
        // moved yet lies below the place written; a place no value is put at takes the entry of
        // its rank among such places.
        std::size_t put = AFinal.size();
        for (std::size_t write = newSize; write-- > 0;) {
            if (put > 0 && finalAt(put - 1) == write) {
                // A value already at its place: so are the ones below it.
                if (--put == write)
                    break;
                values[write] = std::move(values[put]);
                continue;
            }
            const std::size_t rank = write - put;
            values[write] = rank < oldSize ? std::move(AList[rank]) : T{};
        }
        AList = std::move(values);
        return;
    }
    AList.resize(newSize);
    // From the back: a place no value is put at takes the entry of its rank among such places.
    std::size_t put = AValues.size();
    for (std::size_t write = AList.size(); write-- > 0 && put > 0;) {
        if (finalAt(put - 1) == write) {
            AList[write] = std::move(AValues[--put]);
            continue;
        }
        const std::size_t rank = write - put;
        AList[write] = rank < oldSize ? std::move(AList[rank]) : T{};
    }
}

}  // namespace plat
