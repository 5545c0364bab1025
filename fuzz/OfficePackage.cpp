// Random bytes as a workbook and as a document file: opening either ends in a workbook or a
// document or in plat::Exception, never in a crash; the package's caps hold whatever its
// directory claims. An opened workbook names its sheets and their used ranges.

#include "FuzzSupport.h"

#include "grid/data/office/files/TFileSpreadsheet.h"
#include "grid/data/office/files/TFileWordProcessor.h"
#include "platform/core/Exception.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

using skelda::fuzz::Check;
namespace grid = skelda::grid;

namespace {

std::string PackagePath()
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("skelda-office-package-" + std::to_string(getpid()))).string();
    return path;
}

void OpenAsWorkbook()
{
    grid::TFileSpreadsheet app;
    try {
        grid::IWorkbook& book = app.OpenWorkbook(PackagePath());
        const int count = book.SheetCount();
        Check(count > 0, "a workbook without sheets");
        for (int i = 1; i <= count; ++i)
            Check(!book.Sheet(i).UsedRangeAddress().empty(), "a sheet without a used range");
    } catch (const plat::Exception&) {
    }
}

void OpenAsDocument()
{
    grid::TFileWordProcessor word;
    try {
        grid::IDocument& document = word.OpenDocument(PackagePath());
        document.BookmarkExists("Table");
        word.GotoLastLine();
        Check(word.SelectionEnd() >= 0, "a negative position");
    } catch (const plat::Exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size > (4u << 20))
        return 0;
    std::ofstream(PackagePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
    OpenAsWorkbook();
    OpenAsDocument();
    std::filesystem::remove(PackagePath());
    return 0;
}
