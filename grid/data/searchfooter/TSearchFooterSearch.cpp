#include "grid/data/searchfooter/TSearchFooterSearch.h"

#include "grid/controls/TSearchPanel.h"
#include "grid/settings/TSearchFooter.h"
#include "platform/graphics/Colors.h"

namespace skelda::grid {

namespace {

constexpr plat::TPoint kNoCell{-1, -1};

bool Found(plat::TPoint Cell)
{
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
    const TFooterFind Find = ParamsFor(TFooterSearch::First);
    if (Highlighting())
        RemoveHighlights();
    if (Text.empty()) {
        Panel->SetEditColor(plat::clWindow);
        return;
    }
    const plat::TPoint Cell = FHost.Find(kNoCell, Text, Find.Params);
    FHost.SetSearchCell(Cell);
    if (!FHost.SearchFooterAction(Text, Cell, TSearchFooterStep::FindFirst))
        return;
    if (!Found(Cell)) {
        Panel->SetEditColor(plat::clRed);
        return;
    }
    Panel->SetEditColor(plat::clWindow);
    FHost.ScrollCellIntoView(Cell.X, Cell.Y);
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
    const plat::TPoint Cell = Text.empty() ? kNoCell : FHost.Find(FHost.GetSearchCell(), Text, Find.Params);
    FHost.SetSearchCell(Cell);
    const bool Forwards = Search == TFooterSearch::Next;
    if (Forwards && Found(Cell))
        FHost.ScrollCellIntoView(Cell.X, Cell.Y);
    KeepRoomBelowCurrentRow();
    if (!Forwards && Found(Cell))
        FHost.ScrollCellIntoView(Cell.X, Cell.Y);
    const TSearchFooterStep Reported = Forwards ? TSearchFooterStep::FindNext : TSearchFooterStep::FindPrevious;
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
    if (FHost.SearchFooterClosing())
        FHost.SearchFooter().SetVisible(false);
}

// ---- Helpers ----------------------------------------------------------------------------------

TFooterFind TSearchFooterSearch::ParamsFor(TFooterSearch Search)
{
    const TSearchPanel& Panel = *FHost.SearchFooterPanel();
    const TFooterFind Find = FooterFindParams(
        Search, FHost.SearchFooter(), {Panel.HighlightDown(), Panel.MatchCaseChecked(), FHost.ColCount()});
    if (Find.PresetCol >= 0)
        FHost.SetFindCol(Find.PresetCol);
    return Find;
}

int TSearchFooterSearch::SearchColumn()
{
    const int Column = FHost.SearchFooter().GetSearchColumn();
    return Column >= 0 && Column < FHost.ColCount() ? Column : -1;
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
    if (const int Column = SearchColumn(); Column >= 0)
        FHost.HilightInCol(false, MatchCase, Column, Text);
    else
        FHost.HilightInGrid(false, MatchCase, Text);
}

void TSearchFooterSearch::RemoveHighlights()
{
    if (const int Column = SearchColumn(); Column >= 0)
        FHost.UnHilightInCol(false, Column);
    else
        FHost.UnHilightInGrid(false);
}

void TSearchFooterSearch::KeepRoomBelowCurrentRow()
{
    const int Footer = FHost.FloatingFooterVisible() ? 1 : 0;
    const int Visible = FHost.VisibleRowCount();
    if (FHost.TopRow() + Visible - Footer - 2 < FHost.CurrentRow() &&
        Visible + FHost.FixedRows() + Footer < FHost.RowCount())
        FHost.SetTopRow(FHost.TopRow() + 2);
}

}  // namespace skelda::grid
