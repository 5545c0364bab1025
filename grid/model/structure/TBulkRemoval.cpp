#include "grid/model/structure/TBulkRemoval.h"

#include "grid/model/structure/TLineInsertion.h"
#include "grid/model/structure/TStructureHost.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace skelda::grid {

namespace {

// The lines First .. End - 1 that Pick takes.
template <class TLine, typename Pred>
std::vector<TLine> LinesWhere(int First, int End, Pred Pick)
{
    std::vector<TLine> Lines;
    for (TLine Line(First); Line.Index() < End; ++Line)
        if (Pick(Line))
            Lines.push_back(Line);
    return Lines;
}

// The lines between two ends given in either order, cut to the grid; cut before the end is
// formed, so that an end at INT_MAX does not wrap.
template <class TLine>
std::vector<TLine> LinesBetween(int A, int B, int Count)
{
    return LinesWhere<TLine>(std::max(std::min(A, B), 0), std::min(std::max(A, B), Count - 1) + 1,
                             [](TLine) { return true; });
}

}  // namespace

// The rows are sorted by the hash of their text, then by row: a text's earlier rows come first
// among the few of equal hash, and no text is allocated twice (a hash set of a million texts
// spends most of its time allocating, a sort by text comparing).
void TBulkRemoval::RemoveDuplicates(TShownCol ACol, bool DoCase)
{
    const TRealCol Col = FHost.ToReal(ACol);
    const int First = FHost.FixedRows();
    const int End = std::max(FHost.RowCount() - FHost.FixedFooters(), First);
    std::vector<std::string> Texts;
    std::vector<std::pair<std::size_t, int>> Keys;
    Texts.reserve(static_cast<std::size_t>(End - First));
    Keys.reserve(Texts.capacity());
    for (TShownRow R(First); R.Index() < End; ++R) {
        std::string Text = FHost.CellText(Col, R);
        Texts.push_back(DoCase ? std::move(Text) : plat::Utf8UpperCase(Text));
        Keys.emplace_back(std::hash<std::string>{}(Texts.back()), R.Index());
    }
    std::sort(Keys.begin(), Keys.end());
    const auto TextOf = [&](std::size_t I) -> const std::string& {
        return Texts[static_cast<std::size_t>(Keys[I].second - First)];
    };
    std::vector<TShownRow> Rows;
    for (std::size_t Run = 0; Run < Keys.size();) {
        std::size_t RunEnd = Run + 1;
        while (RunEnd < Keys.size() && Keys[RunEnd].first == Keys[Run].first)
            ++RunEnd;
        for (std::size_t I = Run + 1; I < RunEnd; ++I)
            for (std::size_t J = Run; J < I; ++J)
                if (TextOf(J) == TextOf(I)) {
                    Rows.emplace_back(Keys[I].second);
                    break;
                }
        Run = RunEnd;
    }
    std::sort(Rows.begin(), Rows.end());
    FLines.RemoveRowsAt(Rows, true);
}

void TBulkRemoval::RemoveSelectedRows()
{
    const plat::TGridRect Sel = FHost.Selection();
    FLines.RemoveRowsAt(FHost.DisjunctRowSelect()
                            ? LinesWhere<TShownRow>(FHost.FixedRows(), FHost.RowCount() - FHost.FixedFooters(),
                                                    [this](TShownRow R) { return FHost.RowSelected(R); })
                            : LinesBetween<TShownRow>(Sel.Top, Sel.Bottom, FHost.RowCount()),
                        true);
    if (FHost.DisjunctRowSelect())
        FHost.ClearRowSelect();
}

// The rows left are the shown normal rows: hidden rows were neither removed nor picked, and stay
// unpicked.
void TBulkRemoval::RemoveUnSelectedRows()
{
    FLines.RemoveRowsAt(LinesWhere<TShownRow>(FHost.FixedRows(), FHost.RowCount() - FHost.FixedFooters(),
                                              [this](TShownRow R) { return !FHost.RowSelected(R); }),
                        true);
    if (FHost.RowSelectPersistent())
        FHost.SelectShownRows(TShownRow(FHost.FixedRows()), FHost.RowCount() - FHost.FixedRows() - FHost.FixedFooters());
    else
        FHost.ClearRowSelect();
}

void TBulkRemoval::RemoveRowsIf(const std::function<bool(TShownRow ARow)>& Pick)
{
    FLines.RemoveRowsAt(LinesWhere<TShownRow>(FHost.FixedRows(), FHost.RowCount(), Pick), true);
}

void TBulkRemoval::RemoveSelectedCols()
{
    const plat::TGridRect Sel = FHost.Selection();
    RemoveColumns(FHost.DisjunctColSelect()
                      ? LinesWhere<TShownCol>(FHost.FixedCols(), FHost.ColCount(),
                                              [this](TShownCol C) { return FHost.ColSelected(C); })
                      : LinesBetween<TShownCol>(Sel.Left, Sel.Right, FHost.ColCount()));
    if (FHost.DisjunctColSelect())
        FHost.ClearColSelect();
}

void TBulkRemoval::RemoveUnSelectedCols()
{
    const plat::TGridRect Sel = FHost.Selection();
    const TShownCol Left(std::min(Sel.Left, Sel.Right));
    const TShownCol Right(std::max(Sel.Left, Sel.Right));
    RemoveColumns(LinesWhere<TShownCol>(FHost.FixedCols(), FHost.ColCount(), [&](TShownCol C) {
        return !(FHost.DisjunctColSelect() ? FHost.ColSelected(C) : C >= Left && C <= Right);
    }));
    FHost.ClearColSelect();
}

// Shown columns next to each other may have a hidden column between them: the runs are runs of
// real columns, so that the hidden one stays.
void TBulkRemoval::RemoveColumns(const std::vector<TShownCol>& ASortedCols)
{
    std::vector<TRealCol> RealCols(ASortedCols.size());
    std::transform(ASortedCols.begin(), ASortedCols.end(), RealCols.begin(),
                   [this](TShownCol C) { return FHost.ToReal(C); });
    FHost.BeginUpdate();
    for (auto It = RealCols.rbegin(); It != RealCols.rend();) {
        const TRealCol Last = *It;
        TRealCol First = Last;
        for (++It; It != RealCols.rend() && *It == First - 1; ++It)
            First = *It;
        FLines.RemoveCols(First, Last - First + 1);
    }
    FHost.EndUpdate();
}

}  // namespace skelda::grid
