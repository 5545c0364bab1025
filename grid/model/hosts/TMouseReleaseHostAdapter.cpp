// The grid's answers to the release, the right button and the double click (TMouseReleaseHost) that
// take more than a line.

#include "grid/model/hosts/TMouseReleaseHostAdapter.h"

#include <chrono>
#include <string>
#include <vector>

namespace skelda::grid {

namespace {

// The grid's events name a cell by its indexes, (-1, -1) for none.
int ColOf(const std::optional<TShownCell>& ACell) { return ACell ? ACell->Col.Index() : -1; }
int RowOf(const std::optional<TShownCell>& ACell) { return ACell ? ACell->Row.Index() : -1; }

}  // namespace

// OnEndColumnSize is called only when assigned; with no handler, FireAlive still runs the empty
// lambda and its result is returned.
bool TMouseReleaseHostAdapter::EndColumnSizing(TShownCol ACol)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnEndColumnSize)
            FGrid.OnEndColumnSize(&FGrid, ACol.Index());
    });
}

// AWidth is passed by reference through to UpdateColumnSize, so any change the grid makes to it
// reaches the caller.
bool TMouseReleaseHostAdapter::UpdateSizedColumn(TShownCol ACol, int& AWidth)
{
    return FGrid.FireAlive([&] { FGrid.UpdateColumnSize(ACol.Index(), AWidth); });
}

// With no OnColumnSize handler, Allow keeps whatever value the caller passed in, so the caller's
// default decides.
bool TMouseReleaseHostAdapter::AskColumnSize(TShownCol ACol, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnColumnSize)
            FGrid.OnColumnSize(&FGrid, ACol.Index(), Allow);
    });
}

// The sizing hint shows only while designing or with HintShowSizing (the movement's rule).
void TMouseReleaseHostAdapter::HideSizingHint()
{
    // The hint is hidden under the same two conditions that show it; otherwise HideScrollHint is
    // not called.
    if (FGrid.IsDesigning() || FGrid.GetHintShowSizing())
        FGrid.HideScrollHint();
}

plat::TRect TMouseReleaseHostAdapter::ButtonRect(TShownCol ACol, TShownRow ARow)
{
    return FGrid.GetButtonRect(ACol.Index(), ARow.Index());
}

plat::TRect TMouseReleaseHostAdapter::ExpandRect(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetExpandRect(ACol.Index(), ARow.Index());
}

void TMouseReleaseHostAdapter::PushButton(TShownCol ACol, TShownRow ARow, bool Push)
{
    FGrid.PushButton(ACol.Index(), ARow.Index(), Push);
}

bool TMouseReleaseHostAdapter::IsControlCell(TRealCol ACol, TShownRow ARow)
{
    return FGrid.IsControlCell(ACol.Index(), ARow.Index());
}

bool TMouseReleaseHostAdapter::GetCheckBoxState(TRealCol ACol, TRealRow ARow, bool& State)
{
    return FGrid.GetCheckBoxState(ACol.Index(), ARow.Index(), State);
}

bool TMouseReleaseHostAdapter::IsInCheckBox(TRealCol ACol, TShownRow ARow, int X, int Y)
{
    return FGrid.IsInCheckBox(ACol.Index(), ARow.Index(), X, Y);
}

int TMouseReleaseHostAdapter::GetRadioIdx(TRealCol ACol, TShownRow ARow)
{
    // Idx starts at -1, and the grid's own return value is dropped. If the grid leaves the
    // out-parameter untouched, the caller receives -1.
    int Idx = -1;
    FGrid.GetRadioIdx(ACol.Index(), ARow.Index(), Idx);
    return Idx;
}

bool TMouseReleaseHostAdapter::MoveColRow(TShownCol ACol, TShownRow ARow)
{
    // The typed column and row go to the grid as they are; only the move runs inside FireAlive.
    return FGrid.FireAlive([&] { FGrid.MoveCurrentKeepingScroll(ACol, ARow); });
}

bool TMouseReleaseHostAdapter::SelectionResize(const plat::TGridRect& Orig, const plat::TGridRect& New)
{
    // Orig and New are passed to the owner unchanged; with no handler nothing but FireAlive runs.
    return FGrid.FireAlive([&] {
        if (FGrid.OnSelectionResize)
            FGrid.OnSelectionResize(&FGrid, Orig, New);
    });
}

bool TMouseReleaseHostAdapter::SelectionResized(const plat::TGridRect& Orig, const plat::TGridRect& New)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnSelectionResized)
            FGrid.OnSelectionResized(&FGrid, Orig, New);
    });
}

bool TMouseReleaseHostAdapter::CanSort(TRealCol ACol, bool& DoSort)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnCanSort)
            FGrid.OnCanSort(&FGrid, ACol.Index(), DoSort);
    });
}

// An empty column reaches OnClickSort as -1, the same none-value the cell helpers above use.
bool TMouseReleaseHostAdapter::ClickSort(std::optional<TRealCol> ACol)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnClickSort)
            FGrid.OnClickSort(&FGrid, ACol ? ACol->Index() : -1);
    });
}

