#include "grid/data/office/files/XlsWorkbook.h"

#include "grid/data/office/files/XlsCellRecords.h"
#include "grid/data/office/files/ZipPackage.h"
#include "platform/core/Exception.h"

#include <freexl.h>

#include <charconv>
#include <memory>

namespace skelda::grid {

namespace {

struct TFreeXlCloser {
    void operator()(const void* Handle) const { freexl_close(Handle); }
};

[[noreturn]] void Refuse(const std::string& FileName, const std::string& Why)
{
    throw plat::Exception("Cannot read workbook \"" + FileName + "\": " + Why);
}

bool ReadNumber(std::string_view Text, std::size_t From, std::size_t Digits, int& Value)
{
    if (From + Digits > Text.size())
        return false;
    const char* begin = Text.data() + From;
    const auto [end, error] = std::from_chars(begin, begin + Digits, Value);
    return error == std::errc() && end == begin + Digits;
}

// Days from 1970-01-01 of a proleptic Gregorian date.
long long DaysFromCivil(int Year, int Month, int Day)
{
    Year -= Month <= 2;
    const long long era = (Year >= 0 ? Year : Year - 399) / 400;
    const long long yearOfEra = Year - era * 400;
    const long long dayOfYear = (153 * (Month + (Month > 2 ? -3 : 9)) + 2) / 5 + Day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

bool LooksLikeCompoundDocument(std::string_view Bytes)
{
    return Bytes.starts_with(std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

bool DateTextToSerial(std::string_view Text, double& Serial)
{
    double days = 0;
    std::size_t at = 0;
    if (Text.size() >= 10 && Text[4] == '-' && Text[7] == '-') {
        int year = 0, month = 0, day = 0;
        if (!ReadNumber(Text, 0, 4, year) || !ReadNumber(Text, 5, 2, month) || !ReadNumber(Text, 8, 2, day) ||
            month < 1 || month > 12 || day < 1 || day > 31)
            return false;
        // Serial 1 is 1900-01-01 and the system counts a 29 February 1900; dates from March 1900
        // on are days since 1899-12-30.
        days = static_cast<double>(DaysFromCivil(year, month, day) - DaysFromCivil(1899, 12, 30));
        if (days < 61)
            days -= 1;
        if (Text.size() > 10 && Text[10] != ' ')
            return false;
        at = Text.size() > 10 ? 11 : 10;
    }
    if (at < Text.size()) {
        int hours = 0, minutes = 0, seconds = 0;
        if (Text.size() - at != 8 || Text[at + 2] != ':' || Text[at + 5] != ':' || !ReadNumber(Text, at, 2, hours) ||
            !ReadNumber(Text, at + 3, 2, minutes) || !ReadNumber(Text, at + 6, 2, seconds))
            return false;
        days += (hours * 3600 + minutes * 60 + seconds) / 86400.0;
    } else if (at == 0) {
        return false;
    }
    Serial = days;
    return true;
}

TWorkbookContent ReadXlsWorkbook(const std::string& FileName)
{
    // Booleans, errors, formula results and shared texts come from the records (XlsCellRecords.h).
    const TXlsCellRecords cellRecords = ReadXlsCellRecords(ReadFileBytes(FileName, MaxPackageBytes));
    // freexl reads past its buffers on a shared text cut by more than one CONTINUE record (one cut
    // it reads right): such a file never reaches it, and the text is named.
    if (cellRecords.LongTextLength > 0)
        Refuse(FileName, "the text of " + std::to_string(cellRecords.LongTextLength) + " characters " +
                             (cellRecords.LongTextCell.empty() ? "in the shared-string table"
                                                               : "in cell " + cellRecords.LongTextCell) +
                             " is too long for the legacy workbook reader");
    // freexl reads such a sheet again for each that names its start, and holds every copy.
    if (!cellRecords.SharedStart.empty())
        Refuse(FileName, "the workbook is damaged: " + cellRecords.SharedStart);
    const void* raw = nullptr;
    const int opened = freexl_open(FileName.c_str(), &raw);
    std::unique_ptr<const void, TFreeXlCloser> handle(raw);
    if (opened != FREEXL_OK)
        Refuse(FileName, "not a readable legacy workbook (error " + std::to_string(opened) + ")");
    unsigned int password = 0;
    if (freexl_get_info(raw, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK && password == FREEXL_BIFF_OBFUSCATED)
        Refuse(FileName, "the workbook is protected by a password");
    const auto& records = cellRecords.Sheets;
    unsigned int sheetCount = 0;
    if (freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK || sheetCount == 0)
        Refuse(FileName, "it holds no sheet");
    TWorkbookContent content;
    std::size_t cellsLeft = MaxWorkbookCells;
    for (unsigned short index = 0; index < sheetCount; ++index) {
        auto sheet = std::make_unique<TWorkbookSheet>();
        const char* name = nullptr;
        if (freexl_get_worksheet_name(raw, index, &name) != FREEXL_OK || !name ||
            freexl_select_active_worksheet(raw, index) != FREEXL_OK)
            Refuse(FileName, "a sheet cannot be read");
        sheet->Name = name;
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_worksheet_dimensions(raw, &rows, &columns) != FREEXL_OK)
            Refuse(FileName, "sheet \"" + sheet->Name + "\" cannot be read");
        rows = std::min<unsigned int>(rows, MaxSheetRows);
        for (unsigned int row = 0; row < rows; ++row) {
            for (unsigned short col = 0; col < columns && col < MaxSheetColumns; ++col) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(raw, row, col, &cell) != FREEXL_OK)
                    Refuse(FileName, "a cell of sheet \"" + sheet->Name + "\" cannot be read");
                TSheetValue value;
                switch (cell.type) {
                    case FREEXL_CELL_INT:
                        value.Kind = TSheetValue::EKind::Number;
                        value.Number = cell.value.int_value;
                        break;
                    case FREEXL_CELL_DOUBLE:
                        value.Kind = TSheetValue::EKind::Number;
                        value.Number = cell.value.double_value;
                        break;
                    case FREEXL_CELL_TEXT:
                    case FREEXL_CELL_SST_TEXT:
                        value.Kind = TSheetValue::EKind::Text;
                        value.Text = cell.value.text_value ? cell.value.text_value : "";
                        break;
                    case FREEXL_CELL_DATE:
                    case FREEXL_CELL_DATETIME:
                    case FREEXL_CELL_TIME: {
                        const std::string text = cell.value.text_value ? cell.value.text_value : "";
                        if (DateTextToSerial(text, value.Number)) {
                            value.Kind = TSheetValue::EKind::Date;
                        } else {
                            value.Kind = TSheetValue::EKind::Text;
                            value.Text = text;
                        }
                        break;
                    }
                    default:
                        break;
                }
                // freexl gives a boolean as a number and a formula's result not at all.
                if (index < records.size()) {
                    TSheetValue recorded = records[index]->Get(static_cast<int>(row) + 1, col + 1);
                    if (recorded.Kind != TSheetValue::EKind::Empty)
                        value = std::move(recorded);
                }
                if (value.Kind == TSheetValue::EKind::Empty)
                    continue;
                if (value.Kind == TSheetValue::EKind::Text && value.Text.empty())
                    continue;
                if (cellsLeft-- == 0)
                    Refuse(FileName, "it holds more cells than a workbook may have");
                sheet->Cells.Set(static_cast<int>(row) + 1, col + 1, std::move(value));
            }
        }
        content.Sheets.push_back(std::move(sheet));
    }
    return content;
}

}  // namespace skelda::grid
