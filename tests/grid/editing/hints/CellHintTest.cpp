/*
 * Checks TCellHintBuilder::BuildCellHint against FakeCellHintGrid. Each case sets up the fake's
 * settings and per-cell maps. Build then fills a THintInfo for a cursor in cell (1, 1) and reads
 * back the hint text, its position and the hint window class. The table test covers the choice
 * among the control's own hint, cell comments, link hints, shown cell text and cut large text. The
 * other tests cover a cursor outside every cell, the floating footer's row, and owner events that
 * end the hint. Expected positions in the table are written in client coordinates and shifted to
 * the fake's screen by OnScreen.
 */
#include "grid/controls/THTMLHintWindow.h"
#include "grid/editing/hints/TCellHintBuilder.h"
#include "foundation/text/TextKinds.h"
#include "platform/controls/forms/HintInfo.h"
#include "tests/grid/editing/hints/FakeCellHintGrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace skelda::grid;
using namespace skelda::grid::testing;

namespace {

// Cell (1, 1) is (65, 21) - (129, 41) in the fake; the fake's screen is client + (1000, 500).
constexpr plat::TPoint Screen{1000, 500};
// The cursor point lies inside cell (1, 1), whose client rectangle runs from 65 to 129 across and
// from 21 to 41 down.
constexpr plat::TPoint InCell11{80, 30};

// What one build leaves behind: the hint text, its screen position, and the class name of the
// window the builder asked for, which is empty when it set none.
struct HintOutcome {
    std::string Text;
    plat::TPoint Pos;
    std::string WindowClass;
};

// Starts from a THintInfo holding the control's own hint "Grid", a HintPos of (-7, -7) as a marker
// and the default info colour, so any field the builder leaves alone shows up unchanged. Each
// build must return true and must set the grid's hint colour. When a window class is set, the
// window is made with no owner and must be a THTMLHintWindow carrying the grid's font name. A
// dynamic_cast to a reference throws std::bad_cast otherwise, which fails the test.
HintOutcome Build(FakeCellHintGrid& Grid, plat::TPoint Cursor)
{
    plat::THintInfo Info;
    Info.CursorPos = Cursor;
    Info.HintStr = "Grid";
    Info.HintPos = {-7, -7};
    Info.HintColor = plat::clInfoBk;
    EXPECT_TRUE(TCellHintBuilder(Grid).BuildCellHint(Info));
    EXPECT_EQ(Info.HintColor, Grid.Color);
    HintOutcome Out{Info.HintStr, Info.HintPos, ""};
    if (Info.HintWindowClass) {
        std::unique_ptr<plat::THintWindow> Window(Info.HintWindowClass(nullptr));
        Out.WindowClass = Window->ClassName();
        EXPECT_EQ(dynamic_cast<THTMLHintWindow&>(*Window).GetGridFontName(), Grid.GridFontName());
    }
    return Out;
}

// Moves a client point onto the fake's screen; for example, (80, 47) becomes (1080, 547).
plat::TPoint OnScreen(int X, int Y)
{
    return {X + Screen.X, Y + Screen.Y};
}

TEST(CellHint, TextPlaceAndWindowFollowTheCellAndTheSettings)
{
    const std::string Html = "<b>MUF</b> 14 MHz";
    const std::string Wide = PackWideText(u"\u0416 band");
    struct Case {
        const char* Name;
        std::function<void(FakeCellHintGrid&)> Setup;
        HintOutcome Expected;
    };
    // A link with a hint of its own in cell (1, 1); OnAnchorHint adds the column and row it hears.
    const auto LinkWithOwnHint = [](FakeCellHintGrid& G) {
        G.Anchors = true;
        G.Texts[{1, 1}] = "<a href=\"x\">go</a>";
        G.Links[{1, 1}] = {"http://x", "Go"};
        // The lambda takes the row before the column, the order FakeCellHintGrid::AnchorHint
        // passes them in. It appends them as "column,row", so "Go 1,1" reads as column 1, row 1.
        G.OnAnchorHint = [](int ARow, int ACol, std::string& Hint) {
            Hint += " " + std::to_string(ACol) + "," + std::to_string(ARow);
            return true;
        };
    };
    // All positions are for the cursor at (80, 30). The control's hint sits at the cursor's x and
    // y 47, below the cell's bottom of 41. A comment sits at the cell's top-right corner (129,
    // 21). A link hint sits at (88, 14), 8 right of and 16 above the cursor. Shown cell text sits
    // at the cursor's x and the cell's top of 21.
    const Case Cases[] = {
        {"plain cell: the control's hint below the cell", [](FakeCellHintGrid&) {}, {"Grid", OnScreen(80, 47), ""}},
        {"a comment at the top-right corner, HintShowCells off",
         [](FakeCellHintGrid& G) {
             G.Comments[{1, 1}] = "Noisy path";
         },
         {"Noisy path", OnScreen(129, 21), ""}},
        {"past a hidden column, the comment of the real column the cell shows",
         [](FakeCellHintGrid& G) {
             // HideCol(1) makes shown column 1 show real column 2. Comments are keyed by real
             // column, so the hint must come from {2, 1}, not from the "hidden" text stored at {1,
             // 1}.
             G.HideCol(1);
             G.Comments[{1, 1}] = "hidden";
             G.Comments[{2, 1}] = "Noisy path";
         },
         {"Noisy path", OnScreen(129, 21), ""}},
        {"a link's address beside the cursor",
         [&](FakeCellHintGrid& G) {
             G.Anchors = true;
             G.Texts[{1, 1}] = "<a href=\"x\">go</a>";
             G.Links[{1, 1}] = {"http://x", ""};
         },
         {"http://x", OnScreen(88, 14), ""}},
        {"a link's own hint, which OnAnchorHint changes", LinkWithOwnHint, {"Go 1,1", OnScreen(88, 14), ""}},
        {"OnAnchorHint hears the real column past a hidden one",
         [&](FakeCellHintGrid& G) {
             G.HideCol(1);
             LinkWithOwnHint(G);
         },
         {"Go 2,1", OnScreen(88, 14), ""}},
        {"no link hint without AnchorHint",
         [&](FakeCellHintGrid& G) {
             G.Texts[{1, 1}] = "<a href=\"x\">go</a>";
             G.Links[{1, 1}] = {"http://x", ""};
         },
         {"Grid", OnScreen(80, 47), ""}},
        {"HintShowCells: the tag-free text at the cell top",
         [&](FakeCellHintGrid& G) {
             G.ShowCells = true;
             G.Texts[{1, 1}] = Html;
         },
         {"MUF 14 MHz", OnScreen(80, 21), ""}},
        {"HintShowCells with HTMLHint: the stored text in the HTML window",
         [&](FakeCellHintGrid& G) {
             G.ShowCells = true;
             G.HtmlHint = true;
             G.Texts[{1, 1}] = Html;
         },
         {Html, OnScreen(80, 21), "THTMLHintWindow"}},
        {"HintShowLargeText: a text that fits shows no cell hint",
         [&](FakeCellHintGrid& G) {
             G.ShowLargeText = true;
             G.Texts[{1, 1}] = "7.1";
             // Cell (1, 1) is 129 - 65 = 64 wide and 41 - 21 = 20 high, so a needed size of {64,
             // 20} just fits. The later {200, 14} is too wide and {60, 30} is too tall, and either
             // counts as cut.
             G.Needed[{1, 1}] = {64, 20};
         },
         {"Grid", OnScreen(80, 47), ""}},
        {"HintShowLargeText: a cut text shows at the cell top",
         [&](FakeCellHintGrid& G) {
             G.ShowLargeText = true;
             G.Texts[{1, 1}] = "Long path over the pole";
             G.Needed[{1, 1}] = {200, 14};
         },
         {"Long path over the pole", OnScreen(80, 21), ""}},
        {"HintShowLargeText: a cut mini-HTML text without its tags",
         [&](FakeCellHintGrid& G) {
             G.ShowLargeText = true;
             G.Texts[{1, 1}] = Html;
             G.Needed[{1, 1}] = {60, 30};
         },
         {"MUF 14 MHz", OnScreen(80, 21), ""}},
        {"packed wide text in the HTML window",
         [&](FakeCellHintGrid& G) {
             // With UseInternalHintClass on, the fake's default, the packed wide text goes to the
             // HTML window as stored even though HTMLHint is off. In the next case, with it off,
             // the text comes out unpacked and no window class is set.
             G.ShowCells = true;
             G.Texts[{1, 1}] = Wide;
         },
         {Wide, OnScreen(80, 21), "THTMLHintWindow"}},
        {"packed wide text as text in the library's window",
         [&](FakeCellHintGrid& G) {
             G.ShowCells = true;
             G.InternalClass = false;
             G.Texts[{1, 1}] = Wide;
         },
         {"\xD0\x96 band", OnScreen(80, 21), ""}},
        {"mini-HTML from the owner's hint without UseInternalHintClass",
         [&](FakeCellHintGrid& G) {
             // Without the internal class, a hint that the owner's OnGridHint returns keeps its
             // tags, and no HTML window is chosen.
             G.InternalClass = false;
             G.OnGridHint = [&](int, int, std::string& Hint) {
                 Hint = Html;
                 return true;
             };
         },
         {Html, OnScreen(80, 47), ""}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        FakeCellHintGrid Grid;
        C.Setup(Grid);
        const HintOutcome Out = Build(Grid, InCell11);
        EXPECT_EQ(Out.Text, C.Expected.Text);
        EXPECT_EQ(Out.Pos, C.Expected.Pos);
        EXPECT_EQ(Out.WindowClass, C.Expected.WindowClass);
        // LastHintPos records the shown cell, so it stays (1, 1) even in the cases that hide
        // column 1.
        EXPECT_EQ(Grid.LastHintPos, (TShownCell{TShownCol(1), TShownRow(1)}));
    }
}

TEST(CellHint, OutsideEveryCellOnlyTheColourChanges)
{
    FakeCellHintGrid Grid;
    // The point (700, 30) is outside every cell of the fake, so the builder stops before asking
    // the owner. The marker position stays (-7, -7), nothing is logged and no hint cell is stored;
    // only the colour, checked inside Build, changes.
    const HintOutcome Out = Build(Grid, {700, 30});
    EXPECT_EQ(Out.Text, "Grid");
    EXPECT_EQ(Out.Pos, (plat::TPoint{-7, -7}));
    EXPECT_TRUE(Grid.Log.empty()) << "no hint query";
    EXPECT_FALSE(Grid.LastHintPos);
}

TEST(CellHint, TheOwnersHintQueryIsSkippedOnTheFloatingFootersRow)
{
    FakeCellHintGrid Grid;
    Grid.FloatingFooter = true;
    // The test puts the last row's top at 5 * 21 = 105 and the cursor at y 110 inside it. With the
    // floating footer visible, no GridHint query is made there, while the later build in cell (1,
    // 1) still logs one.
    const int LastRowTop = 5 * 21;
    Build(Grid, {80, LastRowTop + 5});
    EXPECT_TRUE(Grid.Log.empty());
    Build(Grid, InCell11);
    EXPECT_EQ(Grid.Log, (std::vector<std::string>{"GridHint 1,1"}));
}

TEST(CellHint, AnEventThatFreesTheGridEndsTheHintAtOnce)
{
    // Both events are tried. Frees is a generic lambda, so it fits either std::function signature,
    // and it returns false. BuildCellHint must then return false at once, leaving the hint text
    // and colour as they were.
    for (const bool FromAnchor : {true, false}) {
        SCOPED_TRACE(FromAnchor ? "OnAnchorHint" : "OnGridHint");
        FakeCellHintGrid Grid;
        Grid.Anchors = true;
        Grid.Texts[{1, 1}] = "<a href=\"x\">go</a>";
        Grid.Links[{1, 1}] = {"http://x", ""};
        const auto Frees = [](auto&&...) { return false; };
        if (FromAnchor)
            Grid.OnAnchorHint = Frees;
        else
            Grid.OnGridHint = Frees;
        plat::THintInfo Info;
        Info.CursorPos = InCell11;
        Info.HintStr = "Grid";
        EXPECT_FALSE(TCellHintBuilder(Grid).BuildCellHint(Info));
        EXPECT_EQ(Info.HintStr, "Grid");
        // HintColor is never set in this test, so the check is that the builder did not replace
        // the value THintInfo starts with.
        EXPECT_EQ(Info.HintColor, plat::clInfoBk);
    }
}

}  // namespace
