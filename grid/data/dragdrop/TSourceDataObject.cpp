/*
 * Serves a grid drag's offer to its receiver. QueryGetData decides, per format, whether the object
 * has something to give. GetData builds a fresh block through Block only after that check passes.
 * EnumFormatEtc hands out a format list built from the column and stream flags.
 */
#include "grid/data/dragdrop/TSourceDataObject.h"

#include "grid/data/dragdrop/DropBlocks.h"
#include "grid/data/dragdrop/DropFormats.h"
#include "grid/data/dragdrop/TSourceEnumFormatEtc.h"

#include <new>
#include <stdexcept>

namespace skelda::grid {

TSourceDataObject::TSourceDataObject(std::string Text, std::string Rtf, std::int32_t Column,
                                     std::optional<std::span<const std::uint8_t>> Stream)
    : textdata(std::move(Text)), rtfdata(std::move(Rtf)), scolidx(Column)
{
    if (Stream)
        memstr.emplace(Stream->begin(), Stream->end());
}

HRESULT TSourceDataObject::QueryGetData(const TFormatEtc& Format)
{
    if (Format.Aspect != DVASPECT_CONTENT || Format.Tymed != TYMED_HGLOBAL)
        return DV_E_FORMATETC;
    const std::uint16_t Id = Format.Format;
    // A listed format may still be refused: empty text refuses both text formats, a column of -1
    // refuses CF_GRIDCOL, and a stream longer than MaxGridCellsStreamBytes refuses CF_GRIDCELLS.
    const bool Given = (!textdata.empty() && (Id == CF_TEXT || Id == CF_UNICODETEXT)) ||
                       (!rtfdata.empty() && OleDropRTFEnabled() && Id == CF_RTF()) ||
                       (memstr && memstr->size() <= MaxGridCellsStreamBytes && Id == CF_GRIDCELLS()) ||
                       (scolidx != -1 && Id == CF_GRIDCOL());
    return Given ? plat::S_OK : DV_E_FORMATETC;
}

HRESULT TSourceDataObject::GetData(const TFormatEtc& Format, TStgMedium& Medium)
{
    // Cleared first, so any refusal leaves the caller an empty medium.
    Medium = {};
    if (QueryGetData(Format) != plat::S_OK)
        return DV_E_FORMATETC;
    // A block that cannot be built fails the call as an unknown format instead of throwing out of
    // it.
    try {
        Medium.HGlobal = std::make_shared<const TGlobalMemory>(Block(Format.Format));
    } catch (const std::bad_alloc&) {
        return DV_E_FORMATETC;
    } catch (const std::length_error&) {
        return DV_E_FORMATETC;
    }
    Medium.Tymed = TYMED_HGLOBAL;
    return plat::S_OK;
}

TGlobalMemory TSourceDataObject::Block(std::uint16_t Format) const
{
    if (Format == CF_TEXT)
        return AnsiTextBlock(textdata);
    if (Format == CF_UNICODETEXT)
        return UnicodeTextBlock(textdata);
    if (Format == CF_GRIDCOL())
        return ColumnBlock(scolidx);
    if (Format == CF_GRIDCELLS())
        return GridCellsBlock(*memstr);
    // Only CF_RTF gets here, since QueryGetData lets no other format through; the RTF travels as
    // an ANSI text block.
    return AnsiTextBlock(rtfdata);
}

HRESULT TSourceDataObject::EnumFormatEtc(TDataDirection Direction, std::shared_ptr<IEnumFormatEtc>& Enum)
{
    if (Direction != TDataDirection::Get) {
        Enum.reset();
        return plat::E_NOTIMPL;
    }
    Enum = std::make_shared<TSourceEnumFormatEtc>(scolidx != -1, memstr.has_value());
    return plat::S_OK;
}

}  // namespace skelda::grid
