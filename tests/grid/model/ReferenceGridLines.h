#pragma once

// A plain-list model of the string grid's lines, stepped beside a real grid. Rows are entries in
// real order, each with its cells (one text and one record per real column: the record's tag and
// colour and the cell's check box), its height, its modified and disabled marks, whether it is
// hidden and why (by the user or code, by which filter pass, or by a contracted node) and its
// outline node; columns are entries in real order with their hidden flag; merged blocks name the
// rows and columns they cover, shown or parked with hidden rows. Cells hold "r<row>c<column>"
// (zero-padded, so that text order is number order) or, in every third column, one of four keys
// "k0" .. "k3" that sorting, grouping and filtering can find runs of. The column with id 0
// carries a record tag of row id + 1 in every row. The column with id 1 is coloured in some rows
// and holds check boxes in others.
//
// Where the order the grid chooses is free (a quick sort is not stable), the model checks the
// grid's result as a property - whole rows, in the order asked - and takes that order over. It
// tells the grid's rows apart by all they hold (texts, records, height, marks, node, blocks), as
// the grid shows them, and never writes to the grid to tell them apart: rows alike in all of it
// are alike to every check.
//
// After every step the law that no row is hidden beyond reach is checked: the grid's own check
// (FirstUnreachableHiddenRow) and the model's rows, each hidden row shown again through its
// reason.
//
// Steps are numbered so that fuzzers and random tests drive both alike; a new step is one more
// TKind.

#include "grid/cells/TCellProperties.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TFilter.h"
#include "grid/settings/TFilterData.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TIntList.h"
#include "platform/core/TStrings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace skelda::grid::testing {

class TReferenceGridLines {
public:
    enum TKind {
        HideRows,
        UnHideRows,
        FilterList,
        UnFilterList,
        UnHideAll,
        HideColumn,
        UnHideColumn,
        InsertRows,
        RemoveRows,
        MoveRow,
        SwapRows,
        MoveColumn,
        Merge,
        SplitAll,
        InsertCols,
        RemoveCols,
        AddColumn,
        SwapColumns,
        Sort,
        UnSort,
        GroupAndUnGroup,
        FilterOn,
        FilterOff,
        RemoveAllFilters,
        Zoom,
        AddNode,
        RemoveNode,
        ContractNode,
        ExpandNode,
        ContractAll,
        ExpandAll,
        RowHeight,
        Scroll,
        Clear,
        MergeCols,
        SwapCells,
        RemoveDuplicates,
        SubGroupAndUnGroup,
        SetRowCount,
        SetNodeSpan,
        UpdateNodeSpan,
        RemoveCheckedRows,
        ChildRow,
        KindCount
    };
    static constexpr int StepKinds = KindCount;

    // A client area of some rows, so that hit tests and cell rectangles have rows in view.
    static constexpr int ClientWidthPx = 420;
    static constexpr int ClientHeightPx = 330;

    TReferenceGridLines(TVezEzuzorEvad& AGrid, int ACols, int ARows)
        : FGrid(AGrid)
    {
        FGrid.SetBounds(0, 0, ClientWidthPx, ClientHeightPx);
        FGrid.SetColCount(ACols);
        FGrid.SetRowCount(ARows);
        for (int C = 0; C < ACols; ++C)
            FCols.push_back({FNextCol++, false});
        for (int R = 0; R < ARows; ++R) {
            FRows.push_back(NewRow());
            Fill(R, FRows.back());
        }
    }

    static const char* KindName(int AKind)
    {
        static const char* const Names[] = {
            "HideRows",     "UnHideRows",  "FilterList",      "UnFilterList", "UnHideAll",    "HideColumn",
            "UnHideColumn", "InsertRows",  "RemoveRows",      "MoveRow",      "SwapRows",     "MoveColumn",
            "Merge",        "SplitAll",    "InsertCols",      "RemoveCols",   "AddColumn",    "SwapColumns",
            "Sort",         "UnSort",      "GroupAndUnGroup", "FilterOn",     "FilterOff",    "RemoveAllFilters",
            "Zoom",         "AddNode",     "RemoveNode",      "ContractNode", "ExpandNode",   "ContractAll",
            "ExpandAll",    "RowHeight",   "Scroll",          "Clear",        "MergeCols",    "SwapCells",
            "RemoveDuplicates", "SubGroupAndUnGroup", "SetRowCount", "SetNodeSpan", "UpdateNodeSpan",
            "RemoveCheckedRows", "ChildRow"};
        return AKind >= 0 && AKind < KindCount ? Names[AKind] : "?";
    }

    // One step of kind AKind with two arguments (any values; each step maps them onto its own
    // range); a description of what was done, or an empty text for a step left out.
    std::string Step(int AKind, int A, int B)
    {
        FDifference.clear();
        return DoStep(AKind, std::abs(A), std::abs(B));
    }

private:

    std::string DoStep(int AKind, int A, int B)
    {
        switch (static_cast<TKind>(AKind)) {
        case HideRows: return DoHideRows(A, B);
        case UnHideRows: return DoUnHideRows(A, B);
        case FilterList: return DoFilterList(A, B);
        case UnFilterList: return DoUnFilterList();
        case UnHideAll: return DoUnHideAll(A);
        case HideColumn: return DoHideColumn(A);
        case UnHideColumn: return DoUnHideColumn(A);
        case InsertRows: return DoInsertRows(A, B);
        case RemoveRows: return DoRemoveRows(A, B);
        case MoveRow:
        case SwapRows: return DoMoveOrSwapRows(AKind == MoveRow, A, B);
        case MoveColumn: return DoMoveColumn(A, B);
        case Merge: return DoMerge(A, B);
        case SplitAll: return DoSplitAll();
        case InsertCols: return DoInsertCols(A, B, false);
        case AddColumn: return DoInsertCols(A, B, true);
        case RemoveCols: return DoRemoveCols(A, B);
        case SwapColumns: return DoSwapColumns(A, B);
        case Sort: return DoSort(A, B);
        case UnSort: return DoUnSort();
        case GroupAndUnGroup: return DoGroup(A, B, false);
        case SubGroupAndUnGroup: return DoGroup(A, B, true);
        case FilterOn: return DoFilterOn(A, B);
        case FilterOff: return DoFilterOff(A);
        case RemoveAllFilters: return DoRemoveAllFilters();
        case Zoom: return DoZoom(A);
        case AddNode: return DoAddNode(A, B);
        case RemoveNode:
        case ContractNode:
        case ExpandNode: return DoNode(AKind, A);
        case ContractAll: return DoContractAll();
        case ExpandAll: return DoExpandAll(A);
        case RowHeight: return DoRowHeight(A, B);
        case Scroll: return DoScroll(A);
        case Clear: return DoClear(A, B);
        case MergeCols: return DoMergeCols(A, B);
        case SwapCells: return DoSwapCells(A, B);
        case RemoveDuplicates: return DoRemoveDuplicates(A, B);
        case SetRowCount: return DoSetRowCount(A, B);
        case SetNodeSpan:
        case UpdateNodeSpan: return DoNodeSpan(AKind == SetNodeSpan, A, B);
        case RemoveCheckedRows: return DoRemoveCheckedRows(A, B);
        case ChildRow: return DoChildRow(A, B);
        case KindCount: break;
        }
        return {};
    }

public:
    // "" when the grid holds what the model says, else the first difference.
    std::string Mismatch() const
    {
        if (!FDifference.empty())
            return FDifference;
        if (FGrid.TotalRowCount() != static_cast<int>(FRows.size()) || FGrid.GetRowCount() != Shown())
            return "row counts " + std::to_string(FGrid.GetRowCount()) + " + " +
                   std::to_string(FGrid.NumHiddenRows()) + ", the model " + std::to_string(Shown()) + " + " +
                   std::to_string(static_cast<int>(FRows.size()) - Shown());
        if (FGrid.TotalColCount() != static_cast<int>(FCols.size()))
            return "column count " + std::to_string(FGrid.TotalColCount()) + ", the model " +
                   std::to_string(FCols.size());
        int Displ = 0;
        for (std::size_t C = 0; C < FCols.size(); ++C) {
            if (FCols[C].Hidden != FGrid.IsHiddenColumn(static_cast<int>(C)))
                return "column " + std::to_string(C) + " hidden flag";
            if (!FCols[C].Hidden && FGrid.RealColIndex(Displ++) != static_cast<int>(C))
                return "column " + std::to_string(C) + " map";
        }
        if (FGrid.GetColCount() != Displ)
            return "shown column count";
        int D = 0;
        for (int Real = 0; Real < static_cast<int>(FRows.size()); ++Real) {
            const TRow& R = FRows[static_cast<std::size_t>(Real)];
            const bool Hidden = R.Level >= 0;
            if (Hidden != FGrid.IsHiddenRow(Real))
                return "row " + std::to_string(R.Id) + " hidden flag at real " + std::to_string(Real);
            for (int C = 0; C < static_cast<int>(FCols.size()); ++C) {
                const std::string& Want = R.Cells[static_cast<std::size_t>(C)];
                const std::string Text = Hidden ? FGrid.GetAllCellText(C, Real) : FGrid.GetRawCell(C, D);
                if (Text != Want)
                    return "row " + std::to_string(R.Id) + (Hidden ? " (hidden)" : "") + " column " + std::to_string(C) +
                           " holds \"" + Text + "\", not \"" + Want + "\"";
                const TRecord& Kept = R.Records[static_cast<std::size_t>(C)];
                const TRecord Have = RecordOf(C, Real, Hidden ? -1 : D);
                const std::string Where = " row " + std::to_string(R.Id) + (Hidden ? " (hidden)" : "") + " column " +
                                          std::to_string(C);
                if (Have.Tag != Kept.Tag)
                    return "record of" + Where + " holds " + std::to_string(Have.Tag) + ", not " + std::to_string(Kept.Tag);
                if (Have.Coloured != Kept.Coloured)
                    return "record of" + Where + (Kept.Coloured ? " lost its colour" : " took a colour");
                if (Have.Box != Kept.Box)
                    return "check box of" + Where + " is " + BoxText(Have.Box) + ", not " + BoxText(Kept.Box);
            }
            if (Hidden)
                continue;
            if (FGrid.GetRowModified(D) != R.Modified || FGrid.GetRowEnabled(D) == R.Disabled)
                return "row " + std::to_string(R.Id) + " at " + std::to_string(D) + " is " +
                       (FGrid.GetRowModified(D) ? "modified" : "unmodified") + " and " +
                       (FGrid.GetRowEnabled(D) ? "enabled" : "disabled") + ", the model " +
                       (R.Modified ? "modified" : "unmodified") + " and " + (R.Disabled ? "disabled" : "enabled");
            if (FGrid.GetRowHeights(D) != R.HeightPx)
                return "height of row " + std::to_string(R.Id) + " is " + std::to_string(FGrid.GetRowHeights(D)) +
                       ", not " + std::to_string(R.HeightPx);
            if (FGrid.IsNode(D) != R.Node) {
                return "row " + std::to_string(R.Id) + (R.Node ? " lost its node" : " became a node");
            }
            if (R.Node && (FGrid.GetNodeSpan(D) != R.Span || FGrid.GetNodeState(D) != R.Contracted))
                return "node of row " + std::to_string(R.Id) + ": span " + std::to_string(FGrid.GetNodeSpan(D)) +
                       (FGrid.GetNodeState(D) ? " contracted" : " expanded") + ", the model " + std::to_string(R.Span) +
                       (R.Contracted ? " contracted" : " expanded");
            ++D;
        }
        if (FGrid.GetFilterLevel() != FPasses)
            return "filter level " + std::to_string(FGrid.GetFilterLevel()) + ", the model " + std::to_string(FPasses);
        if (FGrid.GetFilterActive() != FFilterActive)
            return std::string("filter ") + (FGrid.GetFilterActive() ? "active" : "inactive");
        if (const int Unreachable = FGrid.FirstUnreachableHiddenRow(); Unreachable >= 0)
            return "real row " + std::to_string(Unreachable) + " is hidden beyond reach";
        if (std::string Reach = ReachMismatch(); !Reach.empty())
            return Reach;
        if (std::string Blocks = BlockMismatch(); !Blocks.empty())
            return Blocks;
        return GeometryMismatch();
    }

private:
    // What a cell keeps besides its text: its record's application value and colour, and its
    // check box (-1 none, 0 unchecked, 1 checked).
    struct TRecord {
        int Tag = 0;
        bool Coloured = false;
        int Box = -1;
    };
    struct TRow;
    using TRows = std::vector<TRow>;
    struct TRow {
        int Id = 0;
        // 0: none kept (HideRowsEx); the row shows at the default height.
        int HeightPx = 0;
        // -1 shown, 0 hidden by the user or code, 1.. the filter pass, ByOutline by a contracted
        // node.
        int Level = -1;
        std::vector<std::string> Cells;
        std::vector<TRecord> Records;
        bool Node = false;
        int Span = 0;
        bool Contracted = false;
        bool Modified = false;
        bool Disabled = false;
    };
    static constexpr int ByOutline = 1 << 20;
    struct TCol {
        int Id;
        bool Hidden;
    };
    // A merged block by the ids of its columns and rows; parked while its rows are hidden.
    struct TBlock {
        std::vector<int> ColIds;
        std::vector<int> RowIds;
        bool Parked = false;
    };

