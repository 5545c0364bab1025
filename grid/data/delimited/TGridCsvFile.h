#pragma once

#include <string>
#include <string_view>

namespace plat {
class TStream;
}  // namespace plat

namespace skelda::grid {

class TDelimitedHost;

// The grid's cells as CSV (CsvWriter.h, CsvReader.h for the fields), with the grid's settings
// Delimiter, QuoteEmptyCells, AlwaysQuotes, JavaCSV, OemConvert and LoadFirstRow.
//
// Writing walks the save range (with SaveHiddenCells the hidden columns too) and takes each
// text from the grid's SaveCell; the file is written whole before it takes the place of the old
// one, so an owner's handler that raises leaves the old file as it was. A file is ANSI
// (Windows-1252) or, with Unicode, UTF-8 after its byte-order mark. The Delimiter is a character
// of the ANSI code page ("€" is 0x80) in either.
//
// Reading takes the whole file, UTF-8 or UTF-16 by its byte-order mark, else UTF-8 when its bytes
// are valid UTF-8 (without OemConvert, whose bytes are the OEM code page) and else ANSI, sizes the
// grid once and stores every field through LoadCell; a row read replaces the row it lands on, so
// cells beyond its last field are emptied. A Delimiter of #0 is detected for the one read and
// stays #0. Columns are added when the file has more; rows follow the file: the grid ends with
// the file's last row (its footers below). Then CellsChanged and the footer's recalculation.
//
// Errors: "File is empty" (plat::Exception) for a file without a line, the file stream's errors
// for a file that cannot be opened, read or replaced, EDelimitedTextError for a delimiter that
// fields cannot be told apart by and for a file beyond DelimitedLimits.h. The grid is unchanged
// by any of them.
class TGridCsvFile {
public:
    explicit TGridCsvFile(TDelimitedHost& AHost) : FHost(AHost) {}

    void SaveToCSV(const std::string& FileName, bool Unicode);
    // The existing file's lines first (its error when it is missing), then the save range; without
    // Unicode the file keeps its own encoding.
    void AppendToCSV(const std::string& FileName, bool Unicode);
    // From the save range's top-left cell; MaxRows > 0 reads that many lines at most.
    void LoadFromCSV(const std::string& FileName, int MaxRows);
    // Below the last row of data: footer rows (fixed footers, a floating footer shown as the
    // last row) move down under the rows read.
    void InsertFromCSV(const std::string& FileName, int MaxRows);
    // As LoadFromCSV, from the stream's position to its end.
    void LoadFromCSVStream(plat::TStream& AStream, int MaxRows);

private:
    void WriteCSV(const std::string& FileName, bool Append, bool Unicode);
    void ReadCSVText(std::string_view Text, bool Insert, int MaxRows);

    TDelimitedHost& FHost;
};

}  // namespace skelda::grid
