/*
 * Tests cover the cell-object types: pinned TCellType ordinals, TCellReference holding an owned
 * object, a borrowed object or a colour, TCellGraphic's Assign and angle wrapping, and TGridItem,
 * which parks a grid row and gives a string view of its cells. TWatched sets a caller's flag in
 * its destructor, so a test can check with one bool whether and when an object was deleted.
 * ParkedRow builds a two-cell row whose first cell carries a TWatched record. The TGridItem tests
 * follow that record through the view, TakeRow, column changes and the item's destruction, and
 * check parked blocks and the hidden-row collection's refusal to be copied.
 */
#include "grid/support/TCellGraphic.h"
#include "platform/core/TCollection.h"
#include "grid/support/TGridItem.h"
#include "platform/core/Exception.h"
#include "platform/core/TStringList.h"
#include "platform/grids/TGridRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace skelda::grid {
namespace {

// An object that tells when it is freed.
class TWatched : public plat::TObject {
public:
    // Only a reference to the flag is kept, so the flag must outlive the object; the destructor
    // setting it is the only sign of deletion a test reads.
    explicit TWatched(bool& Freed) : FFreed(Freed) {}
    ~TWatched() override { FFreed = true; }

private:
    bool& FFreed;
};

TEST(CellTypeTest, KeepsItsStoredOrder)
{
    // A sample of members is pinned to fixed integers, so reordering or inserting a member ahead
    // of any of them fails a case; members in the gaps are not checked here.
    const struct {
        TCellType Type;
        int Ordinal;
    } cases[] = {{ctBitmap, 0}, {ctNone, 2}, {ctEmpty, 10}, {ctPicture, 12}, {ctRowCheckBox, 20},
                 {ctXPProgress, 24}, {ctRating, 30}, {ctExpand, 32}};
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(c.Type), c.Ordinal);
}

TEST(CellReferenceTest, FreesOnlyWhatItOwns)
{
    // Both references die at the inner scope's end, and only the object handed over through Own
    // may be deleted then; the stack object given through Borrow must survive.
    bool ownedFreed = false;
    bool borrowedFreed = false;
    TWatched borrowed(borrowedFreed);
    {
        TCellReference owning;
        owning.Own(std::make_unique<TWatched>(ownedFreed));
        EXPECT_TRUE(owning.IsOwned());
        TCellReference borrowing;
        borrowing.Borrow(&borrowed);
        EXPECT_FALSE(borrowing.IsOwned());
        EXPECT_EQ(borrowing.As<TWatched>(), &borrowed);
        // A cast to a type the held object is not gives nullptr rather than the object.
        EXPECT_EQ(borrowing.As<plat::TStringList>(), nullptr);
    }
    EXPECT_TRUE(ownedFreed);
    EXPECT_FALSE(borrowedFreed);
}

TEST(CellReferenceTest, AColourIsNeverAnObject)
{
    // A reference holds either a colour or an object: a fresh one answers clNone, a colour answers
    // no object, and Own drops the colour back to clNone.
    TCellReference reference;
    EXPECT_EQ(reference.GetColor(), plat::clNone);
    reference.SetColor(plat::clRed);
    EXPECT_TRUE(reference.IsColor());
    EXPECT_EQ(reference.GetColor(), plat::clRed);
    EXPECT_EQ(reference.GetObject(), nullptr);

    bool freed = false;
    reference.Own(std::make_unique<TWatched>(freed));
    EXPECT_EQ(reference.GetColor(), plat::clNone);
    reference.SetColor(plat::clBlue);
    // Setting a colour over an owned object deletes that object, as Own's replacement would.
    EXPECT_TRUE(freed) << "replacing an owned object frees it";
    reference.Borrow(nullptr);
    // Borrowing nullptr leaves the reference empty rather than holding a null borrowed pointer.
    EXPECT_TRUE(reference.IsEmpty());
}

