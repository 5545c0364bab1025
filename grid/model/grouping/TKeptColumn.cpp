/*
 * Stores a column's texts, one per row, as runs of equal consecutive texts, with the records
 * listed apart by row. Keep and Append add rows at the end, OpenRows rebuilds both lists with new
 * rows spliced in, and RunsBetween and TextRuns read the runs back. HasRecord reads the records
 * through a forward-only cursor that TakeRecords and the rebuild in OpenRows put back at zero.
 */
#include "grid/model/grouping/TKeptColumn.h"

#include "grid/model/grouping/TValueRuns.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace skelda::grid {

void TKeptColumn::Keep(const std::string& AText, std::unique_ptr<plat::TObject> ARecord)
{
    // Equal neighbouring texts share one run; any change of text starts a new one.
    if (FRuns.empty() || FRuns.back().Text != AText)
        FRuns.push_back({0, AText});
    ++FRuns.back().Rows;
    // Rows without a record take no space, and the list stays ascending because FRows only grows.
    if (ARecord)
        FRecords.push_back({TRealRow(FRows), std::move(ARecord)});
    ++FRows;
}

std::vector<TGroupTextRun> TKeptColumn::RunsBetween(int AFrom, int AEnd) const
{
    std::vector<TGroupTextRun> Runs;
    int Row = 0;
    for (const TRun& Kept : FRuns) {
        // Each run is cut to the asked range: runs A×3, B×2, C×4 with AFrom 2 and AEnd 6 give A×1,
        // B×2, C×1.
        const int From = std::max(Row, AFrom);
        const int To = std::min(Row + Kept.Rows, AEnd);
        if (From < To)
            Runs.push_back({To - From, Kept.Text});
        Row += Kept.Rows;
        if (Row >= AEnd)
            break;
    }
    return Runs;
}

void TKeptColumn::Append(int ARows, std::string AText)
{
    if (FRuns.empty() || FRuns.back().Text != AText)
        FRuns.push_back({0, std::move(AText)});
    FRuns.back().Rows += ARows;
    FRows += ARows;
}

void TKeptColumn::OpenRows(std::vector<TOpenedCell> ACells)
{
    TKeptColumn Opened;
    std::vector<TRun> Runs = std::exchange(FRuns, {});
    std::vector<TGroupRecord> Records = std::exchange(FRecords, {});
    auto Record = Records.begin();
    auto Cell = ACells.begin();
    // The kept rows move down by the rows opened before them; each run splits where cells open
    // within it, so that the work goes by runs and cells, whatever the number of rows.
    const auto KeepRows = [&](int ARows, const std::string& AText) {
        // FRows counts the old rows placed so far and already includes this chunk, so FRows -
        // ARows is the chunk's first old row and Shift is the number of cells opened before it.
        const int Shift = Opened.FRows - (FRows - ARows);
        for (; Record != Records.end() && Record->Row.Index() < FRows; ++Record)
            Opened.FRecords.push_back({Record->Row + Shift, std::move(Record->Record)});
        Opened.Append(ARows, AText);
    };
    FRows = 0;
    for (TRun& Run : Runs) {
        int Left = Run.Rows;
        // The loop turns once more after a run is used up when a cell opens at the next row, so
        // that cell lands before the next run's rows.
        while (Left > 0 || (Cell != ACells.end() && Cell->Row.Index() == Opened.FRows)) {
            if (Cell != ACells.end() && Cell->Row.Index() == Opened.FRows) {
                if (Cell->Record)
                    Opened.FRecords.push_back({Cell->Row, std::move(Cell->Record)});
                Opened.Append(1, std::move(Cell->Text));
                ++Cell;
                continue;
            }
            // Kept rows go up to the next cell: A×4 with cells at rows 1 and 3 gives A, cell, A,
            // cell, A×2, and the records of old row 1 shift by 1, those of old rows 2 and 3 by 2.
            const int Rows = Cell == ACells.end() ? Left : std::min(Left, Cell->Row.Index() - Opened.FRows);
            FRows += Rows;
            KeepRows(Rows, Run.Text);
            Left -= Rows;
        }
    }
    for (; Cell != ACells.end(); ++Cell) {
        if (Cell->Record)
            Opened.FRecords.push_back({Cell->Row, std::move(Cell->Record)});
        Opened.Append(1, std::move(Cell->Text));
    }
    *this = std::move(Opened);
}

bool TKeptColumn::HasRecord(int ARow)
{
    // The cursor never moves back, so a row below one already passed answers false until
    // TakeRecords resets it.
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
            // A piece ends at the kept run's end, at the fill's end, or at the next fill's start:
            // A×5 with a fill over rows 1 and 2 gives A×1, value×2, A×2.
            const int To = Fill == Fills.end() ? End : std::min(End, Filled ? Fill->End : Fill->From);
            const std::string_view Text = Filled ? std::string_view(AValues[Fill->Value]) : Kept.Text;
            // Runs join only when they point at the same characters, so a fill value and a kept
            // text that are equal in content stay separate runs.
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
