/*
 * Stands in for a grid under TGridStructure. S is declared last and built from *this; its
 * operations call back into the overrides, which read and change plain containers that tests fill
 * and inspect directly. Shown rows live in Rows and hidden rows live in HiddenRows by real index,
 * and row conversions walk these two, while column conversions walk the Hidden flags. Folded ties
 * a contracted node to the hidden real rows it holds, and the Expand methods move those rows from
 * HiddenRows back into Rows. Counters and logs such as Notices, Changed, Freed, Updates and
 * LinePasses record what the structure code asked for, and the Freed... flags make the fake answer
 * as if its owner had freed it.
 */
#pragma once

// A grid of texts without a window for the structure operations: shown rows of real columns,
// hidden rows (by real index, each with one text) and hidden columns, records as flags, merged
// blocks as rectangles. It answers the hidden lines' notices the way the hidden store must
// (shifting the hidden rows' indexes, dropping removed hidden columns) and records every notice.
// A cell outside the grid, or lines opened past the library grid's limits, raise
// std::out_of_range: an operation that reaches there shows up as an exception in its test.

#include "grid/model/structure/TGridStructure.h"
#include "grid/model/structure/TStructureHost.h"
#include "grid/support/TControlList.h"
#include "grid/support/TIntList.h"
#include "grid/support/TSortIndexList.h"
#include "platform/grids/GridLimits.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class TFakeStructureGrid : public TStructureHost {
public:
    // One shown row: a text and a record flag per real column, both Total long, and a height that
    // is 20 unless set.
    struct TRow {
        std::vector<std::string> Texts;
        std::vector<bool> Records;
        int Height = 20;
    };

    // Rows of texts, one string per real column.
    explicit TFakeStructureGrid(const std::vector<std::vector<std::string>>& ARows)
    {
        // With no rows there is no first row to size from, so Total falls back to one column.
        // Otherwise the first row's length fixes it, and the lengths of later rows are not
        // checked.
        Total = ARows.empty() ? 1 : static_cast<int>(ARows.front().size());
        for (const auto& Texts : ARows)
            Rows.push_back({Texts, std::vector<bool>(Texts.size(), false), 20});
        // Hidden and Widths are indexed by real column, so they start Total long, with every
        // column shown and 64 wide.
        Hidden.assign(static_cast<std::size_t>(Total), false);
        Widths.assign(static_cast<std::size_t>(Total), 64);
    }

    // The texts of one real column over the display rows.
    std::vector<std::string> Column(int ACol) const
    {
        std::vector<std::string> Out;
        for (const TRow& Row : Rows)
            Out.push_back(Row.Texts[static_cast<std::size_t>(ACol)]);
        return Out;
    }
    // Column ACol with the hidden rows put back at their real places.
    std::vector<std::string> UnhiddenColumn(int ACol) const
    {
        std::vector<std::string> Out;
        auto Shown = Rows.begin();
        // Walks real indexes from 0 while a shown row is left or a hidden row lies at or after
        // Real. Example: shown A, C, D with HiddenRows {1: B} gives A at 0, B at 1, C at 2 and D
        // at 3, then stops at 4.
        for (int Real = 0; Shown != Rows.end() || HiddenRows.lower_bound(Real) != HiddenRows.end(); ++Real) {
            if (auto It = HiddenRows.find(Real); It != HiddenRows.end())
                Out.push_back(It->second);
            else
                Out.push_back((Shown++)->Texts[static_cast<std::size_t>(ACol)]);
        }
        return Out;
    }
    // Both accessors go through Cell and at, so a row or column outside the grid throws
    // std::out_of_range.
    void SetRecord(int ACol, int ARow) { Cell(ARow).Records.at(static_cast<std::size_t>(ACol)) = true; }
    bool Record(int ACol, int ARow) const { return Cell(ARow).Records.at(static_cast<std::size_t>(ACol)); }
    TRow& Cell(int ARow) { return Rows.at(static_cast<std::size_t>(ARow)); }
    const TRow& Cell(int ARow) const { return Rows.at(static_cast<std::size_t>(ARow)); }

    // ---- TGridLines, from the fake's own lines: shown rows in Rows, hidden ones by real row
    int ColCount() const override { return Total - NumHiddenColumns(); }
    int RowCount() const override { return static_cast<int>(Rows.size()); }
    int TotalColCount() const override { return Total; }
    int TotalRowCount() const override { return RowCount() + NumHiddenRows(); }
    int NumHiddenColumns() const override { return static_cast<int>(std::count(Hidden.begin(), Hidden.end(), true)); }
    int NumHiddenRows() const override { return static_cast<int>(HiddenRows.size()); }
    int FixedCols() const override { return FixedColCount; }
    int FixedRightCols() const override { return RightCols; }
    int FixedRows() const override { return FixedRowCount; }
    int FixedFooters() const override { return Footers; }
    TRealCol ToReal(TShownCol ACol) const override
    {
        // Counts unhidden real columns up to the ACol-th. With Hidden {false, true, false}, shown
        // 1 maps to real 2. Past the last shown column it adds every hidden column, so shown 2
        // gives real 3.
        for (int Real = 0, Seen = -1; Real < static_cast<int>(Hidden.size()); ++Real)
            if (!Hidden[static_cast<std::size_t>(Real)] && ++Seen == ACol.Index())
                return TRealCol(Real);
        return TRealCol(ACol.Index() + NumHiddenColumns());
    }
    TShownCol ToShown(TRealCol ACol) const override
    {
        // Counts the shown columns before ACol, so a hidden real column takes the shown index of
        // the next shown one. With Hidden {false, true, false}, real 1 and real 2 both give 1.
        int Shown = 0;
        for (int Real = 0; Real < ACol.Index() && Real < static_cast<int>(Hidden.size()); ++Real)
            Shown += Hidden[static_cast<std::size_t>(Real)] ? 0 : 1;
        return TShownCol(Shown);
    }
    TRealRow ToReal(TShownRow ARow) const override
    {
        // Skips the real indexes held in HiddenRows and has no upper bound, so shown indexes past
        // Rows still map. With {1} hidden, shown 1 maps to real 2.
        for (int Real = 0, Seen = -1;; ++Real)
            if (!HiddenRows.contains(Real) && ++Seen == ARow.Index())
                return TRealRow(Real);
    }
    TShownRow ToShown(TRealRow ARow) const override
    {
        // Subtracts the hidden rows below ARow. With {2, 3} hidden, real 4 gives shown 2, and
        // hidden real 2 also gives 2, the shown row after it.
        const auto Before = std::distance(HiddenRows.begin(), HiddenRows.lower_bound(ARow.Index()));
        return TShownRow(ARow.Index() - static_cast<int>(Before));
    }
    bool IsHidden(TRealCol ACol) const override { return Hidden.at(static_cast<std::size_t>(ACol.Index())); }
    bool IsHidden(TRealRow ARow) const override { return HiddenRows.contains(ARow.Index()); }
    TShownCol CurrentCol() const override { return TShownCol(Current.X); }
    TShownRow CurrentRow() const override { return TShownRow(Current.Y); }
    plat::TGridRect Selection() const override { return Sel; }
    // The fake never scrolls, so the first scrollable line is the one just after the fixed lines.
    TShownCol LeftCol() const override { return TShownCol(FixedColCount); }
    TShownRow TopRow() const override { return TShownRow(FixedRowCount); }
    int VisibleColCount() const override { return ColCount() - FixedColCount; }
    int VisibleRowCount() const override { return RowCount() - FixedRowCount; }
    TStoredCell BaseCell(TRealCol ACol, TShownRow ARow) const override
    {
        // Blocks are kept in real columns and shown rows, the same coordinates this method takes.
        const plat::TGridRect* B = BlockAt(ACol.Index(), ARow.Index());
        return B ? TStoredCell{TRealCol(B->Left), TShownRow(B->Top)} : TStoredCell{ACol, ARow};
    }
    bool IsMergedCell(TRealCol ACol, TShownRow ARow) const override
    {
        const plat::TGridRect* B = BlockAt(ACol.Index(), ARow.Index());
        // Only a block of more than one cell counts, so a block made with spans of 1 and 1 is
        // found here but reported as not merged.
        return B && (B->Right > B->Left || B->Bottom > B->Top);
    }
    bool IsMergedCell(TShownCol ACol, TShownRow ARow) const override { return IsMergedCell(ToReal(ACol), ARow); }
    plat::TPoint CellSpan(TRealCol ACol, TShownRow ARow) const override
    {
        const plat::TGridRect* B = BlockAt(ACol.Index(), ARow.Index());
        // Gives the extra cells beyond the first, so a block two wide and three high gives {1, 2},
        // and a cell outside every block gives {0, 0}.
        return B ? plat::TPoint{B->Right - B->Left, B->Bottom - B->Top} : plat::TPoint{0, 0};
    }
    plat::TGridRect ShownBlock(TShownCol ACol, TShownRow ARow) const override
    {
        // Always the single cell asked for; Blocks are not consulted.
        return {ACol.Index(), ARow.Index(), ACol.Index(), ARow.Index()};
    }
    bool IsEditable(TShownCol, TShownRow) override { return true; }
    // Only the leading fixed columns and rows count; right-hand fixed columns and footers do not.
    bool IsFixed(TShownCol ACol, TShownRow ARow) override { return ACol.Index() < FixedCols() || ARow.Index() < FixedRows(); }

    // ---- Sizes
    int ColWidth(TShownCol ACol) const override { return Widths[static_cast<std::size_t>(ToReal(ACol).Index())]; }
    void SetColWidth(TShownCol ACol, int AWidth) override
    {
        Widths[static_cast<std::size_t>(ToReal(ACol).Index())] = AWidth;
    }
    // Goes through Cell, so a shown row outside Rows throws std::out_of_range.
    int RowHeight(TShownRow ARow) const override { return Cell(ARow.Index()).Height; }
    void SetRowHeight(TShownRow ARow, int AHeight) override { Cell(ARow.Index()).Height = AHeight; }

    // ---- Cells
    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override
    {
        return Cell(ARow.Index()).Texts.at(static_cast<std::size_t>(ACol.Index()));
    }
    void SetRawText(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        Cell(ARow.Index()).Texts.at(static_cast<std::size_t>(ACol.Index())) = Value;
    }
    bool IsCoveredCell(TRealCol ACol, TShownRow ARow) const override
    {
        const plat::TGridRect* B = BlockAt(ACol.Index(), ARow.Index());
        // Inside a block but not its top-left cell, where the block's text is kept.
        return B && (B->Left != ACol.Index() || B->Top != ARow.Index());
    }
    // There is no display formatting, so the shown text is the raw text.
    std::string CellText(TRealCol ACol, TShownRow ARow) override { return RawText(ACol, ARow); }
    void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        Cell(ARow.Index()).Texts.at(static_cast<std::size_t>(ACol.Index())) = Value;
    }
    // A hidden row keeps one text, whatever the column.
    std::string HiddenCellText(TRealCol, TRealRow ARow) override { return HiddenRows.at(ARow.Index()); }
    void SetHiddenCellText(TRealCol, TRealRow ARow, const std::string& Value) override
    {
        HiddenRows.at(ARow.Index()) = Value;
    }
    bool HasRecord(TRealCol ACol, TShownRow ARow) const override { return Record(ACol.Index(), ARow.Index()); }
    // Freed grows on every call, even for a cell whose flag was already clear.
    void FreeRecord(TRealCol ACol, TShownRow ARow) override
    {
        Cell(ARow.Index()).Records.at(static_cast<std::size_t>(ACol.Index())) = false;
        ++Freed;
    }
    bool AnyRecordLeft() const override
    {
        // Scans shown rows only; hidden rows keep a text and no record flags.
        return std::any_of(Rows.begin(), Rows.end(), [](const TRow& Row) {
            return std::find(Row.Records.begin(), Row.Records.end(), true) != Row.Records.end();
        });
    }
    void MarkRecordless() override { MarkedRecordless = true; }
    void SetCellColor(TRealCol ACol, TShownRow ARow, plat::TColor AColor) override
    {
        // Colors is a map that would take any key, so the bounds are checked here to make a stray
        // cell surface as an exception.
        if (ACol.Index() < 0 || ACol.Index() >= Total || ARow.Index() < 0 || ARow.Index() >= RowCount())
            throw std::out_of_range("cell outside the grid");
        Colors[{ACol.Index(), ARow.Index()}] = AColor;
    }
    // Each call is logged in order with its shown coordinates, repeats included.
    void RepaintCell(TShownCol ACol, TShownRow ARow) override { Repainted.emplace_back(ACol.Index(), ARow.Index()); }
    void RepaintGrid() override { ++GridRepaints; }

    // ---- Blocks
    const plat::TGridRect* BlockAt(int ACol, int ARow) const
    {
        // Bounds are inclusive and the first matching block wins. The pointer goes into Blocks and
        // does not survive a merge or split.
        for (const plat::TGridRect& B : Blocks)
            if (ACol >= B.Left && ACol <= B.Right && ARow >= B.Top && ARow <= B.Bottom)
                return &B;
        return nullptr;
    }
    bool MergeCells(TRealCol ACol, TShownRow ARow, int SpanX, int SpanY) override
    {
        // Stores an inclusive rectangle: spans of 2 and 1 at column 3, row 0 give Left 3, Right 4,
        // Top 0, Bottom 0. No overlap check is made, so this always succeeds.
        Blocks.push_back({ACol.Index(), ARow.Index(), ACol.Index() + SpanX - 1, ARow.Index() + SpanY - 1});
        return true;
    }
    bool SplitCells(TRealCol ACol, TShownRow ARow) override
    {
        const plat::TGridRect* B = BlockAt(ACol.Index(), ARow.Index());
        if (!B)
            return false;
        // Erases whatever block contains the cell, whether or not the cell is its top-left; the
        // pointer difference gives the block's index.
        Blocks.erase(Blocks.begin() + (B - Blocks.data()));
        return true;
    }
    bool RowSpanIdentical(TShownRow ARow1, TShownRow ARow2) const override
    {
        // True only when, in every column, both rows lie in the same vertically spanning block or
        // neither lies in one, and at least one such block is shared. Example: with a block
        // covering rows 1 to 2 of column 0, rows 1 and 2 give true, while rows 0 and 1 give false.
        bool Shared = false;
        for (int C = 0; C < Total; ++C) {
            const plat::TGridRect* B1 = BlockAt(C, ARow1.Index());
            const plat::TGridRect* B2 = BlockAt(C, ARow2.Index());
            const bool V1 = B1 && B1->Bottom > B1->Top;
            const bool V2 = B2 && B2->Bottom > B2->Top;
            if (V1 != V2 || (V1 && B1 != B2))
                return false;
            Shared = Shared || V1;
        }
        return Shared;
    }
    // Always false, so column spans are never treated as matching.
    bool ColSpanIdentical(TRealCol, TRealCol) const override { return false; }

    // ---- Line operations
    void InsertRowLines(TShownRow ARow, int ACount, bool) override
    {
        // The check runs before anything changes, so a refused count leaves Rows as it was. Only
        // shown rows count toward the limit.
        CheckLimit(RowCount(), ACount, plat::MaxGridRows);
        TRow Empty{std::vector<std::string>(static_cast<std::size_t>(Total)), std::vector<bool>(static_cast<std::size_t>(Total)), 20};
        // New rows go before ARow, so an ARow equal to RowCount appends them.
        Rows.insert(Rows.begin() + ARow.Index(), static_cast<std::size_t>(ACount), Empty);
    }
    bool RemoveRowLines(const std::vector<TShownRow>& ASortedRows, bool AFreeRecords) override
    {
        // Counts calls, however many rows each one removes.
        ++LinePasses;
        std::vector<int> Sorted;
        for (const TShownRow Row : ASortedRows)
            Sorted.push_back(Row.Index());
        // Erasing from the highest index down keeps the lower indexes valid, so the input must be
        // ascending. Example: removing {0, 2} from A, B, D, E erases D, then A, leaving B, E.
        for (auto It = Sorted.rbegin(); It != Sorted.rend(); ++It) {
            if (AFreeRecords)
                Freed += static_cast<int>(std::count(Rows[static_cast<std::size_t>(*It)].Records.begin(),
                                                     Rows[static_cast<std::size_t>(*It)].Records.end(), true));
            Rows.erase(Rows.begin() + *It);
        }
        // The selection flags are kept with their rows, as the grid's row lists are.
        std::map<int, bool> Kept;
        // A removed row's flag is dropped, and a kept row drops by the number of removed rows
        // before it. Example: flags at {1, 3} with {0, 2} removed end at {0, 1}.
        for (const auto& [Row, Flag] : SelectedRows)
            if (const auto Before = std::lower_bound(Sorted.begin(), Sorted.end(), Row);
                Before == Sorted.end() || *Before != Row)
                Kept[Row - static_cast<int>(Before - Sorted.begin())] = Flag;
        SelectedRows = Kept;
        // The rows are gone either way; false only signals a grid its owner freed meanwhile.
        return !FreedAsRowsGo;
    }
    void InsertColLines(TRealCol ACol, int ACount) override
    {
        // Only shown columns count toward MaxGridCols, so hidden columns leave room for that many
        // more shown ones.
        CheckLimit(ColCount(), ACount, plat::MaxGridCols);
        for (TRow& Row : Rows) {
            // The new columns are blank, record-free and 64 wide. Hidden grows only when the
            // ColsInserted notice arrives, so until then it is shorter than Total.
            Row.Texts.insert(Row.Texts.begin() + ACol.Index(), static_cast<std::size_t>(ACount), "");
            Row.Records.insert(Row.Records.begin() + ACol.Index(), static_cast<std::size_t>(ACount), false);
        }
        Widths.insert(Widths.begin() + ACol.Index(), static_cast<std::size_t>(ACount), 64);
        Total += ACount;
    }
    void RemoveColLines(TRealCol ACol, int ACount) override
    {
        // The range must lie inside the real columns. Hidden shrinks only when the ColsRemoved
        // notice arrives.
        const int Col = ACol.Index();
        for (TRow& Row : Rows) {
            Row.Texts.erase(Row.Texts.begin() + Col, Row.Texts.begin() + Col + ACount);
            Row.Records.erase(Row.Records.begin() + Col, Row.Records.begin() + Col + ACount);
        }
        Widths.erase(Widths.begin() + Col, Widths.begin() + Col + ACount);
        Total -= ACount;
    }
    // As the library does: the sizes and the current cell move, then the hook is told.
    bool MoveColLine(TShownCol AFrom, TShownCol ATo) override
    {
        // Only the widths and the current column move here; the texts move through MoveColCells.
        MoveItem(Widths, AFrom.Index(), ATo.Index());
        Current.X = IndexAfterMove(Current.X, AFrom.Index(), ATo.Index());
        S.Moves.ColumnMoved(AFrom, ATo);
        return true;
    }
    bool MoveRowLine(TShownRow AFrom, TShownRow ATo) override
    {
        // The heights are moved on their own, leaving texts and records with their rows;
        // MoveRowCells moves the texts.
        std::vector<int> Heights;
        for (const TRow& Row : Rows)
            Heights.push_back(Row.Height);
        MoveItem(Heights, AFrom.Index(), ATo.Index());
        for (std::size_t R = 0; R < Rows.size(); ++R)
            Rows[R].Height = Heights[R];
        Current.Y = IndexAfterMove(Current.Y, AFrom.Index(), ATo.Index());
        S.Moves.RowMoved(AFrom, ATo);
        return true;
    }
    void ExchangeRowLines(TShownRow ARow1, TShownRow ARow2) override
    {
        // Heights stay with their positions; only texts and records trade places.
        std::swap(Cell(ARow1.Index()).Texts, Cell(ARow2.Index()).Texts);
        std::swap(Cell(ARow1.Index()).Records, Cell(ARow2.Index()).Records);
    }
    void ExchangeColLines(TRealCol ACol1, TRealCol ACol2) override
    {
        // Only texts trade places; records, widths and Hidden flags stay where they are.
        for (TRow& Row : Rows)
            std::swap(Row.Texts[static_cast<std::size_t>(ACol1.Index())], Row.Texts[static_cast<std::size_t>(ACol2.Index())]);
    }
    bool ShiftingLines() const override { return false; }
    void MoveColCells(TRealCol AFrom, TRealCol ATo) override
    {
        for (TRow& Row : Rows)
            MoveItem(Row.Texts, AFrom.Index(), ATo.Index());
    }
    void MoveRowCells(TShownRow AFrom, TShownRow ATo) override
    {
        // All texts are copied out, reordered and written back, so heights and records keep their
        // positions.
        std::vector<std::vector<std::string>> Texts;
        for (const TRow& Row : Rows)
            Texts.push_back(Row.Texts);
        MoveItem(Texts, AFrom.Index(), ATo.Index());
        for (std::size_t R = 0; R < Rows.size(); ++R)
            Rows[R].Texts = Texts[R];
    }
    // Both events always allow the move.
    bool ColumnMovedEvent(TRealCol, TRealCol) override { return true; }
    bool RowMovedEvent(TShownRow, TShownRow) override { return true; }

    // ---- Notices, answered as the hidden store must
    void RowsInserted(TRealRow ARow, int ACount) override
    {
        // Tests compare these strings exactly, so their wording is part of what is checked.
        Notices.push_back("rows inserted " + std::to_string(ARow.Index()) + " " + std::to_string(ACount));
        std::map<int, std::string> Shifted;
        for (const auto& [Real, Text] : HiddenRows)
            Shifted[IndexAfterInsert(Real, ARow.Index(), ACount)] = Text;
        HiddenRows = Shifted;
    }
    void RowsRemoved(const std::vector<TRealRow>& ASortedRows) override
    {
        Notices.push_back("rows removed " + std::to_string(ASortedRows.size()));
        std::map<int, std::string> Shifted;
        for (const auto& [Real, Text] : HiddenRows) {
            // Needs the rows ascending. Example: a hidden row at 2 with real rows {0, 3} removed
            // has one removed row before it and moves to 1.
            const auto Before = std::lower_bound(ASortedRows.begin(), ASortedRows.end(), TRealRow(Real));
            Shifted[Real - static_cast<int>(Before - ASortedRows.begin())] = Text;
        }
        HiddenRows = Shifted;
    }
    void ColsInserted(TRealCol ACol, int ACount) override
    {
        Notices.push_back("cols inserted " + std::to_string(ACol.Index()) + " " + std::to_string(ACount));
        // The new real columns enter as shown, which keeps Hidden as long as Total.
        Hidden.insert(Hidden.begin() + ACol.Index(), static_cast<std::size_t>(ACount), false);
    }
    void ColsRemoved(TRealCol ACol, int ACount) override
    {
        Notices.push_back("cols removed " + std::to_string(ACol.Index()) + " " + std::to_string(ACount));
        // Dropping the flags means removing a hidden column lowers NumHiddenColumns.
        Hidden.erase(Hidden.begin() + ACol.Index(), Hidden.begin() + ACol.Index() + ACount);
    }
    void ColumnMoved(TRealCol AFrom, TRealCol ATo) override
    {
        Notices.push_back("column moved " + std::to_string(AFrom.Index()) + " " + std::to_string(ATo.Index()));
        // The hidden flag travels with its column.
        MoveItem(Hidden, AFrom.Index(), ATo.Index());
    }
    // These moves leave nothing in the fake to update.
    void SelectedColsMoved(TShownCol, TShownCol) override {}
    void SelectedRowsMoved(TShownRow, TShownRow) override {}
    void RowMarksMoved(TShownRow, TShownRow) override {}
    bool NodeColumnGivesWayTo(TRealCol ANext) override
    {
        // Logs each column asked to take column 0's place and always agrees.
        NodeColumnTakers.push_back(ANext.Index());
        return true;
    }
    // Contracted nodes as the real rows they hide: expanding one shows them, its text in column 0.
    bool ExpandNodesShownAt(std::vector<TShownRow>& ASortedRows) override
    {
        // Expanding inserts shown rows and shifts shown indexes, so the named rows are held as
        // real rows and mapped back afterwards. Example: A, N, E with node 1 holding {2, 3}: shown
        // 1 and 2 are real 1 and 4, and they show at 1 and 4 afterwards.
        std::vector<TRealRow> Named;
        for (const TShownRow Row : ASortedRows)
            Named.push_back(ToReal(Row));
        // Only a node whose own row is named expands.
        ExpandFoldedWhere(
            [&](int ANode, int) { return std::find(Named.begin(), Named.end(), TRealRow(ANode)) != Named.end(); });
        for (std::size_t I = 0; I < Named.size(); ++I)
            ASortedRows[I] = ToShown(Named[I]);
        // The expansion itself happens either way; false signals an owner that freed the grid.
        return !FreedByExpanding;
    }
    bool ExpandNodesShownIn(TShownRow AFirst, TShownRow ALast, std::vector<TShownRow>& ARowsNow) override
    {
        std::vector<TShownRow> Rows;
        // AFirst through ALast inclusive. This local Rows hides the member, but RowCount still
        // reads the member.
        for (TShownRow R = AFirst; R <= ALast; ++R)
            Rows.push_back(R);
        const int Before = RowCount();
        const bool Alive = ExpandNodesShownAt(Rows);
        ARowsNow.clear();
        // ARowsNow stays empty unless expanding changed the number of shown rows.
        if (RowCount() != Before)
            ARowsNow = Rows;
        return Alive;
    }
    bool ExpandNodesOver(TRealRow AFirst, TRealRow ALast) override
    {
        // Picks the nodes whose span from the node to End overlaps AFirst..ALast. Example: node 1
        // holding {2, 3} has End 4, so a range of 3 to 3 expands it.
        ExpandFoldedWhere([&](int ANode, int AEnd) { return ANode <= ALast.Index() && AEnd > AFirst.Index(); });
        return !FreedByExpanding;
    }
    bool ExpandNodesAround(TRealRow ARow) override
    {
        // ARow must lie strictly inside a span. For node 1 with End 4, rows 2 and 3 expand it,
        // while rows 1 and 4 do not.
        ExpandFoldedWhere([&](int ANode, int AEnd) { return ANode < ARow.Index() && AEnd > ARow.Index(); });
        return !FreedByExpanding;
    }
    template <typename Pick>
    void ExpandFoldedWhere(Pick APick)
    {
        for (auto It = Folded.begin(); It != Folded.end();) {
            // End is one past the last hidden row the node holds, or one past the node when it
            // holds none.
            const int End = It->second.empty() ? It->first + 1 : It->second.back() + 1;
            if (!APick(It->first, End)) {
                ++It;
                continue;
            }
            Notices.push_back("node expanded " + std::to_string(It->first));
            // Ascending order lets each row land between those already shown. Example: A, N, E
            // with {2, 3} hidden: B goes in at shown 2, then C at 3, giving A, N, B, C, E.
            for (const int Real : It->second) {
                const auto Cols = static_cast<std::size_t>(Total);
                TRow Row{std::vector<std::string>(Cols), std::vector<bool>(Cols, false), 20};
                // The hidden text fills column 0, and the other columns start blank.
                Row.Texts.front() = HiddenRows.at(Real);
                const TShownRow At = ToShown(TRealRow(Real));
                HiddenRows.erase(Real);
                Rows.insert(Rows.begin() + At.Index(), Row);
            }
            // Erasing the node means it cannot expand again.
            It = Folded.erase(It);
        }
    }
    // Only columns are affected; hidden rows stay hidden.
    void UnHideColumnsAll() override { std::fill(Hidden.begin(), Hidden.end(), false); }
    void ClearHiddenRowCells() override
    {
        // The entries remain, so the rows stay hidden with empty texts.
        for (auto& Entry : HiddenRows)
            Entry.second.clear();
    }

    // ---- Settings
    bool SaveHiddenCells() const override { return SaveHidden; }
    bool ClearTextOnly() const override { return TextOnly; }
    bool EnhRowColMove() const override { return Enh; }
    bool Destroying() const override { return false; }
    bool FloatingFooterVisible() const override { return FooterVisible; }
    bool FooterIsLastRow() const override { return true; }
    // A GroupCol of -1 means no grouping.
    bool Grouped() const override { return GroupCol >= 0; }
    int GroupColumn() const override { return GroupCol; }

    // ---- Selection, sorting, controls, order
    bool DisjunctRowSelect() const override { return RowSelect; }
    bool DisjunctColSelect() const override { return ColSelect; }
    bool RowSelectPersistent() const override { return Persistent; }
    // The picks of shown rows, kept at real rows while persistent, as the grid keeps them.
    bool RowSelected(TShownRow ARow) const override { return SelectedRows.contains(PickRow(ARow)); }
    bool ColSelected(TShownCol ACol) const override { return SelectedCols.contains(ACol.Index()); }
    void SelectShownRows(TShownRow ARow, int ACount) override
    {
        // Marks ACount rows from ARow on, each keyed through PickRow.
        for (TShownRow R = ARow; R < ARow + ACount; ++R)
            SelectedRows[PickRow(R)] = true;
    }
    // While persistent, flags are keyed by real row so they follow rows past hidden ones; with {1}
    // hidden, shown 1 is keyed as 2.
    int PickRow(TShownRow ARow) const { return Persistent ? ToReal(ARow).Index() : ARow.Index(); }
    void ClearRowSelect() override { SelectedRows.clear(); }
    void ClearColSelect() override { SelectedCols.clear(); }
    std::optional<TRealCol> SortColumn() const override
    {
        // A SortCol of -1 means no sort column.
        return SortCol < 0 ? std::nullopt : std::optional<TRealCol>(SortCol);
    }
    void SetSortColumn(TRealCol ACol) override { SortCol = ACol.Index(); }
    bool SortIndexShow() const override { return IndexShow; }
    TSortIndexList& SortIndexes() override { return SortIndex; }
    TControlList& CellControls() override { return Controls; }
    void CellControlsUpdate() override { ++ControlUpdates; }
    void RepaintFooterPanel() override { ++FooterRepaints; }
    TIntList& ColumnOrder() override { return Order; }

    // ---- Grid-wide
    void RemoveAllNodes() override { ++NodeRemovals; }
    void ClearSearchText() override {}
    // Updates rises and falls with each pair, so balanced calls leave it where it began.
    void BeginUpdate() override { ++Updates; }
    void EndUpdate() override { --Updates; }
    bool CellsChanged(const plat::TRect& R) override
    {
        // Each rectangle is logged, and false signals an owner that freed the grid.
        Changed.push_back(R);
        return !FreedByCellsChanged;
    }
    // Both peers are null unless a test sets them.
    TLineMoves* SyncedMoves(bool AColumns) override { return AColumns ? ColumnPeer : RowPeer; }

    // The library grid would wrap the sum or refuse it after the lists began to change.
    static void CheckLimit(int ALines, int ACount, int ALimit)
    {
        // Comparing with the room left avoids adding ALines and ACount, which could overflow int.
        // With 5 lines, INT_MAX exceeds the limit minus 5 and throws, while a negative count
        // always passes.
        if (ACount > ALimit - ALines)
            throw std::out_of_range("lines opened past the grid's limits");
    }

    template <typename T>
    static void MoveItem(std::vector<T>& Items, int AFrom, int ATo)
    {
        // ATo indexes the list after the removal. Moving 0 to 2 in A, B, C, D gives B, C, A, D.
        T Item = std::move(Items[static_cast<std::size_t>(AFrom)]);
        Items.erase(Items.begin() + AFrom);
        Items.insert(Items.begin() + ATo, std::move(Item));
    }

    // The shown rows in display order.
    std::vector<TRow> Rows;
    // The number of real columns, shown and hidden.
    int Total = 1;
    std::vector<bool> Hidden;
    std::vector<int> Widths;
    // Hidden rows by real index, each with its one text; these rows are never also in Rows.
    std::map<int, std::string> HiddenRows;
    // Contracted nodes by real row, with the hidden real rows each shows when expanded, ascending.
    std::map<int, std::vector<int>> Folded;
    // Makes the Expand methods answer as if the owner had freed the grid.
    bool FreedByExpanding = false;
    int FixedColCount = 0;
    int FixedRowCount = 0;
    int RightCols = 0;
    int Footers = 0;
    // X is the current shown column and Y the current shown row.
    plat::TPoint Current{0, 0};
    plat::TGridRect Sel{0, 0, 0, 0};
    std::vector<plat::TGridRect> Blocks;
    std::map<std::pair<int, int>, plat::TColor> Colors;
    std::vector<std::pair<int, int>> Repainted;
    int GridRepaints = 0;
    // Counts the records freed by FreeRecord and by removals that free records.
    int Freed = 0;
    bool MarkedRecordless = false;
    int LinePasses = 0;
    // The columns told to take column 0's place, in turn.
    std::vector<int> NodeColumnTakers;
    std::vector<std::string> Notices;
    std::vector<plat::TRect> Changed;
    // The owner frees the grid as the view scrolls while rows go, or as it hears of the cells.
    bool FreedAsRowsGo = false;
    bool FreedByCellsChanged = false;
    bool SaveHidden = false;
    bool TextOnly = false;
    bool Enh = true;
    bool FooterVisible = false;
    int GroupCol = -1;
    bool RowSelect = false;
    bool ColSelect = false;
    bool Persistent = false;
    // Keyed by PickRow: by real row while persistent, otherwise by shown row.
    std::map<int, bool> SelectedRows;
    std::map<int, bool> SelectedCols;
    int SortCol = -1;
    bool IndexShow = false;
    TSortIndexList SortIndex{0, 0};
    TControlList Controls;
    int ControlUpdates = 0;
    int FooterRepaints = 0;
    TIntList Order{0, 0};
    int NodeRemovals = 0;
    int Updates = 0;
    TLineMoves* ColumnPeer = nullptr;
    TLineMoves* RowPeer = nullptr;
    // Declared last, so it is built after every member it may reach through the host.
    TGridStructure S{*this};
};

}  // namespace skelda::grid::testing
