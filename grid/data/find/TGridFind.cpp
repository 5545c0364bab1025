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

TRealCol TGridFind::RealColOf(int ACol, TFindParams Params) const
{
    return Params.Contains(fnIncludeHiddenColumns) ? TRealCol(ACol) : FHost.ToReal(TShownCol(ACol));
}

TShownCol TGridFind::ShownColOf(int ACol, TFindParams Params) const
{
    return Params.Contains(fnIncludeHiddenColumns) ? FHost.ToShown(TRealCol(ACol)) : TShownCol(ACol);
}

TShownRow TGridFind::ShownRowOf(int ARow, TFindParams Params) const
{
    return Params.Contains(fnIncludeHiddenRows) ? FHost.ToShown(TRealRow(ARow)) : TShownRow(ARow);
}

// The range's lines are named as the parameters name a find's cells.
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
        // The selection is in shown lines; its real lines take in the hidden ones between.
        if (HiddenCols) {
            R.FirstCol = FHost.ToReal(TShownCol(R.FirstCol)).Index();
            R.LastCol = FHost.ToReal(TShownCol(R.LastCol)).Index();
        }
        if (HiddenRows) {
            R.FirstRow = FHost.ToReal(TShownRow(R.FirstRow)).Index();
            R.LastRow = FHost.ToReal(TShownRow(R.LastRow)).Index();
        }
    } else if (Params.Contains(fnIncludeFixed)) {
        R = {0, Cols - 1 + MoreCols, 0, Rows - 1 + MoreRows};
    } else {
        R = {FHost.FixedCols(), Cols - FHost.FixedRightCols() - 1 + MoreCols, FHost.FixedRows(),
             Rows - FHost.FixedFooters() - 1 + MoreRows};
    }
    if (Params.Contains(fnFindInPresetRow))
        R.FirstRow = R.LastRow = FFindRow;
    else if (Params.Contains(fnFindInCurrentRow))
        R.FirstRow = R.LastRow = HiddenRows ? FHost.ToReal(FHost.CurrentRow()).Index() : FHost.CurrentRow().Index();
    if (Params.Contains(fnFindInPresetCol))
        R.FirstCol = R.LastCol = FFindCol;
    else if (Params.Contains(fnFindInCurrentCol))
        R.FirstCol = R.LastCol = HiddenCols ? FHost.ToReal(FHost.CurrentCol()).Index() : FHost.CurrentCol().Index();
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
    // The row as the range names it, which the owner is told.
    int NotifiedRow = -1;
    do {
        if (Cell.Y != NotifiedRow) {
            FHost.ExportNotification(esExportNewRow, Cell.Y);
            NotifiedRow = Cell.Y;
        }
        if (MatchCell(Match, Cell, Params, Wide, StoredTexts)) {
            FSearchCell = Cell;
            if (Params.Contains(fnAutoGoto))
                GotoCell(Cell, Params);
            return Cell;
        }
    } while (Walk.Next(Cell));
    return kNone;
}

bool TGridFind::MatchCell(const TFindMatch& Match, plat::TPoint Cell, TFindParams Params, bool Wide,
                          bool StoredTexts)
{
    const TRealCol Col = RealColOf(Cell.X, Params);
    // Ignored columns are skipped in both orders: which cells a find sees does not depend on
    // the order it visits them in.
    if (FHost.IsIgnoredColumn(Col))
        return false;
    const bool StripTags = Params.Contains(fnIgnoreHTMLTags) && !Wide;
    if (StoredTexts) {
        // A text without "<" holds no tags to strip: it is compared in place, as the most
        // cells are while the search footer highlights. A loop, not memchr: over a cell's few
        // bytes the library call cost more than the look.
        // Read so only without hidden rows: the row is a shown one.
        const std::string& Stored = FHost.RawText(Col, TShownRow(Cell.Y));
        if (!StripTags || std::none_of(Stored.begin(), Stored.end(), [](char C) { return C == '<'; }))
            return Match.Matches(Stored);
        return Match.Matches(foundation::StripHtmlTags(Stored));
    }
    std::string Text = Params.Contains(fnIncludeHiddenRows) ? FHost.GetAllCellText(Col, TRealRow(Cell.Y))
                                                            : FHost.CellText(Col, TShownRow(Cell.Y));
    if (StripTags)
        Text = foundation::StripHtmlTags(Text);
    return Match.Matches(Text);
}

void TGridFind::RevealRow(TRealRow ARow)
{
    std::vector<TRealRow> Nodes;
    for (std::optional<TRealRow> Node = FHost.NodeRowCovering(ARow); Node; Node = FHost.NodeRowCovering(*Node))
        Nodes.push_back(*Node);
    for (auto It = Nodes.rbegin(); It != Nodes.rend() && FHost.IsHidden(ARow); ++It)
        FHost.ExpandNode(*It);
}

void TGridFind::GotoCell(plat::TPoint Cell, TFindParams Params)
{
    if (Params.Contains(fnIncludeHiddenRows)) {
        const TRealRow Hidden(Cell.Y);
        if (FHost.IsHidden(Hidden))
            RevealRow(Hidden);
        // A row that stays hidden (filtered out) cannot become the current row.
        if (FHost.IsHidden(Hidden))
            return;
    }
    const TShownRow Row = ShownRowOf(Cell.Y, Params);
    const TShownCol Col = ShownColOf(Cell.X, Params);
    if (FHost.DisjunctRowSelect()) {
        FHost.ClearRowSelect();
        FHost.SetRowSelect(Row, true);
        FHost.SetCurrentRow(Row);
        return;
    }
    FHost.SetCurrentRow(Row);
    if (Col.Index() >= 0 && Col.Index() < FHost.ColCount())
        FHost.SetCurrentCol(Col);
}

void TGridFind::ScrollOn()
{
    const int Footer = FHost.FloatingFooterVisible() ? 2 : 0;
    const int Visible = FHost.VisibleRowCount();
    if (FHost.TopRow() + (Visible - Footer - 2) < FHost.CurrentRow() &&
        Visible + FHost.FixedRows() + Footer < FHost.RowCount())
        FHost.SetTopRow(FHost.TopRow() + (Footer + 1));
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
        const TRealCol Col = RealColOf(Cell.X, Params);
        // Without hidden rows the find names shown rows.
        const TShownRow Row(Cell.Y);
        int Count = 0;
        const std::string Text = ReplaceText(FHost.CellText(Col, Row), OrigStr, NewStr, MatchCase, Count);
        if (Count == 0)
            continue;
        FHost.SetCellText(Col, Row, Text);
        if (FHost.ShowModifiedEnabled())
            FHost.MarkRowModified(Row);
        ++Changed;
    }
    return Changed;
}

}  // namespace skelda::grid
