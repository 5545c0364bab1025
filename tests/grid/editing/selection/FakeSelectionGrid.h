/*
 * The grid's owner events go through Event after their log entry is written. A test can therefore
 * free the grid at any step with InEvent and Freed, and the selection code sees false returned
 * from that call. MoveCurrentCell, SelectCurrentCell, SaveOldCellValue and the repaints only log;
 * they never run Event, so no test can free the grid there. The option setters write into Set, so
 * the next call to Settings returns the switched value. CellRect works out positions from the
 * fixed counts and TopLeft that come from TFakeGridLines, and those are moved by SetTopRow and
 * MoveCurrentCell.
 */
#pragma once

// A grid without a window for the selection part: the lines of TFakeGridLines (hidden ones, the
// fixed lines, the current cell, the selection, the view, merged blocks); every shown column 64
// and every row 20 pixels with a one-pixel line, the fixed lines first and the scrolled ones from
// LeftCol/TopRow on; texts and flags by shown cell in maps and sets, the disjunct row picks kept
// as the grid keeps them (real rows under RowSelectPersistent); options and settings as plain
// values; every repaint, editor call and owner event written to a log.

#include "grid/editing/selection/TSelectionHost.h"
#include "tests/grid/support/FakeGridLines.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

// Implements the selection host on top of TFakeGridLines. Fixed, TopLeft, Current, RowCount and
// ToReal all come from that base.
class FakeSelectionGrid final : public TSelectionHost, public TFakeGridLines {
public:
    using TCell = std::pair<int, int>;
    // Sizes without the grid line. Start and VisibleColCount/VisibleRowCount add one pixel per
    // line for it.
    static constexpr int ColPx = 64;
    static constexpr int RowPx = 20;

    FakeSelectionGrid(int ACols, int ARows) : TFakeGridLines(ACols, ARows) {}

    // ---- What a test sets -----------------------------------------------------------------------
    int Width = 640;
    // The client size. CellRect clips against it, and it sets how many lines fit in view.
    int Height = 400;
    plat::TGridState State = plat::gsNormal;
    // Returned by value from Settings, so changes a test makes here show up from the next call on.
    TSelectingSettings Set;
    bool Parent = true;
    bool Nodes = false;
    bool Editing = false;
    bool LibraryEditing = false;
    bool EditorMade = false;
    bool EditorHasFocus = false;
    bool RichEdit = false;
    bool CustomBorders = false;
    bool RowChangedAssigned = false;
    // Written by SetReportedRow and read back by ReportedRow. It stays empty until the first
    // write.
    std::optional<TShownRow> Reported;
    std::map<TCell, std::string> Texts;
    // Each set holds cells by shown column and row. A cell counts as flagged when it is in the
    // set.
    std::set<TCell> FixedCells, Controls, CheckBoxes, Combos, ReadOnly, PackedWide, Listed;
    std::map<TCell, TEditorType> Editors;
    // SelectedRowFlags are read by real row under RowSelectPersistent and by shown row otherwise.
    std::set<int> DisabledRows, SelectedRowFlags, SelectedColFlags;
    // The owner's answers.
    bool AllowChange = true;
    bool ValueValid = true;
    bool BaseAllows = true;
    // Run inside an owner event, to free the grid (or what else a handler does).
    std::function<void()> InEvent;
    // Event returns the opposite of this flag, so once it is set, every later event reports the
    // grid as gone.
    bool Freed = false;
    // Entries are plain strings, such as "OnSelectCell 2,2", in call order.
    std::vector<std::string> Log;

    // Matches whole entries only, so "Changing" alone never matches "Changing 3,4".
    bool Logged(const std::string& Entry) const
    {
        for (const std::string& E : Log)
            if (E == Entry)
                return true;
        return false;
    }
    // Adds 1 for each entry equal to Entry, since a bool converts to 0 or 1.
    int Count(const std::string& Entry) const
    {
        int N = 0;
        for (const std::string& E : Log)
            N += E == Entry;
        return N;
    }

