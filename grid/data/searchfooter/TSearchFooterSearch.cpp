/*
 * Handles the search bar's controls. Each handler reads the panel, does nothing until its edit
 * control exists, and builds the find flags with ParamsFor, which also passes the preset column to
 * the host. The host's search cell is the state shared between finds: EditChange stores the result
 * of a find from no cell, and Step continues from the stored cell. Each host call that reports to
 * the owner returns whether the grid still lives, and the handler stops at the first false.
 */
#include "grid/data/searchfooter/TSearchFooterSearch.h"

#include "grid/controls/TSearchPanel.h"
#include "grid/settings/TSearchFooter.h"
#include "platform/graphics/Colors.h"

namespace skelda::grid {

namespace {

constexpr plat::TPoint kNoCell{-1, -1};

bool Found(plat::TPoint Cell)
{
    // A cell is found only when both coordinates are non-negative; kNoCell is not.
    return Cell.X >= 0 && Cell.Y >= 0;
}

}  // namespace

void TSearchFooterSearch::EditChange()
{
    TSearchPanel* Panel = FHost.SearchFooterPanel();
    if (!Panel || !Panel->EditControl())
        return;
    const std::string Text = Panel->SearchText();
    bool DefaultSearch = true;
    // The bar lives as long as its grid: once the grid is known to live on, so does Panel.
    if (!FHost.SearchEditChange(Text, DefaultSearch) || !DefaultSearch || !FHost.SearchFooter().GetAutoSearch())
        return;
    // The flags are built, and the find column set, before the old highlights are removed.
    const TFooterFind Find = ParamsFor(TFooterSearch::First);
    if (Highlighting())
        RemoveHighlights();
    // Clearing the text only resets the box's colour; there is no find and no highlight.
    if (Text.empty()) {
        Panel->SetEditColor(plat::clWindow);
        return;
    }
    plat::TPoint Cell = kNoCell;
    // A false return means the grid is gone. A missing match instead leaves Cell at kNoCell.
    if (!FHost.Find(kNoCell, Text, Find.Params, Cell))
        return;
    // Storing kNoCell on no match makes the next find next or find previous start over.
    FHost.SetSearchCell(Cell);
    if (!FHost.SearchFooterAction(Text, Cell, TSearchFooterStep::FindFirst))
        return;
    if (!Found(Cell)) {
        Panel->SetEditColor(plat::clRed);
        return;
    }
    Panel->SetEditColor(plat::clWindow);
    if (!ShowFound(Cell, Find.Params))
        return;
    if (Highlighting())
        HighlightAll(Text);
}

void TSearchFooterSearch::FindNext()
{
    Step(TFooterSearch::Next);
}

void TSearchFooterSearch::FindPrevious()
{
    Step(TFooterSearch::Previous);
}

void TSearchFooterSearch::Step(TFooterSearch Search)
{
    TSearchPanel* Panel = FHost.SearchFooterPanel();
    if (!Panel || !Panel->EditControl())
        return;
    const std::string Text = Panel->SearchText();
    TSearchFooter& Footer = FHost.SearchFooter();
    // Without searching as one types, a new text starts over from the top.
    if (!Footer.GetAutoSearch() && Text != Footer.GetLastSearch()) {
        FHost.SetSearchCell(kNoCell);
        Footer.SetLastSearch(Text);
    }
    const TFooterFind Find = ParamsFor(Search);
    plat::TPoint Cell = kNoCell;
    // An empty text skips the find, so kNoCell is stored and the step reports no cell.
    if (!Text.empty() && !FHost.Find(FHost.GetSearchCell(), Text, Find.Params, Cell))
        return;
    FHost.SetSearchCell(Cell);
    const bool Forwards = Search == TFooterSearch::Next;
    // A forward find shows its cell before room is made below the current row; a backward find
    // shows it after.
    if (Forwards && Found(Cell) && !ShowFound(Cell, Find.Params))
        return;
    if (!KeepRoomBelowCurrentRow())
        return;
    if (!Forwards && Found(Cell) && !ShowFound(Cell, Find.Params))
        return;
    const TSearchFooterStep Reported = Forwards ? TSearchFooterStep::FindNext : TSearchFooterStep::FindPrevious;
    // The panel is repainted only when the grid lives after the owner's handler.
    if (FHost.SearchFooterAction(Text, Cell, Reported))
        Panel->Invalidate();
}

void TSearchFooterSearch::Highlight()
{
    TSearchPanel* Panel = FHost.SearchFooterPanel();
    if (!Panel || !Panel->EditControl())
        return;
    if (Panel->HighlightDown())
        HighlightAll(Panel->SearchText());
    else
        RemoveHighlights();
}

void TSearchFooterSearch::Close()
{
    // The footer hides only when the grid lives after OnSearchFooterClose.
    if (FHost.SearchFooterClosing())
        FHost.SearchFooter().SetVisible(false);
}

// ---- Helpers ----------------------------------------------------------------------------------

TFooterFind TSearchFooterSearch::ParamsFor(TFooterSearch Search)
{
    const TSearchPanel& Panel = *FHost.SearchFooterPanel();
    const TFooterFind Find = FooterFindParams(
        Search, FHost.SearchFooter(), {Panel.HighlightDown(), Panel.MatchCaseChecked(), FHost.ColCount()});
    // With no preset column, the host's find column is left as it was; fnFindInPresetCol is off,
    // so the find does not use it.
    if (Find.PresetCol)
        FHost.SetFindCol(*Find.PresetCol);
    return Find;
}

std::optional<TShownCol> TSearchFooterSearch::SearchColumn()
{
    const int Column = FHost.SearchFooter().GetSearchColumn();
    if (Column < 0 || Column >= FHost.ColCount())
        return std::nullopt;
    return TShownCol(Column);
}

// The footer's finds name shown columns, and rows by their real index when they search hidden
// rows.
bool TSearchFooterSearch::ShowFound(plat::TPoint Cell, TFindParams Params)
{
    // Finds that include hidden rows give the real row index, which is turned into a shown row.
    // The column is always a shown one.
    const TShownRow Row =
        Params.Contains(fnIncludeHiddenRows) ? FHost.ToShown(TRealRow(Cell.Y)) : TShownRow(Cell.Y);
    return FHost.ScrollCellIntoView(TShownCol(Cell.X), Row);
}

bool TSearchFooterSearch::Highlighting()
{
    const TSearchPanel* Panel = FHost.SearchFooterPanel();
    return (Panel && Panel->HighlightDown()) || FHost.SearchFooter().GetAlwaysHighLight();
}

void TSearchFooterSearch::HighlightAll(const std::string& Text)
{
    // An empty text would match between every two characters.
    if (Text.empty())
        return;
    const bool MatchCase = FHost.SearchFooterPanel()->MatchCaseChecked();
    // The highlights go to the column the finds search, which shows at the search column.
    if (const std::optional<TShownCol> Column = SearchColumn())
        FHost.HilightInCol(false, MatchCase, FHost.ToReal(*Column), Text);
    else
        FHost.HilightInGrid(false, MatchCase, Text);
}

void TSearchFooterSearch::RemoveHighlights()
{
    if (const std::optional<TShownCol> Column = SearchColumn())
        FHost.UnHilightInCol(false, FHost.ToReal(*Column));
    else
        FHost.UnHilightInGrid(false);
}

bool TSearchFooterSearch::KeepRoomBelowCurrentRow()
{
    const int Footer = FHost.FloatingFooterVisible() ? 1 : 0;
    const int Visible = FHost.VisibleRowCount();
    // E.g. with 10 visible rows, no floating footer and TopRow 5, a current row of 14 or more (the
    // last two visible rows) moves TopRow to 7. That happens only while RowCount exceeds 10 +
    // FixedRows.
    if (FHost.TopRow() + (Visible - Footer - 2) < FHost.CurrentRow() &&
        Visible + FHost.FixedRows() + Footer < FHost.RowCount())
        return FHost.SetTopRow(FHost.TopRow() + 2);
    return true;
}

}  // namespace skelda::grid
