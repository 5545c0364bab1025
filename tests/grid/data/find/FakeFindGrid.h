#pragma once

// A grid for finding without a window: texts by real column and real row, hidden columns and
// rows as sets of real indexes, merged cells as a map to their base, an outline of nodes that
// hide and show their rows, and the calls a find makes into the grid, logged.

#include "grid/data/find/TFindHost.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TSortIndexList.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class FakeFindGrid final : public TFindHost {
public:
    // The visible counts: hidden lines come on top of them.
    int Cols = 5;
    int Rows = 6;
    int FixedC = 1;
    int FixedR = 1;
    int FixedRightC = 0;
    int FixedFooterR = 0;
    std::set<int> HiddenCols;
    std::set<int> HiddenRows;
    std::set<int> IgnoredCols;
    std::map<std::pair<int, int>, plat::TPoint> Merged;
    std::map<std::pair<int, int>, std::string> Texts;
    // Rewrites shown texts, as OnGetDisplText does.
    std::function<void(int, int, std::string&)> DisplText;

    plat::TPoint Current{1, 1};
    plat::TGridRect Sel{1, 1, 1, 1};
    int Top = 1;
    int VisibleRows = 10;
    bool FooterVisible = false;
    bool Disjunct = false;
    std::set<int> SelectedRows;
    bool ShowModified = false;
    std::set<int> Modified;
    std::vector<std::pair<TGridExportState, int>> Notices;
    std::function<void(TGridExportState)> OnNotice;
    int Writes = 0;

    // Outline nodes by real row: the span counts the node row.
    struct Node {
        int Span;
        bool Contracted;
    };
    std::map<int, Node> Nodes;
    std::vector<int> Expanded;

    TSortSettings Sort;
    TSortIndexList Indexes{-1, -1};

    std::string& Text(int ACol, int ARealRow) { return Texts[{ACol, ARealRow}]; }
    // Fills the real row from ACol on.
    void SetRow(int ARealRow, std::initializer_list<const char*> Values, int ACol = 0)
    {
        for (const char* V : Values)
            Texts[{ACol++, ARealRow}] = V;
    }
    void HideRealRow(int ARealRow)
    {
        HiddenRows.insert(ARealRow);
        --Rows;
    }
    void HideRealCol(int ARealCol)
    {
        HiddenCols.insert(ARealCol);
        --Cols;
    }
    void ContractNode(int ARealRow, int ASpan)
    {
        Nodes[ARealRow] = {ASpan, true};
        for (int R = ARealRow + 1; R < ARealRow + ASpan; ++R)
            if (!HiddenRows.contains(R))
                HideRealRow(R);
    }

    // ---- TFindHost --------------------------------------------------------------------------
    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    int FixedCols() const override { return FixedC; }
    int FixedRows() const override { return FixedR; }
    int FixedRightCols() const override { return FixedRightC; }
    int FixedFooters() const override { return FixedFooterR; }
    int NumHiddenColumns() const override { return static_cast<int>(HiddenCols.size()); }
    int NumHiddenRows() const override { return static_cast<int>(HiddenRows.size()); }
    int RealColIndex(int ADisplCol) const override { return Real(HiddenCols, ADisplCol); }
    int DisplColIndex(int ACol) const override { return Displ(HiddenCols, ACol); }
    int RealRowIndex(int ARow) const override { return Real(HiddenRows, ARow); }
    int DisplRowIndex(int ARealRow) const override { return Displ(HiddenRows, ARealRow); }
    bool IsHiddenRow(int ARealRow) const override { return HiddenRows.contains(ARealRow); }
    int CurrentCol() const override { return Current.X; }
    int CurrentRow() const override { return Current.Y; }
    void SetCurrentCol(int ACol) override { Current.X = ACol; }
    void SetCurrentRow(int ARow) override { Current.Y = ARow; }
    plat::TGridRect Selection() const override { return Sel; }
    int TopRow() const override { return Top; }
    void SetTopRow(int ARow) override { Top = ARow; }
    int VisibleRowCount() const override { return VisibleRows; }
    bool FloatingFooterVisible() const override { return FooterVisible; }
    void BeginUpdate() override { ++Updates; }
    void EndUpdate() override { --Updates; }

    std::string CellText(int ACol, int ARow) override
    {
        const plat::TPoint B = BaseCell(ACol, ARow);
        std::string Value = Stored(B.X, RealRowIndex(B.Y));
        if (DisplText)
            DisplText(B.X, B.Y, Value);
        return Value;
    }
    std::string CellPlainText(int ACol, int ARow) override { return CellText(ACol, ARow); }
    std::string GetAllCellText(int ACol, int ARealRow) override
    {
        if (IsHiddenRow(ARealRow))
            return Stored(ACol, ARealRow);
        return CellText(ACol, DisplRowIndex(ARealRow));
    }
    const std::string& RawText(int ACol, int ARow) const override { return Stored(ACol, RealRowIndex(ARow)); }
    bool DisplayTextIsStored() const override { return !DisplText && Merged.empty(); }
    bool HasDisplTextEvent() const override { return static_cast<bool>(DisplText); }
    void SetCellText(int ACol, int ARow, const std::string& Value) override
    {
        const plat::TPoint B = BaseCell(ACol, ARow);
        Texts[{B.X, RealRowIndex(B.Y)}] = Value;
        ++Writes;
    }
    plat::TPoint BaseCell(int ACol, int ARow) const override
    {
        const auto It = Merged.find({ACol, ARow});
        return It == Merged.end() ? plat::TPoint{ACol, ARow} : It->second;
    }
    bool IsIgnoredColumn(int ACol) const override { return IgnoredCols.contains(ACol); }

    bool DisjunctRowSelect() const override { return Disjunct; }
    void ClearRowSelect() override { SelectedRows.clear(); }
    void SetRowSelect(int ARow, bool Select) override
    {
        if (Select)
            SelectedRows.insert(ARow);
        else
            SelectedRows.erase(ARow);
    }
    bool ShowModifiedEnabled() const override { return ShowModified; }
    void MarkRowModified(int ARow) override { Modified.insert(ARow); }

    int NodeRowCovering(int ARealRow) override
    {
        for (auto It = Nodes.lower_bound(ARealRow); It != Nodes.begin();) {
            --It;
            if (ARealRow < It->first + It->second.Span)
                return It->first;
        }
        return -1;
    }
    void ExpandNode(int ARealRow) override
    {
        Node& N = Nodes.at(ARealRow);
        Expanded.push_back(ARealRow);
        if (!N.Contracted)
            return;
        N.Contracted = false;
        for (int R = ARealRow + 1; R < ARealRow + N.Span; ++R)
            if (HiddenRows.erase(R))
                ++Rows;
    }

    TSortSettings& SortSettings() override { return Sort; }
    TSortIndexList& SortIndexes() override { return Indexes; }

    void ExportNotification(TGridExportState AState, int ARow) override
    {
        Notices.emplace_back(AState, ARow);
        if (OnNotice)
            OnNotice(AState);
    }

    int Updates = 0;

private:
    const std::string& Stored(int ACol, int ARealRow) const
    {
        static const std::string Empty;
        const auto It = Texts.find({ACol, ARealRow});
        return It == Texts.end() ? Empty : It->second;
    }
    // The index-th line that is not hidden.
    static int Real(const std::set<int>& Hidden, int AIndex)
    {
        int Real = AIndex;
        for (int H : Hidden)
            if (H <= Real)
                ++Real;
        return Real;
    }
    static int Displ(const std::set<int>& Hidden, int AReal)
    {
        int Before = 0;
        for (int H : Hidden)
            if (H < AReal)
                ++Before;
        return AReal - Before;
    }
};

}  // namespace skelda::grid::testing
