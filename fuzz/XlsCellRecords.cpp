// The legacy workbook's own record reader (compound document, BIFF8 records) on any bytes: it
// never crashes or hangs, keeps no more cells than a workbook may hold over all of its sheets,
// and holds memory within a multiple of the input's size, apart from the texts it hands out
// (a shared text stands in every cell that names it).

#include "FuzzSupport.h"
#include "HeapPeak.h"

#include "grid/data/office/files/XlsCellRecords.h"

#include <set>

namespace {

// The stream, directory and mini stream copied out of the file, the FAT and the records' read
// state, each at most the input's size, with room for the cells' rows.
constexpr std::size_t HeapBytesPerInputByte = 48;
constexpr std::size_t OverheadBytes = std::size_t{1} << 20;

std::size_t TextBytes(const skelda::grid::TSheetCells& Cells)
{
    std::size_t bytes = 0;
    Cells.ForEach([&](int, int, const skelda::grid::TSheetValue& Value) { bytes += Value.Text.size(); });
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    using skelda::fuzz::Check;
    skelda::grid::TXlsCellRecords records;
    const std::size_t peak = skelda::fuzz::PeakHeapGrowthBytes(
        [&] { records = skelda::grid::ReadXlsCellRecords(skelda::fuzz::AsText(Data, Size)); });
    std::set<const skelda::grid::TSheetCells*> distinct;
    std::size_t cells = 0, textBytes = 0;
    for (const auto& sheet : records.Sheets) {
        Check(sheet != nullptr, "a sheet without cells");
        if (!distinct.insert(sheet.get()).second)
            continue;
        cells += sheet->Count();
        textBytes += TextBytes(*sheet);
    }
    Check(cells <= skelda::grid::MaxWorkbookCells, "more cells than a workbook may hold");
    Check(peak <= HeapBytesPerInputByte * Size + 2 * textBytes + OverheadBytes, "memory beyond the input's multiple",
          std::to_string(peak) + " bytes for " + std::to_string(Size));
    return 0;
}
