/*
 * Keeps rows taken out of a grid as parallel lists, with levels, marks, numbers and blocks stored
 * sparsely. The level list, each mark list and the number and block lists stay empty until some
 * row needs them, and MarkAt, Level and ParksBlocks read an empty list as every row's default.
 * Append, MoveRow, Shrink and PutRow keep every nonempty list as long as Cells. Every path that
 * overwrites or drops a row frees its records first through FreeRecords. TakeRow and PutRow call
 * PutAtColumns first.
 */
#include "grid/model/hidden/TParkedRows.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace skelda::grid {

TParkedRows::TParkedRows(std::vector<plat::TGridRow> ACells, std::vector<int> AHeightsPx)
    : Cells(std::move(ACells)), HeightsPx(std::move(AHeightsPx))
{
}

TParkedRows::TParkedRows(std::vector<plat::TGridRow> ACells, std::vector<int> AHeightsPx, TMarks AMarks)
    : Cells(std::move(ACells)), HeightsPx(std::move(AHeightsPx)), Selected(std::move(AMarks.Selected)), Modified(std::move(AMarks.Modified)),
      Disabled(std::move(AMarks.Disabled))
{
}

int TParkedRows::MarkAt(const std::vector<int>& AMarks, std::size_t AIndex)
{
    // An empty list means no row has the mark, so any index reads 0 without touching the list.
    return AMarks.empty() ? 0 : AMarks[AIndex];
}

void TParkedRows::SetMark(std::vector<int>& AMarks, std::size_t AIndex, int AValue)
{
    // Clearing a mark in a list that holds none keeps the list empty; the first nonzero mark fills
    // it with Size() zeros, so Size() must already count row AIndex.
    if (AMarks.empty() && AValue == 0)
        return;
    if (AMarks.empty())
        AMarks.assign(Size(), 0);
    AMarks[AIndex] = AValue;
}

TParkedRows::~TParkedRows()
{
    // The rows' records belong to the set while parked, so they are freed here.
    FreeRecords(0, Cells.size());
}

TParkedRows& TParkedRows::operator=(TParkedRows&& AOther) noexcept
{
    if (this == &AOther)
        return *this;
    // This set's own records are freed before its lists are replaced, since the moved-in rows
    // bring their own.
    FreeRecords(0, Cells.size());
    Cells = std::move(AOther.Cells);
    LaidAs = std::move(AOther.LaidAs);
    HeightsPx = std::move(AOther.HeightsPx);
    FLevels = std::move(AOther.FLevels);
    FLevel = AOther.FLevel;
    Selected = std::move(AOther.Selected);
    Modified = std::move(AOther.Modified);
    Disabled = std::move(AOther.Disabled);
    ParkedAs = std::move(AOther.ParkedAs);
    Blocks = std::move(AOther.Blocks);
    FKeepsBlocks = AOther.FKeepsBlocks;
    return *this;
}

void TParkedRows::FreeRecords(std::size_t AFrom, std::size_t ATo)
{
    for (std::size_t I = AFrom; I < ATo; ++I)
        if (Cells[I].Count() > 0)
            TParkedCells::FreeRecords(Cells[I], 0, Cells[I].Count());
}

void TParkedRows::PutAtColumns()
{
    LaidAs.PutAtColumns(Cells);
    LaidAs = plat::TColumnSlots();
}

void TParkedRows::KeepBlocks()
{
    FKeepsBlocks = true;
    // A repeat call keeps the existing numbers and blocks; new entries start at 0, which
    // ParkedAfter and PutRow read as unnumbered.
    ParkedAs.resize(Size(), 0);
    Blocks.resize(Size());
}

void TParkedRows::NumberTogether()
{
    // Grids on other threads take their numbers from the same count, each take in one run.
    static std::atomic<std::uint64_t> NextNumber{1};
    KeepBlocks();
    // fetch_add reserves Size() numbers in one step, so concurrent takes never share one: with the
    // count at 5, three rows get 5, 6 and 7 and the count is left at 8. The count starts at 1, so
    // 0 stays free to mean unnumbered.
    std::uint64_t Number = NextNumber.fetch_add(Size());
    for (std::uint64_t& Row : ParkedAs)
        Row = Number++;
}

bool TParkedRows::ParkedAfter(std::size_t AIndex, std::size_t ABase, int ARows) const
{
    // An unnumbered base row matches nothing; with base 10 and ARows 2, only a row numbered 12
    // matches.
    return ParksBlocks() && ParkedAs[ABase] != 0 &&
           ParkedAs[AIndex] == ParkedAs[ABase] + static_cast<std::uint64_t>(ARows);
}

void TParkedRows::SetLevel(int ALevel)
{
    FLevels.clear();
    FLevel = ALevel;
}

bool TParkedRows::HasLevel(int ALevel) const
{
    // With no per-row list, every row shares FLevel, so one compare answers; an empty set has no
    // row and so no level.
    if (FLevels.empty())
        return !Empty() && FLevel == ALevel;
    return std::find(FLevels.begin(), FLevels.end(), ALevel) != FLevels.end();
}

