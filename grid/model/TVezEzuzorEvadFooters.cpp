// The bars below the cells: the floating footer's panel and row, and the search footer's panel.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/controls/TFooterPanel.h"
#include "grid/controls/TSearchPanel.h"
#include "grid/data/searchfooter/TGridSearchFooter.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TSearchFooter.h"
#include "platform/grids/TGridCellStore.h"

#include <algorithm>

namespace skelda::grid {

namespace {

constexpr int SearchPanelHeightPx = 32;

}  // namespace

// ---- Floating footer ------------------------------------------------------------------------

void TVezEzuzorEvad::RepaintFooter()
{
    if (FState->FooterPanel && FState->FloatingFooter && FState->FloatingFooter->GetVisible())
        FState->FooterPanel->Invalidate();
}

void TVezEzuzorEvad::FloatingFooterChanged(TFooterChange What)
{
    const TFloatingFooter& Footer = *FState->FloatingFooter;
    switch (What) {
    case TFooterChange::Visible:
        LayOutFooterPanel();
        TakeOverFooterRow(true);
        Invalidate();
        break;
    case TFooterChange::Style:
        // While hidden the footer leaves FixedFooters to the owner.
        TakeOverFooterRow(Footer.GetVisible());
        Invalidate();
        break;
    case TFooterChange::Height:
        LayOutFooterPanel();
        break;
    case TFooterChange::Look:
        RepaintFooter();
        break;
    case TFooterChange::ShowHint:
        if (FState->FooterPanel)
            FState->FooterPanel->SetShowHint(Footer.GetShowHint());
        break;
    }
}

// One height for every road that sizes the panel (the footer's setters, the default row height,
// the panel's window): one pixel less than the row it stands for, which keeps its own top line.
void TVezEzuzorEvad::LayOutFooterPanel()
{
    TFooterPanel* Panel = FState->FooterPanel;
    if (!Panel)
        return;
    const TFloatingFooter& Footer = *FState->FloatingFooter;
    Panel->SetHeight(Footer.GetVisible() ? std::max(Footer.GetHeight() - 1, 0) : 0);
    if (Panel->GetParent())
        Panel->SetVisible(Footer.GetVisible());
}

void TVezEzuzorEvad::TakeOverFooterRow(bool WithFixedFooters)
{
    const TFloatingFooter& Footer = *FState->FloatingFooter;
    const bool FooterRow = Footer.GetVisible() && Footer.GetFooterStyle() == fsFixedLastRow;
    const bool Before = GetHideLastRow();
    if (WithFixedFooters)
        SetFixedFooters(FooterRow ? 1 : 0);
    SetHideLastRow(FooterRow);
    // Totals kept while the footer was away are stale.
    if (FooterRow && !Before)
        CalcFooter(-1);
}

void TVezEzuzorEvad::FooterWindowCreated()
{
    LayOutFooterPanel();
    if (OnCreatedFloatingFooter)
        OnCreatedFloatingFooter(this);
}

void TVezEzuzorEvad::LastRowTextChanged()
{
    TBaseGrid::LastRowTextChanged();
    UpdateFooter();
}

void TVezEzuzorEvad::SetColumnCalc(int ARealCol, TColumnCalcType Value)
{
    GetCellProperties(ARealCol, GetRowCount() - 1).SetCalcType(Value);
    CalcFooter(ARealCol);
}

// The footer row keeps its texts and records when the row count changes; the row it leaves is
// emptied, and whatever the row it lands on held gives way.
void TVezEzuzorEvad::MoveFooterRow(TShownRow AOldLast, TShownRow ANewLast)
{
    const int OldLast = AOldLast.Index();
    const int NewLast = ANewLast.Index();
    const int Cols = std::max(TotalColCount(), CellStore().ColExtent());
    FreeCellProperties(0, NewLast, Cols - 1, NewLast);
    // The row's level moves with its record.
    MoveLevelIntoRecord(OldLast);
    for (int C = 0; C < Cols; ++C) {
        const std::string Text = GetRawCell(C, OldLast);
        SetRawCell(C, NewLast, Text);
        SetRawCell(C, OldLast, "");
        plat::TObject* Object = GetObjects(C, OldLast);
        SetObjects(C, OldLast, nullptr);
        SetObjects(C, NewLast, Object);
        if (auto* Record = static_cast<TCellProperties*>(Object))
            Record->SetOwnerRow(NewLast);
    }
    Invalidate();
}

// ---- Search footer --------------------------------------------------------------------------

// While the grid is taken down its settings may already be gone; there is nothing to apply then.
void TVezEzuzorEvad::UpdateSearchPanel()
{
    if (FState->SearchFooter && FSearchFooterPart)
        FSearchFooterPart->Bar().Update();
}

void TVezEzuzorEvad::LayOutSearchPanel()
{
    if (!FState->SearchPanel || !FState->SearchFooter || !FState->SearchFooter->GetVisible())
        return;
    // A height change forces the panel's new layout along the bottom.
    FState->SearchPanel->SetHeight(SearchPanelHeightPx + 1);
    FState->SearchPanel->SetHeight(SearchPanelHeightPx);
    FState->SearchPanel->SetAlign(plat::alBottom);
}

int TVezEzuzorEvad::SearchPanelHeight() const
{
    return FState->SearchPanel ? FState->SearchPanel->GetHeight() : 0;
}

bool TVezEzuzorEvad::LastRowAboveSearchFooter() const
{
    if (!FState->SearchFooter->GetVisible() || GetTopRow() + GetVisibleRowCount() < GetRowCount() - 1)
        return false;
    return CalcCellRect(0, GetRowCount() - 1).Bottom < GetClientHeight() - SearchPanelHeight() + 2;
}

void TVezEzuzorEvad::ScrollAboveSearchFooter()
{
    const int PanelHeight = SearchPanelHeight();
    if (!FState->SearchFooter->GetVisible() || GetClientHeight() <= GetDefaultRowHeight() + PanelHeight)
        return;
    const int LastRow = GetRowCount() - 1;
    while (CalcCellRect(0, LastRow).Bottom > GetClientHeight() - PanelHeight + 2 && GetRow() <= LastRow &&
           GetTopRow() < LastRow) {
        const int TopRow = GetTopRow();
        SetTopRow(TopRow + 1);
        if (GetTopRow() == TopRow)
            return;
    }
}

TFooterPanel* TVezEzuzorEvad::FooterPanel() const
{
    return FState->FooterPanel;
}

TSearchPanel* TVezEzuzorEvad::SearchPanel() const
{
    return FState->SearchPanel;
}

}  // namespace skelda::grid
