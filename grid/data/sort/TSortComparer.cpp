/*
 * Compares cells and rows for the sort with nothing cached. Each CompareCells asks the host for
 * the column's format, reads both texts, resolves the style for the pair and compares by the
 * owner's events, by locale order or by freshly filled keys, counting one comparison. CompareRows
 * walks the columns to the right and CompareRowsIndexed walks the sort index list, and both go
 * past ties only under Full.
 */
#include "grid/data/sort/TSortComparer.h"

#include "grid/data/sort/TSortCellReader.h"
#include "grid/data/sort/TSortCounters.h"
#include "grid/data/sort/TSortHost.h"
#include "grid/support/TSortIndexList.h"
#include "platform/system/LocaleText.h"

namespace skelda::grid {

bool TSortComparer::Compared(TRealCol ACol) const
{
    // Callers take 0 for an out-of-range or ignored column, and that comparison is not counted.
    return ACol.Index() >= 0 && ACol.Index() < FHost.TotalColCount() && !FHost.IsIgnoredColumn(ACol);
}

int TSortComparer::CompareCells(TRealCol ACol, TShownRow ARow1, TShownRow ARow2, TSortDirection Direction)
{
    ++FCounters.Compares;
    const TSortSettings& Settings = FHost.SortSettings();
    TSortColumnFormat Format;
    Format.Style = Settings.GetAutoFormat() ? ssAutomatic : (Settings.GetIgnoreCase() ? ssAlphaNoCase : ssAlphabetic);
    FHost.CellFormat(ACol, Format.Style, Format.Prefix, Format.Suffix);
    // Read after the format event, which may change them.
    const bool IgnoreCase = Settings.GetIgnoreCase();
    const TSortCellReader Reader(FHost, Settings.GetSortOnVirtualCells());
    std::string Text1 = Reader.Text(ACol, ARow1);
    std::string Text2 = Reader.Text(ACol, ARow2);
    TSortStyle Style = Format.Style;
    // The automatic style is chosen per pair, from row 1's cell type and the facts of both texts,
    // so two pairs in one column may compare by different styles.
    if (Style == ssAutomatic)
        Style = ResolveAutoStyle(IsSortCheckBox(FHost.CellType(ACol, ARow1)), ReadTextFacts(Text1),
                                 ReadTextFacts(Text2), IgnoreCase);
    if (Style == ssAlphaNumeric || Style == ssAlphaNumericNoCase)
        Style = ResolveAlphaNumericStyle(Style, IsSortNumberText(Text1), IsSortNumberText(Text2));

    int Result = 0;
    // Blanks are judged by the raw text for the event and locale styles; the keyed styles below
    // replace this with their own rule.
    bool Blank1 = Text1.empty();
    bool Blank2 = Text2.empty();
    switch (Style) {
    case ssCustom:
        FHost.CustomCompare(Text1, Text2, Result);
        break;
    case ssRaw:
        FHost.RawCompare(ACol, ARow1, ARow2, Result);
        break;
    case ssAnsiAlphaCase:
        Result = plat::LocaleCompareStr(Text1, Text2);
        break;
    case ssAnsiAlphaNoCase:
        Result = plat::LocaleCompareText(Text1, Text2);
        break;
    default: {
        const unsigned Parts = SortKeyPartsFor(Style);
        TSortKey Key1;
        TSortKey Key2;
        Reader.Fill(Key1, Parts, Format, IgnoreCase, ACol, ARow1, Text1, nullptr);
        Reader.Fill(Key2, Parts, Format, IgnoreCase, ACol, ARow2, Text2, nullptr);
        const TSortKeyView View1(Key1);
        const TSortKeyView View2(Key2);
        Result = CompareSortKeys(Style, View1, View2);
        Blank1 = IsBlankSortKey(Style, View1);
        Blank2 = IsBlankSortKey(Style, View2);
        break;
    }
    }
    if (Settings.GetIgnoreBlanks())
        Result = PlaceBlanks(Result, Blank1, Blank2, Settings.GetBlankPos() == blLast, Direction == sdDescending);
    return Result;
}

int TSortComparer::CompareRows(TRealCol ACol, TShownRow ARow1, TShownRow ARow2)
{
    const int Last = FHost.TotalColCount() - 1;
    for (TRealCol Col = ACol;; ++Col) {
        const int Result =
            Compared(Col) ? CompareCells(Col, ARow1, ARow2, FHost.SortSettings().GetDirection()) : 0;
        // Stops at a difference, after one column when Full is off, or at the last column. For
        // example, with Full, 4 columns and ACol 2, a tie in columns 2 and 3 gives 0.
        if (Result != 0 || !FHost.SortSettings().GetFull() || Col.Index() < 0 || Col.Index() >= Last)
            return Result;
    }
}

int TSortComparer::CompareRowsIndexed(int Depth, TShownRow ARow1, TShownRow ARow2)
{
    const TSortIndexList& Indexes = FHost.SortIndexes();
    for (int At = Depth; At < Indexes.Count(); ++At) {
        const TRealCol Col(Indexes.GetSortColumn(At));
        // An index naming no column of the grid is passed over as if it were not listed.
        if (Col.Index() >= FHost.TotalColCount())
            continue;
        // Each index carries its own direction as a flag in its value.
        const bool Descending = (static_cast<unsigned>(Indexes.GetValue(At)) & TSortIndexList::DescendingFlag) != 0;
        const int Result = Compared(Col) ? CompareCells(Col, ARow1, ARow2, Descending ? sdDescending : sdAscending) : 0;
        if (Result == 0 && FHost.SortSettings().GetFull())
            continue;
        // The sign is applied per index, so a tie under Full falls through to later indexes, each
        // with its own sign; if every index ties, the result below is 0.
        return Descending ? -Result : Result;
    }
    return 0;
}

}  // namespace skelda::grid