TEST(CellGraphicTest, AssignCopiesTheReferenceWithTheKind)
{
    bool borrowedFreed = false;
    TWatched borrowed(borrowedFreed);
    // Three sources cover the three kinds of slot: owner owns a string list, lender borrows a
    // stack object, and painter has only a colour in its icon slot plus a grayed checkbox.
    TCellGraphic owner;
    owner.SetCellType(ctRadio);
    owner.SetCellCreated(true);
    auto items = std::make_unique<plat::TStringList>();
    items->Add("one");
    const plat::TObject* ownedItems = items.get();
    owner.CellBitmap().Own(std::move(items));
    TCellGraphic lender;
    lender.SetCellType(ctInterface);
    lender.CellBitmap().Borrow(&borrowed);
    TCellGraphic painter;
    painter.SetCellType(ctProgress);
    painter.CellIcon().SetColor(plat::clRed);
    painter.SetCheckBox(cbGrayed, true, haLeft, vaTop);

    TCellGraphic target;
    // The target's own TWatched reports on the same flag as the borrowed object, so the first
    // check shows Assign deleting what the target owned; the flag is cleared afterwards so the
    // last check concerns the borrowed object alone.
    target.CellBitmap().Own(std::make_unique<TWatched>(borrowedFreed));
    target.Assign(owner);
    EXPECT_TRUE(borrowedFreed) << "the target's own object goes";
    borrowedFreed = false;
    const auto* copied = target.CellBitmap().As<plat::TStringList>();
    ASSERT_NE(copied, nullptr) << "an owned list is copied";
    // A different address from the source's list shows the owned list was copied, not shared, so
    // each graphic deletes only its own list.
    EXPECT_NE(copied, ownedItems);
    EXPECT_TRUE(target.CellBitmap().IsOwned());
    EXPECT_EQ(copied->GetStrings(0), "one");

    target.Assign(lender);
    EXPECT_EQ(target.GetCellType(), ctInterface);
    EXPECT_EQ(target.CellBitmap().GetObject(), &borrowed) << "a borrowed object is shared";
    EXPECT_FALSE(target.CellBitmap().IsOwned());

    target.Assign(painter);
    // Assign carries the kind painter ended with after SetCheckBox(cbGrayed, ...),
    // ctTriStateCheckBox, not the ctProgress set before it.
    EXPECT_EQ(target.GetCellType(), ctTriStateCheckBox);
    EXPECT_EQ(target.GetCellCheckBoxState(), cbGrayed);
    // Painter had nothing in its bitmap slot, so the borrowed object from lender is dropped from
    // the target without being deleted, which the flag below confirms.
    EXPECT_TRUE(target.CellBitmap().IsEmpty());
    EXPECT_EQ(target.CellIcon().GetColor(), plat::clRed);
    EXPECT_FALSE(borrowedFreed);
}

TEST(CellGraphicTest, SetAngleWrapsIntoOneTurn)
{
    const struct {
        // SetAngle also sets the kind to ctRotated and stores the angle modulo one turn in 0..359:
        // -30 becomes 330, 725 less 720 gives 5, and 360 and -720 both give 0.
        int Angle, Stored;
    } cases[] = {{-30, 330}, {725, 5}, {360, 0}, {90, 90}, {-720, 0}};
    for (const auto& c : cases) {
        TCellGraphic graphic;
        graphic.SetAngle(c.Angle);
        EXPECT_EQ(graphic.GetCellType(), ctRotated);
        EXPECT_EQ(graphic.GetCellAngle(), c.Stored) << c.Angle;
    }
}

// A parked row of two cells, "a" with a watched record and "b".
plat::TGridRow ParkedRow(bool& RecordFreed)
{
    plat::TGridRow Row;
    // The record is made with new and handed to the row; whoever holds the row last must delete
    // it, which the tests do through Find(0)->Object after TakeRow.
    Row.Reach(0, 2) = {"a", new TWatched(RecordFreed)};
    Row.Reach(1, 2).Text = "b";
    return Row;
}

TEST(GridItemTest, ParkedRecordsHaveTheItemAsTheirOneOwner)
{
    bool Freed = false;
    {
        // Writes through the view land in the row, but the view has a fixed count, so Add raises
        // EListError instead of adding a cell.
        TGridItem Item(ParkedRow(Freed));
        EXPECT_EQ(Item.Items().GetCommaText(), "a,b");
        Item.Items().SetStrings(1, "written");
        EXPECT_EQ(Item.Row().Find(1)->Text, "written");
        EXPECT_THROW(Item.Items().Add("more"), plat::EListError);
        EXPECT_FALSE(Freed);
    }
    EXPECT_TRUE(Freed) << "an item dropped without being shown again frees its records";

    Freed = false;
    plat::TGridRow Back;
    {
        // TakeRow moves the row out, leaving the view with no entries and the item with no records
        // to delete when it goes.
        TGridItem Item(ParkedRow(Freed));
        Back = Item.TakeRow();
        EXPECT_EQ(Item.Items().Count(), 0);
    }
    EXPECT_FALSE(Freed) << "records taken back belong to the grid again";
    // The test now holds the only pointer to the record and deletes it itself.
    delete Back.Find(0)->Object;
}

