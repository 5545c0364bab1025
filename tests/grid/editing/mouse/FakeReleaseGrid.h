/*
 * Gives the release handler a grid made of fields, with each call reported through Log. Most calls
 * go through Event, which writes the name and its numbers as one entry. Event answers false when
 * that name is in Frees, and the handler takes that as the grid being freed. Names in Refuse make
 * the matching out-parameter say no while the entry is still logged. Afterwards a test reads Log
 * through Events, the disjunct cells through ListedCells, and the state the release changed in the
 * fields.
 */
#pragma once

// The release's grid without a window: FakeInteractionGrid's lines and cells, cell objects, flags and
// sort settings as plain fields, and every event, sort and editor call written to the log in the
// order it happens. An event can be made to free the grid (it answers false) or to refuse.

#include "grid/editing/mouse/TMouseReleaseHost.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TCellSelection.h"
#include "grid/support/TSortIndexList.h"
#include "platform/controls/core/VirtualKeys.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

// Answers TMouseReleaseHost from the fields below on top of the base's state. A test fills the
// fields, runs a release, then checks Log, Current, Widths, the flag sets and CellList.
class FakeReleaseGrid : public FakeInteractionGrid<TMouseReleaseHost> {
public:
    using FakeInteractionGrid::FakeInteractionGrid;

    // ---- What a test sets ---------------------------------------------------------------------
    plat::TCursor Cursor = plat::crDefault;
    bool IsDragging = false;
    bool ListView = false;
    bool RowIndicator = false;
    bool AsButtons = false;
    bool DropSource = false;
    bool GroupAutoSelect = false;
    bool EnhMove = false;
    bool PopupMenu = false;
    bool ShowURL = false;
    bool EditURL = false;
    bool RowAlways = false;
    bool OnClickAssigned = false;
    // Returned by NumNodes as set, separately from NodeRows, so a test that uses nodes sets both.
    int Nodes = 0;
    std::set<int> Shift;  // virtual keys held down
    // Maps a cell to its rect. Presence answers HasButton, the rect answers ButtonRect, and a
    // missing cell gets a default rect. Expands works the same way for HasExpand and ExpandRect.
    std::map<std::pair<int, int>, plat::TRect> Buttons;
    std::map<std::pair<int, int>, plat::TRect> Expands;
    // GetNodeState reads the contracted flag and NodeSpan reads the span; a row not in the map is
    // no node, is open and has span 0.
    std::map<int, std::pair<bool, int>> NodeRows;  // row: (contracted, span)
    std::set<std::pair<int, int>> ControlCells;
    std::set<std::pair<int, int>> URLCells;
    std::map<std::pair<int, int>, bool> CheckBoxes;
    // Cells with a radio group, mapped to the index GetRadioIdx answers.
    std::map<std::pair<int, int>, int> RadioGroups;
    // Columns that answer both GetFilterItems and HasFilterItems.
    std::set<int> FilterColumns;
    std::set<int> IgnoredColumns;
    // IsSelected answers from this set only, not from Sel.
    std::set<std::pair<int, int>> SelectedSet;
    // Flags of the disjunct selection. SetRowSelect and SetColSelect change them, RowSelect and
    // RowSelectCount read RowFlags, and ClearRowSelect empties RowFlags.
    std::set<int> RowFlags;
    std::set<int> ColFlags;
    // Returned by SelectedCells for the handler to fill; ListedCells reads it back.
    TCellSelection CellList;
    // Handed out by SortSettings; QSort logs its direction and column.
    TSortSettings Sort;
    TSortIndexList Indexes{-1, -1};
    // Answer of SortXRefCount; InitSortXRef sets it to RowCount().
    int XRefCount = 0;
    // Whether the filter list is open; ShowFilterList and HideFilterList flip it.
    bool FilterShown = false;
    // Events by name: false refuses (CanSort, SelectCell, CanEditCell, ColumnSize, stop of the
    // fixed-cell editor).
    std::set<std::string> Refuse;
    // Events by name that free the grid.
    std::set<std::string> Frees;
    // The editor OnFixedEdit picks; fceEdit + 100 leaves it.
    int FixedEditPick = -1;
    // A value of 0 or more replaces the width UpdateSizedColumn hands back, so with 80 the handler
    // gets 80 whatever was dragged; -1 leaves the width alone.
    int UpdatedWidth = -1;
    // Makes QSort throw before it logs.
    bool SortRaises = false;

