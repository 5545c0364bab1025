/*
 * Turns a window-system drag offer into a data object. The constructor reads each MIME type once
 * into FEntries, pairing a clipboard format with a shared block. GetData, QueryGetData and
 * EnumFormatEtc all answer from that list through Find. GetData hands out the stored block itself,
 * so repeated calls share one block. TFormatListEnum walks its own copy of the format numbers with
 * its own cursor.
 */
#include "grid/data/dragdrop/TMimeDataObject.h"

#include "grid/data/dragdrop/DropBlocks.h"
#include "grid/data/dragdrop/DropFormats.h"

#include "platform/system/MimeTypes.h"
#include "platform/system/UriList.h"

#include <algorithm>

namespace skelda::grid {

namespace {

// A fixed list of entries, each in global memory.
class TFormatListEnum final : public IEnumFormatEtc {
public:
    TFormatListEnum(std::vector<std::uint16_t> Formats, std::size_t Index)
        : FFormats(std::move(Formats)), FIndex(Index)
    {
    }

    // Fills Entries from the cursor on and answers S_OK only when every slot was filled. For
    // example, with three formats, the cursor at 2 and a span of two slots, it gives one entry and
    // S_FALSE.
    HRESULT Next(std::span<TFormatEtc> Entries, std::uint32_t* Fetched) override
    {
        std::uint32_t Given = 0;
        while (Given < Entries.size() && FIndex < FFormats.size())
            Entries[Given++] = TFormatEtc{FFormats[FIndex++]};
        if (Fetched != nullptr)
            *Fetched = Given;
        return Given == Entries.size() ? plat::S_OK : plat::S_FALSE;
    }
    HRESULT Skip(std::uint32_t Count) override
    {
        // Compares with the count left rather than adding to FIndex, so a huge Count cannot
        // overflow. Skipping past the end parks the cursor at the end and answers S_FALSE.
        if (Count > FFormats.size() - FIndex) {
            FIndex = FFormats.size();
            return plat::S_FALSE;
        }
        FIndex += Count;
        return plat::S_OK;
    }
    HRESULT Reset() override
    {
        FIndex = 0;
        return plat::S_OK;
    }
    HRESULT Clone(std::shared_ptr<IEnumFormatEtc>& Enum) override
    {
        // The clone gets its own copy of the list and starts at this enumerator's position, so
        // from then on the two move independently.
        Enum = std::make_shared<TFormatListEnum>(FFormats, FIndex);
        return plat::S_OK;
    }

private:
    std::vector<std::uint16_t> FFormats;
    std::size_t FIndex;
};

std::shared_ptr<const TGlobalMemory> Shared(TGlobalMemory Block)
{
    return std::make_shared<const TGlobalMemory>(std::move(Block));
}

// A view over the string's bytes, good only while Data lives unchanged.
std::span<const std::uint8_t> BytesOf(const std::string& Data)
{
    return {reinterpret_cast<const std::uint8_t*>(Data.data()), Data.size()};
}

}  // namespace

TMimeDataObject::TMimeDataObject(const plat::IMimeSource& Offer)
{
    std::optional<std::string> Text = Offer.Data(plat::kMimeText);
    std::vector<std::string> Files;
    std::optional<std::string> Link;
    if (const auto UriList = Offer.Data(plat::kMimeUriList)) {
        // Every local file of the list is kept, but only the first URI that is not a local file
        // becomes the link.
        for (const std::string& Uri : plat::ReadUriList(*UriList)) {
            if (auto File = plat::LocalFileOfUri(Uri))
                Files.push_back(std::move(*File));
            else if (!Link)
                Link = Uri;
        }
    }
    // A link offered without text also serves as the text, so a dropped link reaches text readers
    // too.
    if (!Text && Link)
        Text = Link;
    if (Text) {
        // Text is stored both as Unicode and as 8-bit text, so a reader asking for either finds
        // it.
        FEntries.push_back({CF_UNICODETEXT, Shared(UnicodeTextBlock(*Text))});
        FEntries.push_back({CF_TEXT, Shared(AnsiTextBlock(*Text))});
    }
    if (const auto Rtf = Offer.Data(plat::kMimeRtf))
        FEntries.push_back({CF_RTF(), Shared(AnsiTextBlock(*Rtf))});
    if (!Files.empty())
        FEntries.push_back({CF_HDROP, Shared(FileListBlock(Files, true))});
    if (Link)
        FEntries.push_back({CF_URL(), Shared(UnicodeTextBlock(*Link))});
    if (const auto Column = Offer.Data(plat::kMimeGridColumn))
        FEntries.push_back({CF_GRIDCOL(), Shared(TGlobalMemory(Column->begin(), Column->end()))});
    if (const auto Cells = Offer.Data(plat::kMimeGridCells)) {
        // A stream too long for the block's length field is no stream of ours.
        if (Cells->size() <= MaxGridCellsStreamBytes)
            FEntries.push_back({CF_GRIDCELLS(), Shared(GridCellsBlock(BytesOf(*Cells)))});
    }
}

const TMimeDataObject::TEntry* TMimeDataObject::Find(const TFormatEtc& Format) const
{
    // Only the content aspect in global memory is offered. Any other request finds nothing, which
    // GetData and QueryGetData both report as DV_E_FORMATETC.
    if (Format.Aspect != DVASPECT_CONTENT || (Format.Tymed & TYMED_HGLOBAL) == 0)
        return nullptr;
    const auto Found = std::find_if(FEntries.begin(), FEntries.end(),
                                    [&](const TEntry& Entry) { return Entry.Format == Format.Format; });
    return Found == FEntries.end() ? nullptr : &*Found;
}

HRESULT TMimeDataObject::GetData(const TFormatEtc& Format, TStgMedium& Medium)
{
    // Medium is cleared first, so a failed call hands back no block.
    Medium = {};
    const TEntry* Entry = Find(Format);
    if (Entry == nullptr)
        return DV_E_FORMATETC;
    Medium.Tymed = TYMED_HGLOBAL;
    Medium.HGlobal = Entry->Block;
    return plat::S_OK;
}

HRESULT TMimeDataObject::QueryGetData(const TFormatEtc& Format)
{
    return Find(Format) ? plat::S_OK : DV_E_FORMATETC;
}

HRESULT TMimeDataObject::EnumFormatEtc(TDataDirection Direction, std::shared_ptr<IEnumFormatEtc>& Enum)
{
    Enum.reset();
    if (Direction != TDataDirection::Get)
        return plat::E_NOTIMPL;
    std::vector<std::uint16_t> Formats;
    for (const TEntry& Entry : FEntries)
        Formats.push_back(Entry.Format);
    Enum = std::make_shared<TFormatListEnum>(std::move(Formats), 0);
    return plat::S_OK;
}

}  // namespace skelda::grid
