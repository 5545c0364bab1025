/*
 * Fakes the host of the Tab and Enter walks on top of a FakeInteractionGrid, answering from fields
 * a test sets. Most overrides write one entry through Event, which logs first, then raises for a
 * name in Raises and answers false for a name in Frees. A name in Refuse is read only by the
 * methods that can say no. Moves set Current and collapse Sel to the moved-to cell, growing
 * methods change Heights and Widths, and the editor calls set Editing before their event is
 * logged. The calls that grow the grid, FocusGrid and ClearRowSelect log without Event, so they
 * cannot refuse, free or raise.
 */
#pragma once

// The Tab and Enter walks' grid without a window: FakeInteractionGrid's lines and cells, with
// moves, rows and columns added, and every event written to the log in the order it happens.
// An event can be made to refuse, to free the grid (it answers false) or to raise.

#include "grid/editing/keyboard/TCellAdvanceHost.h"
#include "platform/controls/core/VirtualKeys.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace skelda::grid::testing {

class FakeCellAdvanceGrid : public FakeInteractionGrid<TCellAdvanceHost> {
public:
    using FakeInteractionGrid::FakeInteractionGrid;

    // ---- What a test sets ---------------------------------------------------------------------
    bool FooterVisible = false;
    // Answered by HasParent.
    bool Parent = true;
    // Whole columns that IsEditable refuses before the base grid's own test.
    std::set<int> ReadOnlyCols;
    // Cells OnCanEditCell refuses (the Enter walk's entry test).
    std::set<std::pair<int, int>> NoEnter;
    // Cells IsControlCell reports, as column, row pairs.
    std::set<std::pair<int, int>> ControlCells;
    // Editor kinds by cell; a cell not listed gets edNormal.
    std::map<std::pair<int, int>, TEditorType> Editors;
    // Runs before KeyDown is logged and may change the key the walk then sees.
    std::function<void(unsigned& Key)> OnKeyDown;
    // Gets the target row and column and Allow. Whatever the hook leaves is written back into the
    // target before the event is logged.
    std::function<void(int& NewRow, int& NewCol, bool& Allow)> OnAutoAdvance;
    // Events by name: Refuse answers no, Frees frees the grid, Raises raises.
    std::set<std::string> Refuse;
    std::set<std::string> Frees;
    std::set<std::string> Raises;

    bool IsEditable(TShownCol ACol, TShownRow ARow) override
    {
        return !ReadOnlyCols.count(ACol.Index()) && FakeInteractionGrid::IsEditable(ACol, ARow);
    }

    // ---- Lines the keyboard may enter -------------------------------------------------------------
    int NumLeadingFixedCols() override { return Fixed.X; }
    int NumVisibleFixedRightCols() const override { return RightCols; }
    bool FloatingFooterVisible() const override { return FooterVisible; }
    bool IsControlCell(TShownCol ACol, TShownRow ARow) override
    {
        return ControlCells.count({ACol.Index(), ARow.Index()}) > 0;
    }
    bool CellEditorForShow(TShownCol ACol, TShownRow ARow, TEditorType& Kind) override
    {
        const auto It = Editors.find({ACol.Index(), ARow.Index()});
        Kind = It == Editors.end() ? edNormal : It->second;
        // Kind is set before the event, so it stays set even when EditorType frees the grid or
        // raises.
        return Event("EditorType " + Cell(ACol, ARow), "EditorType");
    }
    bool HasParent() const override { return Parent; }

    // ---- Moves ------------------------------------------------------------------------------------
    bool FocusCell(TShownCol ACol, TShownRow ARow) override
    {
        // A freeing Move leaves Current and Sel where they were, and a raising one throws before
        // changing them.
        if (!Event("Move " + Cell(ACol, ARow), "Move"))
            return false;
        Current = {ACol.Index(), ARow.Index()};
        Sel = {ACol.Index(), ARow.Index(), ACol.Index(), ARow.Index()};
        return true;
    }
    bool CheckSelectCell(TShownCol ACol, TShownRow ARow) override
    {
        return Event("CheckSelect " + Cell(ACol, ARow), "CheckSelect");
    }
    bool GotoFirstRow() override
    {
        // Current.Y is set before the event, so the row moves even when GotoFirstRow frees the
        // grid.
        Current.Y = Fixed.Y;
        return Event("GotoFirstRow", "GotoFirstRow");
    }

    // ---- Growing the grid -------------------------------------------------------------------------
    bool AddRow() override
    {
        // Adds a 20-pixel row and always answers true.
        Heights.push_back(20);
        Log.push_back("AddRow");
        return true;
    }
    bool InsertRowBeforeFooter() override
    {
        // The new row goes before the last, so the footer stays last: with 8 rows, the new one is
        // row 7 and the footer moves to 8. Heights must not be empty.
        Heights.insert(Heights.end() - 1, 20);
        Log.push_back("InsertRowBeforeFooter");
        return true;
    }
    bool SetRowCount(int Value) override
    {
        // Rows added by a grow get 20 pixels; a shrink drops rows from the end.
        Heights.resize(Value, 20);
        Log.push_back("RowCount " + std::to_string(Value));
        return true;
    }
    bool SetColCount(int Value) override
    {
        // New columns are 64 pixels wide.
        Widths.resize(Value, 64);
        Log.push_back("ColCount " + std::to_string(Value));
        return true;
    }

