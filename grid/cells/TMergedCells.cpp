/*
 * Keeps merged blocks in two places that must agree: the cell records, where a base holds the
 * block's width - 1 and height - 1 and every other cell its offset from the base, and FBlocks, a
 * map from base key to rectangle. Queries go only by the records and check them through BlockBase,
 * so a stale or damaged record reads as an unmerged cell. MergeCells and SplitBlock write both
 * places and repaint. The ...ing calls run before a store change and split the blocks it would
 * tear; the ...ed calls run after it and rekey the index to where the records went.
 */
#include "grid/cells/TMergedCells.h"

#include "grid/cells/TCellGridHost.h"
#include "grid/cells/TCellProperties.h"

#include <algorithm>
#include <limits>

namespace skelda::grid {

namespace {

// FirstLine and LastLine give the block's extent on the axis, so the line logic below is written
// once for rows and columns.
int FirstLine(const plat::TGridRect& Block, TLineAxis Axis)
{
    return Axis == TLineAxis::Rows ? Block.Top : Block.Left;
}

int LastLine(const plat::TGridRect& Block, TLineAxis Axis)
{
    return Axis == TLineAxis::Rows ? Block.Bottom : Block.Right;
}

// The lines that shift by one when line From moves to To.
void ShiftedLines(int From, int To, int& First, int& Last)
{
    // Example: From 2, To 5 gives 3 .. 5, which move back to 2 .. 4; From 5, To 2 gives 2 .. 4,
    // which move forward to 3 .. 5.
    First = From < To ? From + 1 : To;
    Last = From < To ? To : From - 1;
}

bool InBlock(const TCellProperties& Record)
{
    // An unmerged record is a base with both spans -1; anything else, a 1 x 1 block's base with
    // spans 0 included, belongs to a block.
    return !Record.GetIsBaseCell() || Record.GetCellSpanX() != -1 || Record.GetCellSpanY() != -1;
}

}  // namespace

TStoredCell TMergedCells::StoredAt(plat::TPoint ACell)
{
    return {TRealCol(ACell.X), TShownRow(ACell.Y)};
}

std::uint64_t TMergedCells::Key(int ACol, int ARow)
{
    // Row in the high 32 bits and column in the low, so the map orders bases row by row and, for
    // non-negative columns, Key(0, R) is the smallest key of row R, which the range lookups below
    // rely on.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ARow)) << 32) | static_cast<std::uint32_t>(ACol);
}

TCellProperties* TMergedCells::Record(int ACol, int ARow) const
{
    // Outside the grid the answer is nullptr without asking the host, which is what lets every
    // query take any coordinates.
    if (ACol < 0 || ARow < 0 || ACol >= FHost.RecordColCount() || ARow >= FHost.RecordRowCount())
        return nullptr;
    return FHost.FindCellProperties(ACol, ARow);
}

TCellProperties* TMergedCells::BlockBase(int ACol, int ARow, plat::TPoint& Base) const
{
    const TCellProperties* Own = Record(ACol, ARow);
    if (!Own || !InBlock(*Own))
        return nullptr;
    // The record names its base from the cell's own coordinates; the checks below make sure that
    // base really holds a block reaching this far.
    Base = Own->GetBaseCell(ACol, ARow);
    TCellProperties* BaseRecord = Record(Base.X, Base.Y);
    // A record whose base no longer holds the block (freed or rewritten) counts as unmerged.
    if (!BaseRecord || !BaseRecord->GetIsBaseCell() || BaseRecord->GetCellSpanX() < 0 || BaseRecord->GetCellSpanY() < 0)
        return nullptr;
    // Example: base (2, 3) with spans (1, 0) covers columns 2 .. 3 of row 3, so a record at (5, 3)
    // naming that base is rejected.
    if (ACol > Base.X + BaseRecord->GetCellSpanX() || ARow > Base.Y + BaseRecord->GetCellSpanY())
        return nullptr;
    return BaseRecord;
}

bool TMergedCells::MergeCells(TStoredCell ABase, int SpanX, int SpanY)
{
    const int ACol = ABase.Col.Index();
    const int ARow = ABase.Row.Index();
    const int Cols = FHost.RecordColCount();
    const int Rows = FHost.RecordRowCount();
    if (SpanX < 1 || SpanY < 1 || ACol < 0 || ARow < 0 || ACol >= Cols || ARow >= Rows)
        return false;
    // Example: 10 columns, ACol 8 and SpanX 5 give SpanX 2, a block over columns 8 .. 9.
    SpanX = std::min(SpanX, Cols - ACol);
    SpanY = std::min(SpanY, Rows - ARow);
    const plat::TGridRect Block{ACol, ARow, ACol + SpanX - 1, ARow + SpanY - 1};

    // Any block touching the new one is split whole first, so no record is left pointing at a base
    // outside the new block; once split, its other cells no longer read as merged, so each such
    // block is split only once.
    for (int I = Block.Left; I <= Block.Right; ++I)
        for (int J = Block.Top; J <= Block.Bottom; ++J) {
            plat::TPoint Base;
            if (const TCellProperties* BaseRecord = BlockBase(I, J, Base))
                SplitBlock(Base, *BaseRecord);
        }

    // Counts every block made, a 1 x 1 one included.
    ++FMergeCount;
    for (int I = Block.Left; I <= Block.Right; ++I)
        for (int J = Block.Top; J <= Block.Bottom; ++J) {
            // Example: in a 3 x 2 block based at (2, 3) the base stores (2, 1) and cell (3, 4)
            // stores its offset (1, 1).
            TCellProperties& Cell = FHost.GetCellProperties(I, J);
            const bool IsBase = I == ACol && J == ARow;
            Cell.SetIsBaseCell(IsBase);
            Cell.SetCellSpanX(IsBase ? SpanX - 1 : I - ACol);
            Cell.SetCellSpanY(IsBase ? SpanY - 1 : J - ARow);
        }
    Index(Block);
    RepaintBlock(Block);
    return true;
}

bool TMergedCells::SplitCells(TStoredCell ACell)
{
    plat::TPoint Base;
    const TCellProperties* BaseRecord = BlockBase(ACell.Col.Index(), ACell.Row.Index(), Base);
    if (!BaseRecord)
        return false;
    SplitBlock(Base, *BaseRecord);
    return true;
}

void TMergedCells::SplitBlock(plat::TPoint Base, const TCellProperties& BaseRecord)
{
    // The extent is read before the loop, which resets BaseRecord's own spans to -1 when it
    // reaches the base; it is cut to the record counts so a block reaching past a shrunk grid
    // stays in range.
    const plat::TGridRect Block{Base.X, Base.Y,
                                std::min(Base.X + BaseRecord.GetCellSpanX(), FHost.RecordColCount() - 1),
                                std::min(Base.Y + BaseRecord.GetCellSpanY(), FHost.RecordRowCount() - 1)};
    for (int I = Block.Left; I <= Block.Right; ++I)
        for (int J = Block.Top; J <= Block.Bottom; ++J) {
            TCellProperties* Cell = Record(I, J);
            // Only cells that still point at this base: a damaged block never spoils its neighbours.
            if (!Cell || !InBlock(*Cell) || !(Cell->GetBaseCell(I, J) == Base))
                continue;
            // Back to the unmerged form: a base with both spans -1.
            Cell->SetIsBaseCell(true);
            Cell->SetCellSpanX(-1);
            Cell->SetCellSpanY(-1);
        }
    // FTallest drops only when the index is empty; otherwise it stays an upper bound, which is all
    // BlocksHoldingRow needs.
    FBlocks.erase(Key(Base.X, Base.Y));
    if (FBlocks.empty())
        FTallest = 0;
    RepaintBlock(Block);
    --FMergeCount;
}

void TMergedCells::Index(const plat::TGridRect& Block)
{
    FBlocks[Key(Block.Left, Block.Top)] = Block;
    // Height - 1, e.g. a block over rows 4 .. 6 gives 2.
    FTallest = std::max(FTallest, Block.Bottom - Block.Top);
}

// The block lies at real columns; the grid repaints the display columns it shows in: from its
// first column's place up to the place of the column after it (hidden columns take none).
void TMergedCells::RepaintBlock(const plat::TGridRect& Block)
{
    // Example: if DisplColIndex(3) is 5 and DisplColIndex(5) is 7, a block over real columns 3 ..
    // 4 repaints display columns 5 and 6.
    const int EndCol = FHost.DisplColIndex(Block.Right + 1);
    for (int I = FHost.DisplColIndex(Block.Left); I < EndCol; ++I)
        for (int J = Block.Top; J <= Block.Bottom; ++J)
            FHost.RepaintCell(I, J);
}

TStoredCell TMergedCells::BaseCell(TStoredCell ACell) const
{
    plat::TPoint Base;
    if (BlockBase(ACell.Col.Index(), ACell.Row.Index(), Base))
        return StoredAt(Base);
    return ACell;
}

bool TMergedCells::FindBaseCell(TStoredCell ACell, TStoredCell& ABase) const
{
    ABase = BaseCell(ACell);
    return ABase == ACell;
}

bool TMergedCells::IsBaseCell(TStoredCell ACell) const
{
    plat::TPoint Base;
    // A cell in no block counts as its own base, so this is true for every unmerged cell.
    return !BlockBase(ACell.Col.Index(), ACell.Row.Index(), Base) || StoredAt(Base) == ACell;
}

bool TMergedCells::IsMergedCell(TStoredCell ACell) const
{
    const plat::TPoint Span = CellSpan(ACell);
    // A 1 x 1 block has spans (0, 0) and so does not count as merged here.
    return Span.X > 0 || Span.Y > 0;
}

bool TMergedCells::IsMergedNonBaseCell(TStoredCell ACell) const
{
    return IsMergedCell(ACell) && !IsBaseCell(ACell);
}

bool TMergedCells::IsXMergedCell(TStoredCell ACell) const
{
    return CellSpan(ACell).X > 0;
}

bool TMergedCells::IsYMergedCell(TStoredCell ACell) const
{
    return CellSpan(ACell).Y > 0;
}

plat::TPoint TMergedCells::CellSpan(TStoredCell ACell) const
{
    plat::TPoint Base;
    if (const TCellProperties* BaseRecord = BlockBase(ACell.Col.Index(), ACell.Row.Index(), Base))
        return {BaseRecord->GetCellSpanX(), BaseRecord->GetCellSpanY()};
    return {0, 0};
}

plat::TPoint TMergedCells::CellExt(TStoredCell ACell) const
{
    plat::TPoint Base;
    if (const TCellProperties* BaseRecord = BlockBase(ACell.Col.Index(), ACell.Row.Index(), Base))
        return {Base.X + BaseRecord->GetCellSpanX() - ACell.Col.Index(),
                Base.Y + BaseRecord->GetCellSpanY() - ACell.Row.Index()};
    return {0, 0};
}

plat::TGridRect TMergedCells::FullCell(TStoredCell ACell) const
{
    const TStoredCell Base = BaseCell(ACell);
    const plat::TPoint Span = CellSpan(ACell);
    // BaseCell and CellSpan each go through BlockBase, so both describe the same block, or both
    // the lone cell.
    return {Base.Col.Index(), Base.Row.Index(), Base.Col.Index() + Span.X, Base.Row.Index() + Span.Y};
}

int TMergedCells::MinRowSpan(TShownRow ARow) const
{
    int Result = std::numeric_limits<int>::max();
    for (TRealCol C(0); C.Index() < FHost.RecordColCount(); ++C) {
        // Every cell of a block reports the whole block's span, so a block is met once per column
        // it covers; that leaves the minimum unchanged.
        const int SpanY = CellSpan({C, ARow}).Y;
        if (SpanY > 0)
            Result = std::min(Result, SpanY);
    }
    // With no vertically merged cell in the row the answer is the record row count.
    return Result == std::numeric_limits<int>::max() ? FHost.RecordRowCount() : Result;
}

int TMergedCells::MaxRowSpan(TShownRow ARow) const
{
    int Result = 0;
    for (TRealCol C(0); C.Index() < FHost.RecordColCount(); ++C)
        Result = std::max(Result, CellSpan({C, ARow}).Y);
    return Result;
}

bool TMergedCells::RowSpanIdentical(TShownRow ARow1, TShownRow ARow2) const
{
    bool Found = false;
    for (TRealCol C(0); C.Index() < FHost.RecordColCount(); ++C) {
        // Columns where only one of the rows is vertically merged are skipped, not counted against
        // the match.
        if (!IsYMergedCell({C, ARow1}) || !IsYMergedCell({C, ARow2}))
            continue;
        // Blocks do not overlap, so two cells of one column with the same base row lie in the same
        // block.
        if (BaseCell({C, ARow1}).Row != BaseCell({C, ARow2}).Row)
            return false;
        Found = true;
    }
    return Found;
}

bool TMergedCells::ColSpanIdentical(TRealCol ACol1, TRealCol ACol2) const
{
    bool Found = false;
    for (TShownRow R(0); R.Index() < FHost.RecordRowCount(); ++R) {
        const int Span1 = CellSpan({ACol1, R}).X;
        const int Span2 = CellSpan({ACol2, R}).X;
        // CellSpan never goes below 0, so this asks that both cells be horizontally unmerged; one
        // merged and one not fails.
        if (Span1 <= 0 || Span2 <= 0) {
            if (Span1 != Span2)
                return false;
            continue;
        }
        if (BaseCell({ACol1, R}).Col != BaseCell({ACol2, R}).Col)
            return false;
        Found = true;
    }
    return Found;
}

std::vector<plat::TGridRect> TMergedCells::Blocks() const
{
    std::vector<plat::TGridRect> Result;
    Result.reserve(FBlocks.size());
    for (const auto& Entry : FBlocks)
        Result.push_back(Entry.second);
    return Result;
}

// The pointer comparison ties the split to the record actually held in the slot; a record no
// longer there splits nothing.
void TMergedCells::RecordFreed(TStoredCell ACell, const TCellProperties& Record)
{
    // The block goes with its base; its other cells would otherwise point at nothing.
    if (Record.GetIsBaseCell() && Record.GetCellSpanX() >= 0 && Record.GetCellSpanY() >= 0 &&
        FHost.FindCellProperties(ACell.Col.Index(), ACell.Row.Index()) == &Record)
        SplitBlock({ACell.Col.Index(), ACell.Row.Index()}, Record);
}

void TMergedCells::Clear()
{
    FBlocks.clear();
    FTallest = 0;
}

void TMergedCells::SplitIndexed(const plat::TGridRect& Block)
{
    plat::TPoint Base;
    // BlockBase reads the records at the block's top-left; when they no longer name a valid base
    // the entry is stale and is only dropped.
    if (const TCellProperties* BaseRecord = BlockBase(Block.Left, Block.Top, Base))
        SplitBlock(Base, *BaseRecord);
    else
        FBlocks.erase(Key(Block.Left, Block.Top));
}

template <typename Pred>
void TMergedCells::SplitBlocksWhere(Pred ShouldSplit)
{
    // Walks a copy from Blocks(): SplitIndexed erases from FBlocks, which would invalidate an
    // iterator over the map itself.
    for (const plat::TGridRect& Block : Blocks())
        if (ShouldSplit(Block))
            SplitIndexed(Block);
}

void TMergedCells::ShiftBlocks(TLineAxis Axis, int First, int Last, int Delta)
{
    // Shifted blocks are gathered apart and merged back at the end; rekeyed into FBlocks during
    // the walk, a block moved to a later key would be met and shifted again.
    std::map<std::uint64_t, plat::TGridRect> Shifted;
    for (auto It = FBlocks.begin(); It != FBlocks.end();) {
        plat::TGridRect Block = It->second;
        // Only blocks wholly inside First .. Last move; the store moves the records, this only
        // rekeys the index.
        if (FirstLine(Block, Axis) < First || LastLine(Block, Axis) > Last) {
            ++It;
            continue;
        }
        if (Axis == TLineAxis::Rows) {
            Block.Top += Delta;
            Block.Bottom += Delta;
        } else {
            Block.Left += Delta;
            Block.Right += Delta;
        }
        Shifted[Key(Block.Left, Block.Top)] = Block;
        It = FBlocks.erase(It);
    }
    FBlocks.merge(Shifted);
}

void TMergedCells::LineMoving(TLineAxis Axis, int From, int To)
{
    if (From == To)
        return;
    int First = 0, Last = 0;
    ShiftedLines(From, To, First, Last);
    const int Low = std::min(From, To);
    const int High = std::max(From, To);
    // Example: columns, From 2, To 5, shifting 3 .. 5: blocks over 3 .. 4 and 2 .. 2 keep their
    // shape, 1 .. 3 and 5 .. 6 are split, 6 .. 7 is untouched.
    SplitBlocksWhere([&](const plat::TGridRect& Block) {
        const int BlockFirst = FirstLine(Block, Axis);
        const int BlockLast = LastLine(Block, Axis);
        const bool Touched = BlockLast >= Low && BlockFirst <= High;
        const bool OnlyShifts = BlockFirst >= First && BlockLast <= Last;
        const bool OnlyMoves = BlockFirst == From && BlockLast == From;
        return Touched && !OnlyShifts && !OnlyMoves;
    });
}

void TMergedCells::LineMoved(TLineAxis Axis, int From, int To)
{
    if (From == To)
        return;
    int First = 0, Last = 0;
    ShiftedLines(From, To, First, Last);
    // The moved line's blocks leave the index first: the lines shifting over their old place
    // must not find them there.
    const std::vector<plat::TGridRect> Moved = TakeBlocksWithin(Axis, From);
    // The lines between move back one when the moved line goes forward (From < To), and forward
    // one otherwise.
    ShiftBlocks(Axis, First, Last, From < To ? -1 : 1);
    IndexInLine(Moved, Axis, To);
}

void TMergedCells::LineDeleting(TLineAxis Axis, int Index)
{
    SplitBlocksWhere([&](const plat::TGridRect& Block) {
        return FirstLine(Block, Axis) <= Index && LastLine(Block, Axis) >= Index;
    });
}

void TMergedCells::LineDeleted(TLineAxis Axis, int Index)
{
    // Every block wholly past the deleted line moves back one; blocks holding it were split in
    // LineDeleting.
    ShiftBlocks(Axis, Index + 1, std::numeric_limits<int>::max(), -1);
}

std::vector<plat::TGridRect> TMergedCells::BlocksHoldingRow(int ARow) const
{
    std::vector<plat::TGridRect> Result;
    // Bases of blocks holding ARow lie in rows ARow - FTallest .. ARow, any column. Example:
    // FTallest 2 and ARow 5 scan bases in rows 3 .. 5 and keep those reaching row 5.
    const auto First = FBlocks.lower_bound(Key(0, std::max(0, ARow - FTallest)));
    const auto Last = FBlocks.lower_bound(Key(0, ARow + 1));
    for (auto It = First; It != Last; ++It)
        if (It->second.Bottom >= ARow)
            Result.push_back(It->second);
    return Result;
}

std::vector<plat::TGridRect> TMergedCells::TakeRowBlocks(int ARow)
{
    std::vector<plat::TGridRect> Result;
    // All bases in row ARow, any column.
    const auto First = FBlocks.lower_bound(Key(0, ARow));
    const auto Last = FBlocks.lower_bound(Key(0, ARow + 1));
    for (auto It = First; It != Last; ++It)
        Result.push_back(It->second);
    FBlocks.erase(First, Last);
    return Result;
}

std::vector<plat::TGridRect> TMergedCells::TakeBlocksWithin(TLineAxis Axis, int ALine)
{
    if (Axis == TLineAxis::Rows) {
        std::vector<plat::TGridRect> Result = TakeRowBlocks(ALine);
        std::vector<plat::TGridRect> Within;
        // Based in the row, a block ending there is one row high; taller ones go back into the
        // index unchanged.
        for (const plat::TGridRect& Block : Result) {
            if (Block.Bottom == ALine)
                Within.push_back(Block);
            else
                Index(Block);
        }
        return Within;
    }
    std::vector<plat::TGridRect> Within;
    // Columns do not form a key range in the row-major order, so they need a full scan.
    for (auto It = FBlocks.begin(); It != FBlocks.end();) {
        if (It->second.Left == ALine && It->second.Right == ALine) {
            Within.push_back(It->second);
            It = FBlocks.erase(It);
        } else {
            ++It;
        }
    }
    return Within;
}

void TMergedCells::IndexInLine(const std::vector<plat::TGridRect>& ABlocks, TLineAxis Axis, int ALine)
{
    for (plat::TGridRect Block : ABlocks) {
        if (Axis == TLineAxis::Rows) {
            // Moves the block's first line to ALine and keeps its size.
            Block.Bottom += ALine - Block.Top;
            Block.Top = ALine;
        } else {
            Block.Right += ALine - Block.Left;
            Block.Left = ALine;
        }
        Index(Block);
    }
}

void TMergedCells::RowsExchanging(TShownRow ARow1, TShownRow ARow2)
{
    if (ARow1 == ARow2)
        return;
    // Only blocks spanning more than one row are split; a one-row block goes along with its row in
    // RowsExchanged.
    for (const TShownRow Row : {ARow1, ARow2})
        for (const plat::TGridRect& Block : BlocksHoldingRow(Row.Index()))
            if (Block.Top != Block.Bottom)
                SplitIndexed(Block);
}

void TMergedCells::RowsExchanged(TShownRow ARow1, TShownRow ARow2)
{
    if (ARow1 == ARow2)
        return;
    // Both rows are taken before either is re-indexed, else the second take would pick up blocks
    // just placed in its row. After RowsExchanging every block based in either row is one row
    // high, so these takes hold all of them.
    const std::vector<plat::TGridRect> Blocks1 = TakeRowBlocks(ARow1.Index());
    const std::vector<plat::TGridRect> Blocks2 = TakeRowBlocks(ARow2.Index());
    IndexInLine(Blocks1, TLineAxis::Rows, ARow2.Index());
    IndexInLine(Blocks2, TLineAxis::Rows, ARow1.Index());
}

void TMergedCells::ColumnsExchanging(TRealCol ACol1, TRealCol ACol2)
{
    if (ACol1 == ACol2)
        return;
    SplitBlocksWhere([&](const plat::TGridRect& Block) {
        const auto Holds = [&Block](TRealCol ACol) { return Block.Left <= ACol.Index() && Block.Right >= ACol.Index(); };
        return (Holds(ACol1) || Holds(ACol2)) && Block.Left != Block.Right;
    });
}

void TMergedCells::ColumnsExchanged(TRealCol ACol1, TRealCol ACol2)
{
    if (ACol1 == ACol2)
        return;
    // As with rows, both columns are taken out before either goes back.
    const std::vector<plat::TGridRect> Blocks1 = TakeBlocksWithin(TLineAxis::Columns, ACol1.Index());
    const std::vector<plat::TGridRect> Blocks2 = TakeBlocksWithin(TLineAxis::Columns, ACol2.Index());
    IndexInLine(Blocks1, TLineAxis::Columns, ACol2.Index());
    IndexInLine(Blocks2, TLineAxis::Columns, ACol1.Index());
}

void TMergedCells::CountsShrinking(int NewColCount, int NewRowCount)
{
    const auto PastCounts = [&](const plat::TGridRect& Block) {
        return Block.Right >= NewColCount || Block.Bottom >= NewRowCount;
    };
    // The cut blocks are listed before splitting, which drops them from the index.
    std::vector<plat::TGridRect> Cut;
    for (const plat::TGridRect& Block : Blocks())
        if (PastCounts(Block))
            Cut.push_back(Block);
    SplitBlocksWhere(PastCounts);
    for (const plat::TGridRect& Block : Cut) {
        // Example: 5 columns left and a one-row block over columns 3 .. 6: SpanX = min(6, 4) - 3 +
        // 1 = 2, so columns 3 .. 4 are merged again; a block starting at column 6 gives -1 and
        // stays split.
        const int SpanX = std::min(Block.Right, NewColCount - 1) - Block.Left + 1;
        const int SpanY = std::min(Block.Bottom, NewRowCount - 1) - Block.Top + 1;
        // A remnant of one cell is left split rather than made a 1 x 1 block.
        if (SpanX > 0 && SpanY > 0 && SpanX * SpanY > 1)
            MergeCells(StoredAt({Block.Left, Block.Top}), SpanX, SpanY);
    }
}

}  // namespace skelda::grid
