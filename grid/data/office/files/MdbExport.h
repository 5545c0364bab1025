#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

// A database table as mdbtools' mdb-export hands it over.
struct TMdbTable {
    std::vector<std::string> FieldNames;
    // Each record has as many values as there are fields; a null value is an empty text.
    std::vector<std::vector<std::string>> Records;
};

// Caps of one table read: the exporter's output, and its time. Beyond them the read fails.
inline constexpr std::size_t MaxMdbExportBytes = std::size_t{256} << 20;
inline constexpr int MdbExportTimeoutMs = 10'000;

// mdb-export's CSV (a header line of field names, then records; "," between fields, quoted
// fields with raw line breaks) read by the grid's CSV reader; line breaks inside values come
// back as CR LF. Raises plat::Exception naming Origin for a text without a header.
TMdbTable ParseMdbExportCsv(std::string_view Csv, const std::string& Origin);

// Table of the database file FileName, read by running mdb-export as a child process (dates as
// "YYYY-MM-DD HH:MM:SS", binary fields as hex digits, booleans as TRUE/FALSE), so that a damaged
// file can end only the child. A crash, a time-out, a non-zero exit or output beyond the cap
// raises plat::Exception naming the file, the table and what happened, with the first line of
// the exporter's message; nothing is handed out then.
TMdbTable ExportMdbTable(const std::string& FileName, const std::string& Table);

}  // namespace skelda::grid