    // ---- Lines and sizes ------------------------------------------------------------------------
    void SetColWidth(TShownCol ACol, int AWidth) override
    {
        // Stored in the base's Widths and logged, e.g. "ColWidth 3=80", so a test can check either
        // one.
        Widths[ACol.Index()] = AWidth;
        Log.push_back("ColWidth " + std::to_string(ACol.Index()) + "=" + std::to_string(AWidth));
    }
    void SetRowHeight(TShownRow ARow, int AHeight) override
    {
        Heights[ARow.Index()] = AHeight;
        Log.push_back("RowHeight " + std::to_string(ARow.Index()) + "=" + std::to_string(AHeight));
    }
    bool EndColumnSizing(TShownCol ACol) override { return Event("EndColumnSize", ACol.Index()); }
    bool UpdateSizedColumn(TShownCol ACol, int& AWidth) override
    {
        // Set before Event, so the width stands even when the grid is freed here.
        if (UpdatedWidth >= 0)
            AWidth = UpdatedWidth;
        return Event("UpdateColumnSize", ACol.Index());
    }
    bool EndRowSizing(TShownRow ARow) override { return Event("EndRowSize", ARow.Index()); }
    bool AskColumnSize(TShownCol ACol, bool& Allow) override
    {
        // Refused when "ColumnSize" is in Refuse; the entry is logged either way.
        Allow = !Refuse.count("ColumnSize");
        return Event("ColumnSize", ACol.Index());
    }
    bool AutoSizeCol(TShownCol ACol) override
    {
        // Logged directly rather than through Event, so Frees cannot stop it.
        Log.push_back("AutoSizeCol " + std::to_string(ACol.Index()));
        return true;
    }

    // ---- Look and screen ------------------------------------------------------------------------
    bool ListViewLook() const override { return ListView; }
    bool HasRowIndicator() const override { return RowIndicator; }
    plat::TCursor ScreenCursor() const override { return Cursor; }
    void SetScreenCursor(plat::TCursor Value) override { Cursor = Value; }
    bool Dragging() const override { return IsDragging; }
    void HideMoveArrows() override {}
    void HideSizingHint() override {}
    void DrawFixedCellRaised(const plat::TRect&) override { Log.push_back("FixedCellRaised"); }
    void ReleaseMouseCapture() override { Log.push_back("ReleaseCapture"); }
    // Event's answer is dropped, so this call cannot free the grid.
    void DesignHelperClick(int X, int Y) override { Event("DesignHelperClick", X, Y); }