    // ---- the model's own reading of itself --------------------------------------------------

    static std::string Label(int ARowId, int AColId)
    {
        if (AColId % 3 == 2)
            return "k" + std::to_string((ARowId * 7 + AColId * 3 + ARowId / 5) % 4);
        char Text[24];
        std::snprintf(Text, sizeof Text, "r%04dc%02d", ARowId, AColId);
        return Text;
    }
    // Column 0 tags its rows; the column of id 1 is coloured in some rows and has check boxes in
    // others; some rows are marked modified or disabled.
    TRow NewRow()
    {
        TRow R;
        R.Id = FNextRow++;
        R.HeightPx = R.Id % 3 == 0 ? FGrid.GetDefaultRowHeight() : 18 + R.Id % 9;
        for (const TCol& C : FCols) {
            R.Cells.push_back(Label(R.Id, C.Id));
            TRecord Record;
            Record.Tag = C.Id == 0 ? R.Id + 1 : 0;
            Record.Coloured = C.Id == 1 && R.Id % 5 == 2;
            Record.Box = C.Id == 1 && R.Id % 4 == 3 ? R.Id % 8 / 4 : -1;
            R.Records.push_back(Record);
        }
        R.Modified = R.Id % 7 == 3;
        R.Disabled = R.Id % 11 == 5;
        return R;
    }
    // Writes a new row's cells, records, marks and height through the grid, at display row D.
    void Fill(int D, const TRow& R)
    {
        for (int C = 0; C < static_cast<int>(FCols.size()); ++C) {
            FGrid.SetRawCell(C, D, R.Cells[static_cast<std::size_t>(C)]);
            const TRecord& Record = R.Records[static_cast<std::size_t>(C)];
            if (Record.Tag != 0)
                FGrid.SetCellObject(C, D, Record.Tag);
            if (Record.Coloured)
                FGrid.SetCellColor(C, D, plat::clRed);
            if (Record.Box >= 0)
                FGrid.AddCheckBox(C, FGrid.RealRowIndex(D), Record.Box == 1, false);
        }
        if (R.Modified)
            FGrid.SetRowModified(D, true);
        if (R.Disabled)
            FGrid.SetRowEnabled(D, false);
        if (R.Id % 3 != 0)
            FGrid.SetRowHeights(D, R.HeightPx);
    }
    // What the cell's own record, shown at display row ADispl or parked (-1), keeps.
    TRecord RecordOf(int ACol, int AReal, int ADispl) const
    {
        const TCellProperties* Record = nullptr;
        if (ADispl >= 0)
            Record = FGrid.FindCellProperties(ACol, ADispl);
        else if (const plat::TStrings* Parked = FGrid.GetHiddenRowStrings(AReal); Parked && ACol < Parked->Count())
            Record = dynamic_cast<const TCellProperties*>(Parked->GetObjects(ACol));
        TRecord Kept;
        if (!Record)
            return Kept;
        Kept.Tag = Record->GetCellObject();
        Kept.Coloured = Record->GetBrushColor() == plat::clRed;
        if (const auto* Box = dynamic_cast<const TCellGraphic*>(Record->GetGraphicObject());
            Box && Box->GetCellType() == ctCheckBox)
            Kept.Box = Box->GetCellBoolean() ? 1 : 0;
        return Kept;
    }
    static std::string BoxText(int ABox) { return ABox < 0 ? "none" : ABox ? "checked" : "unchecked"; }
    int Shown() const
    {
        return static_cast<int>(std::count_if(FRows.begin(), FRows.end(), [](const TRow& R) { return R.Level < 0; }));
    }
    int ShownCols() const
    {
        return static_cast<int>(std::count_if(FCols.begin(), FCols.end(), [](const TCol& C) { return !C.Hidden; }));
    }
    int RealOf(int ADispl) const
    {
        for (std::size_t I = 0; I < FRows.size(); ++I)
            if (FRows[I].Level < 0 && ADispl-- == 0)
                return static_cast<int>(I);
        return -1;
    }
    int DisplOf(int AReal) const
    {
        int D = 0;
        for (int I = 0; I < AReal; ++I)
            D += FRows[static_cast<std::size_t>(I)].Level < 0 ? 1 : 0;
        return D;
    }
    int RealColOf(int ADispl) const
    {
        for (std::size_t I = 0; I < FCols.size(); ++I)
            if (!FCols[I].Hidden && ADispl-- == 0)
                return static_cast<int>(I);
        return -1;
    }
    int ShownColsBefore(int ARealCol) const
    {
        return static_cast<int>(std::count_if(FCols.begin(), FCols.begin() + ARealCol, [](const TCol& C) { return !C.Hidden; }));
    }
    int ColIndexOf(int AId) const
    {
        for (std::size_t I = 0; I < FCols.size(); ++I)
            if (FCols[I].Id == AId)
                return static_cast<int>(I);
        return -1;
    }
    int RowIndexOf(int AId) const
    {
        for (std::size_t I = 0; I < FRows.size(); ++I)
            if (FRows[I].Id == AId)
                return static_cast<int>(I);
        return -1;
    }
    std::vector<int> ShownIds() const
    {
        std::vector<int> Ids;
        for (const TRow& R : FRows)
            if (R.Level < 0)
                Ids.push_back(R.Id);
        return Ids;
    }
    bool AnyHiddenColumn() const { return ShownCols() < static_cast<int>(FCols.size()); }
    bool AnyHiddenRow() const { return Shown() < static_cast<int>(FRows.size()); }
    // What a cell shows: a cell of a block shows the block's first cell.
    const std::string& ShownText(int AReal, int ACol) const
    {
        const int RowId = FRows[static_cast<std::size_t>(AReal)].Id;
        const int ColId = FCols[static_cast<std::size_t>(ACol)].Id;
        for (const TBlock& B : FBlocks)
            if (!B.Parked && std::find(B.RowIds.begin(), B.RowIds.end(), RowId) != B.RowIds.end() &&
                std::find(B.ColIds.begin(), B.ColIds.end(), ColId) != B.ColIds.end())
                return FRows[static_cast<std::size_t>(RowIndexOf(B.RowIds.front()))]
                    .Cells[static_cast<std::size_t>(ColIndexOf(B.ColIds.front()))];
        return FRows[static_cast<std::size_t>(AReal)].Cells[static_cast<std::size_t>(ACol)];
    }
    // The block lies wholly in the line (a column when AColumn) of id AId.
    static bool LiesIn(const TBlock& ABlock, bool AColumn, int AId)
    {
        const std::vector<int>& Ids = AColumn ? ABlock.ColIds : ABlock.RowIds;
        return Ids.size() == 1 && Ids.front() == AId;
    }
    static bool Holds(const TBlock& ABlock, bool AColumn, int AId)
    {
        const std::vector<int>& Ids = AColumn ? ABlock.ColIds : ABlock.RowIds;
        return std::find(Ids.begin(), Ids.end(), AId) != Ids.end();
    }
    // Two lines (columns when AColumn) exchanged: a block lying wholly in one of them goes along
    // with it, any other block holding a cell of either is split.
    void SplitBlocksAcrossExchange(bool AColumn, int AId1, int AId2)
    {
        std::erase_if(FBlocks, [&](const TBlock& B) {
            return (Holds(B, AColumn, AId1) && !LiesIn(B, AColumn, AId1)) ||
                   (Holds(B, AColumn, AId2) && !LiesIn(B, AColumn, AId2));
        });
    }
    // The outline belongs to its rows: column operations leave the nodes on them. The cells of
    // real column AIncoming are about to take column 0's place: a node whose row's cell there
    // holds a check box has no room left and is removed first, its rows shown, the last first.
    void NodeColumnGivesWayTo(int AIncoming)
    {
        const std::vector<int> Nodes = NodeRows();
        for (auto It = Nodes.rbegin(); It != Nodes.rend(); ++It) {
            TRow& N = FRows[static_cast<std::size_t>(*It)];
            if (N.Records[static_cast<std::size_t>(AIncoming)].Box < 0)
                continue;
            ShowSet(ExpandRows(*It));
            N.Node = false;
            N.Span = 0;
            N.Contracted = false;
        }
    }
    bool AnyNode() const
    {
        return std::any_of(FRows.begin(), FRows.end(), [](const TRow& R) { return R.Node; });
    }
    // A place in 0 .. ACount - 1: near the start, near the end or anywhere, as A says.
    static int Place(int A, int ACount)
    {
        if (ACount <= 0)
            return 0;
        const int Near = std::min(ACount, 3);
        switch (A % 4) {
        case 0: return (A / 4) % Near;
        case 1: return ACount - 1 - (A / 4) % Near;
        default: return (A / 4) % ACount;
        }
    }
    // The grid changed the shown rows or their order other than by sorting: the sort's
    // cross-reference may no longer tell where they were.
    void RowsChanged() { FOriginExact = false; }

