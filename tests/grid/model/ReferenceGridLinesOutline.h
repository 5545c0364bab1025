/*
 * Holds a reference model of a grid's rows, columns and merged blocks, and applies each outline or
 * editing step to it before making the matching call on FGrid. Each Do step returns a text naming
 * that call, or an empty string when it skips the step and calls nothing. A row's Level tells its
 * state: below 0 means shown, ByOutline means hidden by a contracted node, and other values mean
 * hidden by a filter pass. Contracting and expanding move rows between shown and ByOutline through
 * HideSet and ShowSet, while RealOf and DisplOf convert between real and display indexes. The
 * mismatch checks compare the model with the grid after steps, returning an empty string when they
 * agree and a text naming the first difference otherwise.
 */
#pragma once

// The reference model's outline steps, the steps that came after it (clears, joined columns,
// exchanged cells, removed duplicates, row heights, scrolling) and its checks of blocks and
// geometry, defined apart from the class so that each file stays readable. Included by
// ReferenceGridLines.h only.

#include "tests/grid/model/ReferenceGridLines.h"

#include <tuple>

namespace skelda::grid::testing {

// Returns one past the last row a node at AReal covers. A positive span reaches that many rows,
// counting the node, and is cut at the row count; a span of 0 or below reaches up to the next node
// row. Example: with 10 rows, a node at 3 with span 4 ends at 7; with span 0 and the next node at
// 6, it ends at 6.
inline int TReferenceGridLines::CoverEnd(int AReal) const
{
    const int Total = static_cast<int>(FRows.size());
    const TRow& R = FRows[static_cast<std::size_t>(AReal)];
    if (R.Span > 0)
        return std::min(AReal + R.Span, Total);
    for (int N = AReal + 1; N < Total; ++N)
        if (FRows[static_cast<std::size_t>(N)].Node)
            return N;
    return Total;
}

// Marks a contracted node expanded and returns the rows of its reach hidden by the outline, so the
// caller can pass them to ShowSet; rows hidden by a filter stay hidden. A row that is not a
// contracted node gives an empty list and is left unchanged.
inline std::vector<int> TReferenceGridLines::ExpandRows(int AReal)
{
    TRow& N = FRows[static_cast<std::size_t>(AReal)];
    std::vector<int> Rows;
    if (!N.Node || !N.Contracted)
        return Rows;
    N.Contracted = false;
    const int End = CoverEnd(AReal);
    for (int R = AReal + 1; R < End; ++R)
        if (FRows[static_cast<std::size_t>(R)].Level == ByOutline)
            Rows.push_back(R);
    return Rows;
}

template <typename Pick>
inline void TReferenceGridLines::ExpandNodesWhere(Pick APick)
{
    // While the outline hides no row no node loses one: every node stays as it is.
    if (std::none_of(FRows.begin(), FRows.end(), [](const TRow& R) { return R.Level == ByOutline; }))
        return;
    // Every node is picked before any is expanded, so the predicate never sees a node that this
    // same call has already expanded.
    std::vector<int> Picked;
    for (const int N : NodeRows())
        if (FRows[static_cast<std::size_t>(N)].Contracted && APick(N))
            Picked.push_back(N);
    std::vector<int> Rows;
    for (const int N : Picked)
        for (const int R : ExpandRows(N))
            Rows.push_back(R);
    // Nested nodes reach over the same rows, so the lists overlap and are deduplicated before they
    // are shown.
    std::sort(Rows.begin(), Rows.end());
    Rows.erase(std::unique(Rows.begin(), Rows.end()), Rows.end());
    ShowSet(Rows);
}

inline void TReferenceGridLines::ExpandNodesOver(int AFirst, int ALast)
{
    ExpandNodesWhere([&](int N) { return Reaches(N, AFirst, ALast); });
}

inline void TReferenceGridLines::ExpandNodesAt(const std::vector<int>& ARows)
{
    ExpandNodesWhere([&](int N) { return std::find(ARows.begin(), ARows.end(), N) != ARows.end(); });
}

// Picks contracted nodes above ARow whose reach goes past it. With ASpanZeroOnly, only nodes whose
// span is 0 or below are picked. Example: a node at 2 with span 0 and the next node at 8 reaches
// row 5, because 2 < 5 and 8 > 5.
inline void TReferenceGridLines::ExpandNodesAround(int ARow, bool ASpanZeroOnly)
{
    ExpandNodesWhere([&](int N) {
        return N < ARow && CoverEnd(N) > ARow && (!ASpanZeroOnly || FRows[static_cast<std::size_t>(N)].Span <= 0);
    });
}

// Shows the outline-hidden rows in [AFrom, AEnd) that no contracted node above still covers. After
// a span shrinks, this frees the rows it no longer reaches, while rows inside another contraction
// stay hidden.
inline void TReferenceGridLines::ShowUncovered(int AFrom, int AEnd)
{
    const auto Covered = [&](int R) {
        for (int N = 0; N < R; ++N)
            if (FRows[static_cast<std::size_t>(N)].Node && FRows[static_cast<std::size_t>(N)].Contracted &&
                CoverEnd(N) > R)
                return true;
        return false;
    };
    std::vector<int> Rows;
    for (int R = std::max(AFrom, 0); R < AEnd; ++R)
        if (FRows[static_cast<std::size_t>(R)].Level == ByOutline && !Covered(R))
            Rows.push_back(R);
    ShowSet(Rows);
}

// Checks the model's own hiding. Each ByOutline row must lie in the reach of some contracted node
// above it, and each filter-hidden row's pass must not be above FPasses. The first row that breaks
// either rule is named.
inline std::string TReferenceGridLines::ReachMismatch() const
{
    for (int R = 0; R < static_cast<int>(FRows.size()); ++R) {
        const TRow& Row = FRows[static_cast<std::size_t>(R)];
        if (Row.Level == ByOutline) {
            bool Covered = false;
            for (int N = 0; N < R && !Covered; ++N)
                Covered = FRows[static_cast<std::size_t>(N)].Node && FRows[static_cast<std::size_t>(N)].Contracted &&
                          CoverEnd(N) > R;
            if (!Covered)
                return "the model hides row " + std::to_string(Row.Id) + " for no contracted node";
        } else if (Row.Level > FPasses) {
            return "the model hides row " + std::to_string(Row.Id) + " by a filter pass no longer counted";
        }
    }
    return {};
}

// Real indexes of all node rows, in ascending order; hidden nodes are included.
inline std::vector<int> TReferenceGridLines::NodeRows() const
{
    std::vector<int> Rows;
    for (std::size_t R = 0; R < FRows.size(); ++R)
        if (FRows[R].Node)
            Rows.push_back(static_cast<int>(R));
    return Rows;
}

// With no shown row nothing is added and the grid is not called.
inline std::string TReferenceGridLines::DoAddNode(int A, int B)
{
    if (Shown() == 0)
        return {};
    const int D = Place(A, Shown());
    const int Real = RealOf(D);
    // The span is cut to the rows from Real to the end. Example: with 10 rows, Real 8 and B = 12,
    // 12 % 7 = 5 is cut to 2. The grid call below still gets B % 7 as it is.
    const int Span = std::clamp(B % 7, 0, static_cast<int>(FRows.size()) - Real);
    // A node made where one is replaces it, its rows shown first; one made where a span-0 node
    // reaches cuts that reach short, and that node is expanded first.
    ShowSet(ExpandRows(Real));
    ExpandNodesAround(Real, true);
    TRow& R = FRows[static_cast<std::size_t>(Real)];
    R.Node = true;
    R.Span = Span;
    R.Contracted = false;
    // The node takes the place of any cell object of column 0.
    R.Records.front().Box = -1;
    FGrid.AddNode(Real, B % 7);
    return "AddNode(" + std::to_string(Real) + ", " + std::to_string(B % 7) + ")";
}

// Sets or changes a node's span by the display row of the node. The model changes only when the
// picked row is a node; the grid is called in either case.
inline std::string TReferenceGridLines::DoNodeSpan(bool ASet, int A, int B)
{
    if (Shown() == 0)
        return {};
    // Picking from shown nodes makes most steps hit a real node. When A % 6 == 0, or no node is
    // shown, any shown row is picked, including rows that are not nodes.
    std::vector<int> ShownNodes;
    for (const int N : NodeRows())
        if (FRows[static_cast<std::size_t>(N)].Level < 0)
            ShownNodes.push_back(N);
    const int Real = ShownNodes.empty() || A % 6 == 0
                         ? RealOf(Place(A, Shown()))
                         : ShownNodes[static_cast<std::size_t>(Place(A, static_cast<int>(ShownNodes.size())))];
    const int D = DisplOf(Real);
    // Spans of no rows, of a few, past the last row; deltas either way, to a span below 0 too.
    const int Span = B % 10 == 9 ? 1000 : B % 9;
    // Delta runs from -3 to 3. Example: B = 19 gives Span 1000 (19 % 10 == 9) and Delta 19 % 7 - 3
    // = 2.
    const int Delta = B % 7 - 3;
    TRow& N = FRows[static_cast<std::size_t>(Real)];
    if (N.Node) {
        const int OldEnd = CoverEnd(Real);
        N.Span = ASet ? Span : N.Span + Delta;
        // Only a shrinking reach gives a non-empty range here; when the span grows, the new end is
        // past the old one and nothing is shown. A span driven below 0 falls back to reaching the
        // next node.
        ShowUncovered(CoverEnd(Real), OldEnd);
    }
    if (ASet) {
        FGrid.SetNodeSpan(D, Span);
        return "SetNodeSpan(" + std::to_string(D) + ", " + std::to_string(Span) + ")";
    }
    FGrid.UpdateNodeSpan(D, Delta);
    return "UpdateNodeSpan(" + std::to_string(D) + ", " + std::to_string(Delta) + ")";
}

// AKind picks ContractNode, ExpandNode or RemoveNode. When A % 6 == 0, or no node exists, the row
// is any real row, hidden or not a node; the model then stays as it is, and the grid is still
// called.
inline std::string TReferenceGridLines::DoNode(int AKind, int A)
{
    const std::vector<int> Nodes = NodeRows();
    const int Real = Nodes.empty() || A % 6 == 0 ? Place(A, static_cast<int>(FRows.size()))
                                                 : Nodes[static_cast<std::size_t>(Place(A, static_cast<int>(Nodes.size())))];
    TRow& N = FRows[static_cast<std::size_t>(Real)];
    // A shown row's state set by its display row: a node's contracted or expanded as by real row.
    const bool ByState = AKind != RemoveNode && A % 5 == 4 && N.Level < 0;
    if (AKind == ContractNode) {
        // A node contracts below the fixed rows, while the column of its glyph shows.
        if (N.Node && !N.Contracted && N.Level < 0 && Real >= FGrid.GetFixedRows() && !FCols[0].Hidden) {
            // Only shown rows in the reach get ByOutline; rows already hidden by a filter or an
            // inner contraction keep their Level.
            N.Contracted = true;
            std::vector<int> Rows;
            for (int R = Real + 1; R < CoverEnd(Real); ++R) {
                TRow& Inner = FRows[static_cast<std::size_t>(R)];
                if (Inner.Level >= 0)
                    continue;
                Rows.push_back(R);
                // Its hidden rows now belong to this contraction, unless it reaches past it.
                if (Inner.Node && CoverEnd(R) <= CoverEnd(Real))
                    Inner.Contracted = false;
            }
            // When the conditions above fail, the model is left unchanged, and the later checks
            // expect the grid to have changed nothing either.
            HideSet(Rows, ByOutline);
        }
        if (ByState) {
            FGrid.SetNodeState(DisplOf(Real), true);
            return "SetNodeState(" + std::to_string(DisplOf(Real)) + ", true)";
        }
        FGrid.ContractNode(Real);
        return "ContractNode(" + std::to_string(Real) + ")";
    }
    // Both ExpandNode and RemoveNode first show the rows a contracted node hid. For a row that is
    // not a contracted node, this shows nothing.
    ShowSet(ExpandRows(Real));
    if (AKind == ExpandNode && ByState) {
        FGrid.SetNodeState(DisplOf(Real), false);
        return "SetNodeState(" + std::to_string(DisplOf(Real)) + ", false)";
    }
    if (AKind == ExpandNode) {
        FGrid.ExpandNode(Real);
        return "ExpandNode(" + std::to_string(Real) + ")";
    }
    // A removed node loses its span and state, so CoverEnd and NodeRows no longer count it.
    N.Node = false;
    N.Span = 0;
    N.Contracted = false;
    FGrid.RemoveNode(Real);
    return "RemoveNode(" + std::to_string(Real) + ")";
}

// Without AFixedRowsToo, nodes in the fixed rows keep their state. The rows of nested nodes
// overlap and are deduplicated before they are shown.
inline void TReferenceGridLines::ExpandAllNodes(bool AFixedRowsToo)
{
    std::vector<int> Rows;
    for (int N : NodeRows())
        if (AFixedRowsToo || N >= FGrid.GetFixedRows())
            for (int R : ExpandRows(N))
                Rows.push_back(R);
    std::sort(Rows.begin(), Rows.end());
    Rows.erase(std::unique(Rows.begin(), Rows.end()), Rows.end());
    ShowSet(Rows);
}

// Expands every node, fixed rows included, and only then clears the node flags on every row.
// Clearing first would leave rows at ByOutline with no node to account for them.
inline void TReferenceGridLines::RemoveAllNodes()
{
    std::vector<int> Rows;
    for (int N : NodeRows())
        for (int R : ExpandRows(N))
            Rows.push_back(R);
    std::sort(Rows.begin(), Rows.end());
    Rows.erase(std::unique(Rows.begin(), Rows.end()), Rows.end());
    ShowSet(Rows);
    for (TRow& R : FRows) {
        R.Node = false;
        R.Span = 0;
        R.Contracted = false;
    }
}

inline std::string TReferenceGridLines::DoExpandAll(int A)
{
    // One value of A in four removes the nodes instead of expanding them.
    if (A % 4 == 3) {
        RemoveAllNodes();
        FGrid.RemoveAllNodes();
        return "RemoveAllNodes()";
    }
    ExpandAllNodes();
    FGrid.ExpandAll();
    return "ExpandAll()";
}

// Expands everything first, then contracts only the outermost shown nodes at or below the fixed
// rows. Example: with 1 fixed row and nodes at 2 (reach ending at 7) and at 4, node 2 contracts,
// Next becomes 7 and node 4 is skipped, so it stays expanded inside it.
inline std::string TReferenceGridLines::DoContractAll()
{
    ExpandAllNodes();
    std::vector<int> Rows;
    int Next = FGrid.GetFixedRows();
    for (int N : NodeRows()) {
        TRow& Node = FRows[static_cast<std::size_t>(N)];
        // A node inside an earlier contraction, a hidden node, or any node while column 0 is
        // hidden is left alone; with column 0 hidden, nothing contracts.
        if (N < Next || Node.Level >= 0 || FCols[0].Hidden)
            continue;
        Node.Contracted = true;
        Next = CoverEnd(N);
        for (int R = N + 1; R < Next; ++R)
            if (FRows[static_cast<std::size_t>(R)].Level < 0)
                Rows.push_back(R);
    }
    // Filter-hidden rows inside a reach were not collected, so they keep their filter Level.
    HideSet(Rows, ByOutline);
    FGrid.ContractAll();
    return "ContractAll()";
}

// Clears cells of shown rows by display row, over columns indexed in FCols. Example: B = 11 is
// odd, so only part of each row is cleared; Count is at most 1 + 11 % 3 = 3; Col2 is Col1 + (11 /
// 8) % 3 = Col1 + 1, cut at the last column; and (11 / 64) % 8 = 0, so the whole grid is not
// cleared.
inline std::string TReferenceGridLines::DoClear(int A, int B)
{
    const int Rows = Shown();
    const int Cols = static_cast<int>(FCols.size());
    if (Rows == 0)
        return {};
    // Values 5 to 7 of (B / 64) % 8 pick the three whole-grid clears, ways 0 to 2.
    if ((B / 64) % 8 >= 5)
        return DoClearGrid((B / 64) % 8 - 5);
    const bool AllRows = A % 3 == 0;
    const int First = AllRows ? 0 : Place(A / 3, Rows);
    const int Count = AllRows ? Rows : std::min(1 + B % 3, Rows - First);
    const bool WholeRows = B % 2 == 0;
    const int Col1 = WholeRows ? 0 : Place(B / 2, Cols);
    const int Col2 = WholeRows ? Cols - 1 : std::min(Col1 + (B / 8) % 3, Cols - 1);
    std::vector<int> Real;
    for (int D = First; D < First + Count; ++D)
        Real.push_back(RealOf(D));
    // A node goes with its cell's record: a contracted one shows its rows first, and the rows
    // cleared are those named.
    if (Col1 == 0)
        ExpandNodesAt(Real);
    // Cleared holds (column Id, row Id) pairs, so the blocks are matched by identity rather than
    // by position.
    std::set<std::pair<int, int>> Cleared;
    for (const int R : Real) {
        TRow& Row = FRows[static_cast<std::size_t>(R)];
        for (int C = Col1; C <= Col2; ++C) {
            Row.Cells[static_cast<std::size_t>(C)].clear();
            Row.Records[static_cast<std::size_t>(C)] = TRecord{};
            Cleared.insert({FCols[static_cast<std::size_t>(C)].Id, Row.Id});
        }
        if (Col1 == 0) {
            Row.Node = false;
            Row.Span = 0;
            Row.Contracted = false;
        }
    }
    SplitBlocksOfCells(Cleared, false);
    if (WholeRows) {
        FGrid.ClearRows(First, Count);
        return "ClearRows(" + std::to_string(First) + ", " + std::to_string(Count) + ")";
    }
    // ClearRect takes the columns and then the display rows, with inclusive bounds on both.
    FGrid.ClearRect(Col1, First, Col2, First + Count - 1);
    return "ClearRect(" + std::to_string(Col1) + ", " + std::to_string(First) + ", " + std::to_string(Col2) + ", " +
           std::to_string(First + Count - 1) + ")";
}

// AWay 0 is ClearNormalCells, 1 is Clear, and anything else is ClearAll.
inline std::string TReferenceGridLines::DoClearGrid(int AWay)
{
    // ClearNormalCells keeps the fixed rows and the fixed columns, real column 0 among them, and
    // with it the nodes; Clear, or ClearNormalCells without a fixed column, removes every node
    // first, its rows shown; ClearAll empties the hidden rows too.
    const bool Normal = AWay == 0;
    if (!Normal || FGrid.GetFixedCols() == 0)
        RemoveAllNodes();
    const int FirstCol = Normal ? FGrid.GetFixedCols() : 0;
    const int FirstRow = Normal ? FGrid.GetFixedRows() : 0;
    std::set<std::pair<int, int>> Cleared;
    for (int Real = 0; Real < static_cast<int>(FRows.size()); ++Real) {
        TRow& Row = FRows[static_cast<std::size_t>(Real)];
        const bool Hidden = Row.Level >= 0;
        // Hidden rows are skipped unless AWay is 2. Shown rows above FirstRow, which are the fixed
        // rows for ClearNormalCells, keep their cells.
        if (Hidden ? AWay != 2 : DisplOf(Real) < FirstRow)
            continue;
        for (int C = FirstCol; C < static_cast<int>(FCols.size()); ++C) {
            Row.Cells[static_cast<std::size_t>(C)].clear();
            Row.Records[static_cast<std::size_t>(C)] = TRecord{};
            Cleared.insert({FCols[static_cast<std::size_t>(C)].Id, Row.Id});
        }
    }
    SplitBlocksOfCells(Cleared, AWay == 2);
    switch (AWay) {
    case 0: FGrid.ClearNormalCells(); return "ClearNormalCells()";
    case 1: FGrid.Clear(); return "Clear()";
    default: FGrid.ClearAll(); return "ClearAll()";
    }
}

// Appends Col2's text to Col1 in rows from the fixed-row count down, then removes Col2 from the
// model and the grid.
inline std::string TReferenceGridLines::DoMergeCols(int A, int B)
{
    const int Cols = static_cast<int>(FCols.size());
    const int Col1 = Place(A, Cols);
    const int Col2 = Place(B, Cols);
    const TCol& Second = FCols[static_cast<std::size_t>(Col2)];
    // Nothing is done when both picks land on one column, when Col2's Id is 0, or when Col2 is the
    // last shown column, since removing it would leave none shown.
    if (Col1 == Col2 || Second.Id == 0 || (!Second.Hidden && ShownCols() <= 1))
        return {};
    // A separator the sort takes for no sign, date or time.
    const std::string Separator = A % 2 == 0 ? "_" : "";
    for (std::size_t Real = 0; Real < FRows.size(); ++Real) {
        TRow& R = FRows[Real];
        if (DisplOf(static_cast<int>(Real)) >= FGrid.GetFixedRows())
            R.Cells[static_cast<std::size_t>(Col1)] += Separator + R.Cells[static_cast<std::size_t>(Col2)];
    }
    RemoveColumns(Col2, 1);
    FGrid.MergeCols(Col1, Col2, Separator);
    NormaliseBlocks();
    return "MergeCols(" + std::to_string(Col1) + ", " + std::to_string(Col2) + ", \"" + Separator + "\")";
}

// When both cells are the same, the model is left unchanged and only the grid is called.
inline std::string TReferenceGridLines::DoSwapCells(int A, int B)
{
    const int Rows = Shown();
    const int Cols = static_cast<int>(FCols.size());
    if (Rows == 0)
        return {};
    const int Col1 = Place(A, Cols);
    const int Col2 = Place(B, Cols);
    // Rows come from A / 5 and B / 5, so they vary apart from the columns picked by A and B.
    const int D1 = Place(A / 5, Rows);
    const int D2 = Place(B / 5, Rows);
    if (Col1 != Col2 || D1 != D2) {
        const int Real1 = RealOf(D1);
        const int Real2 = RealOf(D2);
        // A node whose column-0 cell takes a check box makes way, its rows shown first; a node
        // coming along from column 0 stays on its row and brings nothing.
        const auto MakesWay = [&](int ACol, int AReal, int AIncomingCol, int AIncomingReal) {
            const TRow& Row = FRows[static_cast<std::size_t>(AReal)];
            const TRow& Incoming = FRows[static_cast<std::size_t>(AIncomingReal)];
            return ACol == 0 && AnyNode() && Row.Node && Incoming.Records[static_cast<std::size_t>(AIncomingCol)].Box >= 0;
        };
        // Each direction of the swap is checked, since either cell may be a node's column-0 cell
        // receiving a box.
        for (const auto& [Col, Real, OtherCol, OtherReal] :
             {std::tuple{Col1, Real1, Col2, Real2}, std::tuple{Col2, Real2, Col1, Real1}})
            if (MakesWay(Col, Real, OtherCol, OtherReal)) {
                ShowSet(ExpandRows(Real));
                TRow& Row = FRows[static_cast<std::size_t>(Real)];
                Row.Node = false;
                Row.Span = 0;
                Row.Contracted = false;
            }
        TRow& R1 = FRows[static_cast<std::size_t>(Real1)];
        TRow& R2 = FRows[static_cast<std::size_t>(Real2)];
        // Any unparked block holding either swapped cell is dropped, because its content no longer
        // matches.
        const auto Splits = [&](const TBlock& Block) {
            return !Block.Parked && ((Holds(Block, true, FCols[static_cast<std::size_t>(Col1)].Id) &&
                                      Holds(Block, false, R1.Id)) ||
                                     (Holds(Block, true, FCols[static_cast<std::size_t>(Col2)].Id) &&
                                      Holds(Block, false, R2.Id)));
        };
        std::erase_if(FBlocks, Splits);
        std::swap(R1.Cells[static_cast<std::size_t>(Col1)], R2.Cells[static_cast<std::size_t>(Col2)]);
        std::swap(R1.Records[static_cast<std::size_t>(Col1)], R2.Records[static_cast<std::size_t>(Col2)]);
    }
    FGrid.SwapCells({Col1, D1}, {Col2, D2});
    return "SwapCells((" + std::to_string(Col1) + ", " + std::to_string(D1) + "), (" + std::to_string(Col2) +
           ", " + std::to_string(D2) + "))";
}

// The column is picked as a display column and mapped to its real one. Shown rows below the fixed
// ones are scanned in display order: the first row with a text stays, and later rows with the same
// text go.
inline std::string TReferenceGridLines::DoRemoveDuplicates(int A, int B)
{
    const int DisplCol = Place(A, FGrid.GetColCount());
    const int Col = RealColOf(DisplCol);
    const bool DoCase = B % 2 == 1;
    std::set<std::string> Seen;
    std::vector<int> Going;
    for (int D = FGrid.GetFixedRows(); D < Shown(); ++D) {
        const int Real = RealOf(D);
        std::string Text = ShownText(Real, Col);
        // Without case, texts are compared uppercased byte by byte, so "abc" and "ABC" match and
        // the second goes; with case, both stay.
        if (!DoCase)
            std::transform(Text.begin(), Text.end(), Text.begin(), [](unsigned char Ch) { return std::toupper(Ch); });
        if (!Seen.insert(Text).second)
            Going.push_back(Real);
    }
    // RowsGo takes real rows, and it runs before the grid call.
    RowsGo(Going);
    FGrid.RemoveDuplicates(DisplCol, DoCase);
    return "RemoveDuplicates(" + std::to_string(DisplCol) + (DoCase ? ", with case)" : ", without case)");
}

inline std::string TReferenceGridLines::DoRemoveCheckedRows(int A, int B)
{
    // Unlike RemoveDuplicates, the column here indexes FCols directly.
    const int Col = Place(A, static_cast<int>(FCols.size()));
    const bool Checked = B % 2 == 1;
    std::vector<int> Going;
    for (int D = FGrid.GetFixedRows(); D < Shown(); ++D) {
        const int Real = RealOf(D);
        // Box 1 is checked and 0 is unchecked; any other Box value matches neither, so such rows
        // stay.
        if (FRows[static_cast<std::size_t>(Real)].Records[static_cast<std::size_t>(Col)].Box == (Checked ? 1 : 0))
            Going.push_back(Real);
    }
    // The grid keeps a row at least.
    if (static_cast<int>(Going.size()) >= Shown())
        return {};
    // A refused step leaves both the model and the grid untouched.
    RowsGo(Going);
    FGrid.RemoveCheckedRows(Col, Checked);
    return "RemoveCheckedRows(" + std::to_string(Col) + (Checked ? ", checked)" : ", unchecked)");
}

// A shown row's level is read from the grid by display row, with values below 0 read as 0. A
// hidden row's level is read from the cell-properties object on its parked strings, and is 0 when
// there is none.
inline int TReferenceGridLines::GridLevel(int AReal) const
{
    if (FRows[static_cast<std::size_t>(AReal)].Level < 0)
        return std::max(FGrid.GetRowLevel(DisplOf(AReal)), 0);
    const plat::TStrings* Parked = FGrid.GetHiddenRowStrings(AReal);
    const auto* Record = Parked && Parked->Count() > 0 ? dynamic_cast<const TCellProperties*>(Parked->GetObjects(0)) : nullptr;
    return Record ? Record->GetNodeLevel() : 0;
}

// Finds the nearest node above AReal with a lower level whose reach includes AReal; a row that is
// not a node accepts any level. Example: a node at 2 with level 1 reaching to 8, and one at 4 with
// level 2 reaching to 6. Row 7 skips node 4 because 7 is not below 6 and level 2 is above 1, then
// returns 2.
inline int TReferenceGridLines::ParentOf(int AReal) const
{
    if (!AnyNode() || AReal < 0 || AReal >= static_cast<int>(FRows.size()))
        return -1;
    const bool OwnNode = FRows[static_cast<std::size_t>(AReal)].Node;
    const int Wanted = OwnNode ? GridLevel(AReal) : 65535;
    for (int N = AReal - 1; N >= 0; --N) {
        if (!FRows[static_cast<std::size_t>(N)].Node)
            continue;
        // The search never looks into the fixed rows.
        if (N < FGrid.GetFixedRows())
            break;
        const int Level = GridLevel(N);
        if (Level >= Wanted)
            continue;
        if (AReal < CoverEnd(N))
            return N;
        // A level-1 node that does not reach AReal ends the search, since no lower level lies
        // beyond it.
        if (Level <= 1)
            break;
    }
    // A node without a parent is its own lineage root; any other row without a parent gives -1.
    return OwnNode ? AReal : -1;
}

// Expands the node AParent and the ancestors above it, and adds ADelta to each positive span that
// stays at 1 or more. Spans of 0 or below reach to the next node and are left alone. ADelta 0 only
// expands the lineage.
inline void TReferenceGridLines::ResizeLineage(int AParent, int ADelta)
{
    const auto Resize = [&](int N) {
        TRow& Node = FRows[static_cast<std::size_t>(N)];
        if (Node.Node && Node.Span > 0 && Node.Span + ADelta >= 1)
            Node.Span += ADelta;
        ShowSet(ExpandRows(N));
    };
    Resize(AParent);
    // The walk stops at level 1, in the fixed rows, or when the found parent's level is not
    // strictly lower.
    for (int Current = AParent; GridLevel(Current) > 1 && Current >= FGrid.GetFixedRows();) {
        const int Ancestor = ParentOf(Current);
        if (Ancestor < 0 || GridLevel(Ancestor) >= GridLevel(Current))
            break;
        Resize(Ancestor);
        Current = Ancestor;
    }
}

// Inserts or removes a child row. Mostly the row is one in a node's reach, found as the node plus
// (B / 2) modulo its reach length. Example: a node at 4 reaching to 9 with B = 13 gives 4 + 6 % 5
// = 5.
inline std::string TReferenceGridLines::DoChildRow(int A, int B)
{
    if (Shown() <= 2)
        return {};
    const bool Insert = B % 2 == 0;
    // Mostly a row of a node's span, shown or hidden.
    const std::vector<int> Nodes = NodeRows();
    int Real = RealOf(Place(A, Shown()));
    if (!Nodes.empty() && A % 3 != 0) {
        const int N = Nodes[static_cast<std::size_t>(Place(A / 3, static_cast<int>(Nodes.size())))];
        Real = N + (B / 2) % std::max(CoverEnd(N) - N, 1);
    }
    const int InsertAt = (B / 16) % 3;
    const std::string What = Insert ? "InsertChildRow(" + std::to_string(Real) + ", " + std::to_string(InsertAt) + ")"
                                    : "RemoveChildRow(" + std::to_string(Real) + ")";
    // The lineage is expanded before any change, so the row and its neighbours are shown when they
    // are not hidden by a filter.
    const int Parent = ParentOf(Real);
    if (Parent >= 0)
        ResizeLineage(Parent, 0);
    // A row still hidden after the expansion is left unchanged in the model, and the grid is still
    // called.
    if (FRows[static_cast<std::size_t>(Real)].Level >= 0) {
        Insert ? FGrid.InsertChildRow(Real, InsertAt) : FGrid.RemoveChildRow(Real);
        return What;
    }
    // A removed row takes one row off every positive span in its lineage.
    if (!Insert) {
        if (Parent >= 0)
            ResizeLineage(Parent, -1);
        RowsGo({Real});
        FGrid.RemoveChildRow(Real);
        return What;
    }
    // Inserting at 0 on a node row puts the new row just below it, and the new row takes over the
    // node row's texts. Otherwise InsertAt counts display rows from Real, so 0 inserts above Real.
    const bool MoveDown = FRows[static_cast<std::size_t>(Real)].Node && InsertAt == 0;
    const int Below = MoveDown ? 1 : InsertAt;
    // A row past the last one opens nowhere, and no span grows for it.
    if (DisplOf(Real) + Below <= Shown()) {
        if (Parent >= 0)
            ResizeLineage(Parent, 1);
        const int D = DisplOf(Real) + Below;
        // A display row one past the last gives the end of FRows as the insertion point.
        const int At = D < Shown() ? RealOf(D) : static_cast<int>(FRows.size());
        // Any node reaching over the insertion point is expanded first, so the new shown row does
        // not land inside a contraction.
        ExpandNodesAround(At, false);
        TRow Blank;
        Blank.Id = FNextRow++;
        Blank.HeightPx = FGrid.GetDefaultRowHeight();
        Blank.Cells.assign(FCols.size(), std::string());
        Blank.Records.assign(FCols.size(), TRecord{});
        FRows.insert(FRows.begin() + At, Blank);
        // The node row hands its texts down, and the tags of every column but the node column.
        if (MoveDown) {
            TRow& NodeRow = FRows[static_cast<std::size_t>(Real)];
            TRow& Below = FRows[static_cast<std::size_t>(At)];
            for (std::size_t C = 0; C < FCols.size(); ++C) {
                Below.Cells[C] = NodeRow.Cells[C];
                NodeRow.Cells[C].clear();
                if (C > 0) {
                    Below.Records[C].Tag = NodeRow.Records[C].Tag;
                    NodeRow.Records[C].Tag = 0;
                }
            }
        }
        RowsChanged();
        NormaliseBlocks();
    }
    // The grid is called even when the model inserted nothing.
    FGrid.InsertChildRow(Real, InsertAt);
    return What;
}

inline std::string TReferenceGridLines::DoRowHeight(int A, int B)
{
    if (Shown() == 0)
        return {};
    const int D = Place(A, Shown());
    // Heights run from 12 to 51; for example, B = 45 gives 12 + 5 = 17.
    const int Height = 12 + B % 40;
    FRows[static_cast<std::size_t>(RealOf(D))].HeightPx = Height;
    FGrid.SetRowHeights(D, Height);
    return "SetRowHeights(" + std::to_string(D) + ", " + std::to_string(Height) + ")";
}

inline std::string TReferenceGridLines::DoScroll(int A)
{
    // The max with 1 keeps the range from being empty. With no scrolling rows, Top equals the row
    // count and is not set, though the text still names it.
    const int Top = FGrid.GetFixedRows() + Place(A, std::max(FGrid.GetRowCount() - FGrid.GetFixedRows(), 1));
    if (Top < FGrid.GetRowCount())
        FGrid.SetTopRow(Top);
    return "TopRow = " + std::to_string(Top);
}

// Each unparked block becomes a rectangle over real columns and display rows, taken from its first
// column and first row and sized by its Id counts.
inline std::vector<plat::TGridRect> TReferenceGridLines::ExpectedBlocks() const
{
    std::vector<plat::TGridRect> Rects;
    for (const TBlock& B : FBlocks) {
        if (B.Parked)
            continue;
        const int Left = ColIndexOf(B.ColIds.front());
        const int Top = DisplOf(RowIndexOf(B.RowIds.front()));
        Rects.push_back({Left, Top, Left + static_cast<int>(B.ColIds.size()) - 1,
                         Top + static_cast<int>(B.RowIds.size()) - 1});
    }
    return Rects;
}

inline std::string TReferenceGridLines::RectText(const plat::TGridRect& R)
{
    return "(" + std::to_string(R.Left) + "," + std::to_string(R.Top) + ")-(" + std::to_string(R.Right) + "," +
           std::to_string(R.Bottom) + ")";
}

inline std::string TReferenceGridLines::BlockMismatch() const
{
    // Both lists are sorted by top, left, bottom and right, so they are compared pair by pair
    // whatever order the grid lists them in.
    const auto Less = [](const plat::TGridRect& X, const plat::TGridRect& Y) {
        return std::tie(X.Top, X.Left, X.Bottom, X.Right) < std::tie(Y.Top, Y.Left, Y.Bottom, Y.Right);
    };
    std::vector<plat::TGridRect> Want = ExpectedBlocks();
    std::vector<plat::TGridRect> Have = FGrid.MergedCells().Blocks();
    std::sort(Want.begin(), Want.end(), Less);
    std::sort(Have.begin(), Have.end(), Less);
    for (std::size_t I = 0; I < std::max(Want.size(), Have.size()); ++I) {
        if (I >= Have.size())
            return "block " + RectText(Want[I]) + " is missing";
        if (I >= Want.size() || !(Have[I] == Want[I]))
            return "block " + RectText(Have[I]) + " where the model has " +
                   (I < Want.size() ? RectText(Want[I]) : std::string("none"));
    }
    // Each cell's record tells the same block as the index of blocks; records only tell of
    // blocks once cells were merged.
    if (!FEverMerged)
        return {};
    // Every cell of a listed block must name the block's top-left corner as its base.
    std::set<std::pair<int, int>> Covered;
    for (const plat::TGridRect& B : Have)
        for (int C = B.Left; C <= B.Right; ++C)
            for (int R = B.Top; R <= B.Bottom; ++R) {
                if (FGrid.BaseCell(C, R) != plat::TPoint{B.Left, B.Top})
                    return "cell " + std::to_string(C) + "," + std::to_string(R) + " lost its base";
                // A one-cell block is not added to Covered, so its cell must read as unmerged,
                // with itself as base and a span of (0, 0).
                if (B.Left != B.Right || B.Top != B.Bottom)
                    Covered.insert({C, R});
            }
    // Every cell of the grid, hidden columns included, must claim a block exactly when it lies in
    // a listed block of more than one cell.
    for (int R = 0; R < FGrid.GetRowCount(); ++R)
        for (int C = 0; C < FGrid.TotalColCount(); ++C) {
            const bool Merged = FGrid.BaseCell(C, R) != plat::TPoint{C, R} || FGrid.CellSpan(C, R) != plat::TPoint{0, 0};
            if (Merged != (Covered.count({C, R}) > 0))
                return "cell " + std::to_string(C) + "," + std::to_string(R) + (Merged ? " claims a block the grid does not list" : " lies in a block its record does not tell");
        }
    return {};
}

// Compares CellRect and MouseCoord for every cell in view against positions computed from the
// model's row heights and the grid's column widths.
inline std::string TReferenceGridLines::GeometryMismatch() const
{
    const int Rows = FGrid.GetRowCount();
    const int Cols = FGrid.GetColCount();
    const int Fixed = FGrid.GetFixedRows();
    const int FixedCols = FGrid.GetFixedCols();
    // Heights are indexed by display row, since only shown rows are collected, in order.
    std::vector<int> Heights;
    for (const TRow& R : FRows)
        if (R.Level < 0)
            Heights.push_back(R.HeightPx);
    // Display row D's top, and display column C's left, as the view shows them.
    const auto RowTop = [&](int D) {
        // Fixed rows are summed first, then the scrolling rows from TopRow up to D.
        long Y = 0;
        for (int R = 0; R < std::min(D, Fixed); ++R)
            Y += Heights[static_cast<std::size_t>(R)];
        for (int R = FGrid.GetTopRow(); R < D; ++R)
            Y += Heights[static_cast<std::size_t>(R)];
        return Y;
    };
    // Example: 1 fixed column, LeftCol 3 and all widths 64 give ColLeft(1) = 64 - 128 = -64.
    const auto ColLeft = [&](int C) {
        long X = 0;
        for (int K = 0; K < std::min(C, FixedCols); ++K)
            X += FGrid.GetColWidths(K);
        for (int K = FGrid.GetLeftCol(); K < C; ++K)
            X += FGrid.GetColWidths(K);
        // A column scrolled away lies left of the first in view, behind the fixed ones.
        for (int K = C; C >= FixedCols && K < FGrid.GetLeftCol(); ++K)
            X -= FGrid.GetColWidths(K);
        return X;
    };
    const plat::TRect Client = FGrid.GetClientRect();
    std::vector<int> InView;
    for (int D = 0; D < std::min(Fixed, Rows); ++D)
        InView.push_back(D);
    // Fixed rows are always in view; scrolling rows from TopRow are added while their top is
    // inside the client height.
    for (int D = FGrid.GetTopRow(); D < Rows && RowTop(D) < Client.Height(); ++D)
        InView.push_back(D);
    // Blocks by display cell, for blocks of shown columns.
    std::map<std::pair<int, int>, plat::TGridRect> BlockOf;
    for (const plat::TGridRect& B : ExpectedBlocks())
        for (int C = B.Left; C <= B.Right; ++C)
            for (int R = B.Top; R <= B.Bottom; ++R)
                BlockOf[{C, R}] = B;
    for (int D : InView) {
        const long Top = RowTop(D);
        for (int C = 0; C < Cols; ++C) {
            // Scrolling columns left of LeftCol are not in view, so they are not checked.
            if (C >= FixedCols && C < FGrid.GetLeftCol())
                continue;
            const long Left = ColLeft(C);
            if (Left >= Client.Width())
                break;
            const int Width = FGrid.GetColWidths(C);
            const int Height = Heights[static_cast<std::size_t>(D)];
            plat::TRect Want{static_cast<int>(Left), static_cast<int>(Top), static_cast<int>(Left + Width),
                             static_cast<int>(Top + Height)};
            // Blocks are keyed by real column, so the display column is mapped before the lookup.
            const auto Block = BlockOf.find({RealColOf(C), D});
            if (Block != BlockOf.end()) {
                const plat::TGridRect B = Block->second;
                // The block shows in the display columns of its shown columns.
                const int FirstDisplCol = ShownColsBefore(B.Left);
                const int LastDisplCol = ShownColsBefore(B.Right + 1) - 1;
                // A block reaching from fixed rows into scrolling rows has no single rectangle, so
                // its cells are not checked.
                if (B.Top < Fixed && B.Bottom >= Fixed)
                    continue;
                // A block over a fixed column and a scrolling one, with columns scrolled
                // away between them, has no one rectangle either.
                if (FirstDisplCol < FixedCols && LastDisplCol >= FixedCols && FGrid.GetLeftCol() > FixedCols)
                    continue;
                // The block's bottom is cut at the last grid row.
                const int BottomRow = std::min(B.Bottom, Rows - 1);
                // A block whose top row is scrolled away starts above TopRow's top by the heights
                // of its hidden rows.
                const bool ScrolledAway = B.Top >= Fixed && B.Top < FGrid.GetTopRow();
                long BlockTop = ScrolledAway ? RowTop(FGrid.GetTopRow()) : RowTop(B.Top);
                for (int R = B.Top; ScrolledAway && R < FGrid.GetTopRow(); ++R)
                    BlockTop -= Heights[static_cast<std::size_t>(R)];
                long BlockBottom = BlockTop;
                for (int R = B.Top; R <= BottomRow; ++R)
                    BlockBottom += Heights[static_cast<std::size_t>(R)];
                // The block's right edge is its first display column's left plus the widths of all
                // its display columns.
                long BlockRight = ColLeft(FirstDisplCol);
                for (int K = FirstDisplCol; K <= LastDisplCol; ++K)
                    BlockRight += FGrid.GetColWidths(K);
                Want = {static_cast<int>(ColLeft(FirstDisplCol)), static_cast<int>(BlockTop), static_cast<int>(BlockRight),
                        static_cast<int>(BlockBottom)};
            }
            const plat::TRect Have = FGrid.CellRect(C, D);
            if (!(Have == Want))
                return "CellRect(" + std::to_string(C) + ", " + std::to_string(D) + ") is (" +
                       std::to_string(Have.Left) + "," + std::to_string(Have.Top) + ")-(" + std::to_string(Have.Right) +
                       "," + std::to_string(Have.Bottom) + "), not (" + std::to_string(Want.Left) + "," +
                       std::to_string(Want.Top) + ")-(" + std::to_string(Want.Right) + "," +
                       std::to_string(Want.Bottom) + ")";
            const int X = static_cast<int>(Left) + Width / 2;
            const int Y = static_cast<int>(Top) + Height / 2;
            // The hit test is skipped for cells whose centre lies outside the client area or whose
            // width is 0. A centre inside a block must still map back to the cell itself.
            if (X >= Client.Width() || Y >= Client.Height() || Width == 0)
                continue;
            const plat::TGridCoord Hit = FGrid.MouseCoord(X, Y);
            if (Hit.X != C || Hit.Y != D)
                return "MouseCoord(" + std::to_string(X) + ", " + std::to_string(Y) + ") finds " +
                       std::to_string(Hit.X) + "," + std::to_string(Hit.Y) + ", not " + std::to_string(C) + "," +
                       std::to_string(D);
        }
    }
    return {};
}

}  // namespace skelda::grid::testing
