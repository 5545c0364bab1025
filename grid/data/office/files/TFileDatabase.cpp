/*
 * Reads the database file's name out of a connection string and serves one whole table of that
 * file as a forward-only record set. TFileDbConnection::Open parses the string, checks that the
 * file opens for reading and keeps its name. TFileRecordSet keeps a pointer to that connection;
 * its Open reads a table name out of the SQL and exports the whole table at once into FTable.
 * Field and record reads then index FTable by FRecord, which MoveNext advances. Every read first
 * passes RequireOpen, and value reads also pass RequireField and an Eof check, so a closed set or
 * a read past the last record raises.
 */
#include "grid/data/office/files/TFileDatabase.h"

#include "grid/data/office/files/SelectTable.h"
#include "platform/core/Exception.h"
#include "platform/core/TStream.h"

namespace skelda::grid {

namespace {

// Strips spaces and tabs from both ends. All-blank or empty text gives an empty string, so
// find_last_not_of is only reached when some character is kept.
std::string TrimBlanks(std::string_view Text)
{
    const std::size_t from = Text.find_first_not_of(" \t");
    if (from == std::string_view::npos)
        return {};
    return std::string(Text.substr(from, Text.find_last_not_of(" \t") - from + 1));
}

// Walks key=value pairs separated by ';' and returns the value of the first key that reads DBQ in
// any letter case, or an empty string when there is none. For example "Driver=x; dbq = a.mdb ;"
// gives "a.mdb": the key " dbq " trims and upper-cases to "DBQ", and the value is trimmed.
std::string DatabaseFileOf(std::string_view ConnectionString)
{
    std::size_t at = 0;
    while (at < ConnectionString.size()) {
        const std::size_t equals = ConnectionString.find('=', at);
        // With no '=' left there are no more pairs to read.
        if (equals == std::string_view::npos)
            break;
        std::string key = TrimBlanks(ConnectionString.substr(at, equals - at));
        // Upper-cases ASCII letters only, so that the key compares without regard to case.
        for (char& c : key)
            c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        std::size_t valueFrom = equals + 1;
        while (valueFrom < ConnectionString.size() && ConnectionString[valueFrom] == ' ')
            ++valueFrom;
        std::string value;
        std::size_t next;
        // A value in braces is taken verbatim up to the closing brace, or to the end when there is
        // none, so it may hold ';' and keeps its blanks. The pair then ends at the first ';' after
        // the brace.
        if (valueFrom < ConnectionString.size() && ConnectionString[valueFrom] == '{') {
            const std::size_t close = ConnectionString.find('}', valueFrom);
            const std::size_t end = close == std::string_view::npos ? ConnectionString.size() : close;
            value = std::string(ConnectionString.substr(valueFrom + 1, end - valueFrom - 1));
            next = ConnectionString.find(';', end);
        } else {
            next = ConnectionString.find(';', valueFrom);
            value = TrimBlanks(ConnectionString.substr(
                valueFrom, next == std::string_view::npos ? std::string_view::npos : next - valueFrom));
        }
        if (key == "DBQ")
            return value;
        if (next == std::string_view::npos)
            break;
        at = next + 1;
    }
    return {};
}

}  // namespace

// A connection string with no DBQ, or an empty one, raises before any file is touched.
void TFileDbConnection::Open(const std::string& ConnectionString)
{
    const std::string file = DatabaseFileOf(ConnectionString);
    if (file.empty())
        throw plat::Exception("The connection string names no database file (DBQ=)");
    // Opened once, so that what cannot be read (missing, a folder, a pipe, a device) is refused
    // here at once, saying why, before the exporter is run on it.
    plat::TFileStream(file, plat::fmOpenRead);
    // Reached only when the stream opened. The temporary closed the file again at the end of the
    // previous statement, and the name is stored only now, so a failed Open keeps the earlier
    // FFileName.
    FFileName = file;
}

// Only a TFileDbConnection is accepted, and the record set keeps a pointer to it, so the
// connection must outlive the set. A failed cast leaves FConnection null, so a later Open raises.
void TFileRecordSet::SetActiveConnection(IDbConnection& Connection)
{
    FConnection = dynamic_cast<const TFileDbConnection*>(&Connection);
    if (!FConnection)
        throw plat::Exception("The record set needs a connection to a database file");
}

void TFileRecordSet::Open(const std::string& SQL)
{
    // Closing first drops any earlier table, so an Open that fails below leaves the set closed and
    // empty.
    Close();
    if (!FConnection || FConnection->FileName().empty())
        throw plat::Exception("The record set has no open connection");
    const auto table = ParseSelectTable(SQL);
    if (!table)
        throw plat::Exception("Only whole tables can be read (SELECT * FROM <table>); the query \"" + SQL +
                              "\" is not supported");
    // The whole table is read here; FRecord and FOpen are set only after the export succeeds.
    FTable = ExportMdbTable(FConnection->FileName(), *table);
    FRecord = 0;
    FOpen = true;
}

int TFileRecordSet::FieldCount() const
{
    RequireOpen();
    return static_cast<int>(FTable.FieldNames.size());
}

std::string TFileRecordSet::FieldName(int Index) const
{
    RequireField(Index);
    return FTable.FieldNames[static_cast<std::size_t>(Index)];
}

int TFileRecordSet::FieldActualSize(int Index) const
{
    return static_cast<int>(Value(Index).size());
}

std::string TFileRecordSet::FieldValue(int Index) const
{
    return Value(Index);
}

int TFileRecordSet::RecordCount() const
{
    RequireOpen();
    return static_cast<int>(FTable.Records.size());
}

bool TFileRecordSet::Eof() const
{
    RequireOpen();
    // This is also true at once for a table with no records.
    return FRecord >= FTable.Records.size();
}

void TFileRecordSet::MoveNext()
{
    // Raising at the end keeps FRecord from passing the record count.
    if (Eof())
        throw plat::Exception("Either BOF or EOF is True, or the current record has been deleted");
    ++FRecord;
}

void TFileRecordSet::Close()
{
    FTable = {};
    FRecord = 0;
    FOpen = false;
}

void TFileRecordSet::RequireOpen() const
{
    if (!FOpen)
        throw plat::Exception("Operation is not allowed when the object is closed");
}

void TFileRecordSet::RequireField(int Index) const
{
    RequireOpen();
    if (Index < 0 || static_cast<std::size_t>(Index) >= FTable.FieldNames.size())
        throw plat::Exception("Field index " + std::to_string(Index) + " out of bounds");
}

// Shared by FieldValue and FieldActualSize. The field index is checked first, then the current
// record. The reference points into FTable and holds only until the next Open or Close.
const std::string& TFileRecordSet::Value(int Index) const
{
    RequireField(Index);
    if (Eof())
        throw plat::Exception("Either BOF or EOF is True, or the current record has been deleted");
    return FTable.Records[FRecord][static_cast<std::size_t>(Index)];
}

}  // namespace skelda::grid
