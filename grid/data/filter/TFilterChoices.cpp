/*
 * Turns a choice in a column header's filter list, single or checked, into the grid's Filter items
 * for the open column, and tells which value-list entries a column's items already name. Both
 * choice paths prepare the column's value list again, read entries by index, let the owner's event
 * change the condition, then rewrite that column's items and run a pass. Every host call that may
 * free the grid is checked, and work stops at once on false.
 */
#include "grid/data/filter/TFilterChoices.h"

#include "grid/controls/TDropCheckList.h"
#include "grid/data/filter/CheckListConditions.h"
#include "grid/data/filter/TFilterHost.h"
#include "grid/data/filter/TFilterPasses.h"
#include "grid/data/filter/TFilterValueList.h"
#include "grid/settings/TFilter.h"
#include "grid/support/OnExit.h"
#include "platform/core/TStringList.h"

#include <algorithm>

namespace skelda::grid {

std::optional<TRealCol> TFilterChoices::OpenColumn() const
{
    const std::optional<TRealCol> Col = FHost.FilterColumn();
    // A stale column index, outside the grid's columns, counts as no open list.
    if (!Col || Col->Index() < 0 || Col->Index() >= FHost.TotalColCount())
        return std::nullopt;
    return Col;
}

std::string TFilterChoices::ChoiceCondition(const std::string& Condition) const
{
    // The clearing entry gives an empty condition, which later removes the column's items rather
    // than setting an empty one.
    return Condition == FHost.FilterSettings().DropDownClear ? std::string() : Condition;
}

void TFilterChoices::FilterListSelect(int AItemIndex)
{
    // False means the grid was freed, so nothing may touch FHost, not even the closing guard
    // below.
    if (!FHost.FocusGrid())
        return;
    const std::optional<TRealCol> Open = OpenColumn();
    // Clears FilterColumn on every exit, the early returns for a bad column or index too; it is
    // dismissed wherever the grid may be gone.
    TOnExit Close([this] { FHost.SetFilterColumn(std::nullopt); });
    if (!Open)
        return;
    const TRealCol Col = *Open;
    FHost.PrepareFilterItems(Col);
    const plat::TStringList& List = FHost.FilterList();
    if (AItemIndex < 0 || AItemIndex >= List.Count())
        return;
    const TFilterEntry Entry = TFilterValueList::Entry(List, AItemIndex);
    const bool AutoUpdate = FHost.FilterSettings().AutoUpdate;
    std::string Condition = ChoiceCondition(Entry.Condition);
    // With AutoUpdate the latest pass is taken back before the owner's event, so the new condition
    // is applied to the rows it left.
    if ((AutoUpdate && !FPasses.SetFilterActive(false)) ||
        !FHost.FilterSelect(Col, AItemIndex, Entry.Name, Condition)) {
        Close.Dismiss();
        return;
    }
    if (!Condition.empty())
        FHost.Filter().ColumnFilter(Col.Index()).SetCondition(Condition);
    else
        FHost.Filter().RemoveColumnFilter(Col.Index());
    if (!AutoUpdate)
        return;
    FHost.SetFixedRowAlways(true);
    // The current row moves to the first normal row only when one exists. With no normal row, or a
    // single row, the move is skipped. Any false means the grid is gone.
    const bool Alive = FPasses.SetFilterActive(true) &&
                       (FHost.RowCount() == FHost.FixedRows() || FHost.RowCount() == 1 ||
                        FHost.SetCurrentRow(TShownRow(FHost.FixedRows()))) &&
                       FHost.FilterDone();
    if (!Alive)
        Close.Dismiss();
}

void TFilterChoices::FilterCheckSelect()
{
    const std::optional<TRealCol> Open = OpenColumn();
    TDropCheckList* CheckList = FHost.FilterCheckList();
    if (!Open || !CheckList)
        return;
    const TRealCol Col = *Open;
    FHost.PrepareFilterItems(Col);
    if (FHost.FilterSettings().AutoUpdate && !FPasses.SetFilterActive(false))
        return;
    const std::vector<TFilterEntry> Entries = TFilterValueList::Entries(FHost.FilterList());
    std::vector<std::string> Conditions;
    bool All = false;
    // Only indexes present in both the value list and the check list are read.
    const int Checkable = std::min(static_cast<int>(Entries.size()), CheckList->Items().Count());
    for (int I = 0; I < Checkable; ++I) {
        if (!CheckList->GetChecked(I))
            continue;
        std::string Condition = ChoiceCondition(Entries[static_cast<std::size_t>(I)].Condition);
        // The owner's handler freed the grid, so the column's items stay as they were.
        if (!FHost.FilterCheck(Col, I, Entries[static_cast<std::size_t>(I)].Name, Condition, *CheckList))
            return;
        // An empty condition comes from a checked clearing entry or from the owner, and then no
        // item is written.
        if (Condition.empty())
            All = true;
        else
            Conditions.push_back(std::move(Condition));
    }
    TFilter& Filter = FHost.Filter();
    Filter.RemoveColumnFilter(Col.Index());
    // For example, checked entries giving A and B become one item, replacing the column's earlier
    // items.
    if (!All && !Conditions.empty()) {
        TFilterData& Item = Filter.Add();
        Item.SetColumn(Col.Index());
        Item.SetCondition(JoinCheckedConditions(Conditions));
    }
    if (FPasses.SetFilterActive(true))
        CheckList->Invalidate();
}

std::vector<bool> TFilterChoices::CheckedEntries(TRealCol ACol)
{
    const std::vector<TFilterEntry> Entries = TFilterValueList::Entries(FHost.FilterList());
    std::vector<std::string> Conditions;
    Conditions.reserve(Entries.size());
    for (const TFilterEntry& Entry : Entries)
        Conditions.push_back(Entry.Condition);
    std::vector<bool> Checked(Entries.size(), false);
    const TFilter& Filter = FHost.Filter();
    for (int I = 0; I < Filter.Count(); ++I) {
        // A column's items are OR-combined: if one item names entry 1 and another names entry 3,
        // both come back checked.
        if (TRealCol(Filter.GetItem(I).GetColumn()) != ACol)
            continue;
        const std::vector<bool> Named = grid::CheckedEntries(Filter.GetItem(I).GetCondition(), Conditions);
        for (std::size_t E = 0; E < Checked.size(); ++E)
            Checked[E] = Checked[E] || Named[E];
    }
    return Checked;
}

}  // namespace skelda::grid
