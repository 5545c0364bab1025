#pragma once

#include <string>
#include <vector>

namespace skelda::grid {

class TOfficeHost;

// A database table or query into the grid, through the connection and record set of the grid's
// office programs (OfficeServers.h), on the connection string
// "Driver={Microsoft Access Driver (*.mdb)};DBQ=" + the file name.
//
// The fields become the columns behind the fixed columns (ColCount is FixedCols + the number of
// fields), their names the texts of the last fixed row when there is one; the records fill the
// rows from FixedRows on through LoadCell, a null field (size 0) as an empty text. The grid
// takes at least FixedRows + the record count the record set tells, and grows to hold every
// record read. Cells outside the loaded area keep their texts. Then CellsChanged and the
// footer.
//
// The whole result is read, and the record set and the connection closed, before the grid
// changes: an error of the connection or the record set (raised as it was) leaves the grid as it
// was, and so does a result beyond the grid's size limits (plat::MaxGridCols, MaxGridRows; the
// grid's error). The result is placed as a whole load (RunWholeLoad): an owner's handler that
// stops it leaves the grid as it was too. The record set and the connection are closed on every
// path once opened.
class TGridDatabaseImport {
public:
    explicit TGridDatabaseImport(TOfficeHost& AHost) : FHost(AHost) {}

    // "SELECT * FROM [" + Table + "]", a "]" in the name doubled.
    void LoadFromMDBTable(const std::string& FileName, const std::string& Table);
    void LoadFromMDBSQL(const std::string& FileName, const std::string& SQL);

private:
    // A query's result as read, before the grid takes it.
    struct TQueryResult {
        std::vector<std::string> FieldNames;
        // What the record set told of its size; -1 when it could not tell.
        int RecordCount = -1;
        std::vector<std::vector<std::string>> Records;
    };

    TQueryResult ReadResult(const std::string& FileName, const std::string& SQL);
    void PlaceResult(TQueryResult& Result);

    TOfficeHost& FHost;
};

}  // namespace skelda::grid