    // ---- Cell objects -----------------------------------------------------------------------------
    bool HasButton(TRealCol ACol, TShownRow ARow) override { return Buttons.count({ACol.Index(), ARow.Index()}) > 0; }
    plat::TRect ButtonRect(TShownCol ACol, TShownRow ARow) override
    {
        return RectOf(Buttons, ACol.Index(), ARow.Index());
    }
    bool HasExpand(TRealCol ACol, TShownRow ARow) override { return Expands.count({ACol.Index(), ARow.Index()}) > 0; }
    plat::TRect ExpandRect(TRealCol ACol, TShownRow ARow) override
    {
        return RectOf(Expands, ACol.Index(), ARow.Index());
    }
    void PushButton(TShownCol ACol, TShownRow ARow, bool Push) override
    {
        // Logs "Push 2,3" when the button goes down and "Raise 2,3" when it comes up.
        Log.push_back(std::string(Push ? "Push " : "Raise ") + std::to_string(ACol.Index()) + "," +
                      std::to_string(ARow.Index()));
    }
    bool FixedAsButtons() const override { return AsButtons; }
    bool IsNode(TShownRow ARow) override { return NodeRows.count(ARow.Index()) > 0; }
    // count guards the lookup, so a row that is no node reads as open and is not added to
    // NodeRows.
    bool GetNodeState(TShownRow ARow) override { return NodeRows.count(ARow.Index()) && NodeRows[ARow.Index()].first; }
    int NodeSpan(TShownRow ARow) override { return NodeRows.count(ARow.Index()) ? NodeRows[ARow.Index()].second : 0; }
    int NumNodes() const override { return Nodes; }
    bool IsControlCell(TRealCol ACol, TShownRow ARow) override
    {
        return ControlCells.count({ACol.Index(), ARow.Index()}) > 0;
    }
    bool CellEditQuery(TShownCol ACol, TShownRow ARow, bool& CanEdit) override
    {
        // Cells in the base's ReadOnly set cannot be edited; the query itself is never logged and
        // never frees the grid.
        CanEdit = !ReadOnly.count({ACol.Index(), ARow.Index()});
        return true;
    }
    bool IsSelected(TShownCol ACol, TShownRow ARow) override
    {
        return SelectedSet.count({ACol.Index(), ARow.Index()}) > 0;
    }
    bool HasCheckBox(TRealCol ACol, TShownRow ARow) override
    {
        return CheckBoxes.count({ACol.Index(), ARow.Index()}) > 0;
    }
    bool GetCheckBoxState(TRealCol ACol, TRealRow ARow, bool& State) override
    {
        State = CheckBoxes[{ACol.Index(), ARow.Index()}];
        return true;
    }
    // Any point in a cell with a box counts as inside it.
    bool IsInCheckBox(TRealCol ACol, TShownRow ARow, int, int) override { return HasCheckBox(ACol, ARow); }
    bool HasRadioGroup(TRealCol ACol, TShownRow ARow) override
    {
        return RadioGroups.count({ACol.Index(), ARow.Index()}) > 0;
    }
    int GetRadioIdx(TRealCol ACol, TShownRow ARow) override { return RadioGroups[{ACol.Index(), ARow.Index()}]; }
    bool IsURLCell(TShownCol ACol, TShownRow ARow) override { return URLCells.count({ACol.Index(), ARow.Index()}) > 0; }
    bool URLShow() const override { return ShowURL; }
    bool URLEdit() const override { return EditURL; }
    bool FixedRowAlways() const override { return RowAlways; }

    // ---- Disjunct selections -----------------------------------------------------------------------
    void SelectionToRowSelect() override { Log.push_back("SelectionToRowSelect"); }
    void SelectionToColSelect() override { Log.push_back("SelectionToColSelect"); }
    void ClearRowSelect() override
    {
        RowFlags.clear();
        Log.push_back("ClearRowSelect");
    }
    bool RowSelect(TShownRow ARealRow) override { return RowFlags.count(ARealRow.Index()) > 0; }
    bool SetRowSelect(TShownRow ARealRow, bool Value) override
    {
        // Sets or clears the flag and then logs, e.g. "RowSelect 4=1". The grid counts as freed
        // when "RowSelect" is in Frees, and the flag has already changed by then.
        Value ? (void)RowFlags.insert(ARealRow.Index()) : (void)RowFlags.erase(ARealRow.Index());
        Log.push_back("RowSelect " + std::to_string(ARealRow.Index()) + "=" + std::to_string(Value));
        return !Frees.count("RowSelect");
    }
    void SetColSelect(TShownCol ACol, bool Value) override
    {
        // Works like rows, but this call cannot free the grid.
        Value ? (void)ColFlags.insert(ACol.Index()) : (void)ColFlags.erase(ACol.Index());
        Log.push_back("ColSelect " + std::to_string(ACol.Index()) + "=" + std::to_string(Value));
    }
    int RowSelectCount() override { return static_cast<int>(RowFlags.size()); }
    bool OleDropSource() const override { return DropSource; }
    bool AutoSelectGroup() const override { return GroupAutoSelect; }
    TCellSelection& SelectedCells() override { return CellList; }

