#include "grid/data/office/files/XlsxNewWriter.h"

#include "grid/data/office/files/XlsxSheetXml.h"
#include "grid/data/office/files/ZipPackage.h"
#include "platform/core/Exception.h"
#include "platform/core/Utf8.h"

#include <xlsxwriter.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>

namespace skelda::grid {

namespace {

// libxlsxwriter writes to a named file only; the package is made there and then read back, so
// that the target is replaced whole like every other save.
class TScratchFile {
public:
    TScratchFile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "skelda-xlsx-XXXXXX").string();
        const int handle = mkstemp(pattern.data());
        if (handle < 0)
            throw plat::Exception("Cannot create a temporary file for the workbook");
        close(handle);
        FPath = pattern;
    }
    ~TScratchFile()
    {
        std::error_code ignored;
        std::filesystem::remove(FPath, ignored);
    }
    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

// The characters libxlsxwriter takes for a text, counted in what it is given.
constexpr int WriterTextLimit = 32'767;

void Check(lxw_error Error, const std::string& Origin)
{
    if (Error != LXW_NO_ERROR)
        throw plat::Exception("Cannot write workbook \"" + Origin + "\": " + lxw_strerror(Error));
}

}  // namespace

TNewXlsx WriteNewXlsx(const TWorkbookContent& Content, const std::string& Origin)
{
    TNewXlsx written;
    written.LeftOut.resize(Content.Sheets.size());
    TScratchFile scratch;
    // Rows go out as they are written (the cells come in row order) and texts inline, so that
    // the library holds one row at a time instead of every cell and a table of all the texts.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(scratch.Path().c_str(), &options);
    if (!workbook)
        throw plat::Exception("Cannot write workbook \"" + Origin + "\"");
    try {
        lxw_format* wrap = workbook_add_format(workbook);
        format_set_text_wrap(wrap);
        // A date stays one: a day, a time of day, or both, as the serial number shows.
        lxw_format* day = workbook_add_format(workbook);
        format_set_num_format(day, "yyyy-mm-dd");
        lxw_format* time = workbook_add_format(workbook);
        format_set_num_format(time, "hh:mm:ss");
        lxw_format* dayAndTime = workbook_add_format(workbook);
        format_set_num_format(dayAndTime, "yyyy-mm-dd hh:mm:ss");
        for (std::size_t i = 0; i < Content.Sheets.size(); ++i) {
            const TWorkbookSheet& sheet = *Content.Sheets[i];
            lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.Name.c_str());
            if (!worksheet)
                throw plat::Exception("Cannot write workbook \"" + Origin + "\": sheet \"" + sheet.Name + "\" refused");
            if (static_cast<int>(i) == Content.ActiveSheet)
                worksheet_activate(worksheet);
            sheet.Cells.ForEach([&](int Row, int Col, const TSheetValue& Value) {
                const auto row = static_cast<lxw_row_t>(Row - 1);
                const auto col = static_cast<lxw_col_t>(Col - 1);
                switch (Value.Kind) {
                    case TSheetValue::EKind::Number:
                        Check(worksheet_write_number(worksheet, row, col, Value.Number, nullptr), Origin);
                        break;
                    case TSheetValue::EKind::Date: {
                        const bool wholeDay = Value.Number == std::floor(Value.Number);
                        lxw_format* format = wholeDay ? day : Value.Number < 1 ? time : dayAndTime;
                        Check(worksheet_write_number(worksheet, row, col, Value.Number, format), Origin);
                        break;
                    }
                    case TSheetValue::EKind::Boolean:
                        Check(worksheet_write_boolean(worksheet, row, col, Value.Boolean, nullptr), Origin);
                        break;
                    default: {
                        // The library passes "_xHHHH_" through as it stands, which a reader decodes,
                        // and escapes the control characters itself.
                        const std::string text = EncodeOfficeEscapes(
                            plat::IsValidUtf8(Value.Text) ? Value.Text : plat::Utf8Sanitize(Value.Text),
                            TControlEscapes::LeftToWriter);
                        if (plat::Utf8Length(text) > WriterTextLimit) {
                            written.LeftOut[i].push_back({Row, Col, Row, Col});
                            break;
                        }
                        Check(worksheet_write_string(worksheet, row, col, text.c_str(),
                                                     Value.Text.find('\n') != std::string::npos ? wrap : nullptr),
                              Origin);
                        break;
                    }
                }
            });
        }
    } catch (...) {
        workbook_close(workbook);
        throw;
    }
    Check(workbook_close(workbook), Origin);
    written.Bytes = ReadFileBytes(scratch.Path(), MaxPackageBytes);
    return written;
}

}  // namespace skelda::grid
