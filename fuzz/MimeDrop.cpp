// A drag from another program as the grid reads it: formats offered as MIME types, seen through
// the data object that turns them into the drag protocol's blocks, and offered out again as MIME
// types. The cells and the column come back byte for byte, local files from the URI list come
// back as non-empty names, and nothing is read past what was offered.
//
// Input: the formats' bytes one after another, each ended by the byte 0xFF: text, RTF, URI list,
// cells, column. A missing part is not offered.

#include "FuzzSupport.h"

#include "grid/data/dragdrop/TEnumFormats.h"
#include "grid/data/dragdrop/TMimeDataObject.h"
#include "grid/data/dragdrop/TPlatformDragLoop.h"

#include "platform/system/MimeTypes.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

using skelda::fuzz::Check;
namespace grid = skelda::grid;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::array<std::string_view, 5> Types{plat::kMimeText, plat::kMimeRtf, plat::kMimeUriList,
                                                plat::kMimeGridCells, plat::kMimeGridColumn};
    plat::TMimeData Offer;
    std::array<std::optional<std::string>, 5> Parts;
    std::size_t Start = 0;
    for (std::size_t Part = 0; Part < Types.size() && Start < Size; ++Part) {
        const auto* End = static_cast<const std::uint8_t*>(std::memchr(Data + Start, 0xFF, Size - Start));
        const std::size_t Stop = End ? static_cast<std::size_t>(End - Data) : Size;
        Parts[Part] = std::string(reinterpret_cast<const char*>(Data + Start), Stop - Start);
        Offer.SetData(Types[Part], *Parts[Part]);
        Start = Stop + 1;
    }

    auto Object = std::make_shared<grid::TMimeDataObject>(Offer);
    grid::TEnumFormats Reader(Object);
    (void)Reader.Text();
    (void)Reader.RTF();
    if (Reader.HasFile() && Reader.ReadFileList())
        for (const std::string& Name : Reader.Files())
            Check(!Name.empty(), "empty file name");
    const std::string& Cells = Parts[3].value_or(std::string());
    if (const auto Stream = Reader.Stream())
        Check(Parts[3] && std::string(Stream->Bytes().begin(), Stream->Bytes().end()) == Cells, "cells changed");
    else
        Check(!Parts[3], "cells lost");
    const std::string& Column = Parts[4].value_or(std::string());
    std::int32_t Expected = -1;
    if (Column.size() >= 4)
        std::memcpy(&Expected, Column.data(), 4);
    Check(Reader.Col() == Expected, "column changed", Column);

    const plat::TMimeData Again = grid::MimeDataOf(*Object);
    Check(Again.Data(plat::kMimeGridCells) == Parts[3], "cells changed on the way out");
    if (Column.size() >= 4)
        Check(Again.Data(plat::kMimeGridColumn) == Column.substr(0, 4), "column changed on the way out");
    return 0;
}
