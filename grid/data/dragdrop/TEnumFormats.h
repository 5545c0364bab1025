#pragma once

#include "grid/data/dragdrop/OleInterfaces.h"

#include "platform/core/TStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace skelda::grid {

// A reader that looks into a dropped data object: walks its format list, stands on the entry of a
// format and reads that entry's block as text, RTF, a column, a cell stream or a file list.
//
// Every read is bounded by the block it got (DropBlocks.h), so a short or garbled block from
// another program reads as missing or cut, never past its end. A format the object lists but cannot
// give in global memory reads as missing: empty text, column -1, no stream, no files.
//
// Raises EAssertionFailed "Cannot get the format enumerator" when the object gives no format list.
// User-interface thread only.
class TEnumFormats {
public:
    explicit TEnumFormats(std::shared_ptr<IDataObject> DataObject);

    const std::shared_ptr<IDataObject>& GetDataObject() const { return FDataObject; }
    // Drops the old object and its list, asks the new one for its list, then Reset.
    void SetDataObject(std::shared_ptr<IDataObject> DataObject);

    // Next calls since the last Reset.
    std::int32_t GetCount() const { return FCount; }
    // The last Next fetched an entry.
    bool GetValid() const { return FValid; }
    const TFormatEtc& GetFormatEtc() const { return FFormatEtc; }

    // True when the list could be rewound.
    bool Reset();
    [[nodiscard]] bool Next();
    // Walks the list from its start to the first entry of Format and stands there.
    [[nodiscard]] bool HasFormat(std::uint16_t Format);

    // The current entry's block in the requested medium, or none: when no entry is current, the
    // entry does not list every bit of Medium, or the object refuses it.
    std::shared_ptr<const TGlobalMemory> Handle(std::uint32_t Medium);
    std::shared_ptr<const TGlobalMemory> GlobalHandle() { return Handle(TYMED_HGLOBAL); }

    // Unicode text only; 8-bit text alone does not count.
    [[nodiscard]] bool HasText();
    [[nodiscard]] bool HasFile();
    [[nodiscard]] bool HasRTF();
    [[nodiscard]] bool HasCol();
    [[nodiscard]] bool HasURL();
    [[nodiscard]] bool HasGridCells();

    std::string Text();
    std::string RTF();
    // -1 when missing.
    std::int32_t Col();
    // A new stream holding the dragged cells, at position 0; none when missing or shorter than its
    // header says.
    std::unique_ptr<plat::TMemoryStream> Stream();
    // Reads the file list of the current entry (HasFile stands on it) into Files; true when it
    // holds at least one name.
    [[nodiscard]] bool ReadFileList();
    const std::vector<std::string>& Files() const { return FFiles; }

private:
    std::shared_ptr<IDataObject> FDataObject;
    std::shared_ptr<IEnumFormatEtc> FEnumerator;
    TFormatEtc FFormatEtc;
    bool FValid = false;
    std::int32_t FCount = 0;
    std::vector<std::string> FFiles;
};

}  // namespace skelda::grid