// The view is made at the first call, from either side, and follows the row the item holds.
TEST(GridItemTest, TheViewOfAParkedRowIsOneAndFollowsTheRow)
{
    bool Freed = false;
    TGridItem Item(ParkedRow(Freed));
    // The const and non-const Items() return one object, so a reference taken through the const
    // side sees writes made through the other and sees the row leave on TakeRow.
    const plat::TStrings& Seen = std::as_const(Item).Items();
    EXPECT_EQ(Seen.GetCommaText(), "a,b");
    Item.Items().SetStrings(0, "written");
    EXPECT_EQ(&Item.Items(), &Seen);
    EXPECT_EQ(Seen.GetStrings(0), "written");
    const plat::TGridRow Back = Item.TakeRow();
    EXPECT_EQ(Seen.Count(), 0);
    delete Back.Find(0)->Object;
}

// Asked with the grid's column count, the view answers every column: empty past the row's reach
// without growing the row for a read, and a row that reaches further keeps its cells seen. A
// row the store never wrote is parked without cells and still takes a write.
TEST(GridItemTest, TheViewAnswersTheGridsColumnsPastTheRowsReach)
{
    bool Freed = false;
    TGridItem Item(ParkedRow(Freed));
    // With four columns asked, the two-cell row reads as "a,b" plus two empty entries, and columns
    // past the row's reach answer no object.
    EXPECT_EQ(Item.Items(4).GetCommaText(), "a,b,,");
    EXPECT_EQ(Item.Items(4).GetObjects(3), nullptr);
    EXPECT_EQ(Item.Row().Count(), 2) << "reading grows no row";
    // A write past the reach grows the row to column 3, and a later view asked with a smaller
    // count, 1, still shows all four cells.
    Item.Items(4).SetStrings(3, "written");
    EXPECT_EQ(Item.Row().Find(3)->Text, "written");
    EXPECT_EQ(Item.Items(1).GetCommaText(), "a,b,,written");

    TGridItem Unwritten;
    // An item made without a row has no cells, yet a three-column view answers three empty
    // entries, ",,", and a write to column 2 grows the row to three cells.
    EXPECT_EQ(Unwritten.Items(3).GetCommaText(), ",,");
    EXPECT_EQ(Unwritten.Row().Count(), 0);
    Unwritten.Items(3).SetStrings(2, "written");
    ASSERT_EQ(Unwritten.Row().Count(), 3);
    EXPECT_EQ(Unwritten.Row().Find(2)->Text, "written");
}

// Items of a kind derived from TGridItem are larger than the pooled ones; each keeps its own
// memory whichever way it was made.
TEST(GridItemTest, ItemsOfEveryKindKeepTheirOwnMemory)
{
    struct TLargerItem : TGridItem {
        // Sixty-four ints make each derived item larger than a plain TGridItem, and every element
        // is set to the item's index so overwrites from neighbours show.
        std::array<int, 64> Payload{};
    };
    std::vector<std::unique_ptr<TGridItem>> Items;
    for (int I = 0; I < 3000; ++I) {
        if (I % 3 == 0) {
            auto Larger = std::make_unique<TLargerItem>();
            Larger->Payload.fill(I);
            Items.push_back(std::move(Larger));
        } else {
            Items.push_back(std::make_unique<TGridItem>());
        }
        Items.back()->SetIdx(I);
        Items.back()->SetHeight(I);
    }
    // Freeing every odd slot and refilling it with plain items places new allocations beside the
    // survivors; a block handed out twice or too small would show as wrong values in the even
    // slots checked below.
    for (std::size_t I = 1; I < Items.size(); I += 2)
        Items[I].reset();
    for (std::size_t I = 1; I < Items.size(); I += 2)
        Items[I] = std::make_unique<TGridItem>();
    for (std::size_t I = 0; I < Items.size(); I += 2) {
        const int Expected = static_cast<int>(I);
        EXPECT_EQ(Items[I]->GetIdx(), Expected);
        EXPECT_EQ(Items[I]->GetHeight(), Expected);
        // Only every third item is a TLargerItem, so only those have a payload to check.
        if (const auto* Larger = dynamic_cast<const TLargerItem*>(Items[I].get())) {
            EXPECT_TRUE(std::ranges::all_of(Larger->Payload, [&](int V) { return V == Expected; })) << I;
        }
    }
}