    // ---- Moves ----------------------------------------------------------------------------------------
    bool EnhRowColMove() const override { return EnhMove; }
    void EndMoveButton() override { Log.push_back("EndMoveButton"); }
    bool EndBlockFocus() override { return Event("EndBlockFocus"); }
    bool MoveColumn(TShownCol FromIndex, TShownCol ToIndex) override
    {
        return Event("MoveColumn", FromIndex.Index(), ToIndex.Index());
    }
    bool MoveRow(TShownRow FromIndex, TShownRow ToIndex) override
    {
        return Event("MoveRow", FromIndex.Index(), ToIndex.Index());
    }
    void KillMoveTimer() override { Log.push_back("KillMoveTimer"); }
    bool MoveColRow(TShownCol ACol, TShownRow ARow) override
    {
        // Current moves before Event, so it has moved even when "MoveColRow" frees the grid.
        Current = {ACol.Index(), ARow.Index()};
        return Event("MoveColRow", ACol.Index(), ARow.Index());
    }
    bool HasPopupMenu() const override { return PopupMenu; }

    // ---- The grip's block -------------------------------------------------------------------------------
    bool PasteGripBlock() override
    {
        // The paste always succeeds and cannot free the grid.
        Log.push_back("PasteGripBlock");
        return true;
    }
    bool SelectionResize(const plat::TGridRect&, const plat::TGridRect&) override { return Event("SelectionResize"); }
    bool SelectionResized(const plat::TGridRect&, const plat::TGridRect&) override { return Event("SelectionResized"); }

    // ---- Header sort ------------------------------------------------------------------------------------
    TSortSettings& SortSettings() override { return Sort; }
    TSortIndexList& SortIndexes() override { return Indexes; }
    bool IsIgnoredColumn(TRealCol ACol) const override { return IgnoredColumns.count(ACol.Index()) > 0; }
    bool CanSort(TRealCol ACol, bool& DoSort) override
    {
        // Only a refusal writes DoSort; otherwise DoSort keeps the caller's value.
        if (Refuse.count("CanSort"))
            DoSort = false;
        return Event("CanSort", ACol.Index());
    }
    // Closing the editor commits its value, which the owner hears of.
    bool HideInplaceEdit() override
    {
        // Cleared before Event, so the editor counts as closed even when the grid is freed here.
        Editing = false;
        return Event("HideInplaceEdit");
    }
    // No column logs as -1.
    bool ClickSort(std::optional<TRealCol> ACol) override { return Event("ClickSort", ACol ? ACol->Index() : -1); }
    int SortXRefCount() override { return XRefCount; }
    void InitSortXRef() override
    {
        // Sized to the base's row count.
        XRefCount = RowCount();
        Log.push_back("InitSortXRef");
    }
    void SplitAllColumnCells() override { Log.push_back("SplitAllColumnCells"); }
    void ReapplyMergedColumns() override { Log.push_back("ReapplyMergedColumns"); }
    // A sort's OnRowChanged may free the grid ("QSort" in Frees).
    bool QSort() override
    {
        // Throws before logging, so the log shows no QSort entry.
        if (SortRaises)
            throw std::runtime_error("sort failed");
        // Logs e.g. "QSort asc 2"; any direction other than sdAscending prints desc.
        Log.push_back(std::string("QSort ") + (Sort.GetDirection() == sdAscending ? "asc" : "desc") + " " +
                      std::to_string(Sort.GetColumn()));
        // Reads Frees directly because this entry does not go through Event.
        return !Frees.count("QSort");
    }
    bool QUnSort() override
    {
        Log.push_back("QUnSort");
        return true;
    }
    bool QSortGroup() override
    {
        Log.push_back("QSortGroup");
        return true;
    }
    bool QSortIndexed() override
    {
        // Logs the index list as SaveToString writes it, so a test sees the list the sort used.
        Log.push_back("QSortIndexed " + Indexes.SaveToString());
        return true;
    }
    bool QSortGroupIndexed() override
    {
        Log.push_back("QSortGroupIndexed");
        return true;
    }
    void CellControlsUpdate() override {}
    void SetSortTime(unsigned) override {}
    // Every reading is 0, so any time measured between two readings is 0.
    unsigned TickCount() const override { return 0; }
    void BeginUpdate() override { Log.push_back("BeginUpdate"); }
    void EndUpdate() override { Log.push_back("EndUpdate"); }
    bool CanShowFixedDropDown(TShownCol) override { return true; }
    bool GetFilterItems(TRealCol ACol) override { return FilterColumns.count(ACol.Index()) > 0; }
    bool HasFilterItems(TRealCol ACol) override { return FilterColumns.count(ACol.Index()) > 0; }

