// The grid's drop target on a fake grid: where a drag may land and which arrows mark it, the
// scrolling at the edges, and what each kind of dropped data does.

#include "FakeDataObject.h"
#include "FakeDragDropHost.h"

#include "grid/data/dragdrop/DropBlocks.h"
#include "grid/data/dragdrop/DropFormats.h"
#include "grid/data/dragdrop/TCellDragOut.h"
#include "grid/data/dragdrop/TGridDropTarget.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace skelda::grid {
namespace {

using testing::FakeDataObject;
using testing::FakeDragDropHost;

class GridDropTargetTest : public ::testing::Test {
protected:
    plat::TPoint Client(int X, int Y) const { return {X + FakeDragDropHost::Origin.X, Y + FakeDragDropHost::Origin.Y}; }
    std::string Text(int ACol, int ARow) const
    {
        const auto Found = host.Cells.find({ACol, ARow});
        return Found == host.Cells.end() ? std::string() : Found->second;
    }
    std::vector<std::string> LogWithout(const std::string& Prefix) const
    {
        std::vector<std::string> Kept;
        for (const std::string& Line : host.Log)
            if (Line.rfind(Prefix, 0) != 0)
                Kept.push_back(Line);
        return Kept;
    }

    FakeDragDropHost host;
    TGridDragState state;
    TGridDropTarget target{host, state};
};

// Right of the last column (6 columns end at x 300) and below the last row (8 rows end at y 160).
constexpr plat::TPoint RightOfCells{350, 30};
constexpr plat::TPoint BelowCells{100, 180};

TEST_F(GridDropTargetTest, PositionRulesDecideTheDropAndItsArrows)
{
    struct TCase {
        const char* Name;
        TDropFormats Formats;
        std::optional<plat::TGridCoord> Cell;  // else the client point
        plat::TPoint ClientPt;
        bool Allow;
        std::map<TArrowDirection, plat::TPoint> ArrowsAt;  // client points
    };
    const TCase Cases[] = {
        {"text on a cell", {dfText}, plat::TGridCoord{2, 3}, {}, true, {{arrLeft, {90, 60}}}},
        {"text on a fixed row", {dfText}, plat::TGridCoord{2, 0}, {}, false, {}},
        {"cells on a fixed row", {dfText, dfGridCells}, plat::TGridCoord{2, 0}, {}, false, {}},
        {"text on a fixed column", {dfText}, plat::TGridCoord{0, 3}, {}, false, {}},
        {"cells on a fixed column", {dfGridCells}, plat::TGridCoord{0, 3}, {}, false, {}},
        {"text beside the cells", {dfText}, std::nullopt, RightOfCells, false, {}},
        {"a file beside the cells", {dfFile}, std::nullopt, RightOfCells, true, {}},
        {"cells beside the cells", {dfGridCells}, std::nullopt, RightOfCells, false, {}},
        {"a column on its header", {dfCol}, plat::TGridCoord{2, 0}, {}, true,
         {{arrDown, {100, -8}}, {arrUp, {100, 20}}}},
        {"a column on a normal row", {dfCol}, plat::TGridCoord{2, 3}, {}, false, {}},
        {"a column on a fixed column's header", {dfCol}, plat::TGridCoord{0, 0}, {}, false, {}},
        {"a column right of the last one", {dfCol}, std::nullopt, RightOfCells, true,
         {{arrDown, {300, -8}}, {arrUp, {300, 20}}}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        host.Arrows.clear();
        const plat::TPoint At = Case.Cell ? host.ScreenMid(Case.Cell->X, Case.Cell->Y)
                                          : Client(Case.ClientPt.X, Case.ClientPt.Y);
        bool Allow = true;
        target.DragMouseMove(At, Allow, Case.Formats);
        EXPECT_EQ(Allow, Case.Allow);
        std::map<TArrowDirection, plat::TPoint> Expected;
        for (const auto& [Dir, P] : Case.ArrowsAt)
            Expected[Dir] = Client(P.X, P.Y);
        EXPECT_EQ(host.Arrows, Expected);
    }
}

TEST_F(GridDropTargetTest, OneRowGridWithAHeaderTakesTextOnItsHeader)
{
    host.HiddenRows.resize(1);
    host.HeaderAlways = true;
    bool Allow = true;
    target.DragMouseMove(host.ScreenMid(2, 0), Allow, {dfText});
    EXPECT_TRUE(Allow);

    target.DropText(host.ScreenMid(2, 0), "x");
    EXPECT_EQ(Text(2, 1), "x");
}

TEST_F(GridDropTargetTest, TheOwnersAllowCannotOpenAPlaceOutsideTheCellsExceptToFiles)
{
    host.Answers["over"] = true;
    bool Allow = true;
    target.DragMouseMove(Client(RightOfCells.X, RightOfCells.Y), Allow, {dfText});
    EXPECT_FALSE(Allow);
    Allow = true;
    target.DragMouseMove(Client(RightOfCells.X, RightOfCells.Y), Allow, {dfText, dfFile});
    EXPECT_TRUE(Allow);
    // A grid that declines files is not opened by them.
    host.Settings.SetOleAcceptFiles(false);
    target.TakeAcceptFlags();
    Allow = true;
    target.DragMouseMove(Client(RightOfCells.X, RightOfCells.Y), Allow, {dfText, dfFile});
    EXPECT_FALSE(Allow);
}

TEST_F(GridDropTargetTest, DraggingAtTheEdgesScrollsRowsAtOnceAndColumnsOncePerTimerTick)
{
    host.HiddenRows.resize(30);
    (void)host.SetColCount(20);
    bool Allow = true;
    // Row 10 shows in part at the bottom.
    target.DragMouseMove(Client(100, 205), Allow, {dfText});
    EXPECT_EQ(host.TopRow(), TShownRow(2));
    host.TopLeft.Y = 3;
    target.DragMouseMove(host.ScreenMid(2, 0), Allow, {dfText});
    EXPECT_EQ(host.TopRow(), TShownRow(2));

    // Column 8 shows in part at the right.
    const plat::TPoint Right = Client(405, 50);
    target.DragMouseMove(Right, Allow, {dfText});
    EXPECT_EQ(host.LeftCol(), TShownCol(2));
    EXPECT_EQ(host.Ticks, 1);
    target.DragMouseMove(Right, Allow, {dfText});
    EXPECT_EQ(host.LeftCol(), TShownCol(2));
    host.Ticks = 2;
    target.DragMouseMove(Right, Allow, {dfText});
    EXPECT_EQ(host.LeftCol(), TShownCol(3));
    // A column drag never scrolls.
    host.Ticks = 4;
    target.DragMouseMove(Right, Allow, {dfCol});
    EXPECT_EQ(host.LeftCol(), TShownCol(3));
}

TEST_F(GridDropTargetTest, DroppedTextIsPastedAndSelected)
{
    target.DropText(host.ScreenMid(2, 3), "a\tb\nc\td");
    EXPECT_EQ(Text(3, 4), "d");
    EXPECT_EQ(host.Sel, (plat::TGridRect{2, 3, 3, 4}));
    EXPECT_EQ(LogWithout("drop "), (std::vector<std::string>{"paste 2,3", "dropped 2,3-3,4"}));
}

TEST_F(GridDropTargetTest, TextBelowTheLastRowOfAnEntireRowsGridAppendsRows)
{
    host.Settings.SetOleEntireRows(true);
    host.Settings.SetOleAppendRows(true);
    host.Settings.SetOleInsertRows(true);
    bool Allow = true;
    target.DragMouseMove(Client(BelowCells.X, BelowCells.Y), Allow, {dfText});
    EXPECT_TRUE(Allow);
    // The arrow marks the bottom of the last row at the first normal column.
    EXPECT_EQ(host.Arrows[arrLeft], Client(40, 160));

    // Whole rows land column for column, from column 0.
    target.DropText(Client(BelowCells.X, BelowCells.Y), "x\ty\nz");
    EXPECT_EQ(host.RowCount(), 10);
    EXPECT_EQ(Text(0, 8), "x");
    EXPECT_EQ(Text(1, 8), "y");
    EXPECT_EQ(Text(0, 9), "z");
    EXPECT_EQ(host.Sel, (plat::TGridRect{1, 8, 1, 9}));
    EXPECT_TRUE(host.Arrows.empty());
}

TEST_F(GridDropTargetTest, TextBelowTheLastRowAppendsEvenWithoutInsertRows)
{
    host.Settings.SetOleEntireRows(true);
    host.Settings.SetOleAppendRows(true);
    host.Cells[std::pair(0, 7)] = "last";
    target.DropText(Client(BelowCells.X, BelowCells.Y), "new");
    EXPECT_EQ(host.RowCount(), 9);
    EXPECT_EQ(Text(0, 7), "last");
    EXPECT_EQ(Text(0, 8), "new");
}

TEST_F(GridDropTargetTest, InsertedRowsMoveTheDraggedCellsDown)
{
    host.Settings.SetOleInsertRows(true);
    struct TCase {
        plat::TGridRect Dragged;
        int DropRow;
        plat::TGridRect After;
    };
    const TCase Cases[] = {
        {{1, 5, 3, 6}, 3, {1, 7, 3, 8}},  // below the drop: moved down
        {{1, 3, 3, 4}, 3, {1, 5, 3, 6}},  // at the drop row: moved down
        {{1, 2, 3, 5}, 4, {1, 2, 3, 7}},  // split: takes the new rows in
        {{1, 1, 3, 2}, 4, {1, 1, 3, 2}},  // above: stays
    };
    for (const TCase& Case : Cases) {
        host.Dragged = Case.Dragged;
        host.HiddenRows.resize(8);
        host.Log.clear();
        target.DropText(host.ScreenMid(2, Case.DropRow), "p\nq");
        EXPECT_EQ(host.Dragged, Case.After) << Case.DropRow;
        EXPECT_EQ(host.Log[1], "insert " + std::to_string(Case.DropRow) + " 2");
    }
}

// A paste that opens a row for each line would do so behind the back of the cells a move clears
// afterwards: the drop opens them itself and the paste writes over them.
TEST_F(GridDropTargetTest, RowsThePasteWouldOpenAreInsertedByTheDrop)
{
    host.PasteInserts = true;
    host.Dragged = {1, 5, 3, 6};
    target.DropText(host.ScreenMid(2, 3), "p\nq");
    EXPECT_EQ(LogWithout("drop "), (std::vector<std::string>{"insert 3 2", "paste 2,3", "dropped 2,3-2,4"}));
    EXPECT_EQ(host.Dragged, (plat::TGridRect{1, 7, 3, 8}));
    EXPECT_EQ(Text(2, 4), "q");
}

// Lines the owner refuses field by field leave nothing behind: the rows opened for them, or the
// rows the paste grew the grid by, go again, and the cells a move clears afterwards stand where
// they stood.
TEST_F(GridDropTargetTest, ADropThatStoresNothingTakesItsRowsBack)
{
    struct TCase {
        const char* Name;
        bool InsertRows;
        int DropRow;
        std::vector<std::string> Log;
    };
    const TCase Cases[] = {
        {"rows opened", true, 3, {"insert 3 2", "paste 2,3", "remove 3 2"}},
        {"rows grown", false, 7, {"paste 2,7", "rows 9", "rows 8"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        host.Log.clear();
        host.Settings.SetOleInsertRows(Case.InsertRows);
        host.Dragged = {1, 5, 3, 6};
        host.Refused.clear();
        for (int Row = 0; Row < 10; ++Row)
            host.Refused.insert({2, Row});
        EXPECT_EQ(target.DropText(host.ScreenMid(2, Case.DropRow), "p\nq"), dtNothing);
        EXPECT_EQ(LogWithout("drop "), Case.Log);
        EXPECT_EQ(host.RowCount(), 8);
        EXPECT_EQ(host.Dragged, (plat::TGridRect{1, 5, 3, 6}));
        EXPECT_TRUE(host.Cells.empty());
    }
}

// A drop keeps all it was given only when every field found a cell; a part is a copy. The text of
// one empty cell loses nothing and takes its row.
TEST_F(GridDropTargetTest, ADropThatStoresOnlyAPartIsACopy)
{
    host.ReadOnly = {{3, 4}};
    EXPECT_EQ(target.DropText(host.ScreenMid(2, 3), "a\tb\nc\td"), dtCopy);
    EXPECT_EQ(Text(2, 4), "c");
    EXPECT_EQ(Text(3, 4), "");
    EXPECT_EQ(target.DropText(host.ScreenMid(2, 1), "a\tb\nc\td"), dtAll);
    host.Settings.SetOleInsertRows(true);
    host.Log.clear();
    EXPECT_EQ(target.DropText(host.ScreenMid(2, 5), ""), dtAll);
    EXPECT_EQ(LogWithout("drop "), (std::vector<std::string>{"insert 5 1", "paste 2,5", "dropped 2,5-2,5"}));
}

// The grid's own cells go in whole only where every one of them may; else their text goes in,
// cell by cell, after the one question to the owner.
TEST_F(GridDropTargetTest, CellsThatCannotAllGoInGoInAsTheirText)
{
    plat::TMemoryStream Stream;
    const std::uint8_t Bytes[3] = {1, 2, 3};
    Stream.WriteBuffer(Bytes, 3);
    host.ReadOnly = {{3, 4}};
    EXPECT_EQ(target.DropStream(host.ScreenMid(2, 3), Stream, "a\tb\nc\td"), dtCopy);
    EXPECT_EQ(host.Log, (std::vector<std::string>{"drop a\tb\nc\td @2,3", "paste 2,3", "dropped 2,3-3,4"}));
    EXPECT_EQ(Text(2, 3), "a");

    // Past the last row, where the cells would not fit.
    host.Log.clear();
    host.ReadOnly.clear();
    EXPECT_EQ(target.DropStream(host.ScreenMid(2, 7), Stream, "x"), dtAll);
    EXPECT_EQ(LogWithout("drop "), (std::vector<std::string>{"paste 2,7", "dropped 2,7-2,7"}));

    host.Log.clear();
    EXPECT_EQ(target.DropStream(host.ScreenMid(2, 7), Stream, ""), dtNothing);
    EXPECT_EQ(LogWithout("drop "), std::vector<std::string>{});
}

// Whole rows land in the columns they came from: text from column 0, the grid's own cells in
// their own first column, wherever the pointer is.
TEST_F(GridDropTargetTest, WholeRowsLandInTheirOwnColumns)
{
    host.Settings.SetOleEntireRows(true);
    host.StreamBlock = {2, 1, TRealCol(3)};
    plat::TMemoryStream Stream;
    Stream.WriteBuffer("c", 1);
    EXPECT_EQ(target.DropStream(host.ScreenMid(1, 2), Stream, "x"), dtAll);
    EXPECT_EQ(target.DropText(host.ScreenMid(4, 5), "r5\ta\tb"), dtAll);
    EXPECT_EQ(LogWithout("drop "), (std::vector<std::string>{"load cells 3,2 of 1 rows", "dropped 1,1-1,1",
                                                             "paste 0,5 rows", "dropped 1,5-2,5"}));
    EXPECT_EQ(Text(0, 5), "r5");
    EXPECT_EQ(Text(2, 5), "b");
}

// Text or cells dropped with the pointer on a fixed column would start there: they are refused
// before anything changes, as on the header. Whole rows put their labels there, whether the user
// may edit a label or not.
TEST_F(GridDropTargetTest, NothingLandsOnAFixedColumnButTheLabelsOfWholeRows)
{
    host.ReadOnly = {{0, 3}};
    plat::TMemoryStream Stream;
    Stream.WriteBuffer("c", 1);
    EXPECT_EQ(target.DropText(host.ScreenMid(0, 3), "a\tb"), dtNothing);
    EXPECT_EQ(target.DropStream(host.ScreenMid(0, 3), Stream, "a\tb"), dtNothing);
    EXPECT_EQ(Text(1, 3), "");
    EXPECT_EQ(host.Log, std::vector<std::string>{});
    host.Settings.SetOleEntireRows(true);
    EXPECT_EQ(target.DropText(host.ScreenMid(2, 3), "r3\tc"), dtAll);
    EXPECT_EQ(Text(0, 3), "r3");
    // Where no other cell takes a field, the labels alone make no drop.
    host.ReadOnly = {{0, 4}, {1, 4}};
    host.Log.clear();
    EXPECT_EQ(target.DropText(host.ScreenMid(2, 4), "r4\td"), dtNothing);
    EXPECT_EQ(LogWithout("drop "), std::vector<std::string>{});
}

// A field is stored in a cell the user sees and edits, or not at all: one that lands on a covered
// cell of the 2 x 2 block at (2, 3), or a cell of the grid's own in the hidden real column 3,
// stays out and makes the drop a copy. A drop anywhere on the block lands at its top-left, the
// cell it shows.
TEST_F(GridDropTargetTest, FieldsOnCoveredCellsAndHiddenColumnsAreNotStored)
{
    enum TKind { kText, kCells, kLink };
    struct TCase {
        const char* Name;
        TKind Kind;
        bool HiddenColumn;
        plat::TGridCoord Under;
        std::string Data;
        TDropTaken Taken;
        std::vector<std::string> Log;
        std::map<std::pair<int, int>, std::string> Stored;
    };
    const std::string Link = "http://a.example/";
    const TCase Cases[] = {
        {"text on the base", kText, false, {2, 3}, "a\tb\nc\td", dtCopy, {"paste 2,3", "dropped 2,3-3,4"},
         {{{2, 3}, "a"}}},
        {"text on a covered cell", kText, false, {3, 4}, "a\tb\nc\td", dtCopy, {"paste 2,3", "dropped 2,3-3,4"},
         {{{2, 3}, "a"}}},
        {"one field on a covered cell", kText, false, {3, 4}, "a", dtAll, {"paste 2,3", "dropped 2,3-2,3"},
         {{{2, 3}, "a"}}},
        {"text beside the block", kText, false, {1, 3}, "a\tb\tc", dtCopy, {"paste 1,3", "dropped 1,3-3,3"},
         {{{1, 3}, "a"}, {{2, 3}, "b"}}},
        {"a link on a covered cell", kLink, false, {3, 3}, Link, dtAll, {"url " + Link + " @2,3"}, {{{2, 3}, Link}}},
        {"cells on the block", kCells, false, {2, 3}, "", dtCopy, {"load cells 2,3 of 1", "dropped 1,1-1,1"}, {}},
        {"cells into a hidden column", kCells, true, {2, 2}, "", dtCopy, {"load cells 2,2 of 1", "dropped 1,1-1,1"},
         {}},
        {"cells before a hidden column", kCells, true, {1, 2}, "", dtAll, {"load cells 1,2 of 1", "dropped 1,1-1,1"},
         {}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FakeDragDropHost Host;
        TGridDragState State;
        TGridDropTarget Target(Host, State);
        Host.Blocks[{2, 3}] = {1, 1};
        Host.StreamBlock = {2, 1, TRealCol(1)};
        if (Case.HiddenColumn) {
            Host.Blocks.clear();
            Host.HideCol(3);
        }
        const plat::TPoint At = Host.ScreenMid(Case.Under.X, Case.Under.Y);
        plat::TMemoryStream Stream;
        Stream.WriteBuffer("c", 1);
        const TDropTaken Taken = Case.Kind == kText    ? Target.DropText(At, Case.Data)
                                 : Case.Kind == kLink ? Target.DropURL(At, Case.Data)
                                                      : Target.DropStream(At, Stream, Case.Data);
        EXPECT_EQ(Taken, Case.Taken);
        std::vector<std::string> Log;
        for (const std::string& Line : Host.Log)
            if (Line.rfind("drop ", 0) != 0)
                Log.push_back(Line);
        EXPECT_EQ(Log, Case.Log);
        EXPECT_EQ(Host.Cells, Case.Stored);
    }
}

// An owner's event that frees the grid ends the drop there, as one that stored nothing, and the
// target touches nothing of the grid afterwards, whatever else the drag brings.
TEST_F(GridDropTargetTest, AnEventThatFreesTheGridEndsTheDrop)
{
    struct TCase {
        const char* Event;
        TDropTaken Taken;
        std::vector<std::string> Log;
    };
    const TCase Cases[] = {
        {"drop", dtNothing, {"drop a @2,3"}},
        {"dropped", dtAll, {"drop a @2,3", "paste 2,3", "dropped 2,3-2,3"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Event);
        FakeDragDropHost Host;
        TGridDragState State;
        TGridDropTarget Target(Host, State);
        Host.FreedBy = Case.Event;
        EXPECT_EQ(Target.DropText(Host.ScreenMid(2, 3), "a"), Case.Taken);
        EXPECT_EQ(Target.DropURL(Host.ScreenMid(2, 3), "http://a.example/"), dtNothing);
        bool Allow = true;
        Target.DragMouseMove(Host.ScreenMid(2, 3), Allow, {dfText});
        EXPECT_FALSE(Allow);
        EXPECT_EQ(Host.Log, Case.Log);
    }
    FakeDragDropHost Host;
    TGridDragState State;
    TGridDropTarget Target(Host, State);
    Host.FreedBy = "over";
    bool Allow = true;
    Target.DragMouseMove(Host.ScreenMid(2, 3), Allow, {dfText});
    EXPECT_FALSE(Allow);
    EXPECT_TRUE(Host.Arrows.empty());
    EXPECT_EQ(Target.DropText(Host.ScreenMid(2, 3), "a"), dtNothing);
    EXPECT_EQ(Host.Log, std::vector<std::string>{"over @2,3"});
}

TEST_F(GridDropTargetTest, AGridThatTakesNoEditsRefusesTextBeforeAnythingChanges)
{
    host.Editable = false;
    host.Settings.SetOleInsertRows(true);
    auto Offer = std::make_shared<FakeDataObject>();
    Offer->Add(CF_UNICODETEXT, UnicodeTextBlock("a\tb"));
    std::uint32_t Effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target.DragEnter(Offer, MK_LBUTTON, host.ScreenMid(2, 3), Effect);
    EXPECT_EQ(Effect, DROPEFFECT_NONE);
    Effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target.DragOver(MK_LBUTTON, host.ScreenMid(2, 3), Effect);
    EXPECT_EQ(Effect, DROPEFFECT_NONE);
    EXPECT_TRUE(host.Arrows.empty());
    Effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target.Drop(Offer, 0, host.ScreenMid(2, 3), Effect);
    EXPECT_EQ(Effect, DROPEFFECT_NONE);
    EXPECT_EQ(LogWithout("over"), std::vector<std::string>{});
    EXPECT_EQ(host.RowCount(), 8);
    EXPECT_TRUE(host.Cells.empty());
}

TEST_F(GridDropTargetTest, ARefusedTextDropChangesNothingAndHidesTheArrows)
{
    bool Allow = true;
    target.DragMouseMove(host.ScreenMid(2, 3), Allow, {dfText});
    ASSERT_FALSE(host.Arrows.empty());
    host.Answers["drop"] = false;
    host.Settings.SetOleInsertRows(true);
    target.DropText(host.ScreenMid(2, 3), "a");
    EXPECT_TRUE(host.Cells.empty());
    EXPECT_EQ(host.RowCount(), 8);
    EXPECT_TRUE(host.Arrows.empty());
    EXPECT_EQ(LogWithout("over"), (std::vector<std::string>{"drop a @2,3"}));
}

TEST_F(GridDropTargetTest, ARowSelectGridPastesWholeRows)
{
    host.RowSelect = true;
    target.DropText(host.ScreenMid(3, 2), "a\tb");
    EXPECT_EQ(Text(1, 2), "a");
    host.Settings.SetOleEntireRows(true);
    target.DropText(host.ScreenMid(3, 4), "c\td");
    EXPECT_EQ(Text(0, 4), "c");
    EXPECT_EQ(host.Sel, (plat::TGridRect{1, 4, 2, 4}));
}

// The owner is asked with the text the cells came with. On the header, or beside the cells,
// nothing is asked or loaded.
TEST_F(GridDropTargetTest, CellsLoadAtTheCellUnderThePointFromTheStart)
{
    plat::TMemoryStream Stream;
    const std::uint8_t Bytes[3] = {1, 2, 3};
    Stream.WriteBuffer(Bytes, 3);
    host.Sel = {2, 1, 3, 2};
    target.DropStream(host.ScreenMid(2, 1), Stream, "a\tb");
    EXPECT_EQ(host.Log,
              (std::vector<std::string>{"drop a\tb @2,1", "load cells 2,1 of 3", "dropped 2,1-3,2"}));
    host.Log.clear();
    EXPECT_EQ(target.DropStream(host.ScreenMid(2, 0), Stream, "a\tb"), dtNothing);
    target.DropStream(Client(RightOfCells.X, RightOfCells.Y), Stream, "");
    EXPECT_TRUE(host.Log.empty());
}

// The grid's own cells answer a move only when the owner let every cell in, a copy for a part,
// and nothing when it refused them all; a rich text refused keeps the cell as it was.
TEST_F(GridDropTargetTest, CellsTheOwnerRefusesAreNotTaken)
{
    host.StreamBlock = {2, 1, TRealCol(1)};
    plat::TMemoryStream Stream;
    Stream.WriteBuffer("c", 1);
    host.Refused = {{2, 2}};
    EXPECT_EQ(target.DropStream(host.ScreenMid(1, 2), Stream, "x\ty"), dtCopy);
    host.Refused = {{1, 2}, {2, 2}};
    host.Log.clear();
    EXPECT_EQ(target.DropStream(host.ScreenMid(1, 2), Stream, "x\ty"), dtNothing);
    EXPECT_EQ(LogWithout("drop "), std::vector<std::string>{"load cells 1,2 of 1"});
    EXPECT_EQ(target.DropRTF(host.ScreenMid(1, 2), "{\\rtf1 x}"), dtNothing);
    EXPECT_EQ(Text(1, 2), "");
}

TEST_F(GridDropTargetTest, RichTextAndLinksGoIntoTheCellUnlessRefused)
{
    target.DropRTF(host.ScreenMid(2, 3), "{\\rtf1 x}");
    target.DropURL(host.ScreenMid(3, 3), "http://a.example/");
    EXPECT_EQ(Text(2, 3), "{\\rtf1 x}");
    EXPECT_EQ(Text(3, 3), "http://a.example/");
    host.Answers["url"] = false;
    target.DropURL(host.ScreenMid(4, 3), "http://b.example/");
    EXPECT_EQ(Text(4, 3), "");
    // Neither tells OnOleDropped.
    EXPECT_EQ(LogWithout("drop ").size(), 2u);
}

TEST_F(GridDropTargetTest, OnlyOneFileLoadsAndOnlyByItsExtension)
{
    struct TCase {
        std::vector<std::string> Files;
        std::vector<std::string> Loads;
    };
    const TCase Cases[] = {
        {{"/d/log.csv"}, {"csv /d/log.csv -1"}},
        {{"/d/BOOK.XLS"}, {"xls /d/BOOK.XLS"}},
        {{"/d/book.xlsx"}, {"xls /d/book.xlsx"}},
        {{"/d/a.csv", "/d/b.csv"}, {}},
        {{"/d/a.csv.xls"}, {"xls /d/a.csv.xls"}},
        {{"/d/a.csv.txt"}, {}},
    };
    for (const TCase& Case : Cases) {
        host.Log.clear();
        target.DropFiles(host.ScreenMid(2, 3), Case.Files);
        std::vector<std::string> Loads;
        for (const std::string& Line : host.Log)
            if (Line.rfind("csv", 0) == 0 || Line.rfind("xls", 0) == 0)
                Loads.push_back(Line);
        EXPECT_EQ(Loads, Case.Loads) << Case.Files.front();
    }
    // The file's own event, then the drop event with no cell, each able to refuse.
    host.Log.clear();
    host.Answers["drop"] = false;
    target.DropFiles(Client(RightOfCells.X, RightOfCells.Y), {"/d/log.csv"});
    EXPECT_EQ(host.Log, (std::vector<std::string>{"file /d/log.csv @-1,-1", "drop /d/log.csv @-1,-1"}));
}

TEST_F(GridDropTargetTest, AGridDecliningFilesNeverLoadsADroppedCsv)
{
    auto Offer = std::make_shared<FakeDataObject>();
    Offer->Add(CF_HDROP, FileListBlock({"/d/log.csv"}, true));
    for (const bool Accept : {false, true}) {
        host.Log.clear();
        host.Settings.SetOleAcceptFiles(Accept);
        std::uint32_t Effect = DROPEFFECT_COPY;
        target.DragEnter(Offer, MK_LBUTTON, host.ScreenMid(2, 3), Effect);
        Effect = DROPEFFECT_COPY;
        target.Drop(Offer, 0, host.ScreenMid(2, 3), Effect);
        EXPECT_EQ(Effect, Accept ? DROPEFFECT_COPY : DROPEFFECT_NONE);
        EXPECT_EQ(host.Log.size(), Accept ? 3u : 0u);
    }
}

// A column drop answers a move only when the grid moved the column in: one it left to the
// owner's handler, or one that stood where it was dropped, stays with its source.
TEST_F(GridDropTargetTest, AColumnIsReorderedOnlyWhenThisGridDraggedIt)
{
    host.Settings.SetOleColumnReorder(true);
    EXPECT_EQ(target.DropCol(Client(RightOfCells.X, RightOfCells.Y), 2), dtCopy);
    EXPECT_EQ(host.Log, (std::vector<std::string>{"dropped column 2 at 6,-1"}));

    host.Log.clear();
    state.OwnColumnDrag = true;
    EXPECT_EQ(target.DropCol(Client(RightOfCells.X, RightOfCells.Y), 2), dtAll);
    EXPECT_EQ(host.Log, (std::vector<std::string>{"move column 2 to 5", "dropped column 2 at 6,-1"}));

    host.Log.clear();
    EXPECT_EQ(target.DropCol(host.ScreenMid(2, 0), 2), dtCopy);
    EXPECT_EQ(host.Log, (std::vector<std::string>{"dropped column 2 at 2,0"}));
}

TEST_F(GridDropTargetTest, AHandedOverColumnIsShownAndMovedOnce)
{
    state.OleDragCol = 4;
    EXPECT_EQ(target.DropCol(host.ScreenMid(1, 0), 0), dtAll);
    EXPECT_EQ(host.Log, (std::vector<std::string>{"unhide 4", "move column 4 to 1", "dropped column 0 at 1,0"}));
    EXPECT_EQ(state.OleDragCol, -1);
    host.Log.clear();
    EXPECT_EQ(target.DropCol(host.ScreenMid(1, 0), 0), dtCopy);
    EXPECT_EQ(host.Log, (std::vector<std::string>{"dropped column 0 at 1,0"}));
}

// What a drop stores of a drag of cells out of a grid of the program it reports to that drag, field
// by field of a text and cell by cell of a stream, and where it wrote on the grid the drag came
// from, whose dragged rows follow the rows the drop opened. Other data reports nothing.
TEST_F(GridDropTargetTest, DropsReportWhatTheyStoredToTheRunningDrag)
{
    const auto Dragged = [](std::vector<std::uint8_t> Stream) {
        TDragCells Cells;
        Cells.Rows = {TShownRow(5), TShownRow(6)};
        Cells.Cols = {TRealCol(1), TRealCol(2)};
        Cells.InText = {true, true};
        Cells.Holdings.assign(4, TDragCells::hdReadsBack | TDragCells::hdInOwnCells);
        return std::make_shared<TCellDragOut>(std::move(Cells), "a\tb\nc\td", std::move(Stream), "");
    };
    const auto ArrivedCells = [](const TCellDragOut& Out) {
        std::string Arrived;
        for (std::size_t Line = 0; Line < 2; ++Line)
            for (std::size_t Col = 0; Col < 2; ++Col)
                Arrived += Out.Arrived(Line, Col) ? '1' : '0';
        return Arrived;
    };
    {
        const auto Out = Dragged({});
        const TRunningCellDrag Running(Out);
        target.DropText(host.ScreenMid(2, 3), "other");
        EXPECT_EQ(ArrivedCells(*Out), "1111") << "nothing reported: a move took the text";
        host.ReadOnly = {{3, 4}};
        EXPECT_EQ(target.DropText(host.ScreenMid(2, 3), "a\tb\nc\td"), dtCopy);
        EXPECT_EQ(ArrivedCells(*Out), "1110");
        EXPECT_FALSE(Out->WrittenOver({TRealCol(2), TShownRow(3)}));
    }
    {
        plat::TMemoryStream Stream;
        Stream.WriteBuffer("cells", 5);
        const auto Out = Dragged(Stream.Bytes());
        const TRunningCellDrag Running(Out);
        host.Refused = {{2, 2}};
        host.StreamBlock = {2, 2, TRealCol(1)};
        state.OwnCellDrag = true;
        host.Settings.SetOleInsertRows(true);
        EXPECT_EQ(target.DropStream(host.ScreenMid(1, 2), Stream, "a\tb\nc\td"), dtCopy);
        EXPECT_EQ(ArrivedCells(*Out), "1011");
        // The two rows opened at row 2 took the drop, and the dragged rows went down by two.
        EXPECT_TRUE(Out->WrittenOver({TRealCol(1), TShownRow(2)}));
        EXPECT_TRUE(Out->WrittenOver({TRealCol(2), TShownRow(3)}));
        EXPECT_FALSE(Out->WrittenOver({TRealCol(2), TShownRow(2)}));
        EXPECT_EQ(Out->Cells().Rows, (std::vector<TShownRow>{TShownRow(7), TShownRow(8)}));
    }
}

}  // namespace
}  // namespace skelda::grid
