// The legacy workbook reader (compound document, BIFF8 and BIFF5 records) on any bytes, and the
// grid's load of the workbook's active sheet into a small grid (the tests' fake, its LoadCell
// hooked for inputs of an odd size). The reader ends
// in a workbook or in plat::Exception, never in a crash or a hang; a workbook it gives has a
// sheet, an active sheet among them and no more cells than a workbook may hold; and it holds
// memory within a multiple of the input's size, whatever the file claims: a text of the
// shared-string table is held once however many cells show it, and declared dimensions are no
// cells. The grid's load completes, the grid sized to the sheet's used range, or it is refused
// and leaves the grid as it was, having taken no more than reading the file takes; either way
// within what the load may take for a file of that size (WorkbookLoadBudget) beside reading it.

#include "FuzzSupport.h"
#include "HeapPeak.h"
#include "MemoryFile.h"

#include "grid/data/office/TSheetTexts.h"
#include "grid/data/office/files/TFileOfficeServers.h"
#include "grid/data/office/files/XlsWorkbook.h"
#include "platform/core/Exception.h"
#include "tests/grid/data/office/FakeOfficeGrid.h"

#include <map>
#include <string>

namespace {

// The stream copied out of the file, the directory, the FAT and the mini stream, the shared
// texts, and the sheets and cells the records name (a sheet or a row of its own takes a few
// hundred bytes, and its record a dozen); the file's bytes once more when the spreadsheet opens
// it by its name.
constexpr std::size_t HeapBytesPerInputByte = 48;
constexpr std::size_t OverheadBytes = std::size_t{1} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    using skelda::fuzz::Check;
    namespace grid = skelda::grid;
    const std::size_t readBound = HeapBytesPerInputByte * Size + OverheadBytes;
    grid::TWorkbookContent content;
    bool read = false;
    const std::size_t peak = skelda::fuzz::PeakHeapGrowthBytes([&] {
        try {
            content = grid::ReadXlsWorkbook(skelda::fuzz::AsText(Data, Size), "fuzz.xls");
            read = true;
        } catch (const plat::Exception&) {
        }
    });
    Check(peak <= readBound, "memory beyond the input's multiple", std::to_string(peak) + " bytes for " + std::to_string(Size));
    if (read) {
        Check(!content.Sheets.empty(), "a workbook without sheets");
        Check(content.ActiveSheet >= 0 && static_cast<std::size_t>(content.ActiveSheet) < content.Sheets.size(),
              "an active sheet that is none of the workbook's");
        std::size_t cells = 0;
        for (const auto& sheet : content.Sheets)
            cells += sheet->Cells.Count();
        Check(cells <= grid::MaxWorkbookCells, "more cells than a workbook may hold");
    }
    content = {};

    // The grid's load of the same file.
    const skelda::fuzz::MemoryFile file("book.xls", Data, Size);
    grid::TFileOfficeServers servers;
    grid::testing::FakeOfficeGrid fake;
    fake.Programs = &servers;
    fake.Fill(3, 3);
    // A grid whose LoadCell only stores empties a range's empty places a block at once; a hooked
    // one hears each of them.
    fake.Hooked = Size % 2 == 1;
    const std::map<std::pair<int, int>, std::string> before = fake.Texts;
    bool loaded = false;
    const std::size_t loadPeak = skelda::fuzz::PeakHeapGrowthBytes([&] {
        try {
            fake.Office.Workbook.LoadFromXLS(file.Name());
            loaded = true;
        } catch (const std::exception&) {
        }
    });
    if (!loaded) {
        Check(fake.Cols == 3 && fake.Rows == 3 && fake.Texts == before && fake.Changed.empty(),
              "a refused load changed the grid");
        Check(loadPeak <= readBound, "a refused load took more than reading the file",
              std::to_string(loadPeak) + " bytes for " + std::to_string(Size));
        return 0;
    }
    Check(read, "a file the reader refuses loaded into the grid");
    Check(loadPeak <= readBound + grid::WorkbookLoadBudget(Size), "a load beyond what its file justifies",
          std::to_string(loadPeak) + " bytes for " + std::to_string(Size));
    Check(fake.Cols >= 1 && fake.Rows >= 1 && fake.Changed.size() == 1, "a load that left no grid or no notice");
    return 0;
}
