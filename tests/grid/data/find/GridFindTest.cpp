// Finding and replacing in a grid: ranges, restrictions, orders, the cursor and the notices.

#include "grid/data/find/TGridFind.h"

#include "FakeFindGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace skelda::grid::testing {
namespace {

using P = plat::TPoint;
constexpr P kNone{-1, -1};

// Five columns and six rows, one fixed of each; "x" in the normal cells named.
void FillX(FakeFindGrid& G, std::initializer_list<P> Cells)
{
    for (int R = 0; R < 6; ++R)
        for (int C = 0; C < 5; ++C)
            G.Text(C, R) = "c" + std::to_string(C) + "r" + std::to_string(R);
    for (P Cell : Cells)
        G.Text(Cell.X, Cell.Y) = "an x here";
}

// Every match of "x" from (-1, -1) on, by FindNext.
std::vector<P> AllMatches(TGridFind& F, TFindParams Params, const std::string& s = "x")
{
    std::vector<P> Found;
    for (P Cell = F.FindFirst(s, Params); Cell != kNone && Found.size() < 50; Cell = F.FindNext())
        Found.push_back(Cell);
    return Found;
}

TEST(GridFind, FlagsChooseTheRangeAndTheOrder)
{
    // x in the fixed row (2, 0), the fixed column (0, 3) and the normal cells (3, 1), (1, 4),
    // (4, 4); the current cell is (3, 4), FindCol 1, FindRow 1, the selection (1, 1) .. (3, 4).
    struct Case {
        const char* Name;
        TFindParams Params;
        std::vector<P> Expected;
    };
    const Case Cases[] = {
        {"by columns", {}, {{1, 4}, {3, 1}, {4, 4}}},
        {"by rows", {fnDirectionLeftRight}, {{3, 1}, {1, 4}, {4, 4}}},
        {"by columns backwards", {fnBackward}, {{4, 4}, {3, 1}, {1, 4}}},
        {"by rows backwards", {fnDirectionLeftRight, fnBackward}, {{4, 4}, {1, 4}, {3, 1}}},
        {"fixed cells too", {fnIncludeFixed, fnDirectionLeftRight}, {{2, 0}, {3, 1}, {0, 3}, {1, 4}, {4, 4}}},
        {"current row", {fnFindInCurrentRow, fnDirectionLeftRight}, {{1, 4}, {4, 4}}},
        {"current column", {fnFindInCurrentCol}, {{3, 1}}},
        {"preset row wins over the current row", {fnFindInPresetRow, fnFindInCurrentRow}, {{3, 1}}},
        {"preset column wins over the current column", {fnFindInPresetCol, fnFindInCurrentCol}, {{1, 4}}},
        {"current row and column", {fnFindInCurrentRow, fnFindInCurrentCol}, {}},
        {"selection", {fnSelectedCells, fnDirectionLeftRight}, {{3, 1}, {1, 4}}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        FakeFindGrid G;
    FillX(G, {{2, 0}, {0, 3}, {3, 1}, {1, 4}, {4, 4}});
        G.Current = {3, 4};
        G.Sel = {1, 1, 3, 4};
        TGridFind F(G);
        F.SetFindCol(1);
        F.SetFindRow(1);
        EXPECT_EQ(AllMatches(F, C.Params), C.Expected);
    }
}

TEST(GridFind, FindNextEndsAtTheRangeEndAndThenStartsOver)
{
    FakeFindGrid G;
    FillX(G, {{1, 2}, {4, 5}});
    TGridFind F(G);
    EXPECT_EQ(F.FindFirst("X", {}), (P{1, 2}));
    EXPECT_EQ(F.FindNext(), (P{4, 5}));
    EXPECT_EQ(F.FindNext(), kNone);  // no wrap-around to (1, 2)
    EXPECT_EQ(F.GetSearchCell(), kNone);
    EXPECT_EQ(F.FindNext(), (P{1, 2}));
    EXPECT_EQ(F.GetSearchCache(), "X");
    // A start past the range's end begins again too.
    EXPECT_EQ(F.Find({9, 2}, "x", {}), (P{1, 2}));
    // Backwards from (-1, -1): the bottom right cell first.
    EXPECT_EQ(F.Find(kNone, "x", {fnBackward}), (P{4, 5}));
    EXPECT_EQ(F.Find({4, 5}, "x", {fnBackward}), (P{1, 2}));
}

// One finder serves finds of different texts and flags one after another: each compares as its
// own text and flags say, whatever the find before it searched.
TEST(GridFind, EachFindComparesAsItsOwnTextAndFlagsSay)
{
    FakeFindGrid G;
    FillX(G, {});
    G.Text(2, 2) = "Abc";
    G.Text(3, 3) = "abc";
    G.Text(1, 4) = "abcd";
    TGridFind F(G);
    const std::tuple<std::string, TFindParams, P> Finds[] = {
        {"abc", {}, {1, 4}},
        {"abc", {fnMatchCase}, {1, 4}},
        {"ABC", {fnMatchCase}, kNone},
        {"Abc", {fnMatchCase}, {2, 2}},
        {"abc", {fnMatchFull}, {2, 2}},
        {"abcd", {fnMatchFull}, {1, 4}},
        {"bc", {fnMatchStart}, kNone},
        {"bc", {}, {1, 4}},
    };
    for (const auto& [Search, Params, Expected] : Finds) {
        SCOPED_TRACE(Search);
        EXPECT_EQ(F.FindFirst(Search, Params), Expected);
    }
    // FindNext goes on with the text and flags of the last FindFirst.
    EXPECT_EQ(F.FindFirst("abc", {fnMatchCase}), (P{1, 4}));
    EXPECT_EQ(F.FindNext(), (P{3, 3}));
    EXPECT_EQ(F.FindNext(), kNone);
}

TEST(GridFind, TellsStartRowsAndEndAndIsBusyOnlyWhileScanning)
{
    FakeFindGrid G;
    FillX(G, {{2, 2}});
    TGridFind F(G);
    std::vector<bool> BusyAt;
    G.OnNotice = [&](TGridExportState) { BusyAt.push_back(F.GetFindBusy()); };

    EXPECT_EQ(F.Find(kNone, "x", {fnDirectionLeftRight}), (P{2, 2}));
    // As the grid has always told it: a found cell ends with esExportFail.
    const std::vector<std::pair<TGridExportState, int>> Found{
        {esExportStart, -1}, {esExportNewRow, 1}, {esExportNewRow, 2}, {esExportFail, -1}};
    EXPECT_EQ(G.Notices, Found);
    EXPECT_EQ(BusyAt, (std::vector<bool>{false, true, true, false}));
    EXPECT_FALSE(F.GetFindBusy());

    G.Notices.clear();
    EXPECT_EQ(F.Find({2, 2}, "x", {fnFindInCurrentRow, fnDirectionLeftRight}), kNone);
    const std::vector<std::pair<TGridExportState, int>> NotFound { { esExportStart, -1 }, { esExportNewRow, 1 },
        { esExportDone, -1 } };
    EXPECT_EQ(G.Notices, NotFound);
    EXPECT_FALSE(F.GetFindBusy());
}

TEST(GridFind, GridsWithoutNormalCellsAndEmptyTextsFindNothing)
{
    FakeFindGrid G;
    FillX(G, {{1, 1}});
    TGridFind F(G);
    EXPECT_EQ(F.Find(kNone, "", {}), kNone);
    G.Text(2, 3) = "";
    EXPECT_EQ(F.Find(kNone, "\"\"", {fnDirectionLeftRight}), (P{2, 3}));
    G.Cols = 1;
    EXPECT_EQ(F.Find(kNone, "x", {fnIncludeFixed}), kNone);
    EXPECT_FALSE(F.GetFindBusy());
}

TEST(GridFind, HiddenColumnsAndRowsAreSearchedByRealIndexWhenAsked)
{
    // Real column 2 and real row 3 are hidden; x at real (2, 1), (3, 3) and (4, 4).
    FakeFindGrid G;
    FillX(G, {{2, 1}, {3, 3}, {4, 4}});
    G.HideRealCol(2);
    G.HideRealRow(3);
    TGridFind F(G);
    // Display indexes: real column 4 shows as 3, real row 4 as 3.
    EXPECT_EQ(AllMatches(F, {fnDirectionLeftRight}), (std::vector<P>{{3, 3}}));
    EXPECT_EQ(AllMatches(F, {fnDirectionLeftRight, fnIncludeHiddenColumns}), (std::vector<P>{{2, 1}, {4, 3}}));
    EXPECT_EQ(AllMatches(F, {fnDirectionLeftRight, fnIncludeHiddenRows}), (std::vector<P>{{2, 3}, {3, 4}}));
    EXPECT_EQ(AllMatches(F, {fnDirectionLeftRight, fnIncludeHiddenColumns, fnIncludeHiddenRows}),
              (std::vector<P>{{2, 1}, {3, 3}, {4, 4}}));
    // The selection covers display columns 1 .. 2, real 1 .. 3 with the hidden one between.
    G.Sel = {1, 1, 2, 4};
    EXPECT_EQ(AllMatches(F, {fnSelectedCells, fnIncludeHiddenColumns, fnIncludeHiddenRows}),
              (std::vector<P>{{2, 1}, {3, 3}}));
    EXPECT_EQ(AllMatches(F, {fnSelectedCells}), (std::vector<P>{}));
}

TEST(GridFind, IgnoredColumnsAndTagsAsTheFlagsSay)
{
    FakeFindGrid G;
    FillX(G, {{1, 1}, {2, 2}});
    G.IgnoredCols = {1};
    G.Text(3, 3) = "<b>bo</b>ld";
    TGridFind F(G);
    for (TFindParams Order : {TFindParams{}, TFindParams{fnDirectionLeftRight}})
        EXPECT_EQ(AllMatches(F, Order), (std::vector<P>{{2, 2}}));
    EXPECT_EQ(F.Find(kNone, "bold", {}), kNone);
    EXPECT_EQ(F.Find(kNone, "bold", {fnIgnoreHTMLTags}), (P{3, 3}));
    EXPECT_EQ(F.FindWide(kNone, "bold", {fnIgnoreHTMLTags}), kNone);  // the wide search reads the tags
}

TEST(GridFind, TagsAreStrippedAlikeFromStoredAndShownTexts)
{
    // Stored texts are read in place, shown ones through the display event: both must strip
    // the same tags, and a text without "<" must still match as it stands.
    const struct {
        const char* Text;
        const char* Search;
        bool Found;
    } Cases[] = {
        {"<b>bo</b>ld", "bold", true},  {"<bold>x", "bold", false}, {"plain bold", "BOLD", true},
        {"a < b bold", "bold", true},   {"a <b", "a <b", true},     {"x<br>y", "x\r\ny", true},
        {"1 &lt; 2", "&lt;", true},      {"<i></i>", "\"\"", true},
    };
    for (const auto& Case : Cases)
        for (bool Event : {false, true}) {
            FakeFindGrid G;
            FillX(G, {});
            G.Text(2, 3) = Case.Text;
            if (Event)
                G.DisplText = [](TRealCol, TShownRow, std::string&) {};
            TGridFind F(G);
            EXPECT_EQ(F.Find(kNone, Case.Search, {fnIgnoreHTMLTags}) == (P{2, 3}), Case.Found)
                << Case.Text << " / " << Case.Search << (Event ? " shown" : " stored");
        }
}

TEST(GridFind, ReadsTheShownText)
{
    FakeFindGrid G;
    FillX(G, {});
    G.DisplText = [](TRealCol ACol, TShownRow ARow, std::string& Value) {
        if (ACol == TRealCol(2) && ARow == TShownRow(4))
            Value = "shown x";
    };
    TGridFind F(G);
    EXPECT_EQ(F.Find(kNone, "x", {}), (P{2, 4}));
}

TEST(GridFind, AutoGotoMovesTheCursorAndScrollsOn)
{
    FakeFindGrid G;
    FillX(G, {{3, 5}});
    G.VisibleRows = 3;
    G.Rows = 10;
    TGridFind F(G);
    EXPECT_EQ(F.Find(kNone, "x", {fnAutoGoto}), (P{3, 5}));
    EXPECT_EQ(G.Current, (P{3, 5}));
    EXPECT_EQ(G.Top, 2);  // row 5 lies below TopRow + 3 - 2: one row on
    // FindWide leaves the view alone; no match moves nothing.
    G.Top = 1;
    EXPECT_EQ(F.FindWide(kNone, "x", {fnAutoGoto}), (P{3, 5}));
    EXPECT_EQ(G.Top, 1);
    G.Current = {1, 1};
    EXPECT_EQ(F.Find(kNone, "nowhere", {fnAutoGoto}), kNone);
    EXPECT_EQ(G.Current, (P{1, 1}));
    EXPECT_EQ(G.Top, 1);

    // In disjunct row-select mode the row alone is selected and made current.
    G.Disjunct = true;
    G.SelectedRows = {1, 2};
    F.Find(kNone, "x", {fnAutoGoto});
    EXPECT_EQ(G.SelectedRows, (std::set<int>{5}));
    EXPECT_EQ(G.Current.Y, 5);
}

TEST(GridFind, AutoGotoExpandsTheCollapsedNodesThatHideTheMatch)
{
    // Node at real row 1 spans rows 1 .. 4, an inner node at 2 spans 2 .. 3; both contracted.
    FakeFindGrid G;
    FillX(G, {{2, 3}});
    G.ContractNode(2, 2);
    G.ContractNode(1, 4);
    ASSERT_EQ(G.RowCount(), 3);
    TGridFind F(G);
    EXPECT_EQ(F.Find(kNone, "x", {}), kNone);
    // The result stays real; the cursor goes to the row's display index once it shows.
    EXPECT_EQ(F.Find(kNone, "x", {fnAutoGoto, fnIncludeHiddenRows}), (P{2, 3}));
    EXPECT_EQ(G.Expanded, (std::vector<int>{1}));  // the outermost shows the inner node's rows too
    EXPECT_FALSE(G.IsHidden(TRealRow(3)));
    EXPECT_EQ(G.Current, (P{2, 3}));

    // A row hidden by a filter, under no node, is found but does not become current.
    FakeFindGrid H;
    FillX(H, {{2, 4}});
    H.HideRealRow(4);
    TGridFind FH(H);
    EXPECT_EQ(FH.Find(kNone, "x", {fnAutoGoto, fnIncludeHiddenRows}), (P{2, 4}));
    EXPECT_EQ(H.Current, (P{1, 1}));
}

TEST(GridFind, ReplaceChangesEveryMatchingCellOnce)
{
    struct Case {
        const char* Name;
        const char* Orig;
        const char* New;
        TFindParams Params;
        int Expected;
        const char* Cell12;  // the text of cell (1, 2) afterwards
    };
    const Case Cases[] = {
        {"other case", "AN X", "an x", {}, 3, "an x here"},
        {"new text holds the old", "x", "xx", {}, 3, "an xx here"},
        {"case honoured", "AN X", "y", {fnMatchCase}, 0, "an x here"},
        {"current row", "x", "xx", {fnFindInCurrentRow, fnDirectionLeftRight}, 2, "an xx here"},
        {"current row backwards", "x", "xx", {fnFindInCurrentRow, fnBackward}, 2, "an xx here"},
        {"with the cursor", "x", "xx", {fnAutoGoto, fnSelectedCells}, 1, "an xx here"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        FakeFindGrid G;
    FillX(G, {{1, 2}, {3, 2}, {2, 4}});
        G.Current = {1, 2};
        G.Sel = {1, 1, 2, 3};
        G.ShowModified = true;
        TGridFind F(G);
        EXPECT_EQ(F.Replace(C.Orig, C.New, C.Params), C.Expected);
        EXPECT_EQ(G.Text(1, 2), C.Cell12);
        EXPECT_EQ(static_cast<int>(G.Modified.size()) > 0, C.Expected > 0);
        EXPECT_EQ(G.Updates, 0);
    }
}

TEST(GridFind, ReplaceCountsOnlyCellsItChanged)
{
    FakeFindGrid G;
    FillX(G, {});
    G.Text(1, 1) = "Straße";
    G.Text(2, 2) = "STRASSE";
    TGridFind F(G);
    // Both are found ("ß" upper-cases to "SS"), but only the text with the characters "ss"
    // has a span to replace.
    EXPECT_EQ(F.Replace("strasse", "road", {}), 1);
    EXPECT_EQ(G.Text(1, 1), "Straße");
    EXPECT_EQ(G.Text(2, 2), "road");
}

// The same cells twice: one grid a find may read a band at a time, and one it reads cell by
// cell, its shown texts going through an identity display hook.
struct BandedAndByCell {
    FakeFindGrid Banded;
    FakeFindGrid ByCell;

    template <typename F>
    explicit BandedAndByCell(F Fill)
    {
        Fill(Banded);
        Fill(ByCell);
        ByCell.DisplText = [](TRealCol, TShownRow, std::string&) {};
    }
};

// A column walk that goes a long way without a match reads the rows a band at a time; it finds
// the cells, in the order, with the notices, that reading cell by cell does. The reference is
// the same grid read through its shown texts (an identity display hook), cell by cell. Gaps
// longer than a band lie between the matches; a hidden column, hidden rows and an ignored
// column shift what the walk names.
TEST(GridFind, ALongColumnWalkFindsWhatTheCellByCellWalkFinds)
{
    const auto Fill = [](FakeFindGrid& G) {
        G.Cols = 5;
        G.Rows = 3000;
        G.HiddenCols = {2};
        G.HiddenRows = {5, 1400, 1401};
        G.IgnoredCols = {4};
        for (int R = 0; R < G.Rows + 3; ++R)
            for (int C = 0; C < 6; ++C)
                G.Text(C, R) = "cell " + std::to_string(R);
        for (const auto& [C, R, Text] : std::vector<std::tuple<int, int, std::string>>{
                 {1, 2500, "an x here"},   {1, 2999, "Ärger X"},  {3, 10, "<b>x</b> bold"},
                 {3, 2900, "ПРИВЕТ x"},    {4, 1, "x ignored"},   {5, 1200, "привет"},
                 {5, 2998, "x"},           {1, 1400, "x hidden"}, {3, 1402, "X after hidden rows"},
                 {2, 2000, "x in the hidden column"}, {1, 2200, ""},
                 {3, 30, ""}})
            G.Text(C, R) = Text;
    };
    struct Case {
        const char* Name;
        std::string Search;
        TFindParams Params;
    };
    const Case Cases[] = {
        {"forwards", "x", {}},
        {"backwards", "x", {fnBackward}},
        {"match case", "X", {fnMatchCase}},
        {"whole texts", "x", {fnMatchFull}},
        {"starts", "x", {fnMatchStart}},
        {"tags ignored", "x", {fnIgnoreHTMLTags}},
        {"Cyrillic in any case", "привет", {}},
        {"accented in any case", "ärger", {}},
        {"hidden columns too", "x", {fnIncludeHiddenColumns}},
        {"empty cells", "\"\"", {}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        BandedAndByCell G(Fill);
        FakeFindGrid& Banded = G.Banded;
        FakeFindGrid& ByCell = G.ByCell;
        TGridFind FindBanded(Banded);
        TGridFind FindByCell(ByCell);
        std::vector<P> Expected;
        for (P Cell = FindByCell.FindFirst(C.Search, C.Params); Cell != kNone; Cell = FindByCell.FindNext())
            Expected.push_back(Cell);
        std::vector<P> Found;
        for (P Cell = FindBanded.FindFirst(C.Search, C.Params); Cell != kNone; Cell = FindBanded.FindNext())
            Found.push_back(Cell);
        EXPECT_FALSE(Expected.empty());
        EXPECT_EQ(Found, Expected);
        EXPECT_EQ(Banded.Notices, ByCell.Notices);
    }
    // Replacing finds its cells the same way; the new texts grow and shrink.
    for (const auto& [Orig, New] : {std::pair{"x", "a longer text"}, std::pair{"cell 2", "#"}}) {
        SCOPED_TRACE(Orig);
        BandedAndByCell G(Fill);
        EXPECT_EQ(TGridFind(G.Banded).Replace(Orig, New, {}), TGridFind(G.ByCell).Replace(Orig, New, {}));
        EXPECT_EQ(G.Banded.Texts, G.ByCell.Texts);
    }
}

// Three columns of ARows rows, every cell of a row holding Text(its row).
template <typename F>
void FillThreeColumns(FakeFindGrid& G, int ARows, F Text)
{
    G.Cols = 3;
    G.Rows = ARows;
    for (int R = 0; R < ARows; ++R)
        for (int C = 0; C < 3; ++C)
            G.Text(C, R) = Text(R);
}

// Cells change between one find and the next: each FindNext reads the cells as they are then,
// whether it goes cell by cell or a band at a time. Next to the last match a cell comes to match,
// one that matched no longer does, and one in the next column comes to match; later gaps are
// long enough for a find to read bands.
TEST(GridFind, FindNextSeesCellsChangedSinceTheLastFind)
{
    const auto Fill = [](FakeFindGrid& G) {
        FillThreeColumns(G, 4000, [](int R) { return "cell " + std::to_string(R); });
        for (const auto& [C, R] : std::vector<std::pair<int, int>>{{1, 100}, {1, 1100}, {1, 1400}, {2, 3500}})
            G.Text(C, R) = "x";
    };
    const auto FindAllChanging = [](FakeFindGrid& G) {
        TGridFind Find(G);
        std::vector<P> Found;
        for (P Cell = Find.FindFirst("x", {}); Cell != kNone; Cell = Find.FindNext()) {
            Found.push_back(Cell);
            if (Found.size() == 2) {
                G.Text(1, 1300) = "now an x";
                G.Text(1, 1400) = "no longer";
                G.Text(2, 1200) = "x";
            }
        }
        return Found;
    };
    BandedAndByCell G(Fill);
    const std::vector<P> Expected{{1, 100}, {1, 1100}, {1, 1300}, {2, 1200}, {2, 3500}};
    EXPECT_EQ(FindAllChanging(G.ByCell), Expected);
    EXPECT_EQ(FindAllChanging(G.Banded), Expected);
    EXPECT_EQ(G.Banded.Notices, G.ByCell.Notices);
}

// The finds of one Replace read each cell once between them; when the rows change under it (a
// row hidden as a find starts, here), the next find reads the rows as they are.
TEST(GridFind, ReplaceReadsTheRowsAfreshWhenTheyChange)
{
    const auto Run = [](FakeFindGrid& G) {
        FillThreeColumns(G, 3000, [](int R) { return R % 700 == 0 ? "x" : "cell " + std::to_string(R); });
        int Starts = 0;
        G.OnNotice = [&G, &Starts](TGridExportState State) {
            if (State == esExportStart && ++Starts == 3)
                G.HideRealRow(1);
        };
        const int Changed = TGridFind(G).Replace("x", "y", {});
        G.OnNotice = nullptr;
        return std::pair{Changed, G.Texts};
    };
    BandedAndByCell G([](FakeFindGrid&) {});
    EXPECT_EQ(Run(G.Banded), Run(G.ByCell));
}

}  // namespace
}  // namespace skelda::grid::testing
