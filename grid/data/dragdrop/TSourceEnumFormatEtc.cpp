/*
 * Walks a fixed list of format entries built at construction; Next, Skip, Reset and Clone share
 * one position in that list.
 */
#include "grid/data/dragdrop/TSourceEnumFormatEtc.h"

#include "grid/data/dragdrop/DropFormats.h"

#include <algorithm>

namespace skelda::grid {

TSourceEnumFormatEtc::TSourceEnumFormatEtc(bool HasCol, bool HasGridCells, std::uint32_t Index)
    : FHasCol(HasCol), FHasGridCells(HasGridCells), FIndex(Index)
{
    for (const std::uint16_t Format : {CF_TEXT, CF_UNICODETEXT, CF_RTF()})
        FEntries.push_back(TFormatEtc{Format});
    if (HasCol)
        FEntries.push_back(TFormatEtc{CF_GRIDCOL()});
    if (HasGridCells)
        FEntries.push_back(TFormatEtc{CF_GRIDCELLS()});
    // An Index past the end is clamped, so FIndex never exceeds the list's length and the
    // subtraction in Skip cannot wrap.
    FIndex = std::min<std::uint32_t>(FIndex, static_cast<std::uint32_t>(FEntries.size()));
}

HRESULT TSourceEnumFormatEtc::Next(std::span<TFormatEtc> Entries, std::uint32_t* Fetched)
{
    std::uint32_t Given = 0;
    // Example: five entries at position 4 and a span of 2 give one entry, Fetched 1 and S_FALSE.
    while (Given < Entries.size() && FIndex < FEntries.size())
        Entries[Given++] = FEntries[FIndex++];
    if (Fetched != nullptr)
        *Fetched = Given;
    return Given == Entries.size() ? plat::S_OK : plat::S_FALSE;
}

HRESULT TSourceEnumFormatEtc::Skip(std::uint32_t Count)
{
    const auto Length = static_cast<std::uint32_t>(FEntries.size());
    if (Count > Length - FIndex) {
        FIndex = Length;
        return plat::S_FALSE;
    }
    FIndex += Count;
    return plat::S_OK;
}

HRESULT TSourceEnumFormatEtc::Reset()
{
    FIndex = 0;
    return plat::S_OK;
}

HRESULT TSourceEnumFormatEtc::Clone(std::shared_ptr<IEnumFormatEtc>& Enum)
{
    // The list is rebuilt from the two flags, and only the position is carried over.
    Enum = std::make_shared<TSourceEnumFormatEtc>(FHasCol, FHasGridCells, FIndex);
    return plat::S_OK;
}

}  // namespace skelda::grid
