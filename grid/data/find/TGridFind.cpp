#include "grid/data/find/TGridFind.h"

#include "foundation/HtmlTagText.h"
#include "grid/data/find/ReplaceText.h"
#include "grid/data/find/TFindMatch.h"
#include "grid/support/OnExit.h"

#include <algorithm>
#include <vector>

namespace skelda::grid {

namespace {

constexpr plat::TPoint kNone{-1, -1};

}  // namespace

TFindRange TGridFind::Range(TFindParams Params) const
{
    const bool HiddenCols = Params.Contains(fnIncludeHiddenColumns);
    const bool HiddenRows = Params.Contains(fnIncludeHiddenRows);
    const int Cols = FHost.ColCount();
    const int Rows = FHost.RowCount();
    if (Cols == FHost.FixedCols() || Cols == 0 || Rows + FHost.NumHiddenRows() == FHost.FixedRows() || Rows == 0)
        return {};
    const int MoreCols = HiddenCols ? FHost.NumHiddenColumns() : 0;
    const int MoreRows = HiddenRows ? FHost.NumHiddenRows() : 0;
    TFindRange R;
    if (Params.Contains(fnSelectedCells)) {
        const plat::TGridRect Sel = FHost.Selection();
        R = {Sel.Left, Sel.Right, Sel.Top, Sel.Bottom};
        // The selection is in display lines; its real lines take in the hidden ones between.
        if (HiddenCols)
            R = {FHost.RealColIndex(R.FirstCol), FHost.RealColIndex(R.LastCol), R.FirstRow, R.LastRow};
        if (HiddenRows)
            R = {R.FirstCol, R.LastCol, FHost.RealRowIndex(R.FirstRow), FHost.RealRowIndex(R.LastRow)};
    } else if (Params.Contains(fnIncludeFixed)) {
        R = {0, Cols - 1 + MoreCols, 0, Rows - 1 + MoreRows};
    } else {
        R = {FHost.FixedCols(), Cols - FHost.FixedRightCols() - 1 + MoreCols, FHost.FixedRows(),
             Rows - FHost.FixedFooters() - 1 + MoreRows};
    }
    if (Params.Contains(fnFindInPresetRow))
        R.FirstRow = R.LastRow = FFindRow;
    else if (Params.Contains(fnFindInCurrentRow))
        R.FirstRow = R.LastRow = HiddenRows ? FHost.RealRowIndex(FHost.CurrentRow()) : FHost.CurrentRow();
    if (Params.Contains(fnFindInPresetCol))
        R.FirstCol = R.LastCol = FFindCol;
    else if (Params.Contains(fnFindInCurrentCol))
        R.FirstCol = R.LastCol = HiddenCols ? FHost.RealColIndex(FHost.CurrentCol()) : FHost.CurrentCol();
    // A preset line outside the grid has no cells to read.
    R.FirstCol = std::max(R.FirstCol, 0);
    R.LastCol = std::min(R.LastCol, Cols - 1 + MoreCols);
    R.FirstRow = std::max(R.FirstRow, 0);
    R.LastRow = std::min(R.LastRow, Rows - 1 + MoreRows);
    return R;
}

plat::TPoint TGridFind::Find(plat::TPoint StartCell, const std::string& s, TFindParams Params)
{
    return FindNotified(StartCell, s, Params, false, true);
}

plat::TPoint TGridFind::FindWide(plat::TPoint StartCell, const std::string& s, TFindParams Params)
{
    return FindNotified(StartCell, s, Params, true, true);
}

plat::TPoint TGridFind::FindFirst(const std::string& s, TFindParams Params)
{
    FSearchCell = Find(kNone, s, Params);
    return FSearchCell;
}

plat::TPoint TGridFind::FindNext()
{
    const std::string Text = FSearchText;
    FSearchCell = Find(FSearchCell, Text, FFindParams);
    return FSearchCell;
}

plat::TPoint TGridFind::FindNotified(plat::TPoint StartCell, const std::string& s, TFindParams Params, bool Wide,
                                     bool Restart)
{
    FHost.ExportNotification(esExportStart, -1);
    const plat::TPoint Found = FindCell(StartCell, s, Params, Wide, Restart);
    // Kept as the grid has always told it: "fail" when a cell was found.
    FHost.ExportNotification(Found == kNone ? esExportDone : esExportFail, -1);
    if (Found != kNone && !Wide && Params.Contains(fnAutoGoto))
        ScrollOn();
    return Found;
}

plat::TPoint TGridFind::FindCell(plat::TPoint StartCell, const std::string& s, TFindParams Params, bool Wide,
                                 bool Restart)
{
    FFindParams = Params;
    FSearchText = s;
    const TFindMatch Match(s, Params);
    FSearchCache = Match.SearchText();
    FFindBusy = true;
    const TOnExit NotBusy([this] { FFindBusy = false; });

    const TFindWalk Walk(Range(Params), Params.Contains(fnDirectionLeftRight), Params.Contains(fnBackward));
    plat::TPoint Cell;
    if (!Walk.Start(StartCell, Restart, Cell))
        return kNone;
    const bool StoredTexts = FHost.DisplayTextIsStored() && !Params.Contains(fnIncludeHiddenRows);
    int NotifiedRow = -1;
    do {
        if (Cell.Y != NotifiedRow) {
            FHost.ExportNotification(esExportNewRow, Cell.Y);
            NotifiedRow = Cell.Y;
        }
        if (MatchCell(Match, Cell.X, Cell.Y, Params, Wide, StoredTexts)) {
            FSearchCell = Cell;
            if (Params.Contains(fnAutoGoto))
                GotoCell(Cell, Params);
            return Cell;
        }
    } while (Walk.Next(Cell));
    return kNone;
}

bool TGridFind::MatchCell(const TFindMatch& Match, int ACol, int ARow, TFindParams Params, bool Wide,
                          bool StoredTexts)
{
    const int Col = Params.Contains(fnIncludeHiddenColumns) ? ACol : FHost.RealColIndex(ACol);
    // Ignored columns are skipped in both orders: which cells a find sees does not depend on
    // the order it visits them in.
    if (FHost.IsIgnoredColumn(Col))
        return false;
    const bool StripTags = Params.Contains(fnIgnoreHTMLTags) && !Wide;
    if (StoredTexts) {
        // A text without "<" holds no tags to strip: it is compared in place, as the most
        // cells are while the search footer highlights. A loop, not memchr: over a cell's few
        // bytes the library call cost more than the look.
        const std::string& Stored = FHost.RawText(Col, ARow);
        if (!StripTags || std::none_of(Stored.begin(), Stored.end(), [](char C) { return C == '<'; }))
            return Match.Matches(Stored);
        return Match.Matches(foundation::StripHtmlTags(Stored));
    }
    std::string Text
        = Params.Contains(fnIncludeHiddenRows) ? FHost.GetAllCellText(Col, ARow) : FHost.CellText(Col, ARow);
    if (StripTags)
        Text = foundation::StripHtmlTags(Text);
    return Match.Matches(Text);
}

void TGridFind::RevealRow(int ARealRow)
{
    std::vector<int> Nodes;
    for (int Node = FHost.NodeRowCovering(ARealRow); Node >= 0; Node = FHost.NodeRowCovering(Node))
        Nodes.push_back(Node);
    for (auto It = Nodes.rbegin(); It != Nodes.rend() && FHost.IsHiddenRow(ARealRow); ++It)
        FHost.ExpandNode(*It);
}

void TGridFind::GotoCell(plat::TPoint Cell, TFindParams Params)
{
    int Row = Cell.Y;
    if (Params.Contains(fnIncludeHiddenRows)) {
        if (FHost.IsHiddenRow(Row))
            RevealRow(Row);
        // A row that stays hidden (filtered out) cannot become the current row.
        if (FHost.IsHiddenRow(Row))
            return;
        Row = FHost.DisplRowIndex(Row);
    }
    int Col = Cell.X;
    if (Params.Contains(fnIncludeHiddenColumns))
        Col = FHost.DisplColIndex(Col);
    if (FHost.DisjunctRowSelect()) {
        FHost.ClearRowSelect();
        FHost.SetRowSelect(Row, true);
        FHost.SetCurrentRow(Row);
        return;
    }
    FHost.SetCurrentRow(Row);
    if (Col >= 0 && Col < FHost.ColCount())
        FHost.SetCurrentCol(Col);
}

void TGridFind::ScrollOn()
{
    const int Footer = FHost.FloatingFooterVisible() ? 2 : 0;
    const int Visible = FHost.VisibleRowCount();
    if (FHost.TopRow() + Visible - Footer - 2 < FHost.CurrentRow() &&
        Visible + FHost.FixedRows() + Footer < FHost.RowCount())
        FHost.SetTopRow(FHost.TopRow() + Footer + 1);
}

int TGridFind::Replace(const std::string& OrigStr, const std::string& NewStr, TFindParams Params)
{
    Params.Exclude(fnIncludeHiddenRows);
    const bool MatchCase = Params.Contains(fnMatchCase);
    FHost.BeginUpdate();
    const TOnExit End([this] { FHost.EndUpdate(); });
    int Changed = 0;
    for (plat::TPoint Cell = FindNotified(kNone, OrigStr, Params, false, false); Cell != kNone;
         Cell = FindNotified(Cell, OrigStr, Params, false, false)) {
        const int Col = Params.Contains(fnIncludeHiddenColumns) ? Cell.X : FHost.RealColIndex(Cell.X);
        int Count = 0;
        const std::string Text = ReplaceText(FHost.CellText(Col, Cell.Y), OrigStr, NewStr, MatchCase, Count);
        if (Count == 0)
            continue;
        FHost.SetCellText(Col, Cell.Y, Text);
        if (FHost.ShowModifiedEnabled())
            FHost.MarkRowModified(Cell.Y);
        ++Changed;
    }
    return Changed;
}

}  // namespace skelda::grid
