/*
 * Reads an Access query fully into memory through the host's office servers, then places it into
 * the grid as one whole load. LoadFromMDBTable builds a bracket-quoted SELECT and passes it to
 * LoadFromMDBSQL, which runs ReadResult and then PlaceResult. Because of this split, the record
 * set and the connection are closed and the grid's size limits are checked before any cell
 * changes. PlaceResult moves the record texts out of the TQueryResult into the cells, so the
 * result is spent afterwards.
 */
#include "grid/data/office/TGridDatabaseImport.h"

#include "grid/data/office/TOfficeHost.h"
#include "grid/data/office/files/OfficeServers.h"
#include "grid/support/ImportRun.h"
#include "platform/grids/GridLimits.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace skelda::grid {

namespace {

// Closes what an error leaves open; the error stays the one reported.
template <typename TClosable>
void CloseQuietly(TClosable& Object) noexcept
{
    // The function is noexcept and runs inside a catch block, so an exception from Close must not
    // escape and replace the one being rethrown.
    try {
        Object.Close();
    } catch (...) {
    }
}

const char* const TooLarge = "The query's result is too large for the grid";

}  // namespace

void TGridDatabaseImport::LoadFromMDBTable(const std::string& FileName, const std::string& Table)
{
    std::string Quoted;
    // Each "]" is doubled so that the name cannot close the bracket early: "a]b" becomes "[a]]b]".
    for (const char C : Table) {
        Quoted += C;
        if (C == ']')
            Quoted += ']';
    }
    LoadFromMDBSQL(FileName, "SELECT * FROM [" + Quoted + "]");
}

void TGridDatabaseImport::LoadFromMDBSQL(const std::string& FileName, const std::string& SQL)
{
    TQueryResult Result = ReadResult(FileName, SQL);
    PlaceResult(Result);
}

TGridDatabaseImport::TQueryResult TGridDatabaseImport::ReadResult(const std::string& FileName, const std::string& SQL)
{
    // The fixed counts are taken once, before the query runs, and every limit check below is
    // measured against them.
    const std::int64_t FixedC = FHost.FixedCols();
    const std::int64_t FixedR = FHost.FixedRows();
    IOfficeServers& Servers = FHost.OfficeServers();
    const std::unique_ptr<IDbConnection> Connection = Servers.CreateConnection();
    if (!Connection)
        FHost.RaiseGridError("ADO OLE server not found");
    TQueryResult Result;
    // The outer try begins only after Open, so its catch closes only a connection that did open.
    Connection->Open("Driver={Microsoft Access Driver (*.mdb)};DBQ=" + FileName);
    try {
        const std::unique_ptr<IRecordSet> RecordSet = Servers.CreateRecordSet();
        if (!RecordSet)
            FHost.RaiseGridError("ADO OLE server not found");
        RecordSet->SetActiveConnection(*Connection);
        RecordSet->Open(SQL);
        try {
            const int FieldCount = RecordSet->FieldCount();
            // Columns are checked before any record is read, so a result that is too wide fails at
            // once.
            if (FixedC + FieldCount > plat::MaxGridCols)
                FHost.RaiseGridError(TooLarge);
            for (int K = 0; K < FieldCount; ++K)
                Result.FieldNames.push_back(RecordSet->FieldName(K));
            Result.RecordCount = RecordSet->RecordCount();
            // An unknown count (-1) counts as 0 here; the loop below still checks each record as
            // it arrives.
            if (FixedR + std::max(0, Result.RecordCount) > plat::MaxGridRows)
                FHost.RaiseGridError(TooLarge);
            while (!RecordSet->Eof()) {
                // The check comes before the record is added and uses >=, so FixedR plus the
                // records kept never passes MaxGridRows. With FixedR 1 and a limit of 100, the
                // 100th record raises the error.
                if (FixedR + static_cast<std::int64_t>(Result.Records.size()) >= plat::MaxGridRows)
                    FHost.RaiseGridError(TooLarge);
                // Each record starts as FieldCount empty texts, so a null field (actual size 0)
                // stays empty without being read.
                std::vector<std::string>& Record = Result.Records.emplace_back(static_cast<std::size_t>(FieldCount));
                for (int K = 0; K < FieldCount; ++K)
                    if (RecordSet->FieldActualSize(K) > 0)
                        Record[static_cast<std::size_t>(K)] = RecordSet->FieldValue(K);
                RecordSet->MoveNext();
            }
        } catch (...) {
            CloseQuietly(*RecordSet);
            throw;
        }
        // This plain Close runs only after the loop succeeds; the error paths close through
        // CloseQuietly instead.
        RecordSet->Close();
    } catch (...) {
        CloseQuietly(*Connection);
        throw;
    }
    Connection->Close();
    return Result;
}

void TGridDatabaseImport::PlaceResult(TQueryResult& Result)
{
    RunWholeLoad(FHost, [&] {
        const int FixedC = FHost.FixedCols();
        const int FixedR = FHost.FixedRows();
        const int FieldCount = static_cast<int>(Result.FieldNames.size());
        const int Cols = FixedC + FieldCount;
        const int RowsNeeded = FixedR + static_cast<int>(Result.Records.size());
        // The row count is the larger of the told size and the records read. With FixedR 1, a
        // count of -1, 50 grid rows and 10 records, the result is max(50, 11) = 50. With a count
        // of 20 and 10 records read, it is max(21, 11) = 21.
        const int Rows = std::max(Result.RecordCount > 0 ? FixedR + Result.RecordCount : FHost.RowCount(), RowsNeeded);
        GrowForLoad(FHost, Cols, Rows);
        // The fields fill the shown columns after the fixed ones, each at its real column.
        std::vector<TRealCol> FieldCols;
        // FieldCols[K] is the real column now shown at FixedC + K, so moved columns still receive
        // the fields in shown order.
        for (TShownCol C(FixedC); C.Index() < Cols; ++C)
            FieldCols.push_back(FHost.ToReal(C));
        if (FixedR > 0) {
            // Field names go into the last fixed row; with no fixed rows they are not written.
            const TShownRow NamesRow(FixedR - 1);
            for (int K = 0; K < FieldCount; ++K)
                FHost.SetCellText(FieldCols[static_cast<std::size_t>(K)], NamesRow,
                                  Result.FieldNames[static_cast<std::size_t>(K)]);
        }
        TShownRow Row(FixedR);
        // Each record's texts are moved into the cells, which leaves Result empty of texts after
        // the load.
        for (std::vector<std::string>& Record : Result.Records) {
            for (int K = 0; K < FieldCount; ++K)
                FHost.LoadCell(FieldCols[static_cast<std::size_t>(K)], Row,
                               std::move(Record[static_cast<std::size_t>(K)]));
            ++Row;
        }
        CutToLoaded(FHost, Cols, Rows);
    });
    // The cells went in directly, without a repaint.
    FHost.CellsChanged({0, 0, FHost.ColCount(), FHost.RowCount()});
    FHost.CalcFooterColumns();
}

}  // namespace skelda::grid
