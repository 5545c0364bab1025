#pragma once

// A grid without a window for the selection part: every column 64 and every row 20 pixels with a
// one-pixel line, the fixed lines first and the scrolled ones from LeftCol/TopRow on; texts,
// blocks and flags in maps and sets; options and settings as plain values; every repaint,
// editor call and owner event written to a log.

#include "grid/editing/selection/TSelectionHost.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class FakeSelectionGrid final : public TSelectionHost {
public:
    using TCell = std::pair<int, int>;
    static constexpr int ColPx = 64;
    static constexpr int RowPx = 20;

    FakeSelectionGrid(int ACols, int ARows) : Cols(ACols), Rows(ARows) {}

    // ---- What a test sets -----------------------------------------------------------------------
    int Cols;
    int Rows;
    plat::TPoint Fixed{1, 1};
    plat::TPoint TopLeft{1, 1};
    int Width = 640;
    int Height = 400;
    plat::TPoint Current{1, 1};
    plat::TGridRect Sel{1, 1, 1, 1};
    plat::TGridState State = plat::gsNormal;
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
    int Reported = -1;
    std::map<TCell, std::string> Texts;
    // Merged blocks by base cell: the span in columns and rows.
    std::map<TCell, plat::TPoint> Blocks;
    std::set<TCell> FixedCells, Controls, CheckBoxes, Combos, ReadOnly, PackedWide, Listed;
    std::map<TCell, TEditorType> Editors;
    std::set<int> DisabledRows, SelectedRowFlags, SelectedColFlags;
    // The owner's answers.
    bool AllowChange = true;
    bool ValueValid = true;
    bool BaseAllows = true;
    // Run inside an owner event, to free the grid (or what else a handler does).
    std::function<void()> InEvent;
    bool Freed = false;
    std::vector<std::string> Log;

    bool Logged(const std::string& Entry) const
    {
        for (const std::string& E : Log)
            if (E == Entry)
                return true;
        return false;
    }
    int Count(const std::string& Entry) const
    {
        int N = 0;
        for (const std::string& E : Log)
            N += E == Entry;
        return N;
    }

    // ---- Lines and cells ------------------------------------------------------------------------
    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    int FixedCols() const override { return Fixed.X; }
    int FixedRows() const override { return Fixed.Y; }
    int TopRow() const override { return TopLeft.Y; }
    void SetTopRow(int Value) override
    {
        if (Value >= Fixed.Y && Value < Rows)
            TopLeft.Y = Value;
    }
    int LeftCol() const override { return TopLeft.X; }
    int VisibleColCount() const override { return (Width - Fixed.X * (ColPx + 1)) / (ColPx + 1); }
    int VisibleRowCount() const override { return (Height - Fixed.Y * (RowPx + 1)) / (RowPx + 1); }
    int ClientHeight() const override { return Height; }
    plat::TRect CellRect(int ACol, int ARow) const override
    {
        const int Left = Start(ACol, Fixed.X, TopLeft.X, ColPx);
        const int Top = Start(ARow, Fixed.Y, TopLeft.Y, RowPx);
        if (Left < 0 || Top < 0 || Left >= Width || Top >= Height)
            return {};
        return {Left, Top, Left + ColPx, Top + RowPx};
    }
    int RealCol(int ACol) const override { return ACol; }
    int RealRow(int ARow) const override { return ARow + 100; }
    std::string CellText(int ACol, int ARow) override { return Find(Texts, {ACol, ARow}, std::string()); }
    bool IsMergedCell(int ACol, int ARow) const override
    {
        const plat::TPoint B = BaseCell(ACol, ARow);
        return Blocks.count({B.X, B.Y}) > 0;
    }
    plat::TPoint BaseCell(int ACol, int ARow) const override
    {
        for (const auto& [Base, Span] : Blocks)
            if (ACol >= Base.first && ACol < Base.first + Span.X && ARow >= Base.second && ARow < Base.second + Span.Y)
                return {Base.first, Base.second};
        return {ACol, ARow};
    }
    bool IsFixed(int ACol, int ARow) override
    {
        return ACol < Fixed.X || ARow < Fixed.Y || FixedCells.count({ACol, ARow}) > 0;
    }
    bool HasNodes() override { return Nodes; }
    bool RowEnabled(int ARow) const override { return DisabledRows.count(ARow) == 0; }
    bool IsControlCell(int ACol, int ARow) override { return Controls.count({ACol, ARow}) > 0; }
    bool HasCheckBox(int ACol, int ARow) override { return CheckBoxes.count({ACol, ARow}) > 0; }
    bool HasComboBox(int ACol, int ARow) override { return Combos.count({ACol, ARow}) > 0; }
    TEditorType EditorKind(int ACol, int ARow) override { return Find(Editors, {ACol, ARow}, edNormal); }
    bool IsPackedWide(int ACol, int ARow) override { return PackedWide.count({ACol, ARow}) > 0; }

    // ---- Current cell, selection, options ---------------------------------------------------------
    int Col() const override { return Current.X; }
    int Row() const override { return Current.Y; }
    plat::TGridRect Selection() const override { return Sel; }
    plat::TGridState GridState() const override { return State; }
    TSelectingSettings Settings() const override { return Set; }
    void SetEditingOption(bool On) override
    {
        Set.Editing = On;
        Log.push_back(On ? "goEditing on" : "goEditing off");
    }
    void SetRowSelectOption(bool On) override
    {
        Set.RowSelect = On;
        Log.push_back(On ? "goRowSelect on" : "goRowSelect off");
    }
    bool HasParent() const override { return Parent; }
    bool RowSelected(int ARow) const override { return SelectedRowFlags.count(ARow) > 0; }
    bool ColSelected(int ACol) const override { return SelectedColFlags.count(ACol) > 0; }
    bool CellListed(int ACol, int ARow) const override { return Listed.count({ACol, ARow}) > 0; }

    // ---- Editing --------------------------------------------------------------------------------
    bool EditMode() const override { return Editing; }
    bool Validating() const override { return false; }
    bool LibraryEditorMode() const override { return LibraryEditing; }
    bool EditorExists() const override { return EditorMade; }
    bool EditorFocused() const override { return EditorHasFocus; }
    void ShowInplaceEdit() override
    {
        Log.push_back("ShowInplaceEdit");
        Editing = true;
    }
    bool CloseInplaceEdit() override
    {
        Log.push_back("HideInplaceEdit");
        Editing = false;
        return Event();
    }
    bool RichEditShowing() const override { return RichEdit; }
    void CanEditCellCheck(int ARealCol, int ARow, bool& CanEdit) override
    {
        if (ReadOnly.count({ARealCol, ARow}))
            CanEdit = false;
    }
    void SaveOldCellValue(int ACol, int ARow) override { Log.push_back("SaveOld " + Cell(ACol, ARow)); }
    std::string CurrentCell() override { return CellText(Current.X, Current.Y); }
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
    bool MoveCurrentCell(int ACol, int ARow) override
    {
        Log.push_back("Move " + Cell(ACol, ARow));
        Current = {ACol, ARow};
        return true;
    }
    bool RowColChanging(int NewCol, int NewRow, bool& Allow) override
    {
        Log.push_back("Changing " + Cell(NewCol, NewRow));
        Allow = AllowChange;
        return Event();
    }
    bool BaseSelectCell(int ACol, int ARow, bool& Allowed) override
    {
        Log.push_back("OnSelectCell " + Cell(ACol, ARow));
        Allowed = BaseAllows;
        return Event();
    }
    bool SelectCurrentCell() override
    {
        Log.push_back("SelectCell " + Cell(Current.X, Current.Y));
        return true;
    }
    void NotifySelListener(int ACol, int ARow) override { Log.push_back("Listener " + Cell(ACol, ARow)); }
    bool HasRowChangedHandler() const override { return RowChangedAssigned; }
    bool RowChanged(int OldRow, int NewRow) override
    {
        Log.push_back("OnRowChanged " + std::to_string(OldRow) + "->" + std::to_string(NewRow));
        return Event();
    }
    int ReportedRow() const override { return Reported; }
    void SetReportedRow(int ARow) override { Reported = ARow; }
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
    void RepaintCell(int ACol, int ARow) override { Log.push_back("Repaint " + Cell(ACol, ARow)); }
    void RepaintRow(int ARow) override { Log.push_back("RepaintRow " + std::to_string(ARow)); }
    void RepaintCells(const plat::TGridRect& R) override
    {
        Log.push_back("RepaintCells " + Cell(R.Left, R.Top) + "-" + Cell(R.Right, R.Bottom));
    }
    void RepaintRowIndicator(int ARow) override { Log.push_back("Indicator " + std::to_string(ARow)); }
    void RepaintActiveHeaders(int ACol, int ARow) override { Log.push_back("Headers " + Cell(ACol, ARow)); }
    void RepaintFooter() override { Log.push_back("RepaintFooter"); }
    bool HasCustomBorders() override { return CustomBorders; }
    void ReleaseCellControl() override { Log.push_back("ReleaseCellControl"); }

    static std::string Cell(int ACol, int ARow) { return std::to_string(ACol) + "," + std::to_string(ARow); }

private:
    template <typename M, typename V>
    static V Find(const M& Map, const TCell& Key, V Default)
    {
        const auto It = Map.find(Key);
        return It == Map.end() ? Default : It->second;
    }
    // An owner event ran: the grid lives on unless the handler freed it.
    bool Event()
    {
        if (InEvent)
            InEvent();
        return !Freed;
    }
    // Fixed lines from 0, scrolled lines from First on; -1 before First.
    static int Start(int Index, int FixedCount, int First, int SizePx)
    {
        if (Index < FixedCount)
            return Index * (SizePx + 1);
        if (Index < First)
            return -1;
        return (FixedCount + Index - First) * (SizePx + 1);
    }
};

}  // namespace skelda::grid::testing