    // ---- Lines and cells ------------------------------------------------------------------------
    bool SetTopRow(TShownRow Value) override
    {
        // Rows inside the fixed lines, past the last row, or equal to the current top row are
        // ignored. Nothing is logged and true reports the grid as still alive.
        if (Value.Index() < Fixed.Y || Value.Index() >= RowCount() || Value.Index() == TopLeft.Y)
            return true;
        TopLeft.Y = Value.Index();
        // The log entry comes before Event, so an InEvent handler can find "TopRow ..." in
        // Log.back().
        Log.push_back("TopRow " + std::to_string(Value.Index()));
        return Event();
    }
    // With one fixed column and a width of 640: (640 - 65) / 65 = 8 columns.
    int VisibleColCount() const override { return (Width - Fixed.X * (ColPx + 1)) / (ColPx + 1); }
    // With one fixed row and a height of 8 * 21 = 168: (168 - 21) / 21 = 7 rows.
    int VisibleRowCount() const override { return (Height - Fixed.Y * (RowPx + 1)) / (RowPx + 1); }
    int ClientHeight() const override { return Height; }
    plat::TRect CellRect(TShownCol ACol, TShownRow ARow) const override
    {
        const int Left = Start(ACol.Index(), Fixed.X, TopLeft.X, ColPx);
        const int Top = Start(ARow.Index(), Fixed.Y, TopLeft.Y, RowPx);
        // A cell scrolled off before the first shown line, or starting past the client edge, gets
        // an empty rectangle.
        if (Left < 0 || Top < 0 || Left >= Width || Top >= Height)
            return {};
        // Right and bottom leave out the one-pixel line that follows the cell.
        return {Left, Top, Left + ColPx, Top + RowPx};
    }
    // A cell missing from Texts reads as empty text.
    std::string CellText(TShownCol ACol, TShownRow ARow) override { return Find(Texts, At(ACol, ARow), std::string()); }
    bool IsFixed(TShownCol ACol, TShownRow ARow) override
    {
        // A cell is fixed by lying in the fixed lines or by being listed in FixedCells.
        return ACol.Index() < Fixed.X || ARow.Index() < Fixed.Y || FixedCells.count(At(ACol, ARow)) > 0;
    }
    bool HasNodes() override { return Nodes; }
    bool RowEnabled(TShownRow ARow) const override { return DisabledRows.count(ARow.Index()) == 0; }
    bool IsControlCell(TShownCol ACol, TShownRow ARow) override { return Controls.count(At(ACol, ARow)) > 0; }
    bool HasCheckBox(TShownCol ACol, TShownRow ARow) override { return CheckBoxes.count(At(ACol, ARow)) > 0; }
    bool HasComboBox(TShownCol ACol, TShownRow ARow) override { return Combos.count(At(ACol, ARow)) > 0; }
    // Any cell not in Editors has a normal editor.
    TEditorType EditorKind(TShownCol ACol, TShownRow ARow) override { return Find(Editors, At(ACol, ARow), edNormal); }
    bool IsPackedWide(TShownCol ACol, TShownRow ARow) override { return PackedWide.count(At(ACol, ARow)) > 0; }

    // ---- Current cell, selection, options ---------------------------------------------------------
    plat::TGridState GridState() const override { return State; }
    TSelectingSettings Settings() const override { return Set; }
    // Updates Set before the event, so the handler and later Settings calls already see the new
    // value.
    bool SetEditingOption(bool On) override
    {
        Set.Editing = On;
        Log.push_back(On ? "goEditing on" : "goEditing off");
        return Event();
    }
    bool SetRowSelectOption(bool On) override
    {
        Set.RowSelect = On;
        Log.push_back(On ? "goRowSelect on" : "goRowSelect off");
        return Event();
    }
    bool HasParent() const override { return Parent; }
    bool RowSelected(TShownRow ARow) const override
    {
        return SelectedRowFlags.count(Set.RowSelectPersistent ? ToReal(ARow).Index() : ARow.Index()) > 0;
    }
    bool ColSelected(TShownCol ACol) const override { return SelectedColFlags.count(ACol.Index()) > 0; }
    bool CellListed(TShownCol ACol, TShownRow ARow) const override { return Listed.count(At(ACol, ARow)) > 0; }

    // ---- Editing --------------------------------------------------------------------------------
    bool EditMode() const override { return Editing; }
    // Validating and UnvalidatedEdit are always false here.
    bool Validating() const override { return false; }
    bool LibraryEditorMode() const override { return LibraryEditing; }
    bool UnvalidatedEdit() const override { return false; }
    bool EditorExists() const override { return EditorMade; }
    bool EditorFocused() const override { return EditorHasFocus; }
    // Editing is switched on before the event, so a handler already sees edit mode.
    bool ShowInplaceEdit() override
    {
        Log.push_back("ShowInplaceEdit");
        Editing = true;
        return Event();
    }
    // Logged as "HideInplaceEdit", which is the entry the tests look for.
    bool CloseInplaceEdit() override
    {
        Log.push_back("HideInplaceEdit");
        Editing = false;
        return Event();
    }
    bool RichEditShowing() const override { return RichEdit; }
    // The cells the owner keeps from editing, by shown cell.
    bool CanEditCellCheck(TShownCol ACol, TShownRow ARow, bool& CanEdit) override
    {
        // CanEdit keeps whatever the caller passed in unless the cell is in ReadOnly. It is only
        // ever cleared here, never set.
        Log.push_back("CanEdit " + Cell(ACol, ARow));
        if (ReadOnly.count(At(ACol, ARow)))
            CanEdit = false;
        return Event();
    }
    void SaveOldCellValue(TShownCol ACol, TShownRow ARow) override { Log.push_back("SaveOld " + Cell(ACol, ARow)); }
    // Reads Texts at the current cell, so it changes as MoveCurrentCell moves Current.
    std::string CurrentCell() override { return CellText(CurrentCol(), CurrentRow()); }
    // Always the same wide text, so tests can only see that the wide validation ran.
    std::u16string EditWideText() override { return u"wide"; }
    bool ValidateCell(const std::string& Value, bool& Valid) override
    {
        Log.push_back("ValidateCell " + Value);
        Valid = ValueValid;
        return Event();
    }
    bool ValidateCellWide(const std::u16string&, bool& Valid) override
    {
        Log.push_back("ValidateCellWide");
        Valid = ValueValid;
        return Event();
    }

