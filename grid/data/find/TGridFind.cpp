#include "grid/data/find/TGridFind.h"

#include "foundation/HtmlTagText.h"
#include "grid/data/find/ByteScan.h"
#include "grid/data/find/ReplaceText.h"
#include "grid/data/find/TFindMatch.h"
#include "grid/data/find/TMatchBands.h"
#include "grid/support/OnExit.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace skelda::grid {

namespace {

constexpr plat::TPoint kNone{-1, -1};

// A walk by columns that has read this many cells without a match goes on reading whole bands
// of rows (TMatchBands): a find that stops soon, as the most of a find-all do, reads no more
// than its column.
constexpr int CellsBeforeBands = 1024;
// A walk down a column asks for the cell this many rows ahead while it reads this one.
constexpr int RowsAhead = 6;

// Down a column every cell lies in another row's block and its read waits on memory: the
// cells a few rows ahead are asked for early so that their loads overlap. The text object may
// span two cache lines, and a short text lies inside it.
void FetchAhead(const std::string& Text)
{
    const char* At = reinterpret_cast<const char*>(&Text);
    __builtin_prefetch(At);
    __builtin_prefetch(At + sizeof(std::string) - 1);
}

// A text without "<" holds no tags to strip: it is compared in place, as the most cells are
// while the search footer highlights.
bool MatchesStored(const TFindMatch& Match, const std::string& Stored, bool StripTags)
{
    if (!StripTags || !TByteScan::Holds<'<'>(Stored, false))
        return Match.Matches(Stored);
    return Match.Matches(foundation::StripHtmlTags(Stored));
}

}  // namespace

TGridFind::TGridFind(TFindHost& AHost) : FHost(AHost), FHighlights(AHost) {}

TGridFind::~TGridFind() = default;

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
    bool Alive = true;
    return FindNotified(StartCell, s, Params, false, true, Alive);
}

plat::TPoint TGridFind::FindWide(plat::TPoint StartCell, const std::string& s, TFindParams Params)
{
    bool Alive = true;
    return FindNotified(StartCell, s, Params, true, true, Alive);
}

plat::TPoint TGridFind::FindFirst(const std::string& s, TFindParams Params)
{
    bool Alive = true;
    const plat::TPoint Found = FindNotified(kNone, s, Params, false, true, Alive);
    if (Alive)
        FSearchCell = Found;
    return Found;
}

plat::TPoint TGridFind::FindNext()
{
    const std::string Text = FSearchText;
    bool Alive = true;
    const plat::TPoint Found = FindNotified(FSearchCell, Text, FFindParams, false, true, Alive);
    if (Alive)
        FSearchCell = Found;
    return Found;
}

plat::TPoint TGridFind::FindNotified(plat::TPoint StartCell, const std::string& s, TFindParams Params, bool Wide,
                                     bool Restart, bool& Alive, TSharedBands* Shared)
{
    FHost.ExportNotification(esExportStart, -1);
    const plat::TPoint Found = FindCell(StartCell, s, Params, Wide, Restart, Shared, Alive);
    if (!Alive)
        return Found;
    // Kept as the grid has always told it: "fail" when a cell was found.
    FHost.ExportNotification(Found == kNone ? esExportDone : esExportFail, -1);
    if (Found != kNone && !Wide && Params.Contains(fnAutoGoto))
        Alive = ScrollOn();
    return Found;
}