TEST(GridItemTest, ColumnChangesOfAParkedRowFreeTheRecordsOfDeletedCells)
{
    bool Freed = false;
    TGridItem Item(ParkedRow(Freed));
    // Traced: inserting two cells at 0 gives ",,a,b"; moving column 3 to 0 shifts the rest right,
    // "b,,,a"; deleting columns 1 to 3 drops "a", whose record must be deleted with its cell.
    Item.InsertCells(0, 2);
    EXPECT_EQ(Item.Items().GetCommaText(), ",,a,b");
    Item.MoveCell(3, 0);
    EXPECT_EQ(Item.Items().GetCommaText(), "b,,,a");
    Item.DeleteCells(1, 3);
    EXPECT_TRUE(Freed);
    EXPECT_EQ(Item.Items().GetCommaText(), "b");
}

// A block parked with its row follows the row's cells through column changes, as a block of a
// shown row does: a block lying wholly in a moved or exchanged column goes with it, one a change
// would tear is given up.
TEST(GridItemTest, ParkedBlocksFollowTheirCellsThroughColumnChanges)
{
    struct Case {
        const char* Name;
        std::function<void(TGridItem&)> Change;
        // Where the block of columns 2 .. 2 and that of 4 .. 5 start afterwards, -1 for given up.
        int NarrowCol;
        int WideCol;
    };
    // Traced for the narrow block at 2 and the wide one at 4..5: moving column 2 to 6 takes the
    // narrow block along and shifts 4..5 left to 3; inserting at 5 falls between 4 and 5 and tears
    // the wide block; exchanging 2 with 5 moves the narrow block to 5 and swaps a column out of
    // the wide one.
    const Case Cases[] = {
        {"insert before both", [](TGridItem& I) { I.InsertCells(1, 2); }, 4, 6},
        {"insert inside the wide block", [](TGridItem& I) { I.InsertCells(5, 1); }, 2, -1},
        {"delete before both", [](TGridItem& I) { I.DeleteCells(0, 1); }, 1, 3},
        {"delete the narrow block's column", [](TGridItem& I) { I.DeleteCells(2, 1); }, -1, 3},
        {"move the narrow block's column right", [](TGridItem& I) { I.MoveCell(2, 6); }, 6, 3},
        {"move the narrow block's column left", [](TGridItem& I) { I.MoveCell(2, 0); }, 0, 4},
        {"move a column out of the wide block", [](TGridItem& I) { I.MoveCell(4, 0); }, 3, -1},
        {"exchange the narrow block's column", [](TGridItem& I) { I.ExchangeCells(2, 0); }, 0, 4},
        {"exchange into the wide block", [](TGridItem& I) { I.ExchangeCells(2, 5); }, 5, -1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        bool Freed = false;
        TGridItem Item(ParkedRow(Freed));
        // The two blocks differ in width, one column and two, so StartOf can tell them apart by
        // Cols after the change.
        Item.Blocks = {{2, 1, 1}, {4, 2, 1}};
        C.Change(Item);
        // Gives the starting column of the block of that width, or -1 when the change removed it
        // from Blocks.
        const auto StartOf = [&](int ACols) {
            for (const TGridItem::TParkedBlock& Block : Item.Blocks)
                if (Block.Cols == ACols)
                    return Block.Col;
            return -1;
        };
        EXPECT_EQ(StartOf(1), C.NarrowCol);
        EXPECT_EQ(StartOf(2), C.WideCol);
    }
}

// The hidden-row store is a collection of items; one that cannot be copied must not empty it.
class THiddenRows : public plat::TCollectionOf<TGridItem> {};

TEST(GridItemTest, AStoreOfHiddenRowsIsNotCopied)
{
    // Assign between the stores raises EConvertError, and the target must still hold its one item
    // with index 7, so a failed copy leaves the store as it was.
    THiddenRows source;
    source.Add().SetIdx(4);
    THiddenRows target;
    target.Add().SetIdx(7);
    EXPECT_THROW(target.Assign(source), plat::EConvertError);
    ASSERT_EQ(target.Count(), 1);
    EXPECT_EQ(target.GetItem(0).GetIdx(), 7);
}

}  // namespace
}  // namespace skelda::grid
