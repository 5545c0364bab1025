/*
 * Implements the find host over plain containers, so tests can build a grid by hand and then check
 * what a find did to it. Row and column counts hold only the visible lines, and the hidden indexes
 * sit in sets. The helpers that hide lines, contract nodes and expand them keep both in step, so a
 * total is always visible plus hidden. A cell read resolves the merged base, looks up the text by
 * real row, then passes it through the optional display hook. Writes, selections, modified marks,
 * node expansions and notices are logged in public fields for the tests to check.
 */
#pragma once

// A grid for finding without a window: texts by real column and real row, hidden columns and
// rows as sets of real indexes (it answers the lines' questions itself from them), merged cells
// as a map to their base, an outline of nodes that hide and show their rows, and the calls a find
// makes into the grid, logged.

#include "grid/data/find/TFindHost.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TSortIndexList.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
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
    // Stored cells (real column, shown row) and the base of their block.
    std::map<std::pair<int, int>, plat::TPoint> Merged;
    // Keyed by real column and real row; a missing key reads as empty through Stored.
    std::map<std::pair<int, int>, std::string> Texts;
    // Rewrites shown texts, as OnGetDisplText does.
    std::function<void(TRealCol, TShownRow, std::string&)> DisplText;

    // Shown column and shown row, handed out unchanged by CurrentCol and CurrentRow.
    plat::TPoint Current{1, 1};
    plat::TGridRect Sel{1, 1, 1, 1};
    int Top = 1;
    int VisibleRows = 10;
    bool FooterVisible = false;
    bool Disjunct = false;
    std::set<int> SelectedRows;
    bool ShowModified = false;
    std::set<int> Modified;
    // Each ExportNotification in call order, with the row it named.
    std::vector<std::pair<TGridExportState, int>> Notices;
    std::function<void(TGridExportState)> OnNotice;
    // Counts SetCellText calls, including those that write an unchanged text.
    int Writes = 0;

    // Outline nodes by real row: the span counts the node row.
    struct Node {
        int Span;
        bool Contracted;
    };
    std::map<int, Node> Nodes;
    // Every ExpandNode call in order, even one on a node that is already open.
    std::vector<int> Expanded;

    TSortSettings Sort;
    TSortIndexList Indexes{-1, -1};

    // operator[] inserts an empty text when the cell is missing and returns a reference that can
    // be assigned.
    std::string& Text(int ACol, int ARealRow) { return Texts[{ACol, ARealRow}]; }
    // Fills the real row from ACol on.
    void SetRow(int ARealRow, std::initializer_list<const char*> Values, int ACol = 0)
    {
        for (const char* V : Values)
            Texts[{ACol++, ARealRow}] = V;
    }
    // Rows stays the visible count, so TotalRowCount does not change.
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
    // Skips rows that are already hidden so that Rows drops once per row. For example,
    // ContractNode(2, 2) hides row 3, then ContractNode(1, 4) hides rows 2 and 4 only, leaving
    // Rows at 6 - 3 = 3.
    void ContractNode(int ARealRow, int ASpan)
    {
        Nodes[ARealRow] = {ASpan, true};
        for (int R = ARealRow + 1; R < ARealRow + ASpan; ++R)
            if (!HiddenRows.contains(R))
                HideRealRow(R);
    }

    // ---- TGridLines --------------------------------------------------------------------------
    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    int TotalColCount() const override { return Cols + NumHiddenColumns(); }
    int TotalRowCount() const override { return Rows + NumHiddenRows(); }
    int NumHiddenColumns() const override { return static_cast<int>(HiddenCols.size()); }
    int NumHiddenRows() const override { return static_cast<int>(HiddenRows.size()); }
    int FixedCols() const override { return FixedC; }
    int FixedRightCols() const override { return FixedRightC; }
    int FixedRows() const override { return FixedR; }
    int FixedFooters() const override { return FixedFooterR; }
    TRealCol ToReal(TShownCol ACol) const override { return TRealCol(Real(HiddenCols, ACol.Index())); }
    TShownCol ToShown(TRealCol ACol) const override { return TShownCol(Displ(HiddenCols, ACol.Index())); }
    TRealRow ToReal(TShownRow ARow) const override { return TRealRow(Real(HiddenRows, ARow.Index())); }
    TShownRow ToShown(TRealRow ARow) const override { return TShownRow(Displ(HiddenRows, ARow.Index())); }
    bool IsHidden(TRealCol ACol) const override { return HiddenCols.contains(ACol.Index()); }
    bool IsHidden(TRealRow ARow) const override { return HiddenRows.contains(ARow.Index()); }
    TShownCol CurrentCol() const override { return TShownCol(Current.X); }
    TShownRow CurrentRow() const override { return TShownRow(Current.Y); }
    plat::TGridRect Selection() const override { return Sel; }
    // The first normal column, always: the fake never scrolls sideways.
    TShownCol LeftCol() const override { return TShownCol(FixedC); }
    TShownRow TopRow() const override { return TShownRow(Top); }
    int VisibleColCount() const override { return Cols - FixedC; }
    int VisibleRowCount() const override { return VisibleRows; }
    // An unmerged cell is its own base.
    TStoredCell BaseCell(TRealCol ACol, TShownRow ARow) const override
    {
        const auto It = Merged.find({ACol.Index(), ARow.Index()});
        return It == Merged.end() ? TStoredCell{ACol, ARow}
                                  : TStoredCell{TRealCol(It->second.X), TShownRow(It->second.Y)};
    }
    bool IsMergedCell(TRealCol ACol, TShownRow ARow) const override
    {
        return Merged.contains({ACol.Index(), ARow.Index()});
    }
    bool IsMergedCell(TShownCol ACol, TShownRow ARow) const override { return IsMergedCell(ToReal(ACol), ARow); }
    // The blocks' spans are not kept: a find asks only for bases.
    plat::TPoint CellSpan(TRealCol, TShownRow) const override { return {0, 0}; }
    // Every cell is a block of one.
    plat::TGridRect ShownBlock(TShownCol ACol, TShownRow ARow) const override
    {
        return {ACol.Index(), ARow.Index(), ACol.Index(), ARow.Index()};
    }
    bool IsEditable(TShownCol, TShownRow) override { return true; }
    // Only the leading fixed lines count; right fixed columns and footers are not treated as
    // fixed.
    bool IsFixed(TShownCol ACol, TShownRow ARow) override { return ACol.Index() < FixedCols() || ARow.Index() < FixedRows(); }

    // ---- TFindHost --------------------------------------------------------------------------
    bool SetCurrentCol(TShownCol ACol) override
    {
        Current.X = ACol.Index();
        return true;
    }
    bool SetCurrentRow(TShownRow ARow) override
    {
        Current.Y = ARow.Index();
        return true;
    }
    bool SetTopRow(TShownRow ARow) override
    {
        Top = ARow.Index();
        return true;
    }
    bool FloatingFooterVisible() const override { return FooterVisible; }
    void BeginUpdate() override { ++Updates; }
    void EndUpdate() override { --Updates; }

    // The display hook gets the base's coordinates, not those that were asked for, so every cell
    // of a block shows the same text.
    std::string CellText(TRealCol ACol, TShownRow ARow) override
    {
        const TStoredCell B = BaseCell(ACol, ARow);
        std::string Value = Stored(B.Col, ToReal(B.Row));
        if (DisplText)
            DisplText(B.Col, B.Row, Value);
        return Value;
    }
    std::string CellPlainText(TRealCol ACol, TShownRow ARow) override { return CellText(ACol, ARow); }
    // A hidden row has no shown index, so it skips merges and the hook and reads storage directly.
    std::string GetAllCellText(TRealCol ACol, TRealRow ARow) override
    {
        if (IsHidden(ARow))
            return Stored(ACol, ARow);
        return CellText(ACol, ToShown(ARow));
    }
    // The reference points into Texts or at the static empty string, and holds only until Texts
    // changes.
    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override { return Stored(ACol, ToReal(ARow)); }
    void RawTextsOfRow(TShownRow ARow, std::span<const TRealCol> ACols,
                       std::span<const std::string*> ATexts) const override
    {
        // ATexts must hold at least as many slots as ACols.
        for (std::size_t I = 0; I < ACols.size(); ++I)
            ATexts[I] = &RawText(ACols[I], ARow);
    }
    // Its texts are written straight into the map, unseen: it tells a change at every ask, so
    // that no find keeps what it read for the next.
    std::uint64_t CellChanges() const override { return ++ChangesTold; }
    // Mutable, so that the const CellChanges can return a new value on each call.
    mutable std::uint64_t ChangesTold = 0;
    // The stored text is the shown one only when there is no hook and no merges.
    bool DisplayTextIsStored() const override { return !DisplText && Merged.empty(); }
    bool HasDisplTextEvent() const override { return static_cast<bool>(DisplText); }
    void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        const TStoredCell B = BaseCell(ACol, ARow);
        // Writes to the base's real row, so all cells of a merged block share one text.
        Texts[{B.Col.Index(), ToReal(B.Row).Index()}] = Value;
        ++Writes;
    }
    bool IsIgnoredColumn(TRealCol ACol) const override { return IgnoredCols.contains(ACol.Index()); }

    bool DisjunctRowSelect() const override { return Disjunct; }
    void ClearRowSelect() override { SelectedRows.clear(); }
    void SetRowSelect(TShownRow ARow, bool Select) override
    {
        if (Select)
            SelectedRows.insert(ARow.Index());
        else
            SelectedRows.erase(ARow.Index());
    }
    bool ShowModifiedEnabled() const override { return ShowModified; }
    void MarkRowModified(TShownRow ARow) override { Modified.insert(ARow.Index()); }

    // lower_bound followed by a decrement starts at the last node before the row, so a node row is
    // not covered by itself. The walk returns the nearest node whose span reaches the row. For
    // example, with nodes at 1 (span 4) and 2 (span 2), row 3 yields 2 and row 2 yields 1.
    std::optional<TRealRow> NodeRowCovering(TRealRow ARow) override
    {
        for (auto It = Nodes.lower_bound(ARow.Index()); It != Nodes.begin();) {
            --It;
            if (ARow.Index() < It->first + It->second.Span)
                return TRealRow(It->first);
        }
        return std::nullopt;
    }
    bool ExpandNode(TRealRow ARow) override
    {
        // at() throws when the row holds no node.
        Node& N = Nodes.at(ARow.Index());
        Expanded.push_back(ARow.Index());
        if (!N.Contracted)
            return true;
        N.Contracted = false;
        // Unhides every row in the span, including those of inner contracted nodes, which stay
        // marked Contracted. Rows grows only for rows that were actually hidden.
        for (int R = ARow.Index() + 1; R < ARow.Index() + N.Span; ++R)
            if (HiddenRows.erase(R))
                ++Rows;
        return true;
    }

    TSortSettings& SortSettings() override { return Sort; }
    TSortIndexList& SortIndexes() override { return Indexes; }

    void ExportNotification(TGridExportState AState, int ARow) override
    {
        Notices.emplace_back(AState, ARow);
        // Runs after the notice is logged, so the hook already sees it in Notices.
        if (OnNotice)
            OnNotice(AState);
    }

    int Updates = 0;

private:
    // A missing cell reads as a static empty string, so the returned reference stays valid.
    const std::string& Stored(TRealCol ACol, TRealRow ARow) const
    {
        static const std::string Empty;
        const auto It = Texts.find({ACol.Index(), ARow.Index()});
        return It == Texts.end() ? Empty : It->second;
    }
    // The index-th line that is not hidden.
    static int Real(const std::set<int>& Hidden, int AIndex)
    {
        // Walks the hidden indexes in ascending order, and each one at or below the running index
        // pushes it on. For example, with hidden {2, 3}, shown 2 becomes 3 and then 4.
        int Real = AIndex;
        for (int H : Hidden)
            if (H <= Real)
                ++Real;
        return Real;
    }
    static int Displ(const std::set<int>& Hidden, int AReal)
    {
        // Subtracts the hidden lines before the real index: with hidden {2}, real 4 shows as 3. A
        // hidden index maps to the shown index of the next visible line.
        int Before = 0;
        for (int H : Hidden)
            if (H < AReal)
                ++Before;
        return AReal - Before;
    }
};

}  // namespace skelda::grid::testing
