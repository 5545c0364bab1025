/*
 * Runs mdb-export as a child process, capped in time and output, and turns the CSV it prints into
 * a TMdbTable. ExportMdbTable builds the command line and, when the child succeeds, hands its
 * output to ParseMdbExportCsv. ParseMdbExportCsv reads it with the CSV reader into a grid of rows
 * through TTableSink, takes the first row as field names and fits each later row to that many
 * values. Every failure surfaces as plat::Exception whose message says which table or text was
 * being read.
 */
#include "grid/data/office/files/MdbExport.h"

#include "foundation/text/CsvReader.h"
#include "platform/core/Exception.h"
#include "platform/system/ChildProcess.h"

namespace skelda::grid {

using namespace foundation;

namespace {

// Collects the CSV reader's cells into the caller's rows: SizeCells replaces every row with Cols
// empty texts, and StoreCell writes one text into that rectangle.
class TTableSink final : public TCellSink {
public:
    explicit TTableSink(std::vector<std::vector<std::string>>& Rows) : FRows(Rows) {}
    void SizeCells(int Cols, int Rows) override
    {
        FRows.assign(static_cast<std::size_t>(Rows), std::vector<std::string>(static_cast<std::size_t>(Cols)));
    }
    void StoreCell(int Col, int Row, std::string_view Text) override
    {
        FRows[static_cast<std::size_t>(Row)][static_cast<std::size_t>(Col)] = std::string(Text);
    }

private:
    std::vector<std::vector<std::string>>& FRows;
};

// The first line of Text after leading blanks and line breaks, or empty for blank text; for
// example "\n  error: x\r\nmore" gives "error: x".
std::string FirstLine(const std::string& Text)
{
    const std::size_t from = Text.find_first_not_of(" \t\r\n");
    if (from == std::string::npos)
        return {};
    // Without a line break find_first_of gives npos, and substr then takes the rest of the text.
    return Text.substr(from, Text.find_first_of("\r\n", from) - from);
}

}  // namespace

TMdbTable ParseMdbExportCsv(std::string_view Csv, const std::string& Origin)
{
    std::vector<std::vector<std::string>> rows;
    TTableSink sink(rows);
    TCsvReadOptions options;
    options.Csv.Delimiter = U',';
    // The reader's exception is raised again with Origin in front, so the message names the table
    // being read.
    try {
        ReadCsvText(Csv, options, sink);
    } catch (const plat::Exception& error) {
        throw plat::Exception(Origin + ": " + error.Message());
    }
    TMdbTable table;
    if (rows.empty())
        throw plat::Exception(Origin + ": no field names");
    table.FieldNames = std::move(rows.front());
    // The header names every field; a trailing empty name is no field.
    while (!table.FieldNames.empty() && table.FieldNames.back().empty())
        table.FieldNames.pop_back();
    if (table.FieldNames.empty())
        throw plat::Exception(Origin + ": no field names");
    // Row 0 is the header; each record is padded with empty texts or cut to the field count, so
    // with fields a and b a row "1,2,3" keeps "1" and "2".
    for (std::size_t i = 1; i < rows.size(); ++i) {
        rows[i].resize(table.FieldNames.size());
        table.Records.push_back(std::move(rows[i]));
    }
    return table;
}

TMdbTable ExportMdbTable(const std::string& FileName, const std::string& Table)
{
    plat::TChildLimits limits;
    limits.Timeout = std::chrono::milliseconds(MdbExportTimeoutMs);
    limits.MaxOutputBytes = MaxMdbExportBytes;
    // "--" ends the options, so that a file or a table whose name starts with "-" stays a name.
    const plat::TChildResult run = plat::RunChildProcess(
        "mdb-export", {"-D", "%Y-%m-%d %H:%M:%S", "-T", "%Y-%m-%d %H:%M:%S", "-b", "hex", "-B", "--", FileName, Table},
        limits);
    // Names the table and the database in every message raised while parsing the output.
    const std::string origin = "Table \"" + Table + "\" of database \"" + FileName + "\"";
    // On failure the message joins the description of how the child ended with the first line of
    // what it wrote as errors, when there is one.
    if (!run.Succeeded()) {
        const std::string message = FirstLine(run.Errors);
        std::string text = "Cannot read table \"" + Table + "\" of database \"" + FileName + "\": mdb-export " +
                           plat::DescribeChildEnd(run, limits);
        if (!message.empty())
            text += ": " + message;
        throw plat::Exception(text);
    }
    return ParseMdbExportCsv(run.Output, origin);
}

}  // namespace skelda::grid
