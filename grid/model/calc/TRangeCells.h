#pragma once

#include "grid/model/calc/TCalcHost.h"

#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

// The rows of a column calculation, both ends included, as the owner names them: shown rows by
// default; with Real, real rows, so that hidden rows (read from the hidden-row store) take part.
struct TCalcRange {
    int FromRow = 0;
    int ToRow = -1;
    bool Real = false;
};

// The cells of one column over a range, with the rule of which of them a total counts: in a
// grouped grid no outline node and no summary row (shown or hidden), and only the base cell of
// a merged block. Real ranges map to display rows in one pass beside the sorted hidden rows.
// Where every cell shows its stored text and the range holds no hidden row, the walk reads the
// stored texts in place (TCalcHost::ForEachStoredText): the same rows, texts and counting rule
// without a lookup and a copy per cell.
class TRangeCells {
public:
    TRangeCells(TCalcHost& AHost, TRealCol ACol, const TCalcRange& ARange);

    // Calls AVisit(Row, Counted) for every row of the range in order, Row as the range names
    // it; inside the visit Text() reads the row's cell, valid until the visit returns.
    template <typename F>
    void ForEach(F&& AVisit);
    std::string_view Text();

private:
    bool Counted() const;

    TCalcHost& FHost;
    TRealCol FCol;
    TCalcRange FRange;
    bool FGrouped;
    std::vector<TRealRow> FHidden;
    // Hidden rows whose cell of this column lies inside a parked block without being its base.
    std::vector<TRealRow> FCoveredParked;
    // The row being visited: a shown row, or with FParked a hidden one.
    TShownRow FShownRow;
    TRealRow FHiddenRow;
    bool FParked = false;
    bool FStoredWalk = false;
    // The visited row's text: in the store with FStoredWalk, else read into FRead.
    std::string_view FStored;
    std::string FRead;
};

template <typename F>
void TRangeCells::ForEach(F&& AVisit)
{
    if (FStoredWalk) {
        // Without hidden rows a real range names the shown rows of the same indexes.
        FHost.ForEachStoredText(FCol, TShownRow(FRange.FromRow), TShownRow(FRange.ToRow),
                                [&](TShownRow Row, bool GroupRow, std::string_view Text) {
                                    FStored = Text;
                                    AVisit(Row.Index(), !(FGrouped && GroupRow));
                                });
        return;
    }
    std::size_t HiddenBefore = 0;
    for (int R = FRange.FromRow; R <= FRange.ToRow; ++R) {
        FParked = false;
        FShownRow = TShownRow(R);
        if (FRange.Real) {
            // The hidden rows ascend beside the range: the shown row of a real one is its index
            // less the hidden rows before it.
            const TRealRow Real(R);
            while (HiddenBefore < FHidden.size() && FHidden[HiddenBefore] < Real)
                ++HiddenBefore;
            FParked = HiddenBefore < FHidden.size() && FHidden[HiddenBefore] == Real;
            FHiddenRow = Real;
            FShownRow = TShownRow(R - static_cast<int>(HiddenBefore));
        }
        AVisit(R, Counted());
    }
}

}  // namespace skelda::grid
