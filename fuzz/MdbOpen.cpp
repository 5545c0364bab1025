// Random bytes as a database file: opening the connection and a table's record set ends in
// records or in plat::Exception, never in a crash or a hang of this process (the exporter runs as
// a child process with a time-out). Records read have a value for every field.

#include "FuzzSupport.h"

#include "grid/data/office/files/TFileDatabase.h"
#include "platform/core/Exception.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

using skelda::fuzz::Check;
namespace grid = skelda::grid;

namespace {

std::string DatabasePath()
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("skelda-mdb-open-" + std::to_string(getpid()) + ".mdb")).string();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size > (4u << 20))
        return 0;
    std::ofstream(DatabasePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
    grid::TFileDbConnection connection;
    grid::TFileRecordSet records;
    try {
        connection.Open("Driver={Microsoft Access Driver (*.mdb)};DBQ=" + DatabasePath());
        records.SetActiveConnection(connection);
        records.Open("SELECT * FROM [DateTest]");
        const int fields = records.FieldCount();
        Check(fields > 0, "a table without fields");
        int seen = 0;
        for (; !records.Eof(); records.MoveNext(), ++seen)
            for (int k = 0; k < fields; ++k)
                Check(records.FieldActualSize(k) == static_cast<int>(records.FieldValue(k).size()),
                      "size beside value");
        Check(seen == records.RecordCount(), "records beside their count");
    } catch (const plat::Exception&) {
    }
    std::filesystem::remove(DatabasePath());
    return 0;
}