    // ---- Header filter list ---------------------------------------------------------------------------
    TShownRow FilterRow() const override { return TShownRow(0); }
    void ShowFilterList(TRealCol ARealCol, const plat::TRect&) override
    {
        FilterShown = true;
        Log.push_back("ShowFilterList " + std::to_string(ARealCol.Index()));
    }
    bool FilterListVisible() const override { return FilterShown; }
    void HideFilterList() override
    {
        FilterShown = false;
        Log.push_back("HideFilterList");
    }

    // ---- Fixed-cell editors -----------------------------------------------------------------------------
    bool StopFixedCellEditors() override { return !Refuse.count("StopFixedCellEditors"); }
    bool CanEditCell(TShownRow ARow, TShownCol ACol, bool& CanEdit) override
    {
        CanEdit = !Refuse.count("CanEditCell");
        // Logs column before row, though the call takes the row first.
        return Event("CanEditCell", ACol.Index(), ARow.Index());
    }
    bool FixedEdit(TShownCol ACol, TShownRow ARow, TGridFixedCellEditor& AEditor,
                   std::vector<std::string>& Values) override
    {
        // Below 0, the editor and values stay as the caller set them. Otherwise the pick is cast
        // to the editor enum and the values become x and y.
        if (FixedEditPick >= 0) {
            AEditor = static_cast<TGridFixedCellEditor>(FixedEditPick);
            Values = {"x", "y"};
        }
        return Event("FixedEdit", ACol.Index(), ARow.Index());
    }
    void OpenFixedCellEditor(TGridFixedCellEditor AEditor, const plat::TRect& Bounds, TStoredCell ACell,
                             const std::vector<std::string>& Values) override
    {
        // Indexed by the editor's number: 0 logs as edit, 1 as combo edit and 2 as combo list.
        static const char* const Kinds[] = {"edit", "combo edit", "combo list"};
        // Builds e.g. "Open combo edit 2,0 at 10,0-50,20 x y" from the editor, the stored cell,
        // the bounds and the values in order.
        std::string Entry = std::string("Open ") + Kinds[AEditor] + " " + std::to_string(ACell.Col.Index()) + "," +
                            std::to_string(ACell.Row.Index()) + " at " + std::to_string(Bounds.Left) + "," +
                            std::to_string(Bounds.Top) + "-" + std::to_string(Bounds.Right) + "," +
                            std::to_string(Bounds.Bottom);
        for (const std::string& V : Values)
            Entry += " " + V;
        Log.push_back(Entry);
    }

    // ---- The owner's events -----------------------------------------------------------------------------
    bool HasOnClick() const override { return OnClickAssigned; }
    bool FireOnClick() override { return Event("OnClick"); }
    bool Click() override { return Event("Click"); }
    bool FireMouseUp(plat::TMouseButton, plat::TShiftState, int X, int Y) override { return Event("FireMouseUp", X, Y); }
    bool ButtonClick(TRealCol ACol, TShownRow ARow) override
    {
        return Event("ButtonClick", ACol.Index(), ARow.Index());
    }
    bool ToggleExpandClick(TRealCol ACol, TShownRow ARow) override
    {
        return Event("ExpandClick", ACol.Index(), ARow.Index());
    }
    bool FixedCellClick(TShownCol ACol, TShownRow ARow) override
    {
        return Event("FixedCellClick", ACol.Index(), ARow.Index());
    }
    bool CheckBoxMouseUp(int ACol, TShownRow ARow, bool State) override
    {
        // The comma expression appends on or off to the entry Event just pushed and yields true.
        // When the grid is freed, && skips it and the entry stays bare; otherwise it reads e.g.
        // "CheckBoxMouseUp 2,3 on".
        return Event("CheckBoxMouseUp", ACol, ARow.Index()) && (Log.back() += State ? " on" : " off", true);
    }
    bool RadioMouseUp(int ACol, TShownRow ARow, int AIdx) override
    {
        // Uses the same pattern: the radio index is appended only while the grid lives, as in
        // "RadioMouseUp 2,3 1".
        return Event("RadioMouseUp", ACol, ARow.Index()) && (Log.back() += " " + std::to_string(AIdx), true);
    }
    bool SelectCell(TShownCol ACol, TShownRow ARow, bool& CanSelect) override
    {
        // Refused by "SelectCell"; the entry is logged either way.
        CanSelect = !Refuse.count("SelectCell");
        return Event("SelectCell", ACol.Index(), ARow.Index());
    }
    bool SelectionChangedNotify(const plat::TGridRect& Rect) override
    {
        // Logs only the rect's top-left, e.g. "SelectionChanged 1,2".
        return Event("SelectionChanged", Rect.Left, Rect.Top);
    }
    bool RightClickCell(std::optional<TShownCell> ACell) override
    {
        // No cell logs as -1,-1.
        return Event("RightClickCell", ACell ? ACell->Col.Index() : -1, ACell ? ACell->Row.Index() : -1);
    }
    bool DblClickCell(std::optional<TShownCell> ACell) override
    {
        return Event("DblClickCell", ACell ? ACell->Col.Index() : -1, ACell ? ACell->Row.Index() : -1);
    }