    // ---- rows leaving and coming back, with the blocks they carry ---------------------------

    // Hides the listed real rows in one operation at ALevel; a hide that would leave no row shown
    // is none. Blocks wholly among them are parked, blocks they cut are split. False when refused.
    bool HideSet(std::vector<int> AReal, int ALevel)
    {
        std::sort(AReal.begin(), AReal.end());
        AReal.erase(std::unique(AReal.begin(), AReal.end()), AReal.end());
        std::erase_if(AReal, [&](int R) { return FRows[static_cast<std::size_t>(R)].Level >= 0; });
        if (static_cast<int>(AReal.size()) >= Shown())
            return false;
        std::set<int> Going;
        for (int R : AReal)
            Going.insert(FRows[static_cast<std::size_t>(R)].Id);
        ParkOrSplit(Going, false);
        for (int R : AReal)
            FRows[static_cast<std::size_t>(R)].Level = ALevel;
        RowsChanged();
        return true;
    }
    // Shows the listed real rows in one operation: a parked block comes back when all its rows do.
    void ShowSet(const std::vector<int>& AReal)
    {
        std::set<int> Coming;
        for (int R : AReal)
            if (FRows[static_cast<std::size_t>(R)].Level >= 0)
                Coming.insert(FRows[static_cast<std::size_t>(R)].Id);
        if (Coming.empty())
            return;
        ParkOrSplit(Coming, true);
        for (int R : AReal) {
            TRow& Row = FRows[static_cast<std::size_t>(R)];
            Row.Level = -1;
            if (Row.HeightPx == 0)
                Row.HeightPx = FGrid.GetDefaultRowHeight();
        }
        RowsChanged();
        NormaliseBlocks();
    }
    // The blocks (parked ones when AParked) of which all rows move go along with them; those of
    // which only some do are split.
    void ParkOrSplit(const std::set<int>& AIds, bool AParked)
    {
        std::vector<TBlock> Kept;
        for (TBlock& B : FBlocks) {
            const auto In = std::count_if(B.RowIds.begin(), B.RowIds.end(), [&](int Id) { return AIds.count(Id) > 0; });
            if (B.Parked == AParked && In == static_cast<long>(B.RowIds.size()))
                B.Parked = !AParked;
            else if (B.Parked == AParked && In > 0)
                continue;
            Kept.push_back(B);
        }
        FBlocks = std::move(Kept);
    }
    // Blocks whose lines no longer lie together, in their order, are split; so are blocks of a
    // line that went.
    void NormaliseBlocks()
    {
        std::erase_if(FBlocks, [&](const TBlock& B) {
            int Prev = -1;
            for (int Id : B.ColIds) {
                const int C = ColIndexOf(Id);
                if (C < 0 || (Prev >= 0 && C != Prev + 1))
                    return true;
                Prev = C;
            }
            Prev = -1;
            for (int Id : B.RowIds) {
                const int R = RowIndexOf(Id);
                if (R < 0 || (FRows[static_cast<std::size_t>(R)].Level >= 0) != B.Parked)
                    return true;
                // A parked block's rows may lie apart, with rows hidden by other steps between
                // them: it comes back if they come back together onto consecutive rows.
                const int At = B.Parked ? R : DisplOf(R);
                if (Prev >= 0 && (B.Parked ? At <= Prev : At != Prev + 1))
                    return true;
                Prev = At;
            }
            return false;
        });
    }
    // Blocks holding any of the cells (column and row ids) are split; parked blocks only with
    // AParkedToo, and all of them.
    void SplitBlocksOfCells(const std::set<std::pair<int, int>>& ACells, bool AParkedToo)
    {
        std::erase_if(FBlocks, [&](const TBlock& B) {
            if (B.Parked)
                return AParkedToo;
            for (int ColId : B.ColIds)
                for (int RowId : B.RowIds)
                    if (ACells.count({ColId, RowId}) > 0)
                        return true;
            return false;
        });
    }
    // Real rows go (ascending): a contracted node going with its row shows its rows first, which
    // stay; a block holding a row that goes is split.
    void RowsGo(const std::vector<int>& ASortedReal)
    {
        std::set<int> Ids;
        for (const int R : ASortedReal)
            Ids.insert(FRows[static_cast<std::size_t>(R)].Id);
        ExpandNodesAt(ASortedReal);
        SplitBlocksOfRows(Ids);
        for (auto It = ASortedReal.rbegin(); It != ASortedReal.rend(); ++It)
            FRows.erase(FRows.begin() + *It);
        RowsChanged();
    }
    // Blocks holding any of the rows (ids) are split.
    void SplitBlocksOfRows(const std::set<int>& AIds)
    {
        std::erase_if(FBlocks, [&](const TBlock& B) {
            return std::any_of(B.RowIds.begin(), B.RowIds.end(), [&](int Id) { return AIds.count(Id) > 0; });
        });
    }
    void SplitBlocksOfCols(const std::set<int>& AIds)
    {
        std::erase_if(FBlocks, [&](const TBlock& B) {
            return std::any_of(B.ColIds.begin(), B.ColIds.end(), [&](int Id) { return AIds.count(Id) > 0; });
        });
    }
    // A sort's exchanges among display rows AFirstDisplRow .. ALastDisplRow would tear apart the
    // shown blocks over more than one row that hold one of them: those are split. A block within
    // one row goes along with its row.
    void SplitBlocksTornBySort(int AFirstDisplRow, int ALastDisplRow)
    {
        std::erase_if(FBlocks, [&](const TBlock& B) {
            if (B.Parked || B.RowIds.size() < 2)
                return false;
            const int TopDisplRow = DisplOf(RowIndexOf(B.RowIds.front()));
            const int BottomDisplRow = TopDisplRow + static_cast<int>(B.RowIds.size()) - 1;
            return TopDisplRow <= ALastDisplRow && BottomDisplRow >= AFirstDisplRow;
        });
    }

    // ---- the steps ---------------------------------------------------------------------------

