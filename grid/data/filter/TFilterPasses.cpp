#include "grid/data/filter/TFilterPasses.h"

#include "grid/data/filter/TFilterHost.h"
#include "grid/settings/TFilter.h"
#include "grid/support/OnExit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

namespace skelda::grid {

namespace {

// The rounded percentage of Done out of Total, halves to even.
short Percent(int Done, int Total)
{
    return static_cast<short>(std::nearbyint(100.0 * Done / Total));
}

}  // namespace

bool TFilterPasses::MatchFilter(TShownRow ARow)
{
    bool Accept = FPass ? FPass->Matches(ARow) : TCompiledFilter(FHost, FHost.Filter()).Matches(ARow);
    return FHost.CustomFilter(ARow, Accept) && Accept;
}

void TFilterPasses::FilterRow(TShownRow ARow)
{
    if (ARow.Index() < 0 || ARow.Index() >= FHost.RowCount())
        return;
    if (bool Accept = true; FHost.MatchFilter(ARow, Accept) && !Accept)
        FHost.HideRow(FHost.ToReal(ARow));
}

// While the pass is quiet it reads the texts a band of rows at a time and tests a row read in
// place running no code but its own, and no progress is reported to anyone. A row whose text the
// grid makes goes the grid's way; the owner's code that may run there may end the quiet, or
// change the cells, and the band is then read again from the next row.
bool TFilterPasses::TestRows(TShownRow First, TShownRow Last, std::vector<TShownRow>& Rejected)
{
    constexpr int BandRows = TCompiledFilter::BandRows;
    const int Total = Last - First + 1;
    const bool NormalOnly = FHost.FilterSettings().NormalCellsOnly;
    // Only a row whose cell of column 0 has a record may be a node or a summary.
    std::array<const std::string*, BandRows> Heads{};
    std::array<bool, BandRows> HeadRecords{};
    TShownRow BandFirst = First;
    TShownRow BandEnd = First;
    std::uint64_t Changes = 0;
    bool Quiet = FHost.QuietPass() && FPass->Settle();
    for (TShownRow R = First; R <= Last; ++R) {
        if (Quiet && R >= BandEnd) {
            const int Count = std::min(BandRows, Last - R + 1);
            const auto Rows = static_cast<std::size_t>(Count);
            if (NormalOnly)
                FHost.StoredTexts(TRealCol(0), R, std::span(Heads).first(Rows), std::span(HeadRecords).first(Rows));
            FPass->ReadBand(R, Count);
            BandFirst = R;
            BandEnd = R + Count;
            Changes = FHost.CellChanges();
        }
        const bool MayBeNode = !Quiet || HeadRecords[static_cast<std::size_t>(R - BandFirst)];
        bool Accept = true;
        bool Alive = true;
        if (!NormalOnly || !MayBeNode || !FHost.IsNodeOrSummary(R)) {
            const std::optional<bool> InPlace = Quiet ? FPass->MatchesInPlace(R) : std::nullopt;
            if (InPlace) {
                Accept = *InPlace;
            } else {
                const bool WasQuiet = Quiet;
                Alive = FHost.MatchFilter(R, Accept);
                Quiet = Alive && FHost.QuietPass() && FPass->Settle();
                if (Quiet && (!WasQuiet || FHost.CellChanges() != Changes))
                    BandEnd = R + 1;
            }
        }
        if (!Alive || (!Quiet && !FHost.FilterProgress(Percent(R - First + 1, Total))))
            return false;
        if (!Accept)
            Rejected.push_back(R);
    }
    return true;
}

bool TFilterPasses::ApplyFilter()
{
    const TShownRow First(FHost.FixedRows());
    const TShownRow Last(FHost.RowCount() - FHost.FixedFooters() - 1);
    const int Total = Last - First + 1;
    std::vector<TShownRow> Rejected;
    // Room for every row: the list then never moves while it grows, and the room it does not
    // fill costs nothing.
    Rejected.reserve(static_cast<std::size_t>(std::max(Total, 0)));
    {
        FPass.emplace(FHost, FHost.Filter());
        TOnExit EndPass([this] { FPass.reset(); });
        if (!TestRows(First, Last, Rejected)) {
            EndPass.Dismiss();
            return false;
        }
    }
    const int Level = FHost.FilterLevel();
    if (Level == 0)
        FPassFixedRows.clear();
    if (!FHost.HideRowList(Rejected))
        return false;
    if (FHost.FilterLevel() > Level)
        FPassFixedRows.push_back(First.Index());
    return FHost.FilterProgress(Total > 0 ? 100 : 0);
}

bool TFilterPasses::SetFilterActive(bool Value)
{
    if (Value != FActive) {
        FActive = Value;
        if (Value) {
            // A grid whose normal rows are all hidden has no first normal cell to go to.
            const bool Outside =
                FHost.CurrentRow().Index() >= FHost.RowCount() || FHost.CurrentCol().Index() >= FHost.ColCount();
            if (Outside && FHost.FixedRows() < FHost.RowCount() && FHost.FixedCols() < FHost.ColCount())
                FHost.FocusCell(TShownCol(FHost.FixedCols()), TShownRow(FHost.FixedRows()));
            FHost.BeginUpdate();
            TOnExit Unlock([this] { FHost.EndUpdate(); });
            const int Level = FHost.FilterLevel();
            if (!ApplyFilter()) {
                Unlock.Dismiss();
                return false;
            }
            // A pass that would hide every row of a grid without fixed rows is no pass: the grid
            // keeps one row at least, and claiming a pass over rows that all still show would
            // be false. The filter says so by staying off.
            FActive = FHost.FilterLevel() > Level;
        } else {
            if (!TakeBackPass())
                return false;
            PassesTakenBack();
        }
        FHost.SetTopRow(TShownRow(FHost.FixedRows()));
    }
    FHost.CalcFooters();
    return true;
}

bool TFilterPasses::TakeBackPass()
{
    if (!FHost.UnHideRowList())
        return false;
    if (FPassFixedRows.empty())
        return true;
    const int Fixed = FPassFixedRows.back();
    FPassFixedRows.pop_back();
    if (Fixed != FHost.FixedRows() && Fixed < FHost.RowCount())
        FHost.SetFixedRows(Fixed);
    return true;
}

void TFilterPasses::PassesTakenBack()
{
    FHost.UnHideSelection();
    if (FHost.FilterLevel() == 0) {
        FActive = false;
        FPassFixedRows.clear();
    }
}

bool TFilterPasses::RemoveLastFilter()
{
    if (FHost.FilterLevel() <= 0 || !TakeBackPass())
        return false;
    PassesTakenBack();
    FHost.CalcFooters();
    return FHost.FilterLevel() > 1;
}

bool TFilterPasses::RemoveAllFilters()
{
    if (FHost.FilterLevel() <= 0) {
        FHost.Filter().Clear();
        return true;
    }
    FHost.BeginUpdate();
    TOnExit Unlock([this] { FHost.EndUpdate(); });
    while (FHost.FilterLevel() > 0)
        if (!TakeBackPass()) {
            Unlock.Dismiss();
            return false;
        }
    PassesTakenBack();
    FHost.CalcFooters();
    return true;
}

}  // namespace skelda::grid
