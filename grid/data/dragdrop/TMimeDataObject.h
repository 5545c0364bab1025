#pragma once

#include "grid/data/dragdrop/OleInterfaces.h"

#include "platform/system/MimeSource.h"

#include <vector>

namespace skelda::grid {

// What a drag from the window system offers (MIME types), seen as a data object of the drag
// protocol, so that the drop side reads it as it reads any other: text/plain becomes Unicode and
// 8-bit text, text/rtf the RTF format, the grid's cell and column types their blocks (the cells
// with their 8-byte header), and text/uri-list a file list of its local files and a link of its
// first other URI. A link offered without text also stands as the text, as a browser offers both.
//
// Every format is read once, at construction, since the offer can be read only during the drag
// call that hands it over; blocks are sized in bytes of the converted text.
class TMimeDataObject : public IDataObject {
public:
    explicit TMimeDataObject(const plat::IMimeSource& Offer);

    HRESULT GetData(const TFormatEtc& Format, TStgMedium& Medium) override;
    HRESULT QueryGetData(const TFormatEtc& Format) override;
    // The list of the formats above for the get direction; E_NOTIMPL for the set direction.
    HRESULT EnumFormatEtc(TDataDirection Direction, std::shared_ptr<IEnumFormatEtc>& Enum) override;

private:
    struct TEntry {
        std::uint16_t Format;
        std::shared_ptr<const TGlobalMemory> Block;
    };
    const TEntry* Find(const TFormatEtc& Format) const;

    std::vector<TEntry> FEntries;
};

}  // namespace skelda::grid