    // Real rows From .. To hidden by code (HideRows, or HideRowsEx, which keeps no height), or
    // the normal rows picked one by one (HideSelectedRows).
    std::string DoHideRows(int A, int B)
    {
        const int Total = static_cast<int>(FRows.size());
        const int Way = (B / 4) % 4;
        if (Way == 3 && Shown() > FGrid.GetFixedRows()) {
            std::vector<int> Picked;
            for (int V : {A, B})
                Picked.push_back(FGrid.GetFixedRows() + Place(V, Shown() - FGrid.GetFixedRows()));
            std::vector<int> Real;
            std::string What;
            for (const int D : Picked) {
                FGrid.SetRowSelect(D, true);
                Real.push_back(RealOf(D));
                What += "SetRowSelect(" + std::to_string(D) + ", true); ";
            }
            HideSet(Real, 0);
            FGrid.HideSelectedRows();
            FGrid.ClearRowSelect();
            return What + "HideSelectedRows(); ClearRowSelect()";
        }
        const int From = Place(A, Total + 1) - (A % 7 == 0 ? 1 : 0);
        const int To = From + B % 4;
        std::vector<int> Range;
        for (int R = std::max(From, 0); R <= std::min(To, Total - 1); ++R)
            if (FRows[static_cast<std::size_t>(R)].Level < 0)
                Range.push_back(R);
        const bool Hidden = HideSet(Range, 0);
        if (Way == 2) {
            for (const int R : Range)
                FRows[static_cast<std::size_t>(R)].HeightPx = Hidden ? 0 : FRows[static_cast<std::size_t>(R)].HeightPx;
            FGrid.HideRowsEx(From, To);
            return "HideRowsEx(" + std::to_string(From) + ", " + std::to_string(To) + ")";
        }
        FGrid.HideRows(From, To);
        return "HideRows(" + std::to_string(From) + ", " + std::to_string(To) + ")";
    }
    std::string DoUnHideRows(int A, int B)
    {
        const int Total = static_cast<int>(FRows.size());
        // Mostly a hidden row, so that something comes back.
        std::vector<int> HiddenRows;
        for (int R = 0; R < Total; ++R)
            if (FRows[static_cast<std::size_t>(R)].Level >= 0)
                HiddenRows.push_back(R);
        const int From = !HiddenRows.empty() && A % 5 != 0
                             ? HiddenRows[static_cast<std::size_t>(Place(A, static_cast<int>(HiddenRows.size())))]
                             : Place(A, Total + 1) - 1;
        const int To = From + B % 4;
        if (From >= 0 && From < Total && FRows[static_cast<std::size_t>(From)].Level >= 0) {
            std::vector<int> Range;
            for (int R = From; R <= std::min(To, Total - 1); ++R)
                Range.push_back(R);
            ShowSet(Range);
        }
        FGrid.UnHideRows(From, To);
        return "UnHideRows(" + std::to_string(From) + ", " + std::to_string(To) + ")";
    }
    // Display rows A and B (and one past the end) as a filter pass.
    std::string DoFilterList(int A, int B)
    {
        TIntList List(-1, -1);
        std::vector<int> Real;
        std::vector<int> Displ;
        for (int V : {A, B, A / 3 + B / 5}) {
            const int D = Place(V, Shown() + 1);
            Displ.push_back(D);
        }
        std::sort(Displ.begin(), Displ.end());
        for (int D : Displ) {
            List.Add(D);
            if (D < Shown())
                Real.push_back(RealOf(D));
        }
        std::sort(Real.begin(), Real.end());
        Real.erase(std::unique(Real.begin(), Real.end()), Real.end());
        // A pass that would leave no row shown is none.
        if (HideSet(Real, FPasses + 1))
            ++FPasses;
        FGrid.HideRowList(List);
        std::string Text = "HideRowList({";
        for (std::size_t I = 0; I < Displ.size(); ++I)
            Text += (I ? ", " : "") + std::to_string(Displ[I]);
        return Text + "})";
    }
    // The latest pass comes back.
    void TakeBackPass()
    {
        if (FPasses <= 0)
            return;
        std::vector<int> Back;
        for (std::size_t R = 0; R < FRows.size(); ++R)
            if (FRows[R].Level == FPasses)
                Back.push_back(static_cast<int>(R));
        ShowSet(Back);
        --FPasses;
        RowsChanged();
    }
    std::string DoUnFilterList()
    {
        TakeBackPass();
        FGrid.UnHideRowList();
        return "UnHideRowList()";
    }
    // Every hidden row shown (UnHideRowsAll), or dropped without showing it with every pass
    // (ClearHiddenRows), the parked blocks with them.
    std::string DoUnHideAll(int A)
    {
        if (A % 5 == 4) {
            std::erase_if(FRows, [](const TRow& R) { return R.Level >= 0; });
            std::erase_if(FBlocks, [](const TBlock& B) { return B.Parked; });
            FPasses = 0;
            RowsChanged();
            FGrid.ClearHiddenRows();
            return "ClearHiddenRows()";
        }
        // The runs of consecutive hidden rows come back one by one.
        for (std::size_t R = 0; R < FRows.size();) {
            if (FRows[R].Level < 0) {
                ++R;
                continue;
            }
            std::vector<int> Run;
            for (; R < FRows.size() && FRows[R].Level >= 0; ++R)
                Run.push_back(static_cast<int>(R));
            ShowSet(Run);
        }
        FGrid.UnHideRowsAll();
        return "UnHideRowsAll()";
    }
    std::string DoHideColumn(int A)
    {
        const int Col = Place(A, static_cast<int>(FCols.size()));
        // The node column goes only once every node is expanded.
        if (Col == 0 && !FCols[0].Hidden)
            ExpandAllNodes(true);
        if (!FCols[static_cast<std::size_t>(Col)].Hidden && ShownCols() > 1)
            FCols[static_cast<std::size_t>(Col)].Hidden = true;
        FGrid.HideColumn(Col);
        return "HideColumn(" + std::to_string(Col) + ")";
    }
    std::string DoUnHideColumn(int A)
    {
        int Col = Place(A, static_cast<int>(FCols.size()));
        // Mostly a hidden one.
        for (std::size_t C = 0; C < FCols.size() && A % 3 != 0; ++C)
            if (FCols[C].Hidden)
                Col = static_cast<int>(C);
        FCols[static_cast<std::size_t>(Col)].Hidden = false;
        FGrid.UnHideColumn(Col);
        return "UnHideColumn(" + std::to_string(Col) + ")";
    }
    // One to three rows opened at display row D: they take the real place of the row shown there,
    // after any hidden rows before it, and are written through the grid.
    // InsertRows, AddRow (one row after the last) or InsertNormalRow (one row where a real row,
    // maybe hidden, shows or would show).
    std::string DoInsertRows(int A, int B)
    {
        const int Way = (B / 3) % 4;
        int D = Place(A, Shown() + 1);
        if (Way == 2)
            D = Shown();
        std::vector<int> HiddenRows;
        for (int R = 0; R < static_cast<int>(FRows.size()); ++R)
            if (FRows[static_cast<std::size_t>(R)].Level >= 0)
                HiddenRows.push_back(R);
        const int NamedReal = Way == 3 && !HiddenRows.empty() && A % 2 == 0
                                  ? HiddenRows[static_cast<std::size_t>(Place(A / 2, static_cast<int>(HiddenRows.size())))]
                                  : (D < Shown() ? RealOf(D) : static_cast<int>(FRows.size()));
        if (Way == 3)
            D = DisplOf(NamedReal);
        const int Count = Way >= 2 ? 1 : 1 + B % 3;
        const int Real = D < Shown() ? RealOf(D) : static_cast<int>(FRows.size());
        // Rows opening among those a contracted node covers are named where they show after it
        // was expanded.
        ExpandNodesAround(Real, false);
        const int At = DisplOf(Real);
        std::string What;
        if (Way == 2) {
            FGrid.AddRow();
            What = "AddRow()";
        } else if (Way == 3) {
            FGrid.InsertNormalRow(NamedReal);
            What = "InsertNormalRow(" + std::to_string(NamedReal) + ")";
        } else {
            FGrid.InsertRows(D, Count);
            What = "InsertRows(" + std::to_string(D) + ", " + std::to_string(Count) + ")";
        }
        for (int K = 0; K < Count; ++K) {
            FRows.insert(FRows.begin() + Real + K, NewRow());
            Fill(At + K, FRows[static_cast<std::size_t>(Real + K)]);
        }
        // A block the rows open inside of is split.
        RowsChanged();
        NormaliseBlocks();
        return What;
    }
    // RemoveRows, DeleteRows, RemoveNormalRow (one row) or RemoveSelectedRows (the rows of a
    // selected block of normal rows).
    std::string DoRemoveRows(int A, int B)
    {
        const int D = Place(A, std::max(Shown(), 1));
        const int Way = (B / 3) % 4 == 3 && D < FGrid.GetFixedRows() ? 0 : (B / 3) % 4;
        const int Count = Way == 2 ? 1 : std::min(1 + B % 3, Shown() - D);
        if (Shown() - Count < 2)
            return {};
        std::vector<int> Real;
        for (int K = 0; K < Count; ++K)
            Real.push_back(RealOf(D + K));
        RowsGo(Real);
        const std::string Rows = std::to_string(D) + ", " + std::to_string(Count);
        switch (Way) {
        case 1: FGrid.DeleteRows(D, Count); return "DeleteRows(" + Rows + ")";
        case 2: FGrid.RemoveNormalRow(D); return "RemoveNormalRow(" + std::to_string(D) + ")";
        case 3:
            FGrid.SelectCells(FGrid.GetFixedCols(), D, FGrid.GetColCount() - 1, D + Count - 1);
            FGrid.RemoveSelectedRows();
            return "SelectCells(" + std::to_string(FGrid.GetFixedCols()) + ", " + std::to_string(D) + ", " +
                   std::to_string(FGrid.GetColCount() - 1) + ", " + std::to_string(D + Count - 1) +
                   "); RemoveSelectedRows()";
        default: FGrid.RemoveRows(D, Count); return "RemoveRows(" + Rows + ")";
        }
    }
    // The grid cut short to display row N: the rows from the first shown there on go, hidden ones
    // among them. A block reaching past the cut is cut to what stays (split when one cell is left),
    // a parked block losing a row is split. Or the grid grown by a few rows: they open after every
    // real row, blank, at the default height, while the grid was never cut (the rows a cut leaves
    // behind keep their cells and come back when the count grows again, as the library grid
    // keeps them).
    std::string DoSetRowCount(int A, int B)
    {
        if (B % 4 == 3 && !FEverCut) {
            const int Count = Shown() + 1 + (B / 4) % 3;
            while (Shown() < Count) {
                TRow Blank;
                Blank.Id = FNextRow++;
                Blank.HeightPx = FGrid.GetDefaultRowHeight();
                Blank.Cells.assign(FCols.size(), std::string());
                Blank.Records.assign(FCols.size(), TRecord{});
                FRows.push_back(Blank);
            }
            FGrid.SetRowCount(Count);
            RowsChanged();
            return "SetRowCount(" + std::to_string(Count) + ")";
        }
        if (Shown() <= 2)
            return {};
        const int Count = 2 + Place(A, Shown() - 2);
        const int Cut = RealOf(Count);
        std::set<int> Going;
        for (std::size_t R = static_cast<std::size_t>(Cut); R < FRows.size(); ++R)
            Going.insert(FRows[R].Id);
        std::vector<TBlock> Kept;
        for (TBlock B : FBlocks) {
            const std::size_t Cells = B.ColIds.size() * B.RowIds.size();
            std::erase_if(B.RowIds, [&](int Id) { return Going.count(Id) > 0; });
            const bool Cut = B.RowIds.size() * B.ColIds.size() < Cells;
            if (B.RowIds.empty() || (Cut && (B.Parked || B.RowIds.size() * B.ColIds.size() == 1)))
                continue;
            Kept.push_back(B);
        }
        FBlocks = std::move(Kept);
        // A node's span reaching past the cut keeps the rows left.
        for (int N = 0; N < Cut; ++N) {
            TRow& Row = FRows[static_cast<std::size_t>(N)];
            if (Row.Node && Row.Span > Cut - N)
                Row.Span = Cut - N;
        }
        FRows.erase(FRows.begin() + Cut, FRows.end());
        FEverCut = true;
        FGrid.SetRowCount(Count);
        RowsChanged();
        return "SetRowCount(" + std::to_string(Count) + ")";
    }
    // A shown row moved or two exchanged; the hidden rows keep their real places, so a contracted
    // node whose rows reach among the rows that change places is expanded first, and the rows
    // named move as named.
    std::string DoMoveOrSwapRows(bool AMove, int A, int B)
    {
        const int NamedRow1 = Place(A, Shown());
        const int NamedRow2 = Place(B, Shown());
        const int Real1 = RealOf(NamedRow1);
        const int Real2 = RealOf(NamedRow2);
        if (NamedRow1 != NamedRow2 && AMove) {
            ExpandNodesOver(std::min(Real1, Real2), std::max(Real1, Real2));
        } else if (NamedRow1 != NamedRow2) {
            ExpandNodesOver(Real1, Real1);
            ExpandNodesOver(Real2, Real2);
        }
        const int DisplRow1 = DisplOf(Real1);
        const int DisplRow2 = DisplOf(Real2);
        const int Id1 = FRows[static_cast<std::size_t>(RealOf(DisplRow1))].Id;
        const int Id2 = FRows[static_cast<std::size_t>(RealOf(DisplRow2))].Id;
        if (!AMove && DisplRow1 != DisplRow2)
            SplitBlocksAcrossExchange(false, Id1, Id2);
        std::vector<int> Slots;
        std::vector<TRow> Order;
        for (std::size_t R = 0; R < FRows.size(); ++R)
            if (FRows[R].Level < 0) {
                Slots.push_back(static_cast<int>(R));
                Order.push_back(FRows[R]);
            }
        if (AMove) {
            // A block the move tears apart is split; a block of the moved row alone goes along.
            const TRow Moved = Order[static_cast<std::size_t>(DisplRow1)];
            Order.erase(Order.begin() + DisplRow1);
            Order.insert(Order.begin() + DisplRow2, Moved);
            FGrid.MoveRow(NamedRow1, NamedRow2);
        } else {
            std::swap(Order[static_cast<std::size_t>(DisplRow1)], Order[static_cast<std::size_t>(DisplRow2)]);
            FGrid.SwapRows(NamedRow1, NamedRow2);
        }
        for (std::size_t I = 0; I < Slots.size(); ++I)
            FRows[static_cast<std::size_t>(Slots[I])] = Order[I];
        if (DisplRow1 != DisplRow2)
            RowsChanged();
        NormaliseBlocks();
        return std::string(AMove ? "MoveRow(" : "SwapRows(") + std::to_string(NamedRow1) + ", " +
               std::to_string(NamedRow2) + ")";
    }
    // Every row's cells of real column AFrom go to ATo, the columns between shifting by one.
    void MoveCells(int AFrom, int ATo)
    {
        const auto Rotate = [&](auto& List) {
            auto Moved = List[static_cast<std::size_t>(AFrom)];
            List.erase(List.begin() + AFrom);
            List.insert(List.begin() + ATo, Moved);
        };
        for (TRow& R : FRows) {
            Rotate(R.Cells);
            Rotate(R.Records);
        }
        Rotate(FCols);
    }
    // A shown column moved: its cells go from real column FromRealCol to ToRealCol with its hidden
    // neighbours keeping their order around it; a block lying wholly in it goes along, a block it
    // tears apart is split.
    std::string DoMoveColumn(int A, int B)
    {
        const int Cols = FGrid.GetColCount();
        const int FromDisplCol = Place(A, Cols);
        const int ToDisplCol = Place(B, Cols);
        const int FromRealCol = RealColOf(FromDisplCol);
        const int ToRealCol = RealColOf(ToDisplCol);
        if (FromRealCol != ToRealCol && (FromRealCol == 0 || ToRealCol == 0))
            NodeColumnGivesWayTo(FromRealCol == 0 ? 1 : FromRealCol);
        MoveCells(FromRealCol, ToRealCol);
        FGrid.MoveColumn(FromDisplCol, ToDisplCol);
        NormaliseBlocks();
        return "MoveColumn(" + std::to_string(FromDisplCol) + ", " + std::to_string(ToDisplCol) + ")";
    }
    // A block of one or two shown columns and one to three rows; a third of them a single cell.
    std::string DoMerge(int A, int B)
    {
        if (Shown() == 0)
            return {};
        const int DCol = Place(A, FGrid.GetColCount());
        const int Col = RealColOf(DCol);
        const int D = Place(B, Shown());
        const int SpanY = std::min(1 + (B / 7) % 3, Shown() - D);
        int SpanX = (A / 5) % 4 == 0 ? 2 : 1;
        if (Col + SpanX > static_cast<int>(FCols.size()))
            SpanX = 1;
        TBlock New;
        for (int C = Col; C < Col + SpanX; ++C)
            New.ColIds.push_back(FCols[static_cast<std::size_t>(C)].Id);
        for (int K = 0; K < SpanY; ++K)
            New.RowIds.push_back(FRows[static_cast<std::size_t>(RealOf(D + K))].Id);
        // Blocks the new one overlaps are split.
        std::erase_if(FBlocks, [&](const TBlock& Old) {
            if (Old.Parked)
                return false;
            const bool Cols = std::any_of(Old.ColIds.begin(), Old.ColIds.end(), [&](int Id) {
                return std::find(New.ColIds.begin(), New.ColIds.end(), Id) != New.ColIds.end();
            });
            const bool Rows = std::any_of(Old.RowIds.begin(), Old.RowIds.end(), [&](int Id) {
                return std::find(New.RowIds.begin(), New.RowIds.end(), Id) != New.RowIds.end();
            });
            return Cols && Rows;
        });
        FBlocks.push_back(New);
        FEverMerged = true;
        FGrid.MergeCells(Col, D, SpanX, SpanY);
        return "MergeCells(" + std::to_string(Col) + ", " + std::to_string(D) + ", " + std::to_string(SpanX) + ", " +
               std::to_string(SpanY) + ")";
    }
    std::string DoSplitAll()
    {
        std::erase_if(FBlocks, [](const TBlock& B) { return !B.Parked; });
        FGrid.SplitAllCells();
        return "SplitAllCells()";
    }
    // Empty columns opened at real column At (AddColumn: after the last real column, so that it
    // shows last whatever is hidden); the shown rows' cells of the first are written through the
    // grid.
    std::string DoInsertCols(int A, int B, bool AAdd)
    {
        const int AtRealCol = AAdd ? static_cast<int>(FCols.size()) : Place(A, static_cast<int>(FCols.size()) + 1);
        const int Count = AAdd ? 1 : 1 + B % 2;
        if (static_cast<int>(FCols.size()) + Count > 9)
            return {};
        for (int K = 0; K < Count; ++K) {
            FCols.insert(FCols.begin() + AtRealCol + K, TCol{FNextCol++, false});
            for (TRow& R : FRows) {
                R.Cells.insert(R.Cells.begin() + AtRealCol + K, std::string());
                R.Records.insert(R.Records.begin() + AtRealCol + K, TRecord{});
            }
        }
        if (AAdd)
            FGrid.AddColumn();
        else
            FGrid.InsertCols(AtRealCol, Count);
        const int ColId = FCols[static_cast<std::size_t>(AtRealCol)].Id;
        int D = 0;
        for (TRow& R : FRows)
            if (R.Level < 0) {
                R.Cells[static_cast<std::size_t>(AtRealCol)] = Label(R.Id, ColId);
                FGrid.SetRawCell(AtRealCol, D++, R.Cells[static_cast<std::size_t>(AtRealCol)]);
            }
        NormaliseBlocks();
        return (AAdd ? std::string("AddColumn()") : "InsertCols(" + std::to_string(AtRealCol) + ", " + std::to_string(Count) + ")") +
               " and column " + std::to_string(AtRealCol) + " written";
    }
    std::string DoRemoveCols(int A, int B)
    {
        const int At = Place(A, static_cast<int>(FCols.size()));
        const int Count = std::min(1 + B % 2, static_cast<int>(FCols.size()) - At);
        // The record column stays: it tells the rows apart. One column at least stays shown.
        std::set<int> Ids;
        int ShownGoing = 0;
        for (int C = At; C < At + Count; ++C) {
            Ids.insert(FCols[static_cast<std::size_t>(C)].Id);
            ShownGoing += FCols[static_cast<std::size_t>(C)].Hidden ? 0 : 1;
        }
        if (Ids.count(0) > 0 || ShownGoing >= ShownCols())
            return {};
        RemoveColumns(At, Count);
        FGrid.RemoveCols(At, Count);
        NormaliseBlocks();
        return "RemoveCols(" + std::to_string(At) + ", " + std::to_string(Count) + ")";
    }
    // Real columns AAt .. AAt + ACount - 1 go from every row; the column after them takes column
    // 0's place when they begin there.
    void RemoveColumns(int AAt, int ACount)
    {
        if (AAt == 0 && ACount < static_cast<int>(FCols.size()))
            NodeColumnGivesWayTo(ACount);
        std::set<int> Ids;
        for (int C = AAt; C < AAt + ACount; ++C)
            Ids.insert(FCols[static_cast<std::size_t>(C)].Id);
        SplitBlocksOfCols(Ids);
        FCols.erase(FCols.begin() + AAt, FCols.begin() + AAt + ACount);
        for (TRow& R : FRows) {
            R.Cells.erase(R.Cells.begin() + AAt, R.Cells.begin() + AAt + ACount);
            R.Records.erase(R.Records.begin() + AAt, R.Records.begin() + AAt + ACount);
        }
    }
    // Two shown columns exchange their cells in every row, shown or hidden.
    std::string DoSwapColumns(int A, int B)
    {
        const int RealCol1 = RealColOf(Place(A, FGrid.GetColCount()));
        const int RealCol2 = RealColOf(Place(B, FGrid.GetColCount()));
        if (RealCol1 != RealCol2 && (RealCol1 == 0 || RealCol2 == 0))
            NodeColumnGivesWayTo(RealCol1 == 0 ? RealCol2 : RealCol1);
        const int Id1 = FCols[static_cast<std::size_t>(RealCol1)].Id;
        const int Id2 = FCols[static_cast<std::size_t>(RealCol2)].Id;
        if (RealCol1 != RealCol2)
            SplitBlocksAcrossExchange(true, Id1, Id2);
        std::swap(FCols[static_cast<std::size_t>(RealCol1)].Id, FCols[static_cast<std::size_t>(RealCol2)].Id);
        for (TRow& R : FRows) {
            std::swap(R.Cells[static_cast<std::size_t>(RealCol1)], R.Cells[static_cast<std::size_t>(RealCol2)]);
            std::swap(R.Records[static_cast<std::size_t>(RealCol1)], R.Records[static_cast<std::size_t>(RealCol2)]);
        }
        FGrid.SwapColumns(RealCol1, RealCol2);
        NormaliseBlocks();
        return "SwapColumns(" + std::to_string(RealCol1) + ", " + std::to_string(RealCol2) + ")";
    }

