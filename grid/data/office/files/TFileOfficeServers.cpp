/*
 * Creates the file-backed object for each office factory method. Each call returns a new object
 * owned by the caller, so objects made by different calls share no state. A record set still needs
 * SetActiveConnection with a connection from CreateConnection before it opens.
 */
#include "grid/data/office/files/TFileOfficeServers.h"

#include "grid/data/office/files/TFileDatabase.h"
#include "grid/data/office/files/TFileSpreadsheet.h"
#include "grid/data/office/files/TFileWordProcessor.h"

namespace skelda::grid {

std::unique_ptr<ISpreadsheetApp> TFileOfficeServers::CreateSpreadsheet()
{
    return std::make_unique<TFileSpreadsheet>();
}

std::unique_ptr<IWordProcessor> TFileOfficeServers::CreateWordProcessor()
{
    return std::make_unique<TFileWordProcessor>();
}

std::unique_ptr<IDbConnection> TFileOfficeServers::CreateConnection()
{
    return std::make_unique<TFileDbConnection>();
}

std::unique_ptr<IRecordSet> TFileOfficeServers::CreateRecordSet()
{
    return std::make_unique<TFileRecordSet>();
}

}  // namespace skelda::grid
