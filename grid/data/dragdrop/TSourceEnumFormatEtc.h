#pragma once

#include "grid/data/dragdrop/OleInterfaces.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace skelda::grid {

// The format list of a drag out of a grid: CF_TEXT, CF_UNICODETEXT, CF_RTF, then CF_GRIDCOL for a
// column drag and CF_GRIDCELLS when cells travel as a stream. The three text formats are listed
// whatever the data object holds; which of them it gives, QueryGetData tells. Every entry is
// content in global memory, index -1, no target device.
class TSourceEnumFormatEtc : public IEnumFormatEtc {
public:
    TSourceEnumFormatEtc(bool HasCol, bool HasGridCells, std::uint32_t Index = 0);

    HRESULT Next(std::span<TFormatEtc> Entries, std::uint32_t* Fetched) override;
    // Past the end the position stays at the end and the result is S_FALSE.
    HRESULT Skip(std::uint32_t Count) override;
    HRESULT Reset() override;
    // An enumerator of the same list standing at the same position.
    HRESULT Clone(std::shared_ptr<IEnumFormatEtc>& Enum) override;

private:
    bool FHasCol;
    bool FHasGridCells;
    std::vector<TFormatEtc> FEntries;
    std::uint32_t FIndex;
};

}  // namespace skelda::grid
