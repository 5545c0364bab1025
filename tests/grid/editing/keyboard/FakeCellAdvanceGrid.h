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
    bool Parent = true;
    std::set<int> ReadOnlyCols;
    // Cells OnCanEditCell refuses (the Enter walk's entry test).
    std::set<std::pair<int, int>> NoEnter;
    std::set<std::pair<int, int>> ControlCells;
    std::map<std::pair<int, int>, TEditorType> Editors;
    std::function<void(unsigned& Key)> OnKeyDown;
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
    plat::TPoint CellSpan(int ACol, int ARow) const override
    {
        const plat::TGridRect Block = ShownBlock(TShownCol(ACol), TShownRow(ARow));
        return {Block.Right - Block.Left, Block.Bottom - Block.Top};
    }
    bool FloatingFooterVisible() const override { return FooterVisible; }
    bool IsControlCell(int ACol, int ARow) override { return ControlCells.count({ACol, ARow}) > 0; }
    bool CellEditorForShow(int ACol, int ARow, TEditorType& Kind) override
    {
        const auto It = Editors.find({ACol, ARow});
        Kind = It == Editors.end() ? edNormal : It->second;
        return Event("EditorType " + Cell(ACol, ARow), "EditorType");
    }
    bool HasParent() const override { return Parent; }

    // ---- Moves ------------------------------------------------------------------------------------
    bool FocusCell(TShownCol ACol, TShownRow ARow) override
    {
        if (!Event("Move " + Cell(ACol.Index(), ARow.Index()), "Move"))
            return false;
        Current = {ACol.Index(), ARow.Index()};
        Sel = {ACol.Index(), ARow.Index(), ACol.Index(), ARow.Index()};
        return true;
    }
    bool CheckSelectCell(int ACol, int ARow) override { return Event("CheckSelect " + Cell(ACol, ARow), "CheckSelect"); }
    bool GotoFirstRow() override
    {
        Current.Y = Fixed.Y;
        return Event("GotoFirstRow", "GotoFirstRow");
    }

    // ---- Growing the grid -------------------------------------------------------------------------
    void AddRow() override
    {
        Heights.push_back(20);
        Log.push_back("AddRow");
    }
    void InsertRowBeforeFooter() override
    {
        Heights.insert(Heights.end() - 1, 20);
        Log.push_back("InsertRowBeforeFooter");
    }
    void SetRowCount(int Value) override
    {
        Heights.resize(Value, 20);
        Log.push_back("RowCount " + std::to_string(Value));
    }
    void SetColCount(int Value) override
    {
        Widths.resize(Value, 64);
        Log.push_back("ColCount " + std::to_string(Value));
    }

    // ---- The owner's events -------------------------------------------------------------------------
    bool KeyDownEvent(unsigned& Key, plat::TShiftState Shift) override
    {
        if (OnKeyDown)
            OnKeyDown(Key);
        return Event(std::string("KeyDown") + (Shift.Contains(plat::ssShift) ? " Shift" : ""), "KeyDown");
    }
    bool CellEditQuery(TShownCol ACol, TShownRow ARow, bool& CanEdit) override
    {
        CanEdit = CanEdit && !NoEnter.count({ACol.Index(), ARow.Index()});
        return true;
    }
    bool CanAddRow(bool& CanAdd) override
    {
        CanAdd = !Refuse.count("CanAddRow");
        return Event("CanAddRow", "CanAddRow");
    }
    bool AutoAddRow(int ARow) override { return Event("AutoAddRow " + std::to_string(ARow), "AutoAddRow"); }
    bool AutoInsertCol(int ACol) override { return Event("AutoInsertCol " + std::to_string(ACol), "AutoInsertCol"); }
    bool AutoAdvance(int OldRow, int OldCol, int& NewRow, int& NewCol, bool& Allow) override
    {
        if (OnAutoAdvance)
            OnAutoAdvance(NewRow, NewCol, Allow);
        return Event("AutoAdvance " + Cell(OldCol, OldRow) + " to " + Cell(NewCol, NewRow), "AutoAdvance");
    }
    bool RowChanging(int OldRow, int NewRow, bool& Allow) override
    {
        Allow = Allow && !Refuse.count("RowChanging");
        return Event("RowChanging " + std::to_string(OldRow) + " to " + std::to_string(NewRow), "RowChanging");
    }
    bool ColChanging(int OldCol, int NewCol, bool& Allow) override
    {
        Allow = Allow && !Refuse.count("ColChanging");
        return Event("ColChanging " + std::to_string(OldCol) + " to " + std::to_string(NewCol), "ColChanging");
    }
    bool CellChanging(int OldRow, int OldCol, int NewRow, int NewCol, bool& Allow) override
    {
        Allow = Allow && !Refuse.count("CellChanging");
        return Event("CellChanging " + Cell(OldCol, OldRow) + " to " + Cell(NewCol, NewRow), "CellChanging");
    }

    // ---- The editor and the focus -------------------------------------------------------------------
    bool ClickCellSilently(int ACol, int ARow) override { return Event("SilentClick " + Cell(ACol, ARow), "SilentClick"); }
    bool PressAndRelease(int ACol, int ARow) override { return Event("Click " + Cell(ACol, ARow), "Click"); }
    bool OpenEditor() override
    {
        Editing = true;
        return Event("ShowEditor", "ShowEditor");
    }
    bool CloseInplaceEdit() override
    {
        Editing = false;
        return Event("HideInplaceEdit", "HideInplaceEdit");
    }
    void FocusGrid() override { Log.push_back("FocusGrid"); }
    void PostTabToParent() override { Log.push_back("PostTab"); }
    void ClearRowSelect() override { Log.push_back("ClearRowSelect"); }
    void SetRowSelect(int ARealRow, bool Value) override
    {
        Log.push_back("RowSelect " + std::to_string(ARealRow) + (Value ? " on" : " off"));
    }

    static std::string Cell(int ACol, int ARow) { return std::to_string(ACol) + "," + std::to_string(ARow); }

private:
    // Logs the event and answers whether the grid lives; raises when the test asks.
    bool Event(const std::string& Entry, const std::string& Name)
    {
        Log.push_back(Entry);
        if (Raises.count(Name))
            throw std::runtime_error(Name);
        return !Frees.count(Name);
    }
};

}  // namespace skelda::grid::testing