    // ---- The library and the other mouse handlers ----------------------------------------------------------
    bool MouseDown(plat::TMouseButton, plat::TShiftState, int X, int Y) override { return Event("MouseDown", X, Y); }
    bool MouseUp(plat::TMouseButton, plat::TShiftState, int X, int Y) override { return Event("MouseUp", X, Y); }
    bool LibraryMouseUp(plat::TMouseButton, plat::TShiftState, int, int) override { return Event("LibraryMouseUp"); }
    void SetForceSel(bool Value) override { Log.push_back(std::string("ForceSel ") + (Value ? "on" : "off")); }
    bool ShowEditor() override { return Event("ShowEditor"); }
    void SetOldCell(TShownCol ACol, TShownRow ARow) override
    {
        // Logged as e.g. "OldCell 2,3"; this is not an event, so it cannot free the grid.
        Log.push_back(Pair("OldCell", ACol.Index(), ARow.Index()));
    }
    // A key counts as down only if the test put its virtual key into Shift.
    bool KeyDown(int VKey) const override { return Shift.count(VKey) > 0; }

    // The disjunct cells in their order.
    std::vector<std::pair<int, int>> ListedCells() const
    {
        std::vector<std::pair<int, int>> Out;
        // Reads CellList by position, so the order is the one the handler built.
        for (int I = 0; I < CellList.Count(); ++I)
            Out.emplace_back(CellList.Item(I).Col.Index(), CellList.Item(I).Row.Index());
        return Out;
    }

    // The log entries that name an event, a sort or an editor, in order.
    std::vector<std::string> Events() const
    {
        std::vector<std::string> Out;
        for (const std::string& E : Log)
            if (E.rfind("Selection ", 0) != 0 && E.rfind("Invalidate", 0) != 0)
                Out.push_back(E);
        return Out;
    }

private:
    static std::string Pair(const std::string& Name, int A, int B)
    {
        return Name + " " + std::to_string(A) + "," + std::to_string(B);
    }
    bool Event(const std::string& Name) { return Event(Name, std::string()); }
    bool Event(const std::string& Name, int A) { return Event(Name, " " + std::to_string(A)); }
    bool Event(const std::string& Name, int A, int B) { return Event(Name, " " + std::to_string(A) + "," + std::to_string(B)); }
    // Logs the name plus its numbers first, so Event("MoveRow", 2, 5) writes "MoveRow 2,5". It
    // then answers false only if the name is in Frees, so an event that frees the grid still shows
    // in the log.
    bool Event(const std::string& Name, const std::string& Args)
    {
        Log.push_back(Name + Args);
        return !Frees.count(Name);
    }
    static plat::TRect RectOf(const std::map<std::pair<int, int>, plat::TRect>& Rects, int ACol, int ARow)
    {
        const auto It = Rects.find({ACol, ARow});
        // A cell missing from the map gets a default rect.
        return It == Rects.end() ? plat::TRect{} : It->second;
    }
};

}  // namespace skelda::grid::testing
