#pragma once

#include "grid/data/dragdrop/OleInterfaces.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace skelda::grid {

// What a drag out of a grid offers: the dragged text (CF_TEXT, CF_UNICODETEXT), the RTF text of one
// rich cell (CF_RTF, only while OleDropRTFEnabled), the dragged column (CF_GRIDCOL) and the cells
// as a cell stream (CF_GRIDCELLS). Each GetData makes a new block that the receiver keeps.
//
// Only content in global memory is given: an entry with another aspect or any other medium bit is
// refused with DV_E_FORMATETC, as is a format the object has nothing for. The stream's bytes are
// copied at construction, so the object may outlive the stream it was made from.
class TSourceDataObject : public IDataObject {
public:
    // Column is -1 when no column is dragged; an empty Rtf offers no RTF; no Stream, no cells.
    TSourceDataObject(std::string Text, std::string Rtf, std::int32_t Column,
                      std::optional<std::span<const std::uint8_t>> Stream);

    HRESULT GetData(const TFormatEtc& Format, TStgMedium& Medium) override;
    HRESULT QueryGetData(const TFormatEtc& Format) override;
    // A TSourceEnumFormatEtc for the get direction; E_NOTIMPL and none for the set direction.
    HRESULT EnumFormatEtc(TDataDirection Direction, std::shared_ptr<IEnumFormatEtc>& Enum) override;

private:
    TGlobalMemory Block(std::uint16_t Format) const;

    std::string textdata;
    std::string rtfdata;
    std::int32_t scolidx;
    std::optional<std::vector<std::uint8_t>> memstr;
};

}  // namespace skelda::grid