    // ---- Moves and the owner's events -------------------------------------------------------------
    bool MoveCurrentCell(TShownCol ACol, TShownRow ARow) override
    {
        // Moves Current without running Event, so a move can never free the grid.
        Log.push_back("Move " + Cell(ACol, ARow));
        Current = {ACol.Index(), ARow.Index()};
        return true;
    }
    bool RowColChanging(TShownCol NewCol, TShownRow NewRow, bool& Allow) override
    {
        Log.push_back("Changing " + Cell(NewCol, NewRow));
        // The answer is set before the event, so a handler that frees the grid still leaves Allow
        // filled in.
        Allow = AllowChange;
        return Event();
    }
    bool BaseSelectCell(TShownCol ACol, TShownRow ARow, bool& Allowed) override
    {
        Log.push_back("OnSelectCell " + Cell(ACol, ARow));
        Allowed = BaseAllows;
        return Event();
    }
    bool SelectCurrentCell() override
    {
        Log.push_back("SelectCell " + Cell(CurrentCol(), CurrentRow()));
        return true;
    }
    bool NotifySelListener(TShownCol ACol, TShownRow ARow) override
    {
        Log.push_back("Listener " + Cell(ACol, ARow));
        return Event();
    }
    bool HasRowChangedHandler() const override { return RowChangedAssigned; }
    bool RowChanged(TShownRow OldRow, TShownRow NewRow) override
    {
        // Logged as "OnRowChanged old->new" with shown row indexes, such as "OnRowChanged 1->3".
        Log.push_back("OnRowChanged " + std::to_string(OldRow.Index()) + "->" + std::to_string(NewRow.Index()));
        return Event();
    }
    std::optional<TShownRow> ReportedRow() const override { return Reported; }
    void SetReportedRow(TShownRow ARow) override { Reported = ARow; }
    bool BaseEnter() override
    {
        Log.push_back("OnEnter");
        return Event();
    }
    bool BaseExit() override
    {
        Log.push_back("OnExit");
        return Event();
    }

    // ---- Repaints -------------------------------------------------------------------------------
    void RepaintCell(TShownCol ACol, TShownRow ARow) override { Log.push_back("Repaint " + Cell(ACol, ARow)); }
    void RepaintRow(TShownRow ARow) override { Log.push_back("RepaintRow " + std::to_string(ARow.Index())); }
    void RepaintCells(const plat::TGridRect& R) override
    {
        // Logs the top-left and bottom-right corners, such as "RepaintCells 1,1-2,2".
        Log.push_back("RepaintCells " + Cell(R.Left, R.Top) + "-" + Cell(R.Right, R.Bottom));
    }
    void RepaintRowIndicator(TShownRow ARow) override { Log.push_back("Indicator " + std::to_string(ARow.Index())); }
    void RepaintActiveHeaders(TShownCol ACol, TShownRow ARow) override
    {
        Log.push_back("Headers " + Cell(ACol, ARow));
    }
    void RepaintFooter() override { Log.push_back("RepaintFooter"); }
    bool HasCustomBorders() override { return CustomBorders; }
    void ReleaseCellControl() override { Log.push_back("ReleaseCellControl"); }

    // Formats a cell as "column,row", the form used by every log entry.
    static std::string Cell(int ACol, int ARow) { return std::to_string(ACol) + "," + std::to_string(ARow); }
    static std::string Cell(TShownCol ACol, TShownRow ARow) { return Cell(ACol.Index(), ARow.Index()); }

private:
    static TCell At(TShownCol ACol, TShownRow ARow) { return {ACol.Index(), ARow.Index()}; }
    // Looks Key up and returns Default when the map has no entry for it.
    template <typename M, typename V>
    static V Find(const M& Map, const TCell& Key, V Default)
    {
        const auto It = Map.find(Key);
        return It == Map.end() ? Default : It->second;
    }
    // An owner event ran: the grid lives on unless the handler freed it.
    bool Event()
    {
        // With no InEvent set, every event leaves the grid alive unless Freed was set directly.
        if (InEvent)
            InEvent();
        return !Freed;
    }
    // Fixed lines from 0, scrolled lines from First on; -1 before First.
    static int Start(int Index, int FixedCount, int First, int SizePx)
    {
        // With one fixed row, a top row of 2 and 20-pixel rows: row 0 starts at 0, row 1 at -1
        // because it is scrolled off, and row 3 at (1 + 3 - 2) * 21 = 42.
        if (Index < FixedCount)
            return Index * (SizePx + 1);
        if (Index < First)
            return -1;
        return (FixedCount + Index - First) * (SizePx + 1);
    }
};

}  // namespace skelda::grid::testing
