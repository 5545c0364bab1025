// The legacy workbook reader (compound document, BIFF8 and BIFF5 records) on any bytes: it ends
// in a workbook or in plat::Exception, never in a crash or a hang; a workbook it gives has a
// sheet, an active sheet among them and no more cells than a workbook may hold; and it holds
// memory within a multiple of the input's size, whatever the file claims: a text of the
// shared-string table is held once however many cells show it, and declared dimensions are no
// cells.

#include "FuzzSupport.h"
#include "HeapPeak.h"

#include "grid/data/office/files/XlsWorkbook.h"
#include "platform/core/Exception.h"

namespace {

// The stream copied out of the file, the directory, the FAT and the mini stream, the shared
// texts, and the sheets and cells the records name (a sheet or a row of its own takes a few
// hundred bytes, and its record a dozen).
constexpr std::size_t HeapBytesPerInputByte = 48;
constexpr std::size_t OverheadBytes = std::size_t{1} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    using skelda::fuzz::Check;
    skelda::grid::TWorkbookContent content;
    bool read = false;
    const std::size_t peak = skelda::fuzz::PeakHeapGrowthBytes([&] {
        try {
            content = skelda::grid::ReadXlsWorkbook(skelda::fuzz::AsText(Data, Size), "fuzz.xls");
            read = true;
        } catch (const plat::Exception&) {
        }
    });
    Check(peak <= HeapBytesPerInputByte * Size + OverheadBytes, "memory beyond the input's multiple",
          std::to_string(peak) + " bytes for " + std::to_string(Size));
    if (!read)
        return 0;
    Check(!content.Sheets.empty(), "a workbook without sheets");
    Check(content.ActiveSheet >= 0 && static_cast<std::size_t>(content.ActiveSheet) < content.Sheets.size(),
          "an active sheet that is none of the workbook's");
    std::size_t cells = 0;
    for (const auto& sheet : content.Sheets)
        cells += sheet->Cells.Count();
    Check(cells <= skelda::grid::MaxWorkbookCells, "more cells than a workbook may hold");
    return 0;
}
