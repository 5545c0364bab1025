/*
 * Reads a dropped data object through its format list: SetDataObject fetches the object's
 * enumerator and rewinds it, and each HasX walks that list from its start with Next until an entry
 * of the wanted format, leaving FFormatEtc standing on it. The readers (Text, RTF, Col, Stream)
 * call their HasX and then take that entry's global-memory block, so any Handle or ReadFileList
 * call depends on a preceding successful HasFormat. The bounded block readers turn each block into
 * a value.
 */
#include "grid/data/dragdrop/TEnumFormats.h"

#include "grid/data/dragdrop/DropBlocks.h"
#include "grid/data/dragdrop/DropFormats.h"

#include "platform/core/Exception.h"

namespace skelda::grid {

TEnumFormats::TEnumFormats(std::shared_ptr<IDataObject> DataObject) { SetDataObject(std::move(DataObject)); }

void TEnumFormats::SetDataObject(std::shared_ptr<IDataObject> DataObject)
{
    // Dropping the old enumerator first means a null object leaves no list behind, and Reset then
    // answers false.
    FEnumerator.reset();
    FDataObject = std::move(DataObject);
    if (FDataObject) {
        if (FDataObject->EnumFormatEtc(TDataDirection::Get, FEnumerator) != plat::S_OK || !FEnumerator)
            throw plat::EAssertionFailed("Cannot get the format enumerator");
    }
    Reset();
}

bool TEnumFormats::Reset()
{
    // Clearing FValid makes Handle refuse until Next has fetched an entry again.
    FValid = false;
    FCount = 0;
    return FEnumerator && FEnumerator->Reset() == plat::S_OK;
}

bool TEnumFormats::Next()
{
    // Counts every call, including the one that finds the end: walking a list of 3 entries to its
    // end leaves Count at 4.
    ++FCount;
    std::uint32_t Fetched = 0;
    FValid = FEnumerator && FEnumerator->Next({&FFormatEtc, 1}, &Fetched) == plat::S_OK && Fetched == 1;
    return FValid;
}

bool TEnumFormats::HasFormat(std::uint16_t Format)
{
    Reset();
    while (Next()) {
        if (FFormatEtc.Format == Format)
            return true;
    }
    return false;
}

std::shared_ptr<const TGlobalMemory> TEnumFormats::Handle(std::uint32_t Medium)
{
    // Every requested bit must be listed: an entry offering HGLOBAL and ISTREAM passes a request
    // for HGLOBAL, while one offering ISTREAM alone fails.
    if (!FValid || (FFormatEtc.Tymed & Medium) != Medium)
        return nullptr;
    // The request repeats the current entry but narrows it to the one medium asked for.
    TFormatEtc Request = FFormatEtc;
    Request.Tymed = Medium;
    TStgMedium Given;
    if (FDataObject->GetData(Request, Given) != plat::S_OK)
        return nullptr;
    return Given.HGlobal;
}

bool TEnumFormats::HasText() { return HasFormat(CF_UNICODETEXT); }
bool TEnumFormats::HasFile() { return HasFormat(CF_HDROP); }
bool TEnumFormats::HasRTF() { return HasFormat(CF_RTF()); }
bool TEnumFormats::HasCol() { return HasFormat(CF_GRIDCOL()); }
bool TEnumFormats::HasURL() { return HasFormat(CF_URL()); }
bool TEnumFormats::HasGridCells() { return HasFormat(CF_GRIDCELLS()); }

std::string TEnumFormats::Text()
{
    if (!HasText())
        return {};
    const auto Block = GlobalHandle();
    return Block ? ReadUnicodeText(*Block) : std::string();
}

std::string TEnumFormats::RTF()
{
    if (!HasRTF())
        return {};
    const auto Block = GlobalHandle();
    return Block ? ReadAnsiText(*Block) : std::string();
}

std::int32_t TEnumFormats::Col()
{
    if (!HasCol())
        return -1;
    const auto Block = GlobalHandle();
    return Block ? ReadColumn(*Block) : -1;
}

std::unique_ptr<plat::TMemoryStream> TEnumFormats::Stream()
{
    if (!HasGridCells())
        return nullptr;
    const auto Block = GlobalHandle();
    const auto Cells = Block ? ReadGridCellsStream(*Block) : std::nullopt;
    if (!Cells)
        return nullptr;
    auto Result = std::make_unique<plat::TMemoryStream>();
    // An empty cell block still yields a stream, just an empty one; only a block that could not be
    // read yields none.
    if (!Cells->empty())
        Result->Write(Cells->data(), static_cast<std::int64_t>(Cells->size()));
    Result->Seek(0, plat::soBeginning);
    return Result;
}

bool TEnumFormats::ReadFileList()
{
    // Clearing first means a missing block leaves no names from an earlier read.
    FFiles.clear();
    if (const auto Block = GlobalHandle())
        FFiles = skelda::grid::ReadFileList(*Block);
    return !FFiles.empty();
}

}  // namespace skelda::grid