    // ---- The owner's events -------------------------------------------------------------------------
    bool KeyDownEvent(unsigned& Key, plat::TShiftState Shift) override
    {
        if (OnKeyDown)
            OnKeyDown(Key);
        // Logs KeyDown Shift when Shift is held, so the log tells a shifted key from a plain one.
        return Event(std::string("KeyDown") + (Shift.Contains(plat::ssShift) ? " Shift" : ""), "KeyDown");
    }
    bool CellEditQuery(TShownCol ACol, TShownRow ARow, bool& CanEdit) override
    {
        // A cell in NoEnter turns CanEdit off, and a CanEdit that came in false stays false.
        // Nothing is logged, and the grid never dies here.
        CanEdit = CanEdit && !NoEnter.count({ACol.Index(), ARow.Index()});
        return true;
    }
    bool CanAddRow(bool& CanAdd) override
    {
        // CanAdd is set before the event, so it holds even when CanAddRow frees the grid or
        // raises.
        CanAdd = !Refuse.count("CanAddRow");
        return Event("CanAddRow", "CanAddRow");
    }
    bool AutoAddRow(TShownRow ARow) override
    {
        return Event("AutoAddRow " + std::to_string(ARow.Index()), "AutoAddRow");
    }
    bool AutoInsertCol(TShownCol ACol) override
    {
        return Event("AutoInsertCol " + std::to_string(ACol.Index()), "AutoInsertCol");
    }
    bool AutoAdvance(TShownCell From, TShownCell& To, bool& Allow) override
    {
        // The target goes out as plain numbers, through the hook and back into To, so the log
        // shows the target after the hook.
        int NewRow = To.Row.Index();
        int NewCol = To.Col.Index();
        if (OnAutoAdvance)
            OnAutoAdvance(NewRow, NewCol, Allow);
        To = {TShownCol(NewCol), TShownRow(NewRow)};
        return Event("AutoAdvance " + Cell(From.Col, From.Row) + " to " + Cell(To.Col, To.Row), "AutoAdvance");
    }
    bool RowChanging(TShownRow OldRow, TShownRow NewRow, bool& Allow) override
    {
        // Allow only ever goes from true to false: Refuse adds a no but never lifts the caller's.
        Allow = Allow && !Refuse.count("RowChanging");
        return Event("RowChanging " + std::to_string(OldRow.Index()) + " to " + std::to_string(NewRow.Index()),
                     "RowChanging");
    }
    bool ColChanging(TShownCol OldCol, TShownCol NewCol, bool& Allow) override
    {
        Allow = Allow && !Refuse.count("ColChanging");
        return Event("ColChanging " + std::to_string(OldCol.Index()) + " to " + std::to_string(NewCol.Index()),
                     "ColChanging");
    }
    bool CellChanging(TShownCell From, TShownCell To, bool& Allow) override
    {
        Allow = Allow && !Refuse.count("CellChanging");
        return Event("CellChanging " + Cell(From.Col, From.Row) + " to " + Cell(To.Col, To.Row), "CellChanging");
    }

    // ---- The editor and the focus -------------------------------------------------------------------
    bool ClickCellSilently(TShownCol ACol, TShownRow ARow) override
    {
        return Event("SilentClick " + Cell(ACol, ARow), "SilentClick");
    }
    bool PressAndRelease(TShownCol ACol, TShownRow ARow) override { return Event("Click " + Cell(ACol, ARow), "Click"); }
    bool OpenEditor() override
    {
        // Editing is true before ShowEditor is logged, so a freeing ShowEditor still leaves the
        // editor marked open.
        Editing = true;
        return Event("ShowEditor", "ShowEditor");
    }
    bool CloseInplaceEdit() override
    {
        // Editing is false before the event, so a freeing HideInplaceEdit still leaves the editor
        // marked closed.
        Editing = false;
        return Event("HideInplaceEdit", "HideInplaceEdit");
    }
    void FocusGrid() override { Log.push_back("FocusGrid"); }
    bool PassTabToParent() override { return Event("PassTab", "PassTab"); }
    void ClearRowSelect() override { Log.push_back("ClearRowSelect"); }
    bool SetRowSelect(TShownRow ARow, bool Value) override
    {
        return Event("RowSelect " + std::to_string(ARow.Index()) + (Value ? " on" : " off"), "RowSelect");
    }
    // Switching editing on shows or hides the library's editor, which the owner hears of.
    bool SetOptions(plat::TGridOptions Value) override
    {
        // The options are stored before the event, so they stick when Options frees the grid.
        Opts = Value;
        return Event("Options", "Options");
    }

    // Cells are logged as column,row.
    static std::string Cell(TShownCol ACol, TShownRow ARow)
    {
        return std::to_string(ACol.Index()) + "," + std::to_string(ARow.Index());
    }

private:
    // Logs the event and answers whether the grid lives; raises when the test asks.
    bool Event(const std::string& Entry, const std::string& Name)
    {
        // The entry is logged before raising, so a raised event still shows. A name in both Raises
        // and Frees raises.
        Log.push_back(Entry);
        if (Raises.count(Name))
            throw std::runtime_error(Name);
        return !Frees.count(Name);
    }
};

}  // namespace skelda::grid::testing