    // ---- sorting and grouping: the grid's order checked as a property, then taken over -------

    // All a shown row holds that the checks read, as the model keeps it and as the grid shows it
    // at display row D: rows alike in all of it are alike to every check.
    std::string Signature(const TRow& ARow) const
    {
        std::string Text;
        for (std::size_t C = 0; C < FCols.size(); ++C) {
            const TRecord& R = ARow.Records[C];
            Text += ARow.Cells[C] + "|" + std::to_string(R.Tag) + (R.Coloured ? "c" : "") + BoxText(R.Box) + ";";
        }
        Text += std::to_string(ARow.HeightPx) + (ARow.Modified ? "m" : "") + (ARow.Disabled ? "d" : "");
        if (ARow.Node)
            Text += "n" + std::to_string(ARow.Span) + (ARow.Contracted ? "-" : "+");
        std::vector<std::pair<int, int>> Blocks;
        for (const TBlock& B : FBlocks)
            if (!B.Parked && B.RowIds.size() == 1 && B.RowIds.front() == ARow.Id)
                Blocks.emplace_back(ColIndexOf(B.ColIds.front()), ColIndexOf(B.ColIds.back()));
        std::sort(Blocks.begin(), Blocks.end());
        for (const auto& [Left, Right] : Blocks)
            Text += "b" + std::to_string(Left) + "-" + std::to_string(Right);
        return Text;
    }
    std::string GridSignature(int D) const
    {
        std::string Text;
        const int Real = FGrid.RealRowIndex(D);
        for (int C = 0; C < static_cast<int>(FCols.size()); ++C) {
            const TRecord R = RecordOf(C, Real, D);
            Text += FGrid.GetRawCell(C, D) + "|" + std::to_string(R.Tag) + (R.Coloured ? "c" : "") + BoxText(R.Box) +
                    ";";
        }
        Text += std::to_string(FGrid.GetRowHeights(D)) + (FGrid.GetRowModified(D) ? "m" : "") +
                (FGrid.GetRowEnabled(D) ? "" : "d");
        if (FGrid.IsNode(D))
            Text += "n" + std::to_string(FGrid.GetNodeSpan(D)) + (FGrid.GetNodeState(D) ? "-" : "+");
        std::vector<plat::TGridRect> Blocks = FGrid.MergedCells().Blocks();
        std::sort(Blocks.begin(), Blocks.end(),
                  [](const plat::TGridRect& X, const plat::TGridRect& Y) { return X.Left < Y.Left; });
        for (const plat::TGridRect& B : Blocks)
            if (B.Top == D && B.Bottom == D)
                Text += "b" + std::to_string(B.Left) + "-" + std::to_string(B.Right);
        return Text;
    }
    // The row ids the grid shows, told by what each row holds; -1 where the grid shows a row the
    // model has no shown row like. Rows alike go in the model's order, and are remembered as
    // alike: which of them the grid's sort cross-reference names where is not known.
    std::vector<int> GridShownIds()
    {
        std::map<std::string, std::vector<int>> Alike;
        for (auto It = FRows.rbegin(); It != FRows.rend(); ++It)
            if (It->Level < 0)
                Alike[Signature(*It)].push_back(It->Id);
        for (const auto& [Held, Ids] : Alike)
            for (std::size_t I = 1; I < Ids.size(); ++I)
                JoinAlike(Ids.front(), Ids[I]);
        std::vector<int> Ids;
        for (int D = 0; D < FGrid.GetRowCount(); ++D) {
            std::vector<int>& Candidates = Alike[GridSignature(D)];
            Ids.push_back(Candidates.empty() ? -1 : Candidates.back());
            if (!Candidates.empty())
                Candidates.pop_back();
        }
        return Ids;
    }
    // The rows of ids AId1 and AId2, and those alike to either, are alike.
    void JoinAlike(int AId1, int AId2)
    {
        const int Kept = std::min(AlikeOf(AId1), AlikeOf(AId2));
        const int Gone = std::max(AlikeOf(AId1), AlikeOf(AId2));
        if (Kept == Gone)
            return;
        for (auto& [Id, Class] : FAlike)
            if (Class == Gone)
                Class = Kept;
        FAlike[Gone] = Kept;
    }
    int AlikeOf(int AId) const
    {
        const auto It = FAlike.find(AId);
        return It == FAlike.end() ? AId : It->second;
    }
    // The shown rows from display row AFirst on take the order AIds names (a permutation of
    // them), in their real places; "" or what is wrong with AIds.
    std::string AdoptShownOrder(const std::vector<int>& AIds, int AFirst)
    {
        std::vector<int> Slots;
        for (std::size_t R = 0; R < FRows.size(); ++R)
            if (FRows[R].Level < 0)
                Slots.push_back(static_cast<int>(R));
        if (AIds.size() != Slots.size())
            return "the grid shows " + std::to_string(AIds.size()) + " rows, not " + std::to_string(Slots.size());
        std::map<int, TRow> ById;
        for (std::size_t I = static_cast<std::size_t>(AFirst); I < Slots.size(); ++I)
            ById[FRows[static_cast<std::size_t>(Slots[I])].Id] = FRows[static_cast<std::size_t>(Slots[I])];
        for (std::size_t I = 0; I < static_cast<std::size_t>(AFirst) && I < Slots.size(); ++I)
            if (AIds[I] != FRows[static_cast<std::size_t>(Slots[I])].Id)
                return "the fixed row " + std::to_string(I) + " moved";
        std::vector<TRow> Order;
        for (std::size_t I = static_cast<std::size_t>(AFirst); I < AIds.size(); ++I) {
            const auto It = ById.find(AIds[I]);
            if (It == ById.end())
                return "display row " + std::to_string(I) + " holds no row of those shown";
            Order.push_back(It->second);
            ById.erase(It);
        }
        for (std::size_t I = 0; I < Order.size(); ++I)
            FRows[static_cast<std::size_t>(Slots[I + static_cast<std::size_t>(AFirst)])] = Order[I];
        return {};
    }
    // What a sort by real column ARealCol compares: the text each shown row shows there (a block
    // shows its base's), by row id.
    std::map<int, std::string> SortKeys(int ARealCol) const
    {
        std::map<int, std::string> Keys;
        for (std::size_t Real = 0; Real < FRows.size(); ++Real)
            if (FRows[Real].Level < 0)
                Keys[FRows[Real].Id] = ShownText(static_cast<int>(Real), ARealCol);
        return Keys;
    }
    // A sort compares check boxes by their states, a column holding one in no text order.
    bool AnyBoxIn(int ARealCol) const
    {
        return std::any_of(FRows.begin(), FRows.end(), [&](const TRow& R) {
            return R.Level < 0 && R.Records[static_cast<std::size_t>(ARealCol)].Box >= 0;
        });
    }
    // The keys AKeys of real column ARealCol (by row id) in the shown rows from AFirst on (to
    // ALast, or the last) rise (or fall) with blanks at one end; "" or the first row out of order.
    std::string CheckOrder(const std::map<int, std::string>& AKeys, int ARealCol, int AFirst, bool AEitherWay,
                           bool ADescending, int ALast = -1) const
    {
        std::vector<std::string> Keys;
        for (const TRow& R : FRows)
            if (R.Level < 0)
                Keys.push_back(AKeys.at(R.Id));
        if (ALast >= 0 && static_cast<std::size_t>(ALast) + 1 < Keys.size())
            Keys.resize(static_cast<std::size_t>(ALast) + 1);
        Keys.erase(Keys.begin(), Keys.begin() + std::min<std::size_t>(Keys.size(), static_cast<std::size_t>(AFirst)));
        std::vector<std::string> Filled;
        for (const std::string& K : Keys)
            if (!K.empty())
                Filled.push_back(K);
        const auto FirstFilled = std::find_if(Keys.begin(), Keys.end(), [](const std::string& K) { return !K.empty(); });
        const auto LastFilled = std::find_if(Keys.rbegin(), Keys.rend(), [](const std::string& K) { return !K.empty(); });
        const bool BlanksAtBothEnds = !Filled.empty() && FirstFilled != Keys.begin() && LastFilled != Keys.rbegin();
        const bool BlankInside = !Filled.empty() && std::any_of(FirstFilled, LastFilled.base(), [](const std::string& K) {
            return K.empty();
        });
        if (BlanksAtBothEnds || BlankInside) {
            std::string All;
            for (std::size_t I = 0; I < Keys.size() && I < 20; ++I)
                All += " \"" + Keys[I] + "\"";
            return "the sort column's blank cells are not together at one end:" + All;
        }
        const bool Up = std::is_sorted(Filled.begin(), Filled.end());
        const bool Down = std::is_sorted(Filled.rbegin(), Filled.rend());
        if (AEitherWay ? !(Up || Down) : !(ADescending ? Down : Up))
            return std::string("the rows are not in ") + (ADescending ? "falling" : "rising") + " order of column " +
                   std::to_string(ARealCol);
        return {};
    }
    // A sort starts from the shown rows' order, which it answers: the cross-reference is made here
    // unless the grid keeps one that counts its rows.
    std::vector<int> SortFromHere()
    {
        std::vector<int> Before = ShownIds();
        if (FOrigins.empty()) {
            FOrigins = {Before};
            FOriginExact = true;
        } else if (!FOriginExact)
            FOrigins.push_back(Before);
        return Before;
    }
    std::string DoSort(int A, int B)
    {
        const int RealCol = Place(A, static_cast<int>(FCols.size()));
        const bool Descending = B % 2 == 1;
        if ((B / 4) % 4 == 3)
            return DoSortGroups(RealCol, Descending);
        // Nodes move with their rows while the rows they hide stay: the contracted nodes reaching
        // among the normal rows are expanded first.
        const int FixedRowsFirst = FGrid.GetFixedRows();
        if (Shown() - FixedRowsFirst > 1)
            ExpandNodesOver(RealOf(FixedRowsFirst), RealOf(Shown() - 1));
        SortFromHere();
        const int FixedRows = FGrid.GetFixedRows();
        if (Shown() > FixedRows + 1)
            SplitBlocksTornBySort(FixedRows, Shown() - 1);
        const std::map<int, std::string> Keys = SortKeys(RealCol);
        if (B % 4 < 2)
            FGrid.Sort(RealCol, Descending ? sdDescending : sdAscending);
        else {
            FGrid.SortSettings().SetDirection(Descending ? sdDescending : sdAscending);
            FGrid.SortByColumn(RealCol);
        }
        const std::string What = std::string(B % 4 < 2 ? "Sort(" : "SortByColumn(") + std::to_string(RealCol) + ", " +
                                  (Descending ? "descending" : "ascending") + ")";
        if (Shown() <= FGrid.GetFixedRows() + 1)
            return What;
        FDifference = AdoptShownOrder(GridShownIds(), FGrid.GetFixedRows());
        if (FDifference.empty() && !AnyBoxIn(RealCol))
            FDifference = CheckOrder(Keys, RealCol, FGrid.GetFixedRows(), false, Descending);
        return What;
    }
    // The rows of each expanded node of the deepest level among the normal rows, as display rows
    // from the row after the node over its span less one (hidden rows among them lengthen it),
    // sorted within that range (QSortGroup). The contracted nodes reaching into a range are
    // expanded first, and ranges are looked for again while that shows rows.
    std::vector<std::pair<int, int>> SortGroupsAmong(int AFirst, int ALast) const
    {
        int Deepest = -1;
        for (int D = AFirst; D <= ALast; ++D)
            if (FRows[static_cast<std::size_t>(RealOf(D))].Node)
                Deepest = std::max(Deepest, GridLevel(RealOf(D)));
        std::vector<std::pair<int, int>> Groups;
        for (int D = AFirst; D <= ALast; ++D) {
            const TRow& N = FRows[static_cast<std::size_t>(RealOf(D))];
            if (N.Node && !N.Contracted && GridLevel(RealOf(D)) == Deepest && N.Span - 1 > 1)
                Groups.emplace_back(D + 1, std::min(D + N.Span - 1, ALast));
        }
        return Groups;
    }
    std::string DoSortGroups(int ARealCol, bool ADescending)
    {
        const std::string What = std::string("SortSettings.Column = ") + std::to_string(ARealCol) + "; Direction = " +
                                 (ADescending ? "descending" : "ascending") + "; QSortGroup()";
        FGrid.SortSettings().SetColumn(ARealCol);
        FGrid.SortSettings().SetDirection(ADescending ? sdDescending : sdAscending);
        const int Fixed = FGrid.GetFixedRows();
        if (Shown() - Fixed <= 1) {
            FGrid.QSortGroup();
            return What;
        }
        for (int Count = -1; Count != Shown();) {
            Count = Shown();
            std::vector<std::pair<int, int>> Reals;
            for (const auto& [First, Last] : SortGroupsAmong(Fixed, Count - 1))
                Reals.emplace_back(RealOf(First), RealOf(Last));
            for (const auto& [First, Last] : Reals)
                if (First < Last)
                    ExpandNodesOver(First, Last);
        }
        const std::vector<int> Before = SortFromHere();
        const std::vector<std::pair<int, int>> Groups = SortGroupsAmong(Fixed, Shown() - 1);
        for (const auto& [First, Last] : Groups)
            SplitBlocksTornBySort(First, Last);
        const std::map<int, std::string> Keys = SortKeys(ARealCol);
        FGrid.QSortGroup();
        FDifference = AdoptShownOrder(GridShownIds(), Fixed);
        // Rows outside the ranges stay; each range holds its own rows, in order.
        const std::vector<int> After = ShownIds();
        for (std::size_t D = 0; D < After.size() && FDifference.empty(); ++D) {
            const bool Inside = std::any_of(Groups.begin(), Groups.end(), [&](const std::pair<int, int>& G) {
                return static_cast<int>(D) >= G.first && static_cast<int>(D) <= G.second;
            });
            if (!Inside && AlikeOf(After[D]) != AlikeOf(Before[D]))
                FDifference = "display row " + std::to_string(D) + " outside the sorted ranges moved";
        }
        for (const auto& [First, Last] : Groups) {
            std::vector<int> Was(Before.begin() + First, Before.begin() + Last + 1);
            std::vector<int> Now(After.begin() + First, After.begin() + Last + 1);
            for (std::vector<int>* Ids : {&Was, &Now}) {
                std::transform(Ids->begin(), Ids->end(), Ids->begin(), [&](int Id) { return AlikeOf(Id); });
                std::sort(Ids->begin(), Ids->end());
            }
            if (FDifference.empty() && Was != Now)
                FDifference = "the range " + std::to_string(First) + " .. " + std::to_string(Last) + " took other rows";
            if (FDifference.empty() && !AnyBoxIn(ARealCol))
                FDifference = CheckOrder(Keys, ARealCol, First, false, ADescending, Last);
        }
        return What;
    }
    // An unsort splits the blocks its exchanges would tear apart among the rows from the first
    // to the last it moves, ABefore and AAfter the shown rows' ids.
    void SplitBlocksTornByUnsort(const std::vector<int>& ABefore, const std::vector<int>& AAfter)
    {
        const auto Moves = [&](std::size_t ADisplRow) {
            return ADisplRow < ABefore.size() && ADisplRow < AAfter.size() && ABefore[ADisplRow] != AAfter[ADisplRow];
        };
        int FirstDisplRow = -1;
        int LastDisplRow = -1;
        for (std::size_t DisplRow = 0; DisplRow < ABefore.size(); ++DisplRow)
            if (Moves(DisplRow)) {
                FirstDisplRow = FirstDisplRow < 0 ? static_cast<int>(DisplRow) : FirstDisplRow;
                LastDisplRow = static_cast<int>(DisplRow);
            }
        if (FirstDisplRow >= 0)
            SplitBlocksTornBySort(FirstDisplRow, LastDisplRow);
    }
    std::string DoUnSort()
    {
        const std::vector<int> Before = ShownIds();
        FGrid.QUnSort();
        // Without a cross-reference the grid makes one and nothing moves; with one made while no
        // row came, went or moved since, the rows go back to that order; else either may be. An
        // order fits when the grid shows rows alike to those it names, row by row.
        std::vector<std::vector<int>> Orders;
        if (FOrigins.empty() || !FOriginExact)
            Orders.push_back(Before);
        if (!FOrigins.empty() && FOriginExact)
            Orders.push_back(FOrigins.front());
        else
            Orders.insert(Orders.end(), FOrigins.begin(), FOrigins.end());
        // Rows alike when a sort ordered them may stand in each other's places.
        std::vector<std::string> Shows;
        for (int D = 0; D < FGrid.GetRowCount(); ++D)
            Shows.push_back(GridSignature(D));
        const std::vector<int> Told = GridShownIds();
        std::vector<int> After;
        for (const std::vector<int>& Order : Orders) {
            std::vector<std::string> Named;
            bool AlikeRowByRow = Order.size() == Told.size();
            for (std::size_t I = 0; I < Order.size(); ++I) {
                const int Real = RowIndexOf(Order[I]);
                Named.push_back(Real < 0 ? std::string() : Signature(FRows[static_cast<std::size_t>(Real)]));
                AlikeRowByRow = AlikeRowByRow && AlikeOf(Order[I]) == AlikeOf(Told[I]);
            }
            if (Named == Shows || AlikeRowByRow) {
                After = Named == Shows ? Order : Told;
                break;
            }
        }
        const bool Fits = !After.empty() || Shows.empty();
        if (!Fits)
            After = Told;
        SplitBlocksTornByUnsort(Before, After);
        FDifference = AdoptShownOrder(After, 0);
        if (FDifference.empty() && !Fits)
            FDifference = After == Before ? "the unsort left the sorted order" : "the unsort gave an order no sort left";
        FOrigins = {ShownIds()};
        FOriginExact = true;
        return "QUnSort()";
    }
    // Grouped by a shown column and ungrouped again, maybe with the first group or every group
    // contracted in between: the shown rows come back as whole rows, sorted by the column when the grid sorts
    // for grouping, every cell where it was. The nodes the grid had go first, their rows shown;
    // rows hidden otherwise stay hidden.
    std::string DoGroup(int A, int B, bool ASub)
    {
        const int DisplCol = 1 + Place(A, std::max(FGrid.GetColCount() - 1, 1));
        const int RealCol = RealColOf(std::min(DisplCol, FGrid.GetColCount() - 1));
        const int Fixed = FGrid.GetFixedRows();
        if (RealCol <= 0 || Shown() <= Fixed)
            return {};
        std::string What;
        const bool Contract = B % 3 == 0;
        // Grouping in the order the rows stand now, sub-grouping aside.
        const bool Sorts = ASub || (A / 64) % 4 != 3;
        RemoveAllNodes();
        const std::vector<int> Before = ShownIds();
        // Grouping sorts the rows, takes the group column out while grouped and opens a header
        // row before each group: a block over more than one row is split where rows move or a
        // header opens inside it.
        if (Sorts)
            SplitBlocksTornBySort(Fixed, Shown() - 1);
        else
            SplitBlocksAcrossRuns(RealCol);
        const std::map<int, std::string> Keys = SortKeys(RealCol);
        SplitBlocksOfCols({FCols[static_cast<std::size_t>(RealCol)].Id});
        FGrid.SortSettings().SetAutoSortForGrouping(Sorts);
        FGrid.Group(RealCol);
        FGrid.SortSettings().SetAutoSortForGrouping(true);
        What += std::string(Sorts ? "" : "AutoSortForGrouping = false; ") + "Group(" + std::to_string(RealCol) + ")";
        // Sub-groups by a shown column of the grouped grid with a column after it, which takes
        // the sub-headers' texts; their cells are emptied while sub-grouped and written back.
        int SubCol = -1;
        if (ASub && FGrid.GetColCount() > 1) {
            const int SubDisplCol = 1 + Place(B / 3, FGrid.GetColCount() - 1);
            SubCol = FGrid.RealColIndex(std::min(SubDisplCol, FGrid.GetColCount() - 1));
            if (SubCol >= 1 && SubCol + 1 < FGrid.TotalColCount()) {
                FGrid.SubGroup(SubCol);
                What += "; SubGroup(" + std::to_string(SubCol) + ")";
            } else {
                SubCol = -1;
            }
        }
        if (Contract && FGrid.GetRowCount() > Fixed && (A / 256) % 2 == 1) {
            FGrid.ContractAll();
            What += "; ContractAll()";
        } else if (Contract && FGrid.GetRowCount() > Fixed) {
            FGrid.ContractNode(FGrid.RealRowIndex(Fixed));
            What += "; ContractNode(" + std::to_string(Fixed) + ")";
        }
        if (SubCol >= 0) {
            FGrid.SubUnGroup(SubCol);
            What += "; SubUnGroup(" + std::to_string(SubCol) + ")";
        }
        FGrid.UnGroup();
        What += "; UnGroup()";
        RowsChanged();
        FDifference = AdoptShownOrder(GridShownIds(), Fixed);
        if (FDifference.empty() && Sorts && !AnyBoxIn(RealCol))
            FDifference = CheckOrder(Keys, RealCol, Fixed, true, false);
        else if (FDifference.empty() && !Sorts && ShownIds() != Before)
            FDifference = "grouping without its sort moved rows";
        return What;
    }
    // Grouping without its sort opens a header before each run of equal texts of real column
    // ARealCol among the normal rows: a block over more than one row with a run starting inside
    // it is split.
    void SplitBlocksAcrossRuns(int ARealCol)
    {
        const int Fixed = FGrid.GetFixedRows();
        std::set<int> Starts;
        for (int D = Fixed; D < Shown(); ++D)
            if (D == Fixed || FRows[static_cast<std::size_t>(RealOf(D))].Cells[static_cast<std::size_t>(ARealCol)] !=
                                  FRows[static_cast<std::size_t>(RealOf(D - 1))].Cells[static_cast<std::size_t>(ARealCol)])
                Starts.insert(D);
        std::erase_if(FBlocks, [&](const TBlock& B) {
            if (B.Parked || B.RowIds.size() < 2)
                return false;
            const int Top = DisplOf(RowIndexOf(B.RowIds.front()));
            const int Bottom = Top + static_cast<int>(B.RowIds.size()) - 1;
            const auto Start = Starts.upper_bound(Top);
            return Start != Starts.end() && *Start <= Bottom;
        });
    }
    // One filter pass over the shown normal rows by a condition on one column.
    std::string DoFilterOn(int A, int B)
    {
        const int Col = Place(A, static_cast<int>(FCols.size()));
        const int Key = B % 4;
        std::string Condition;
        switch ((B / 4) % 4) {
        case 0: Condition = "k" + std::to_string(Key); break;
        case 1: Condition = "k" + std::to_string(Key) + "|k" + std::to_string((Key + 1) % 4); break;
        case 2: Condition = "!k" + std::to_string(Key); break;
        default: Condition = "*" + std::to_string(Key); break;
        }
        // The filter switched on, a pass applied while it may be on already, or switched on with
        // node rows tested too.
        const int Way = (B / 16) % 4;
        const bool Applied = Way == 2;
        const bool NodesToo = Way == 3;
        const std::string What = "Filter column " + std::to_string(Col) + " by \"" + Condition + "\"; " +
                                 (NodesToo ? "FilterNormalCellsOnly = false; " : "") +
                                 (Applied ? "ApplyFilter()" : "FilterActive = true");
        FGrid.Filter().Clear();
        TFilterData& Item = FGrid.Filter().Add();
        Item.SetColumn(Col);
        Item.SetCondition(Condition);
        const auto Matches = [&](const std::string& Text) {
            switch ((B / 4) % 4) {
            case 0: return Text == Condition;
            case 1: return Text == Condition.substr(0, 2) || Text == Condition.substr(3);
            case 2: return Text != Condition.substr(1);
            default: return !Text.empty() && Text.back() == Condition.back();
            }
        };
        if (!FFilterActive || Applied) {
            std::vector<int> Rejected;
            for (std::size_t R = 0; R < FRows.size(); ++R)
                // Node rows are no normal cells: the filter passes them unless told otherwise.
                if (FRows[R].Level < 0 && DisplOf(static_cast<int>(R)) >= FGrid.GetFixedRows() &&
                    (NodesToo || !FRows[R].Node) && !Matches(ShownText(static_cast<int>(R), Col)))
                    Rejected.push_back(static_cast<int>(R));
            if (HideSet(Rejected, FPasses + 1)) {
                ++FPasses;
                FFilterActive = FFilterActive || !Applied;
            }
        }
        FGrid.SetFilterNormalCellsOnly(!NodesToo);
        if (Applied)
            FGrid.ApplyFilter();
        else
            FGrid.SetFilterActive(true);
        FGrid.SetFilterNormalCellsOnly(true);
        return What;
    }
    // The filter switched off (its latest pass taken back), or the latest pass of any kind
    // taken back (RemoveLastFilter), which leaves the filter on while passes remain.
    std::string DoFilterOff(int A)
    {
        if (A % 3 == 2) {
            if (FPasses > 0) {
                TakeBackPass();
                FFilterActive = FFilterActive && FPasses > 0;
            }
            FGrid.RemoveLastFilter();
            return "RemoveLastFilter()";
        }
        if (FFilterActive) {
            TakeBackPass();
            FFilterActive = false;
        }
        FGrid.SetFilterActive(false);
        return "FilterActive = false";
    }
    std::string DoRemoveAllFilters()
    {
        // Without passes only the conditions go.
        if (FPasses > 0)
            FFilterActive = false;
        while (FPasses > 0)
            TakeBackPass();
        FGrid.RemoveAllFilters();
        return "RemoveAllFilters()";
    }
    std::string DoZoom(int A)
    {
        const int Step = (A % 5) - 2;
        const int Factor = FZoom + Step;
        if (Factor >= -10 && Factor <= 10) {
            FZoom = Factor;
            for (TRow& R : FRows)
                if (R.HeightPx > 0 && R.HeightPx + Step > 0)
                    R.HeightPx += Step;
        }
        FGrid.Zoom(Step);
        return "Zoom(" + std::to_string(Step) + ")";
    }

