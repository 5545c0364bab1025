#include "grid/support/TGridItem.h"

#include "platform/core/Exception.h"
#include "platform/core/TStrings.h"
#include "platform/grids/TGridRow.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace skelda::grid {

namespace {

// The parked row as strings: a line for every column the grid has, more when the row reaches
// further. A row the store never wrote is parked without cells and grows at the first write.
class TParkedRowStrings final : public plat::TStrings {
public:
    TParkedRowStrings(plat::TGridRow& ARow, const int& AColCount)
        : FRow(ARow), FColCount(AColCount)
    {
    }

    std::string ClassName() const override { return "TParkedRowStrings"; }

    void Insert(int, const std::string&) override { Refuse(); }
    void Delete(int) override { Refuse(); }
    void Clear() override
    {
        for (int I = 0; I < FRow.Count(); ++I)
            FRow.Reach(I, 0).Text.clear();
    }

protected:
    int GetCount() const override { return std::max(FRow.Count(), FColCount); }
    std::string Get(int Index) const override
    {
        const plat::TGridCell* Cell = Find(Index);
        return Cell ? Cell->Text : std::string();
    }
    void Put(int Index, const std::string& S) override { Reach(Index).Text = S; }
    plat::TObject* GetObject(int Index) const override
    {
        const plat::TGridCell* Cell = Find(Index);
        return Cell ? Cell->Object : nullptr;
    }
    void PutObject(int Index, plat::TObject* AObject) override
    {
        Reach(Index).Object = AObject;
        if (Index == 0)
            FRow.SetLevel(-1);
    }

private:
    [[noreturn]] static void Refuse() { throw plat::EListError("A hidden row keeps its columns"); }
    void Check(int Index) const
    {
        if (Index < 0 || Index >= GetCount())
            throw plat::EListError("List index out of bounds (" + std::to_string(Index) + ")");
    }
    // Nothing for a cell past the row's reach.
    const plat::TGridCell* Find(int Index) const
    {
        Check(Index);
        return FRow.Find(Index);
    }
    plat::TGridCell& Reach(int Index)
    {
        Check(Index);
        return FRow.Reach(Index, FColCount);
    }

    // The item's own row and column count.
    plat::TGridRow& FRow;
    const int& FColCount;
};

// Memory for items, in blocks that live as long as the program. A freed item's slot goes on its
// thread's list for the next item there: no lock per item, and a slot freed by another thread
// than the one that made it is still good memory. Under the address sanitizer a free slot stays
// poisoned, so that using a freed item is still caught.
union TItemSlot {
    TItemSlot* Next;
    alignas(TGridItem) std::byte Item[sizeof(TGridItem)];
};

// Some 80 KB a block: few blocks for a large grid, little unused for a small one.
constexpr std::size_t SlotsPerBlock = 1024;

thread_local TItemSlot* FreeSlots = nullptr;

// A new block's slots onto the thread's list. The blocks are kept, never freed, where a leak
// checker sees them.
void AddBlock()
{
    static std::mutex Mutex;
    static auto* const Blocks = new std::vector<std::unique_ptr<TItemSlot[]>>;
    TItemSlot* Block = nullptr;
    {
        const std::scoped_lock Lock(Mutex);
        Block = Blocks->emplace_back(std::make_unique<TItemSlot[]>(SlotsPerBlock)).get();
    }
    for (std::size_t I = SlotsPerBlock; I-- > 0;) {
        Block[I].Next = FreeSlots;
        FreeSlots = &Block[I];
        ASAN_POISON_MEMORY_REGION(&Block[I], sizeof(TItemSlot));
    }
}

}  // namespace

void* TGridItem::operator new(std::size_t Size)
{
    if (Size != sizeof(TGridItem))
        return ::operator new(Size);
    if (!FreeSlots)
        AddBlock();
    TItemSlot* Slot = FreeSlots;
    ASAN_UNPOISON_MEMORY_REGION(Slot, sizeof(TItemSlot));
    FreeSlots = Slot->Next;
    return Slot;
}

void TGridItem::operator delete(void* P, std::size_t Size) noexcept
{
    if (!P)
        return;
    // The unsized form: compilers without sized deallocation have no other.
    if (Size != sizeof(TGridItem)) {
        ::operator delete(P);
        return;
    }
    auto* Slot = static_cast<TItemSlot*>(P);
    Slot->Next = FreeSlots;
    FreeSlots = Slot;
    ASAN_POISON_MEMORY_REGION(Slot, sizeof(TItemSlot));
}

TParkedRow::~TParkedRow()
{
    TParkedCells::FreeRecords(Cells, 0, Cells.Count());
}

TParkedRow& TParkedRow::operator=(TParkedRow&& AOther) noexcept
{
    if (this == &AOther)
        return *this;
    TParkedCells::FreeRecords(Cells, 0, Cells.Count());
    Cells = std::move(AOther.Cells);
    HeightPx = AOther.HeightPx;
    Level = AOther.Level;
    ParkedAs = AOther.ParkedAs;
    Selected = AOther.Selected;
    Modified = AOther.Modified;
    Disabled = AOther.Disabled;
    Blocks = std::move(AOther.Blocks);
    return *this;
}