plat::TPoint TGridFind::FindCell(plat::TPoint StartCell, const std::string& s, TFindParams Params, bool Wide,
                                 bool Restart, TSharedBands* Shared, bool& Alive)
{
    FFindParams = Params;
    FSearchText = s;
    const TFindRange R = Range(Params);
    if (Shared && (!Shared->Match || Shared->Range != R)) {
        Shared->Match = std::make_unique<TFindMatch>(s, Params);
        Shared->Range = R;
        Shared->Bands.reset();
    }
    const TFindMatch& Match = Shared ? *Shared->Match : MatchFor(s, Params);
    FSearchCache = Match.SearchText();
    FFindBusy = true;
    // A grid freed as the owner heard of the found cell has nothing left to clear.
    const TOnExit NotBusy([this, &Alive] {
        if (Alive)
            FFindBusy = false;
    });

    const TFindWalk Walk(R, Params.Contains(fnDirectionLeftRight), Params.Contains(fnBackward));
    plat::TPoint Cell;
    if (!Walk.Start(StartCell, Restart, Cell))
        return kNone;
    const bool StoredTexts = FHost.DisplayTextIsStored() && !Params.Contains(fnIncludeHiddenRows);
    const bool MayBand = StoredTexts && !Params.Contains(fnDirectionLeftRight);
    // Kept bands answer only for the columns they were read from, so each find that may take
    // them asks which it reads; shared bands are read at a replace's first find, once.
    if (MayBand && !Shared)
        ColumnsRead(R, Params, FColumns);
    std::unique_ptr<TMatchBands>& Kept = Shared ? Shared->Bands : KeptFor(s, Params, Wide, R, FColumns).Bands;
    if (!MayBand)
        Kept.reset();
    TMatchBands* Bands = Kept.get();
    // Shared bands serve every cell a whole run of finds reads, so they start at once. Otherwise
    // the cells read count over the finds that could have kept bands for each other: a find-all
    // whose matches lie close reads bands once its finds together have read enough cells.
    const int CellsFirst = Shared ? 0 : CellsBeforeBands;
    int SharedCellsRead = 0;
    int& CellsRead = Shared ? SharedCellsRead : FKept.CellsRead;
    // The row as the range names it, which the owner is told.
    int NotifiedRow = -1;
    // The real column of the cell's column and whether it is ignored: a walk by columns asks
    // once per column, not once per cell.
    int LookedUpCol = -1;
    TRealCol Col(0);
    bool Ignored = false;
    do {
        if (Cell.Y != NotifiedRow) {
            FHost.ExportNotification(esExportNewRow, Cell.Y);
            NotifiedRow = Cell.Y;
        }
        if (Cell.X != LookedUpCol) {
            Col = RealColOf(Cell.X, Params);
            Ignored = FHost.IsIgnoredColumn(Col);
            LookedUpCol = Cell.X;
        }
        // Ignored columns are skipped in both orders: which cells a find sees does not depend
        // on the order it visits them in.
        if (Ignored)
            continue;
        if (MayBand && !Bands && ++CellsRead > CellsFirst) {
            ColumnsRead(R, Params, FColumns);
            Kept = BandsFor(Match, R, FColumns, Params, Wide);
            Bands = Kept.get();
        }
        if (MayBand && !Bands) {
            const int Ahead = Cell.Y + (Params.Contains(fnBackward) ? -RowsAhead : RowsAhead);
            if (Ahead >= R.FirstRow && Ahead <= R.LastRow)
                FetchAhead(FHost.RawText(Col, TShownRow(Ahead)));
        }
        const bool Matched = Bands ? Bands->Matches(Cell.X - R.FirstCol, Cell.Y)
                                   : MatchCell(Match, Col, Cell.Y, Params, Wide, StoredTexts);
        if (Matched) {
            FSearchCell = Cell;
            if (Params.Contains(fnAutoGoto))
                Alive = GotoCell(Cell, Params);
            return Cell;
        }
    } while (Walk.Next(Cell));
    // A walk that reached the range's end is done with its bands: the next find starts afresh.
    Kept.reset();
    CellsRead = 0;
    return kNone;
}

const TFindMatch& TGridFind::MatchFor(const std::string& s, TFindParams Params)
{
    if (!FMatch || FMatchText != s || FMatchParams != Params) {
        FMatch = std::make_unique<TFindMatch>(s, Params);
        FMatchText = s;
        FMatchParams = Params;
    }
    return *FMatch;
}

void TGridFind::ColumnsRead(const TFindRange& R, TFindParams Params, std::vector<int>& Columns) const
{
    Columns.clear();
    for (int X = R.FirstCol; X <= R.LastCol; ++X) {
        const TRealCol Col = RealColOf(X, Params);
        Columns.push_back(FHost.IsIgnoredColumn(Col) ? -1 : Col.Index());
    }
}

TGridFind::TKeptBands& TGridFind::KeptFor(const std::string& s, TFindParams Params, bool Wide, const TFindRange& R,
                                          const std::vector<int>& Columns)
{
    const std::uint64_t Changes = FHost.CellChanges();
    if (FKept.Text != s || FKept.Params != Params || FKept.Wide != Wide || FKept.Range != R ||
        FKept.Columns != Columns || FKept.CellChanges != Changes)
        FKept = {s, Params, Wide, R, Columns, Changes, 0, nullptr};
    return FKept;
}