    // ---- the outline: nodes by real rows, each covering Span real rows from its own ----------

    int CoverEnd(int AReal) const;
    // A contracted node is marked expanded; the rows it hid within its span come back, whatever
    // rows were shown among them since, and rows hidden otherwise stay.
    std::vector<int> ExpandRows(int AReal);
    // The contracted nodes APick takes are expanded, their rows shown in one operation; none
    // while the outline hides no row.
    template <typename Pick>
    void ExpandNodesWhere(Pick APick);
    // Whether node row N's rows, its own and those it covers, reach into AFirst .. ALast.
    bool Reaches(int N, int AFirst, int ALast) const { return N <= ALast && CoverEnd(N) > AFirst; }
    void ExpandNodesOver(int AFirst, int ALast);
    // The contracted nodes whose own rows are among ARows.
    void ExpandNodesAt(const std::vector<int>& ARows);
    // The contracted nodes covering real row ARow below their own (with ASpanZeroOnly those
    // reaching to the next node).
    void ExpandNodesAround(int ARow, bool ASpanZeroOnly);
    // The rows the outline hides in AFrom .. AEnd - 1 that no contracted node covers come back.
    void ShowUncovered(int AFrom, int AEnd);
    // "" while every hidden row of the model is shown again through its reason.
    std::string ReachMismatch() const;
    std::vector<int> NodeRows() const;
    std::string DoAddNode(int A, int B);
    // A shown row's span set (SetNodeSpan) or moved by a delta (UpdateNodeSpan), mostly a node's,
    // contracted or not: a contracted node stays so over its new span, and the rows it hid that
    // no contracted node covers any more come back.
    std::string DoNodeSpan(bool ASet, int A, int B);
    // RemoveNode, ContractNode or ExpandNode of a node row, shown or hidden.
    std::string DoNode(int AKind, int A);
    // Those of the fixed rows too with AFixedRowsToo.
    void ExpandAllNodes(bool AFixedRowsToo = false);
    // Every node goes, fixed rows' too, each contracted one's rows shown first.
    void RemoveAllNodes();
    // ExpandAll, or RemoveAllNodes.
    std::string DoExpandAll(int A);
    std::string DoContractAll();
    // Shown rows cleared, maybe every one while others are hidden: whole rows (ClearRows) or a
    // block of real columns (ClearRect). Clearing frees the cells' records with their check boxes,
    // which splits a block holding a cleared cell. A cleared node cell takes its node along, a
    // contracted one's rows shown first.
    std::string DoClear(int A, int B);
    // ClearNormalCells (AWay 0), Clear (1) or ClearAll (2).
    std::string DoClearGrid(int AWay);
    // Two real columns joined: each normal row's own cell of the first, shown or hidden, takes the
    // second's text after a separator, and the second goes. The record column stays, and so
    // does one shown column.
    std::string DoMergeCols(int A, int B);
    // Two shown cells exchange their texts and records; a block holding either is split. A node
    // stays on its row; one whose column-0 cell is exchanged for a check box is removed, its rows
    // shown first.
    std::string DoSwapCells(int A, int B);
    // The normal rows showing a text of the column seen in a row above go, all read before any
    // goes: a block shows its base's text in every cell, and the rows a node parks stay, shown
    // first when their node's row goes.
    std::string DoRemoveDuplicates(int A, int B);
    // The normal rows whose check box in a column is checked (or unchecked) go, as RemoveRows
    // takes them: a contracted node among them shows its rows first.
    std::string DoRemoveCheckedRows(int A, int B);
    // The grid's level of node row AReal, shown or hidden: the model keeps no levels, which
    // follow the grid's own bookkeeping of spans made and changed, and reads them where the
    // outline finds a row's owner.
    int GridLevel(int AReal) const;
    // The node owning real row AReal as the outline finds it: the nearest node above of a lower
    // level (below a node row's own) whose rows reach it; a node row without one owns itself.
    int ParentOf(int AReal) const;
    // The node and its ancestors, each of a level below the one before, change their spans by
    // ADelta (a span-0 node and a span that would fall below one row keep theirs) and are
    // expanded.
    void ResizeLineage(int AParent, int ADelta);
    // A row opened into the span of the node owning a row (InsertChildRow, InsertAt rows below
    // it; at 0 on a node row the new row opens below and takes the node row's texts and tags) or
    // that row removed from it (RemoveChildRow): the owner and its ancestors are expanded first,
    // and their spans grow or shrink by the row. A row still hidden then is left alone.
    std::string DoChildRow(int A, int B);
    std::string DoRowHeight(int A, int B);
    std::string DoScroll(int A);

