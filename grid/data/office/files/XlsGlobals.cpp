/*
 * Reads a legacy workbook stream's global records into a TXlsGlobals in one pass, from its globals
 * BOF to its EOF or the stream's end. BOUNDSHEET and FORMAT records, which hold byte texts, are
 * kept as views into the stream and decoded after the loop, once the code page is known. XF
 * records keep only their format id, matched afterwards against the workbook's own formats or the
 * built-in table. The shared-string table comes from the first SST of a BIFF8 stream; a code page
 * converter is made only for BIFF5.
 */
#include "grid/data/office/files/XlsGlobals.h"

#include "grid/data/office/files/XlsBytes.h"
#include "grid/data/office/files/XlsCodePage.h"
#include "grid/data/office/files/XlsNumberFormats.h"
#include "grid/data/office/files/XlsRecordReader.h"
#include "platform/core/Exception.h"

#include <cstdio>
#include <map>

namespace skelda::grid {

namespace {

enum ERecord : unsigned {
    Bof = 0x0809,
    EndOfFile = 0x000A,
    DateMode = 0x0022,
    FilePass = 0x002F,
    Window1 = 0x003D,
    CodePageRecord = 0x0042,
    BoundSheet = 0x0085,
    ExtendedFormat = 0x00E0,
    SharedStringTable = 0x00FC,
    NumberFormat = 0x041E,
};

constexpr unsigned Biff8 = 0x0600;
constexpr unsigned Biff5 = 0x0500;
constexpr unsigned GlobalsKind = 0x0005;
constexpr int WorksheetKind = 0;
constexpr unsigned DefaultCodePage = 1252;

// Masked to 16 bits so that "0x", four digits and the terminator always fit the eight bytes.
std::string Hex(unsigned Value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", Value & 0xFFFF);
    return text;
}

// After the 4-byte use count comes a 32-bit count of unique texts, read as two 16-bit words with
// the low one first. Reading stops at that count or where the pieces end, so an inflated count
// yields only the texts present.
std::shared_ptr<const TSharedTexts> SharedStrings(std::vector<std::string_view> Pieces)
{
    auto strings = std::make_shared<TSharedTexts>();
    TXlsTextReader reader(std::move(Pieces), nullptr);
    reader.Skip(4);  // how often the workbook's cells show a shared text
    std::size_t count = reader.Word();
    count |= static_cast<std::size_t>(reader.Word()) << 16;
    for (std::size_t i = 0; i < count && !reader.AtEnd(); ++i)
        strings->Add(reader.Text(2));
    return strings;
}

}  // namespace

TXlsGlobals ReadXlsGlobals(std::string_view Stream)
{
    TXlsRecordReader records(Stream, 0);
    TXlsRecord bof;
    if (!records.Next(bof) || bof.Type != Bof || bof.Data.size() < 4 || XlsU16(bof.Data, 2) != GlobalsKind)
        throw plat::Exception("its workbook stream does not start with the workbook's BOF record");
    const unsigned version = XlsU16(bof.Data, 0);
    if (version != Biff8 && version != Biff5)
        throw plat::Exception("it is a workbook of BIFF version " + Hex(version) +
                              "; only BIFF5 (Excel 5 and 95) and BIFF8 (Excel 97 to 2003) workbooks are read");
    const bool biff8 = version == Biff8;
    TXlsGlobals globals;
    // Names and format codes wait for the code page, which a BIFF5 file may give after them.
    std::vector<std::string_view> boundSheets, numberFormats;
    std::vector<unsigned> xfFormats;
    unsigned codePage = DefaultCodePage;
    std::size_t activeTab = 0;
    // A FILEPASS record anywhere before EOF refuses the whole workbook.
    for (TXlsRecord record; records.Next(record) && record.Type != EndOfFile;) {
        const std::string_view data = record.Data;
        if (record.Type == FilePass)
            throw plat::Exception("the workbook is protected by a password");
        if (record.Type == CodePageRecord && data.size() >= 2)
            codePage = XlsU16(data, 0);
        else if (record.Type == DateMode && data.size() >= 2)
            globals.Date1904 = XlsU16(data, 0) == 1;
        else if (record.Type == Window1 && data.size() >= 12)
            activeTab = XlsU16(data, 10);
        else if (record.Type == BoundSheet && data.size() >= 6)
            boundSheets.push_back(data);
        else if (record.Type == ExtendedFormat && data.size() >= 4)
            xfFormats.push_back(XlsU16(data, 2));
        else if (record.Type == NumberFormat && data.size() >= 3)
            numberFormats.push_back(data);
        else if (record.Type == SharedStringTable && biff8 && !globals.Strings)
            globals.Strings = SharedStrings(records.WithContinues(data));
    }
    // An empty table when no SST was read, always the case for BIFF5, so Strings is never null for
    // the sheet reader's index check.
    if (!globals.Strings)
        globals.Strings = std::make_shared<TSharedTexts>();
    if (!biff8)
        globals.CodePage = std::make_shared<TXlsCodePage>(codePage);
    // A sheet's name or a format's code, in the code page for BIFF5.
    const auto text = [&](std::string_view Data, int CountBytes) {
        return TXlsTextReader({Data}, globals.CodePage.get()).Text(CountBytes);
    };
    for (std::size_t tab = 0; tab < boundSheets.size(); ++tab) {
        const std::string_view data = boundSheets[tab];
        // The kind byte at offset 5 is present, since only records of at least 6 bytes were kept;
        // only kind 0, a worksheet, becomes a sheet.
        if (data[5] != WorksheetKind)
            continue;
        // WINDOW1 counts every BOUNDSHEET, so it is compared with tab before skipping. For a
        // chart, sheet A and sheet B with activeTab 2, ActiveSheet becomes 1. When the window
        // shows a chart, ActiveSheet stays 0.
        if (tab == activeTab)
            globals.ActiveSheet = globals.Sheets.size();
        // The name follows at byte 6 with a one-byte length; bytes 0 to 3 give the sheet's BOF
        // offset in the stream.
        globals.Sheets.push_back({text(data.substr(6), 1), XlsU32(data, 0)});
    }
    std::map<unsigned, TNumberShown> ownFormats;  // id: how its code shows a number
    for (const std::string_view data : numberFormats)
        // BIFF8 counts a code's characters in two bytes, BIFF5 its bytes in one.
        ownFormats[XlsU16(data, 0)] = FormatCodeShows(text(data.substr(2), biff8 ? 2 : 1));
    globals.NumberShown.reserve(xfFormats.size());
    for (const unsigned format : xfFormats) {
        const auto own = ownFormats.find(format);
        // An id no FORMAT record defines falls back to the built-in table; for example, id 14
        // shows a date.
        globals.NumberShown.push_back(own != ownFormats.end() ? own->second : BuiltInFormatShows(static_cast<int>(format)));
    }
    return globals;
}

}  // namespace skelda::grid