void TParkedRows::SetRowLevel(std::size_t AIndex, int ALevel)
{
    // Setting the shared level changes nothing. The first different level fills the list with
    // FLevel for every row: FLevel 1 and three rows, with row 2 set to 2, gives {1, 1, 2}. The
    // list goes back to empty only through SetLevel.
    if (FLevels.empty() && ALevel == FLevel)
        return;
    if (FLevels.empty())
        FLevels.assign(Size(), FLevel);
    FLevels[AIndex] = ALevel;
}

void TParkedRows::Reserve(std::size_t ACount)
{
    Cells.reserve(ACount);
    HeightsPx.reserve(ACount);
}

void TParkedRows::Append(TParkedRows& AFrom, std::size_t AIndex)
{
    // The first row sets the level the rows share.
    if (Empty())
        FLevel = AFrom.Level(AIndex);
    // Cells grows first so that Size() counts the new row when SetRowLevel and SetMark fill an
    // empty list.
    Cells.push_back(std::move(AFrom.Cells[AIndex]));
    // A list already in use gets an entry for the new row, which SetRowLevel then corrects.
    if (!FLevels.empty())
        FLevels.push_back(FLevel);
    SetRowLevel(Size() - 1, AFrom.Level(AIndex));
    HeightsPx.push_back(AFrom.HeightsPx[AIndex]);
    for (const auto Marks : {&TParkedRows::Selected, &TParkedRows::Modified, &TParkedRows::Disabled}) {
        if (!(this->*Marks).empty())
            (this->*Marks).push_back(0);
        SetMark(this->*Marks, Size() - 1, MarkAt(AFrom.*Marks, AIndex));
    }
    if (!ParksBlocks())
        return;
    // A row from a set that keeps no blocks comes in unnumbered and holding no block.
    ParkedAs.push_back(AFrom.ParksBlocks() ? AFrom.ParkedAs[AIndex] : 0);
    Blocks.push_back(AFrom.ParksBlocks() ? std::move(AFrom.Blocks[AIndex]) : std::vector<TBlock>());
}

void TParkedRows::MoveRow(std::size_t AFrom, std::size_t ATo)
{
    // ATo's records are freed before its cells are overwritten, since nothing else would free
    // them.
    FreeRecords(ATo, ATo + 1);
    Cells[ATo] = std::move(Cells[AFrom]);
    HeightsPx[ATo] = HeightsPx[AFrom];
    SetRowLevel(ATo, Level(AFrom));
    for (std::vector<int>* Marks : {&Selected, &Modified, &Disabled})
        SetMark(*Marks, ATo, MarkAt(*Marks, AFrom));
    if (!ParksBlocks())
        return;
    ParkedAs[ATo] = ParkedAs[AFrom];
    Blocks[ATo] = std::move(Blocks[AFrom]);
}

void TParkedRows::Shrink(std::size_t ACount)
{
    if (ACount >= Size())
        return;
    FreeRecords(ACount, Size());
    Cells.resize(ACount);
    HeightsPx.resize(ACount);
    if (!FLevels.empty())
        FLevels.resize(ACount);
    for (std::vector<int>* Marks : {&Selected, &Modified, &Disabled})
        if (!Marks->empty())
            Marks->resize(ACount);
    if (!ParksBlocks())
        return;
    ParkedAs.resize(ACount);
    Blocks.resize(ACount);
}

TParkedRow TParkedRows::TakeRow(std::size_t AIndex)
{
    PutAtColumns();
    TParkedRow Row(std::move(Cells[AIndex]));
    Row.HeightPx = HeightsPx[AIndex];
    Row.Level = Level(AIndex);
    Row.Selected = MarkAt(Selected, AIndex) != 0;
    Row.Modified = MarkAt(Modified, AIndex) != 0;
    Row.Disabled = MarkAt(Disabled, AIndex) != 0;
    if (ParksBlocks()) {
        Row.ParkedAs = ParkedAs[AIndex];
        Row.Blocks = std::move(Blocks[AIndex]);
    }
    return Row;
}

void TParkedRows::PutRow(std::size_t AIndex, TParkedRow&& ARow)
{
    // A row handed out by itself holds its cells at their columns.
    PutAtColumns();
    FreeRecords(AIndex, AIndex + 1);
    Cells[AIndex] = std::move(ARow.Cells);
    HeightsPx[AIndex] = ARow.HeightPx;
    SetRowLevel(AIndex, ARow.Level);
    SetMark(Selected, AIndex, ARow.Selected ? 1 : 0);
    SetMark(Modified, AIndex, ARow.Modified ? 1 : 0);
    SetMark(Disabled, AIndex, ARow.Disabled ? 1 : 0);
    // A row with no number and no blocks, put into a set that keeps none, leaves the block lists
    // empty; otherwise KeepBlocks makes room before the entry is written.
    if (ARow.ParkedAs == 0 && ARow.Blocks.empty() && !ParksBlocks())
        return;
    KeepBlocks();
    ParkedAs[AIndex] = ARow.ParkedAs;
    Blocks[AIndex] = std::move(ARow.Blocks);
}

}  // namespace skelda::grid