void TParkedCells::FreeRecords(plat::TGridRow& ACells, int AFrom, int ATo)
{
    if (AFrom <= 0 && ATo > 0)
        ACells.SetLevel(-1);
    for (int C = AFrom; C < std::min(ATo, ACells.Count()); ++C) {
        plat::TGridCell& Cell = ACells.Reach(C, 0);
        delete Cell.Object;
        Cell.Object = nullptr;
    }
}

TGridItem::TGridItem() = default;

TGridItem::TGridItem(plat::TGridRow ARow) : TParkedRow(std::move(ARow)) {}

TGridItem::TGridItem(TParkedRow&& ARow) : TParkedRow(std::move(ARow)) {}

TGridItem::~TGridItem() = default;

plat::TStrings& TGridItem::Items(int AColCount)
{
    FColCount = AColCount;
    if (!FItems)
        FItems = std::make_unique<TParkedRowStrings>(Cells, FColCount);
    return *FItems;
}

// One view serves both faces; only the mutable face writes through it.
const plat::TStrings& TGridItem::Items(int AColCount) const
{
    return const_cast<TGridItem&>(*this).Items(AColCount);
}

plat::TGridRow TGridItem::TakeRow()
{
    return std::move(Cells);
}

int TGridItem::GetRowLevel() const
{
    return Cells.Level();
}

void TGridItem::SetRowLevel(int AValue)
{
    Cells.SetLevel(AValue);
}

template <typename NewCol>
void TParkedCells::MoveBlocks(NewCol ANewCol)
{
    if (!FBlocks)
        return;
    std::erase_if(*FBlocks, [&](TBlock& Block) {
        Block.Col = ANewCol(Block.Col, Block.Col + Block.Cols - 1);
        return Block.Col < 0;
    });
}

void TParkedCells::InsertCells(int ARealCol, int ACount)
{
    for (int I = 0; I < ACount; ++I)
        FCells.InsertCell(ARealCol);
    MoveBlocks([=](int AFirst, int ALast) {
        if (AFirst >= ARealCol)
            return AFirst + ACount;
        return ALast < ARealCol ? AFirst : -1;
    });
}

void TParkedCells::DeleteCells(int ARealCol, int ACount)
{
    FreeRecords(FCells, ARealCol, ARealCol + ACount);
    for (int I = 0; I < ACount; ++I)
        FCells.DeleteCell(ARealCol);
    MoveBlocks([=](int AFirst, int ALast) {
        if (ALast < ARealCol)
            return AFirst;
        return AFirst >= ARealCol + ACount ? AFirst - ACount : -1;
    });
}

void TParkedCells::ClearCells()
{
    FreeRecords(FCells, 0, FCells.Count());
    for (int C = 0; C < FCells.Count(); ++C)
        FCells.Reach(C, 0).Text.clear();
    if (FBlocks)
        FBlocks->clear();
}

// A block wholly among the columns that shift moves with them, one lying wholly in the moved
// column goes with it, as the shown rows' blocks do; one holding the moved column and more, or
// reaching past either end of the shift, would be torn.
void TParkedCells::MoveCell(int ARealFrom, int ARealTo)
{
    FCells.MoveCell(ARealFrom, ARealTo);
    if (ARealFrom == ARealTo)
        return;
    const bool Right = ARealFrom < ARealTo;
    const int ShiftFirst = Right ? ARealFrom + 1 : ARealTo;
    const int ShiftLast = Right ? ARealTo : ARealFrom - 1;
    MoveBlocks([=](int ABlockFirst, int ABlockLast) {
        if (ABlockLast < std::min(ARealFrom, ARealTo) || ABlockFirst > std::max(ARealFrom, ARealTo))
            return ABlockFirst;
        if (ABlockFirst == ARealFrom && ABlockLast == ARealFrom)
            return ARealTo;
        if (ABlockFirst >= ShiftFirst && ABlockLast <= ShiftLast)
            return ABlockFirst + (Right ? -1 : 1);
        return -1;
    });
}

// A block lying in one of the two columns goes to the other with its cells; one holding either
// column and reaching beyond it would be torn.
void TParkedCells::ExchangeCells(int ARealCol1, int ARealCol2)
{
    const int First = std::min(ARealCol1, ARealCol2);
    const int Last = std::max(ARealCol1, ARealCol2);
    if (First == Last)
        return;
    FCells.MoveCell(First, Last);
    FCells.MoveCell(Last - 1, First);
    const auto Holds = [](int ABlockFirst, int ABlockLast, int ACol) { return ABlockFirst <= ACol && ACol <= ABlockLast; };
    MoveBlocks([&](int ABlockFirst, int ABlockLast) {
        if (ABlockFirst == ABlockLast && (ABlockFirst == First || ABlockFirst == Last))
            return ABlockFirst == First ? Last : First;
        return Holds(ABlockFirst, ABlockLast, First) || Holds(ABlockFirst, ABlockLast, Last) ? -1 : ABlockFirst;
    });
}

}  // namespace skelda::grid