unsigned TMouseReleaseHostAdapter::TickCount() const
{
    // Milliseconds of the steady clock are cut to unsigned, so the value wraps after 2^32 ms,
    // about 49.7 days. A difference of two ticks taken in unsigned arithmetic stays right across
    // one wrap: a start at 4294967000 and an end at 200 give 496.
    return static_cast<unsigned>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

// The owner is asked by the real column, as for every other cell.
bool TMouseReleaseHostAdapter::CanEditCell(TShownRow ARow, TShownCol ACol, bool& CanEdit)
{
    // The row index comes before the real column in OnCanEditCell's arguments; CanEdit keeps the
    // caller's value when no handler is assigned.
    return FGrid.FireAlive([&] {
        if (FGrid.OnCanEditCell)
            FGrid.OnCanEditCell(&FGrid, ARow.Index(), ToReal(ACol).Index(), CanEdit);
    });
}

bool TMouseReleaseHostAdapter::FixedEdit(TShownCol ACol, TShownRow ARow, TGridFixedCellEditor& AEditor,
                                         std::vector<std::string>& Values)
{
    // The strings are copied into a TStringList because that is what the grid's FixedEdit takes.
    // The copy back runs only when FireAlive returns true, so otherwise Values stays exactly as
    // passed in. With {"A","B"} in and "C" added by the grid, Values ends as {"A","B","C"}.
    plat::TStringList Items;
    for (const std::string& V : Values)
        Items.Add(V);
    const bool Alive = FGrid.FireAlive([&] { FGrid.FixedEdit(ACol.Index(), ARow.Index(), AEditor, Items); });
    if (Alive) {
        Values.clear();
        for (int I = 0; I < Items.Count(); ++I)
            Values.push_back(Items.GetStrings(I));
    }
    return Alive;
}

void TMouseReleaseHostAdapter::OpenFixedCellEditor(TGridFixedCellEditor AEditor, const plat::TRect& Bounds,
                                                   TStoredCell ACell, const std::vector<std::string>& Values)
{
    // The editor and cell are taken by value and forwarded with Bounds and Values untouched.
    FGrid.OpenFixedCellEditor(AEditor, Bounds, ACell, Values);
}

bool TMouseReleaseHostAdapter::FireMouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnMouseUp)
            FGrid.OnMouseUp(&FGrid, Button, Shift, X, Y);
    });
}

bool TMouseReleaseHostAdapter::ButtonClick(TRealCol ACol, TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.ButtonClick(ACol.Index(), ARow.Index()); });
}

bool TMouseReleaseHostAdapter::ToggleExpandClick(TRealCol ACol, TShownRow ARow)
{
    return FGrid.FireAlive([&] {
        // The toggle must come first: ExpandClick receives the state read after toggling, so
        // swapping the two lines would report the old state.
        FGrid.ToggleExpand(ACol.Index(), ARow.Index());
        FGrid.ExpandClick(ACol.Index(), ARow.Index(), FGrid.GetExpandState(ACol.Index(), ARow.Index()));
    });
}

bool TMouseReleaseHostAdapter::FixedCellClick(TShownCol ACol, TShownRow ARow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnFixedCellClick)
            FGrid.OnFixedCellClick(&FGrid, ACol.Index(), ARow.Index());
    });
}

// The column arrives here already as a plain int and is passed on as is; only the row is
// unwrapped.
bool TMouseReleaseHostAdapter::CheckBoxMouseUp(int ACol, TShownRow ARow, bool State)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnCheckBoxMouseUp)
            FGrid.OnCheckBoxMouseUp(&FGrid, ACol, ARow.Index(), State);
    });
}

bool TMouseReleaseHostAdapter::RadioMouseUp(int ACol, TShownRow ARow, int AIdx)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnRadioMouseUp)
            FGrid.OnRadioMouseUp(&FGrid, ACol, ARow.Index(), AIdx);
    });
}

bool TMouseReleaseHostAdapter::SelectCell(TShownCol ACol, TShownRow ARow, bool& CanSelect)
{
    // CanSelect is overwritten with SelectCell's answer whatever its incoming value, but only if
    // the lambda runs.
    return FGrid.FireAlive([&] { CanSelect = FGrid.SelectCell(ACol.Index(), ARow.Index()); });
}

bool TMouseReleaseHostAdapter::SelectionChangedNotify(const plat::TGridRect& Rect)
{
    // The rectangle is split into its four ints in Left, Top, Right, Bottom order.
    return FGrid.FireAlive([&] { FGrid.SelectionChangedNotify(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom); });
}

bool TMouseReleaseHostAdapter::RightClickCell(std::optional<TShownCell> ACell)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnRightClickCell)
            FGrid.OnRightClickCell(&FGrid, RowOf(ACell), ColOf(ACell));
    });
}

bool TMouseReleaseHostAdapter::DblClickCell(std::optional<TShownCell> ACell)
{
    // Uses the base's DblClickCellEvent with the same row-first, -1-for-none arguments.
    return DblClickCellEvent(RowOf(ACell), ColOf(ACell));
}

bool TMouseReleaseHostAdapter::LibraryMouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    // The qualified call turns off virtual dispatch, so the library base's MouseUp runs and any
    // MouseUp override in the grid class is not re-entered.
    return FGrid.FireAlive([&] { FGrid.TBaseGrid::MouseUp(Button, Shift, X, Y); });
}

void TMouseReleaseHostAdapter::SetOldCell(TShownCol ACol, TShownRow ARow)
{
    // The shared OldCell keeps plain ints, so the shown-index meaning is carried only by
    // convention from here on.
    FState.OldCell.Col = ACol.Index();
    FState.OldCell.Row = ARow.Index();
}

}  // namespace skelda::grid
