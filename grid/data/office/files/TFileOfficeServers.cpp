#include "grid/data/office/files/TFileOfficeServers.h"

namespace skelda::grid {

// Until the file backends land, no program can be started.
std::unique_ptr<ISpreadsheetApp> TFileOfficeServers::CreateSpreadsheet() { return nullptr; }
std::unique_ptr<IWordProcessor> TFileOfficeServers::CreateWordProcessor() { return nullptr; }
std::unique_ptr<IDbConnection> TFileOfficeServers::CreateConnection() { return nullptr; }
std::unique_ptr<IRecordSet> TFileOfficeServers::CreateRecordSet() { return nullptr; }

}  // namespace skelda::grid