    // ---- comparing blocks and geometry ---------------------------------------------------------

    // The active blocks as the grid should list them, in real columns and display rows.
    std::vector<plat::TGridRect> ExpectedBlocks() const;
    static std::string RectText(const plat::TGridRect& R);
    std::string BlockMismatch() const;
    // The cells of the rows in view: CellRect from the row heights and column widths, and the hit
    // test of the middle of each cell naming it again.
    std::string GeometryMismatch() const;

    TVezEzuzorEvad& FGrid;
    std::vector<TRow> FRows;
    std::vector<TCol> FCols;
    std::vector<TBlock> FBlocks;
    int FPasses = 0;
    bool FEverMerged = false;
    bool FEverCut = false;
    bool FFilterActive = false;
    int FZoom = 0;
    int FNextRow = 0;
    int FNextCol = 0;
    // The shown rows' orders an unsort may go back to: exactly the first while no row came, went
    // or moved since the sort's cross-reference was made, else any of them (or none).
    std::vector<std::vector<int>> FOrigins;
    bool FOriginExact = false;
    // Row ids alike when the grid ordered them, by the least id alike: the id of each row alike
    // to another.
    std::map<int, int> FAlike;
    std::string FDifference;
};

}  // namespace skelda::grid::testing

#include "tests/grid/model/ReferenceGridLinesOutline.h"
