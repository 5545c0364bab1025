#pragma once

#include "grid/data/office/files/OfficeServers.h"

namespace skelda::grid {

// The office programs answered from files: workbooks (.xlsx, legacy .xls read), documents (.docx)
// and database files (.mdb, .accdb). No office program runs beside the grid, so nothing is ever
// found running.
class TFileOfficeServers final : public IOfficeServers {
public:
    ISpreadsheetApp* RunningSpreadsheet() override { return nullptr; }
    std::unique_ptr<ISpreadsheetApp> CreateSpreadsheet() override;
    IWordProcessor* RunningWordProcessor() override { return nullptr; }
    std::unique_ptr<IWordProcessor> CreateWordProcessor() override;
    std::unique_ptr<IDbConnection> CreateConnection() override;
    std::unique_ptr<IRecordSet> CreateRecordSet() override;
};

}  // namespace skelda::grid
