#pragma once

#include "grid/data/office/files/MdbExport.h"
#include "grid/data/office/files/OfficeServers.h"

#include <string>

namespace skelda::grid {

// A connection to a database file (.mdb, .accdb): Open takes the file from the connection
// string's DBQ= (up to the next ";", or in {braces}) and checks that it can be read; the tables
// are read when a record set opens. Raises plat::Exception for a connection string without a
// file and for a file that cannot be read.
class TFileDbConnection final : public IDbConnection {
public:
    void Open(const std::string& ConnectionString) override;
    void Close() override { FFileName.clear(); }

    // Empty while closed.
    const std::string& FileName() const { return FFileName; }

private:
    std::string FFileName;
};

// A record set over a whole table of a database file. Only whole tables can be read: Open
// accepts "SELECT * FROM <table>" (SelectTable.h) and raises for any other SQL, for a record set
// without an open connection, and for every failure of the read (ExportMdbTable); then it holds
// nothing. Once open, the first record is current, RecordCount is known, and FieldActualSize is
// the byte length of the value as text (0 for a null or empty value). Field and record calls on
// a closed record set, a field index out of range and a value read at the end raise.
class TFileRecordSet final : public IRecordSet {
public:
    void SetActiveConnection(IDbConnection& Connection) override;
    void Open(const std::string& SQL) override;
    int FieldCount() const override;
    std::string FieldName(int Index) const override;
    int FieldActualSize(int Index) const override;
    std::string FieldValue(int Index) const override;
    int RecordCount() const override;
    bool Eof() const override;
    void MoveNext() override;
    void Close() override;

private:
    void RequireOpen() const;
    void RequireField(int Index) const;
    const std::string& Value(int Index) const;

    const TFileDbConnection* FConnection = nullptr;
    TMdbTable FTable;
    std::size_t FRecord = 0;
    bool FOpen = false;
};

}  // namespace skelda::grid
