#include "grid/model/structure/TContentMerging.h"

#include "grid/model/structure/TLineInsertion.h"
#include "grid/model/structure/TStructureHost.h"
#include "foundation/text/TextTrim.h"

namespace skelda::grid {

using namespace foundation;

namespace {

std::string Joined(const std::string& AText1, const std::string& ASeparator, const std::string& AText2)
{
    return std::string(TrimText(AText1)) + ASeparator + AText2;
}

}  // namespace

void TContentMerging::MergeColumnCells(TRealCol ColIndex, bool MainMerge)
{
    const TShownRow Last(FHost.RowCount() - FHost.FixedFooters() - 1);
    TShownRow Start(FHost.FixedRows());
    for (TShownRow R = Start + 1; R <= Last + 1; ++R) {
        const bool RunGoesOn = R <= Last && FHost.CellText(ColIndex, R) == FHost.CellText(ColIndex, R - 1) &&
                               (MainMerge || FHost.RowSpanIdentical(R, R - 1));
        if (RunGoesOn)
            continue;
        if (R - Start > 1)
            FHost.MergeCells(ColIndex, Start, 1, R - Start);
        Start = R;
    }
}

void TContentMerging::MergeRowCells(TShownRow RowIndex, bool MainMerge)
{
    const TRealCol Last(FHost.ColCount() - FHost.FixedRightCols() - 1);
    TRealCol Start(FHost.FixedCols());
    for (TRealCol C = Start + 1; C <= Last; ++C) {
        if (FHost.CellText(C, RowIndex) == FHost.CellText(C - 1, RowIndex) &&
            (MainMerge || FHost.ColSpanIdentical(C, C - 1)))
            continue;
        FHost.MergeCells(Start, RowIndex, C - Start, 1);
        Start = C;
    }
    if (Last + 1 - Start > 1)
        FHost.MergeCells(Start, RowIndex, Last + 1 - Start, 1);
}

void TContentMerging::SplitColumnCells(TRealCol ColIndex)
{
    for (TShownRow R(0); R.Index() < FHost.RowCount() - FHost.FixedFooters();) {
        const int Span = FHost.CellSpan(ColIndex, R).Y;
        if (Span > 0)
            FHost.SplitCells(ColIndex, R);
        R += Span + 1;
    }
}

void TContentMerging::SplitRowCells(TShownRow RowIndex)
{
    for (TRealCol C(0); C.Index() < FHost.ColCount() - FHost.FixedRightCols();) {
        const int Span = FHost.CellSpan(C, RowIndex).X;
        if (FHost.IsMergedCell(C, RowIndex))
            FHost.SplitCells(C, RowIndex);
        C += Span + 1;
    }
}

// A block of one cell is no merged cell to the lines' questions, yet it is a block: every cell
// is split, which leaves a cell in no block as it is.
void TContentMerging::SplitAllCells()
{
    for (TShownRow R(0); R.Index() < FHost.RowCount(); ++R)
        for (TRealCol C(0); C.Index() < FHost.TotalColCount(); ++C)
            FHost.SplitCells(C, R);
}

// A row's own cell: where a merged block covers it, the text it keeps beneath the block's, which
// the block's base would answer for every row of the block.
std::string TContentMerging::OwnText(TRealCol ACol, TShownRow ARow)
{
    return FHost.IsCoveredCell(ACol, ARow) ? FHost.RawText(ACol, ARow) : FHost.CellText(ACol, ARow);
}

// A filter hides rows, it does not drop their cells: a hidden row keeps its cell of every real
// column, so its texts are joined too before the second column goes from every row. Each row
// joins its own cells, also beneath a merged block.
void TContentMerging::MergeCols(TRealCol ColIndex1, TRealCol ColIndex2, const std::string& Separator)
{
    for (TShownRow R(FHost.FixedRows()); R.Index() < FHost.RowCount(); ++R) {
        const std::string Text = Joined(OwnText(ColIndex1, R), Separator, OwnText(ColIndex2, R));
        if (FHost.IsCoveredCell(ColIndex1, R))
            FHost.SetRawText(ColIndex1, R, Text);
        else
            FHost.SetCellText(ColIndex1, R, Text);
    }
    for (TRealRow R(0); R.Index() < FHost.TotalRowCount(); ++R)
        if (FHost.IsHidden(R) && FHost.ToShown(R).Index() >= FHost.FixedRows())
            FHost.SetHiddenCellText(
                ColIndex1, R,
                Joined(FHost.HiddenCellText(ColIndex1, R), Separator, FHost.HiddenCellText(ColIndex2, R)));
    FLines.RemoveCols(ColIndex2, 1);
}

}  // namespace skelda::grid
