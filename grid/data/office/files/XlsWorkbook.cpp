#include "grid/data/office/files/XlsWorkbook.h"

#include "grid/data/office/files/XlsCellRecords.h"
#include "grid/data/office/files/XlsCodePage.h"
#include "grid/data/office/files/XlsCompoundFile.h"
#include "grid/data/office/files/XlsGlobals.h"
#include "platform/core/Exception.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace skelda::grid {

namespace {

// The workbook stream: BIFF8 files name it "Workbook", Excel 5 and 95 files "Book".
std::string WorkbookStream(std::string_view Bytes)
{
    const TCompoundFile file(Bytes);
    for (const char* name : {"Workbook", "Book"})
        if (std::optional<std::string> stream = file.Stream(name))
            return std::move(*stream);
    throw plat::Exception("the compound document holds no workbook stream");
}

// A worksheet's records end at the next one's start, so that no record is read twice.
void ReadSheets(std::string_view Stream, const TXlsGlobals& Globals, TWorkbookContent& Content)
{
    std::map<std::size_t, std::size_t> firstAt;  // start: the first sheet that starts there
    for (std::size_t index = 0; index < Globals.Sheets.size(); ++index) {
        const std::size_t start = Globals.Sheets[index].Start;
        const auto [first, added] = firstAt.emplace(start, index);
        if (!added)
            throw plat::Exception("the workbook is damaged: sheet " + std::to_string(index + 1) + " starts where sheet " +
                                  std::to_string(first->second + 1) + " starts");
    }
    std::size_t cellsLeft = MaxWorkbookCells;
    for (const TXlsGlobals::TSheet& sheet : Globals.Sheets) {
        const auto next = firstAt.upper_bound(sheet.Start);
        auto read = std::make_unique<TWorkbookSheet>();
        read->Name = sheet.Name;
        try {
            read->Cells =
                ReadXlsSheetCells(Stream, sheet.Start, next == firstAt.end() ? Stream.size() : next->first, Globals, cellsLeft);
        } catch (const plat::Exception& error) {
            throw plat::Exception("sheet \"" + sheet.Name + "\": " + error.Message());
        }
        cellsLeft -= read->Cells.Count();
        Content.Sheets.push_back(std::move(read));
    }
}

}  // namespace

bool LooksLikeCompoundDocument(std::string_view Bytes)
{
    return Bytes.starts_with(std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

TWorkbookContent ReadXlsWorkbook(std::string_view Bytes, const std::string& FileName)
{
    TWorkbookContent content;
    // A code page the system does not know is read as Windows-1252; a refusal names it, as the
    // texts read so may be what is wrong.
    std::string readAs;
    try {
        const std::string stream = WorkbookStream(Bytes);
        const TXlsGlobals globals = ReadXlsGlobals(stream);
        if (globals.CodePage && globals.CodePage->UnknownPage())
            readAs = " (its texts, in code page " + std::to_string(*globals.CodePage->UnknownPage()) +
                     ", which this system does not know, were read as Windows-1252)";
        if (globals.Sheets.empty())
            throw plat::Exception("it holds no sheet");
        ReadSheets(stream, globals, content);
        content.ActiveSheet = static_cast<int>(globals.ActiveSheet);
    } catch (const plat::Exception& error) {
        throw plat::Exception("Cannot read workbook \"" + FileName + "\": " + error.Message() + readAs);
    }
    return content;
}

}  // namespace skelda::grid