std::unique_ptr<TMatchBands> TGridFind::BandsFor(const TFindMatch& Match, const TFindRange& R,
                                                 const std::vector<int>& Columns, TFindParams Params, bool Wide)
{
    // Ignored columns have no real column to read: none of their cells matches. The others are
    // read, a row at a time, into their places among the find's columns.
    std::vector<std::size_t> Places;
    std::vector<TRealCol> Reals;
    for (std::size_t Place = 0; Place < Columns.size(); ++Place) {
        if (Columns[Place] < 0)
            continue;
        Places.push_back(Place);
        Reals.push_back(TRealCol(Columns[Place]));
    }
    const bool StripTags = Params.Contains(fnIgnoreHTMLTags) && !Wide;
    std::vector<const std::string*> Texts(Reals.size());
    return std::make_unique<TMatchBands>(
        R.FirstRow, R.LastRow, R.LastCol - R.FirstCol + 1,
        [this, &Match, Places = std::move(Places), Reals = std::move(Reals), StripTags,
         Texts = std::move(Texts)](int Row, std::span<std::uint8_t> Matched) mutable {
            FHost.RawTextsOfRow(TShownRow(Row), Reals, Texts);
            for (std::size_t I = 0; I < Texts.size(); ++I)
                Matched[Places[I]] = MatchesStored(Match, *Texts[I], StripTags);
        });
}

bool TGridFind::MatchCell(const TFindMatch& Match, TRealCol Col, int Row, TFindParams Params, bool Wide,
                          bool StoredTexts)
{
    const bool StripTags = Params.Contains(fnIgnoreHTMLTags) && !Wide;
    // Read so only without hidden rows: the row is a shown one.
    if (StoredTexts)
        return MatchesStored(Match, FHost.RawText(Col, TShownRow(Row)), StripTags);
    std::string Text = Params.Contains(fnIncludeHiddenRows) ? FHost.GetAllCellText(Col, TRealRow(Row))
                                                            : FHost.CellText(Col, TShownRow(Row));
    if (StripTags)
        Text = foundation::StripHtmlTags(Text);
    return Match.Matches(Text);
}

bool TGridFind::RevealRow(TRealRow ARow)
{
    std::vector<TRealRow> Nodes;
    for (std::optional<TRealRow> Node = FHost.NodeRowCovering(ARow); Node; Node = FHost.NodeRowCovering(*Node))
        Nodes.push_back(*Node);
    for (auto It = Nodes.rbegin(); It != Nodes.rend() && FHost.IsHidden(ARow); ++It)
        if (!FHost.ExpandNode(*It))
            return false;
    return true;
}

bool TGridFind::GotoCell(plat::TPoint Cell, TFindParams Params)
{
    if (Params.Contains(fnIncludeHiddenRows)) {
        const TRealRow Hidden(Cell.Y);
        if (FHost.IsHidden(Hidden) && !RevealRow(Hidden))
            return false;
        // A row that stays hidden (filtered out) cannot become the current row.
        if (FHost.IsHidden(Hidden))
            return true;
    }
    const TShownRow Row = ShownRowOf(Cell.Y, Params);
    const TShownCol Col = ShownColOf(Cell.X, Params);
    if (FHost.DisjunctRowSelect()) {
        FHost.ClearRowSelect();
        FHost.SetRowSelect(Row, true);
        return FHost.SetCurrentRow(Row);
    }
    if (!FHost.SetCurrentRow(Row))
        return false;
    // The owner may have taken columns away as it heard of the row.
    if (Col.Index() >= 0 && Col.Index() < FHost.ColCount())
        return FHost.SetCurrentCol(Col);
    return true;
}

bool TGridFind::ScrollOn()
{
    const int Footer = FHost.FloatingFooterVisible() ? 2 : 0;
    const int Visible = FHost.VisibleRowCount();
    if (FHost.TopRow() + (Visible - Footer - 2) < FHost.CurrentRow() &&
        Visible + FHost.FixedRows() + Footer < FHost.RowCount())
        return FHost.SetTopRow(FHost.TopRow() + (Footer + 1));
    return true;
}

int TGridFind::Replace(const std::string& OrigStr, const std::string& NewStr, TFindParams Params)
{
    Params.Exclude(fnIncludeHiddenRows);
    const bool MatchCase = Params.Contains(fnMatchCase);
    FHost.BeginUpdate();
    TOnExit End([this] { FHost.EndUpdate(); });
    int Changed = 0;
    TSharedBands Shared;
    // With fnAutoGoto each match becomes the current cell, which the owner hears of.
    bool Alive = true;
    for (plat::TPoint Cell = FindNotified(kNone, OrigStr, Params, false, false, Alive, &Shared);
         Alive && Cell != kNone; Cell = FindNotified(Cell, OrigStr, Params, false, false, Alive, &Shared)) {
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
    if (!Alive)
        End.Dismiss();
    return Changed;
}

}  // namespace skelda::grid
