#include "grid/data/filter/TFilterPasses.h"

#include "grid/data/filter/TFilterHost.h"
#include "grid/settings/TFilter.h"
#include "grid/support/OnExit.h"

#include <cmath>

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

bool TFilterPasses::ApplyFilter()
{
    const TShownRow First(FHost.FixedRows());
    const TShownRow Last(FHost.RowCount() - FHost.FixedFooters() - 1);
    const int Total = Last - First + 1;
    const bool NormalOnly = FHost.FilterSettings().NormalCellsOnly;
    std::vector<TShownRow> Rejected;
    {
        FPass.emplace(FHost, FHost.Filter());
        TOnExit EndPass([this] { FPass.reset(); });
        // While the pass is quiet a row read in place runs no code but this, and no progress is
        // reported to anyone. A row whose text the grid makes goes the grid's way; the owner's
        // code that may run there may end the quiet.
        bool Quiet = FHost.QuietPass() && FPass->Settle();
        for (TShownRow R = First; R <= Last; ++R) {
            bool Accept = true;
            bool Alive = true;
            if (!NormalOnly || !FHost.IsNodeOrSummary(R)) {
                const std::optional<bool> InPlace = Quiet ? FPass->MatchesInPlace(R) : std::nullopt;
                if (InPlace) {
                    Accept = *InPlace;
                } else {
                    Alive = FHost.MatchFilter(R, Accept);
                    Quiet = Alive && FHost.QuietPass() && FPass->Settle();
                }
            }
            if (!Alive || (!Quiet && !FHost.FilterProgress(Percent(R - First + 1, Total)))) {
                EndPass.Dismiss();
                return false;
            }
            if (!Accept)
                Rejected.push_back(R);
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
