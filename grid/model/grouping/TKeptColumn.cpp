#include "grid/model/grouping/TKeptColumn.h"

namespace skelda::grid {

void TKeptColumn::Keep(const std::string& AText, std::unique_ptr<plat::TObject> ARecord)
{
    if (FRuns.empty() || FRuns.back().Text != AText)
        FRuns.push_back({0, AText});
    ++FRuns.back().Rows;
    if (ARecord)
        FRecords.emplace_back(FRows, std::move(ARecord));
    ++FRows;
}

bool TKeptColumn::HasRecord(int ARow)
{
    while (FRecord < FRecords.size() && FRecords[FRecord].first < ARow)
        ++FRecord;
    return FRecord < FRecords.size() && FRecords[FRecord].first == ARow;
}

TGroupCell TKeptColumn::TakeNext(const std::string* AText)
{
    while (FInRun == FRuns[FRun].Rows) {
        ++FRun;
        FInRun = 0;
    }
    TGroupCell Cell{AText ? *AText : FRuns[FRun].Text, nullptr};
    ++FInRun;
    if (HasRecord(FRow))
        Cell.Record = std::move(FRecords[FRecord].second);
    ++FRow;
    return Cell;
}

void TKeptColumn::Restart()
{
    FRow = 0;
    FRun = 0;
    FInRun = 0;
    FRecord = 0;
}

}  // namespace skelda::grid
