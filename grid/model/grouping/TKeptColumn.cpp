#include "grid/model/grouping/TKeptColumn.h"

#include "grid/model/grouping/TValueRuns.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace skelda::grid {

void TKeptColumn::Keep(const std::string& AText, std::unique_ptr<plat::TObject> ARecord)
{
    if (FRuns.empty() || FRuns.back().Text != AText)
        FRuns.push_back({0, AText});
    ++FRuns.back().Rows;
    if (ARecord)
        FRecords.push_back({TRealRow(FRows), std::move(ARecord)});
    ++FRows;
}

bool TKeptColumn::HasRecord(int ARow)
{
    while (FRecord < FRecords.size() && FRecords[FRecord].Row.Index() < ARow)
        ++FRecord;
    return FRecord < FRecords.size() && FRecords[FRecord].Row.Index() == ARow;
}

std::vector<TGroupTextRun> TKeptColumn::TextRuns(const TValueRuns& AFills, std::span<const std::string> AValues) const
{
    std::vector<TGroupTextRun> Runs;
    const std::span<const TValueRuns::TRun> Fills = AFills.Runs();
    auto Fill = Fills.begin();
    int Row = 0;
    // Each kept run splits where fills begin and end within it: the runs cost their number and
    // the fills', whatever the number of rows.
    for (const TRun& Kept : FRuns) {
        const int End = Row + Kept.Rows;
        while (Row < End) {
            while (Fill != Fills.end() && Fill->End <= Row)
                ++Fill;
            const bool Filled = Fill != Fills.end() && Fill->From <= Row;
            const int To = Fill == Fills.end() ? End : std::min(End, Filled ? Fill->End : Fill->From);
            const std::string_view Text = Filled ? std::string_view(AValues[Fill->Value]) : Kept.Text;
            if (!Runs.empty() && Runs.back().Text.data() == Text.data() && Runs.back().Text.size() == Text.size())
                Runs.back().Rows += To - Row;
            else
                Runs.push_back({To - Row, Text});
            Row = To;
        }
    }
    return Runs;
}

std::vector<TGroupRecord> TKeptColumn::TakeRecords()
{
    FRecord = 0;
    return std::exchange(FRecords, {});
}

}  // namespace skelda::grid
