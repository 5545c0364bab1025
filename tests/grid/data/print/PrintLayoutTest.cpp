#include "grid/data/print/TPrintLayout.h"

#include "FakePrintHost.h"
#include "FakePrintPainters.h"
#include "grid/data/print/TPrintMeasures.h"
#include "grid/data/print/TPrintRun.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/testing/TRecordingCanvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace skelda::grid {
namespace {

using testing::FakePageFrame;
using testing::FakePrintCells;
using testing::FakePrintHost;
using testing::PrintWorld;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr TPrintMode AllModes[] = {TPrintMode::CountPrint, TPrintMode::DrawPrint, TPrintMode::CountPreview,
                                   TPrintMode::DrawPreview};

// A grid of 4 x 10 cells of 200 x 80 (rows 90 high) on a page 2000 wide and 2800 high.
class PrintLayoutTest : public ::testing::Test {
protected:
    PrintLayoutTest() { Canvas.SetMapMode(plat::MM_LOMETRIC); }

    // One pass of a command; the command's measures are kept between passes unless Fresh.
    int Pass(TPrintMode Mode, std::optional<plat::TGridRect> Range = std::nullopt, bool Fresh = false)
    {
        if (Fresh)
            Measures = TPrintMeasures{};
        Run = TPrintRun{};
        Run.Canvas = &Canvas;
        Run.Mode = Mode;
        Run.SelectedOnly = SelectedOnly;
        Run.ScreenToPrint = 254.0 / 96;
        Run.PageWidth = PageWidth;
        Run.PageBottom = -PageHeight;
        Run.PageFrom = PageFrom;
        Run.PageTo = PageTo;
        TPrintLayout Layout(Host, Run, Measures);
        FakePrintCells Cells(World, Host.Settings, Run, Layout);
        FakePageFrame Frame(World, Run);
        const int Pages =
            Layout.PrintPages(Range.value_or(plat::TGridRect{0, 0, Host.Cols - 1, Host.Rows - 1}), Cells, Frame);
        BandStart = Layout.PrintColStart().Index();
        BandEnd = Layout.PrintColEnd().Index();
        BandWidth = Layout.PrintPageWidth();
        return Pages;
    }

    // The pitch of an unscaled row whose tallest cell is ContentHeight high.
    int Pitch(int ContentHeight) const { return 2 * Run.Pad + ContentHeight + ContentHeight / 8; }

    std::vector<int> DrawnRows(int Band) const
    {
        std::vector<int> Result;
        for (const PrintWorld::Drawn& D : World.Rows)
            if (D.Band == Band && !D.Repeated)
                Result.push_back(D.Row);
        return Result;
    }

    FakePrintHost Host;
    PrintWorld World;
    plat::testing::TRecordingCanvas Canvas{64, 64};
    TPrintRun Run;
    TPrintMeasures Measures;
    int PageWidth = 2000;
    int PageHeight = 2800;
    int PageFrom = 1;
    int PageTo = std::numeric_limits<int>::max();
    bool SelectedOnly = false;
    int BandStart = 0;
    int BandEnd = 0;
    int BandWidth = 0;
};

struct LayoutCase {
    std::string Name;
    std::function<void(PrintLayoutTest&, FakePrintHost&, PrintWorld&)> Arrange;
    friend void PrintTo(const LayoutCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class PagesInEveryMode : public PrintLayoutTest, public ::testing::WithParamInterface<LayoutCase> {
public:
    void Arrange() { GetParam().Arrange(*this, Host, World); }
    void SetPage(int Width, int Height)
    {
        PageWidth = Width;
        PageHeight = Height;
    }
    void SelectOnly() { SelectedOnly = true; }
};

// Counting and drawing break the pages alike, also without shared measures, and the drawing
// puts every printable row on exactly one page of each band, each page framed and closed.
TEST_P(PagesInEveryMode, CountsWhatItDraws)
{
    Arrange();
    std::vector<int> Counts;
    for (TPrintMode Mode : AllModes) {
        World.Rows.clear();
        World.FramedPages.clear();
        World.ClosedPages.clear();
        Counts.push_back(Pass(Mode, std::nullopt, true));
    }
    EXPECT_THAT(Counts, ::testing::Each(Counts.front()));

    const int Bands = World.Rows.back().Band;
    std::vector<int> AllPages;
    for (int P = 1; P <= Counts.front(); ++P)
        AllPages.push_back(P);
    EXPECT_THAT(World.FramedPages, ElementsAreArray(AllPages));
    EXPECT_THAT(World.ClosedPages, ElementsAreArray(AllPages));
    std::vector<int> Printable;
    for (int R = Host.Fixed.Y; R < Host.Rows; ++R)
        if (!SelectedOnly || (R >= Host.Sel.Top && R <= Host.Sel.Bottom))
            Printable.push_back(R);
    for (int Band = 1; Band <= Bands; ++Band) {
        std::vector<int> Rows = DrawnRows(Band);
        std::erase_if(Rows, [&](int R) { return R < Host.Fixed.Y; });
        EXPECT_EQ(Rows, Printable) << "band " << Band;
    }
    for (int P : AllPages)
        EXPECT_FALSE(World.RowsOn(P).empty()) << "page " << P;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PagesInEveryMode,
    ::testing::Values(
        LayoutCase{"Plain", [](PrintLayoutTest&, FakePrintHost& H, PrintWorld&) { H.Rows = 70; }},
        LayoutCase{"BandsWithRepeatedFixedLines",
                   [](PrintLayoutTest& T, FakePrintHost& H, PrintWorld&) {
                       H.Cols = 12;
                       H.Rows = 50;
                       H.Fixed.X = 1;
                       H.Fixed.Y = 1;
                       H.Settings.SetRepeatFixedRows(true);
                       H.Settings.SetRepeatFixedCols(true);
                       static_cast<PagesInEveryMode&>(T).SetPage(1000, 1500);
                   }},
        LayoutCase{"SelectedRows",
                   [](PrintLayoutTest& T, FakePrintHost& H, PrintWorld&) {
                       H.Rows = 80;
                       H.Sel = {0, 3, 3, 60};
                       static_cast<PagesInEveryMode&>(T).SelectOnly();
                   }},
        LayoutCase{"ShrunkWithTitleAndRowsOfManyHeights",
                   [](PrintLayoutTest&, FakePrintHost& H, PrintWorld& W) {
                       H.Cols = 20;
                       H.Rows = 60;
                       H.Settings.SetFitToPage(fpShrink);
                       H.Settings.SetPageNr(ppBottomCenter);
                       H.Settings.SetTitle(ppTopLeft);
                       W.TitleRoom = 300;
                       W.CellSize = [](int C, int R) { return plat::TPoint{200, 40 + (R * 37 + C * 11) % 300}; };
                   }}),
    [](const ::testing::TestParamInfo<LayoutCase>& Info) { return Info.param.Name; });

// A row whose bottom would land exactly on the footer's limit opens the next page.
TEST_F(PrintLayoutTest, RowMeetingTheLimitExactlyOpensTheNextPage)
{
    Pass(TPrintMode::CountPrint);
    const int FooterBlock = Run.Pad + Run.FooterLineHeight;
    for (const auto& [Extra, RowsOnFirst] : {std::pair{0, 5}, std::pair{1, 6}}) {
        World.Rows.clear();
        PageHeight = 5 * Pitch(80) + 90 + FooterBlock + Extra;
        Pass(TPrintMode::DrawPrint);
        EXPECT_EQ(static_cast<int>(World.RowsOn(1).size()), RowsOnFirst) << "extra " << Extra;
        EXPECT_EQ(World.RowsOn(2).front(), RowsOnFirst) << "extra " << Extra;
    }
}

struct BlockCase {
    std::string Name;
    std::function<void(TPrintSettings&)> Arrange;
    // From the run's line heights and pad.
    std::function<int(const TPrintRun&)> Header;
    std::function<int(const TPrintRun&)> Footer;
    friend void PrintTo(const BlockCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class PageBlocks : public PrintLayoutTest, public ::testing::WithParamInterface<BlockCase> {};

// The header and footer blocks take their room on every page: rows start below the header
// block, the title spacing and a mini-HTML title.
TEST_P(PageBlocks, TakeTheirRoomOnEveryPage)
{
    Host.Rows = 80;
    Host.Settings.SetHeaderSize(30);
    Host.Settings.SetFooterSize(40);
    Host.Settings.SetTitleSpacing(25);
    World.TitleRoom = 60;
    GetParam().Arrange(Host.Settings);
    Pass(TPrintMode::DrawPrint);

    EXPECT_EQ(Run.HeaderBlock, GetParam().Header(Run));
    EXPECT_EQ(Run.FooterBlock, GetParam().Footer(Run));
    const int Top = -Run.HeaderBlock - 25 - 60;
    int Page = 0;
    for (const PrintWorld::Drawn& D : World.Rows)
        if (D.Page != Page) {
            Page = D.Page;
            EXPECT_EQ(D.Y, Top) << "page " << Page;
        }
    ASSERT_GE(Page, 2);
    // The last row of each full page leaves no room for the next above the footer's limit.
    const std::vector<int> First = World.RowsOn(1);
    const int NextY = Top - static_cast<int>(First.size()) * Pitch(80);
    EXPECT_LE(NextY - 90, -PageHeight + Run.FooterBlock);
    EXPECT_GT(NextY + Pitch(80) - 90, -PageHeight + Run.FooterBlock);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, PageBlocks,
    ::testing::Values(
        BlockCase{"NoTexts", [](TPrintSettings&) {}, [](const TPrintRun&) { return 30; },
                  [](const TPrintRun& R) { return R.Pad + R.FooterLineHeight + 40; }},
        BlockCase{"PageNumberAtTheTop", [](TPrintSettings& S) { S.SetPageNr(ppTopRight); },
                  [](const TPrintRun& R) { return R.Pad + R.HeaderLineHeight + 30; },
                  [](const TPrintRun& R) { return R.Pad + R.FooterLineHeight + 40; }},
        BlockCase{"ThreeTitleLinesAtTheTop",
                  [](TPrintSettings& S) {
                      S.SetTitle(ppTopCenter);
                      S.TitleLines().SetText("one\ntwo\nthree");
                  },
                  [](const TPrintRun& R) { return R.Pad + 3 * R.HeaderLineHeight + 30; },
                  [](const TPrintRun& R) { return R.Pad + R.FooterLineHeight + 40; }},
        BlockCase{"DateAtTheBottom", [](TPrintSettings& S) { S.SetDate(ppBottomLeft); },
                  [](const TPrintRun&) { return 30; },
                  [](const TPrintRun& R) { return 2 * (R.Pad + R.FooterLineHeight) + 40; }},
        BlockCase{"ThreeTitleLinesAtTheBottom",
                  [](TPrintSettings& S) {
                      S.SetTitle(ppBottomRight);
                      S.TitleLines().SetText("one\ntwo\nthree");
                  },
                  [](const TPrintRun&) { return 30; },
                  [](const TPrintRun& R) { return 2 * (R.Pad + R.FooterLineHeight) + 2 * R.FooterLineHeight + 40; }}),
    [](const ::testing::TestParamInfo<BlockCase>& Info) { return Info.param.Name; });

struct FitCase {
    std::string Name;
    TFitToPage Fit;
    int Cols;
    std::function<void(PrintLayoutTest&, FakePrintHost&)> Arrange;
    double Scale;
    friend void PrintTo(const FitCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class Fitting : public PrintLayoutTest, public ::testing::WithParamInterface<FitCase> {
public:
    void SelectOnly() { SelectedOnly = true; }
};

// Columns of 200 and spacing 20 fitted to a page 2000 wide: the widths and the fonts of the rows
// take the scale; a scale that is not usable stays 1.
TEST_P(Fitting, ScalesWidthsAndRowFonts)
{
    Host.Cols = GetParam().Cols;
    Host.Settings.SetFitToPage(GetParam().Fit);
    if (GetParam().Arrange)
        GetParam().Arrange(*this, Host);
    Pass(TPrintMode::DrawPrint);

    EXPECT_NEAR(Run.FitScale, GetParam().Scale, 1e-9);
    const int Width = static_cast<int>(200 * GetParam().Scale);
    for (int C = 0; C < Host.Cols; ++C) {
        if (!SelectedOnly || C <= 1) {
            EXPECT_EQ(Run.MaxWidths[static_cast<std::size_t>(C)], Width) << "column " << C;
        }
    }
    EXPECT_EQ(World.Measured.count({0, 1, GetParam().Scale}), 1U) << "row heights measure at the scale";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Fitting,
    ::testing::Values(
        FitCase{"ShrinkNarrow", fpShrink, 3, nullptr, 1.0},
        // (2000 - 20 x 20) / (20 x 200)
        FitCase{"ShrinkWide", fpShrink, 20, nullptr, 0.4},
        FitCase{"GrowWide", fpGrow, 20, nullptr, 1.0},
        // (2000 - 100 - 300 - 3 x 20) / (3 x 200)
        FitCase{"AlwaysWithMargins", fpAlways, 3,
                [](PrintLayoutTest&, FakePrintHost& H) {
                    H.Settings.SetLeftSize(100);
                    H.Settings.SetRightSize(300);
                },
                1540.0 / 600},
        FitCase{"CustomAllowed", fpCustom, 20,
                [](PrintLayoutTest&, FakePrintHost& H) { H.OnFitToPage = [](double& S, bool&) { S = 0.5; }; }, 0.5},
        FitCase{"CustomRefused", fpCustom, 20,
                [](PrintLayoutTest&, FakePrintHost& H) { H.OnFitToPage = [](double&, bool& Allow) { Allow = false; }; },
                1.0},
        FitCase{"CustomNotFinite", fpCustom, 20,
                [](PrintLayoutTest&, FakePrintHost& H) { H.OnFitToPage = [](double& S, bool&) { S = std::nan(""); }; },
                1.0},
        FitCase{"MarginsWiderThanThePage", fpAlways, 3,
                [](PrintLayoutTest&, FakePrintHost& H) { H.Settings.SetLeftSize(2500); }, 1.0},
        // Spacing over the two printable columns only: (2000 - 2 x 20) / (2 x 200)
        FitCase{"OnlyPrintableColumnsCount", fpAlways, 10,
                [](PrintLayoutTest& T, FakePrintHost& H) {
                    H.Sel = {0, 0, 1, 9};
                    static_cast<Fitting&>(T).SelectOnly();
                },
                4.9}),
    [](const ::testing::TestParamInfo<FitCase>& Info) { return Info.param.Name; });

TEST_F(PrintLayoutTest, CustomFittingAsksOnlyForAScaleOtherThanOne)
{
    Host.Settings.SetFitToPage(fpCustom);
    // Ten columns of 180 and their spacing of 20 fill the page exactly.
    Host.Cols = 10;
    World.CellSize = [](int, int) { return plat::TPoint{180, 80}; };
    Pass(TPrintMode::CountPrint);
    EXPECT_EQ(Host.FitToPageEvents, 0);
    EXPECT_EQ(Run.FitScale, 1.0);
}

TEST_F(PrintLayoutTest, OwnerSetsPrintedColumnWidthsAfterFitting)
{
    Host.Cols = 20;
    Host.Settings.SetFitToPage(fpShrink);
    std::vector<int> Seen;
    Host.OnPrintSetColumnWidth = [&](int C, int& W) {
        Seen.push_back(W);
        if (C == 3)
            W = 500;
    };
    Pass(TPrintMode::CountPrint);
    EXPECT_THAT(Seen, ::testing::Each(80));
    EXPECT_EQ(Run.MaxWidths[3], 500);
}

// Each column takes ColumnSpacing and 20 more, except with fixed widths.
TEST_F(PrintLayoutTest, ColumnSpacing)
{
    Host.Settings.SetColumnSpacing(30);
    Pass(TPrintMode::CountPrint, std::nullopt, true);
    EXPECT_EQ(BandWidth, 4 * (200 + 50));

    Host.Settings.SetUseFixedWidth(true);
    Host.Settings.SetFixedWidth(300);
    Pass(TPrintMode::CountPrint, std::nullopt, true);
    EXPECT_EQ(BandWidth, 4 * 300);
}

// Centred bands lie centred between the margins; others start at the left one.
TEST_F(PrintLayoutTest, BandStartsCentredOrAtTheLeftMargin)
{
    Host.Settings.SetLeftSize(100);
    for (const bool Centered : {true, false}) {
        World.Rows.clear();
        Host.Settings.SetCentered(Centered);
        Pass(TPrintMode::DrawPrint);
        EXPECT_EQ(BandWidth, 4 * 220);
        EXPECT_EQ(World.Rows.front().Left, Centered ? 100 + (2000 - 100 - 880) / 2 : 100) << "centred " << Centered;
    }
}

// Columns of 400 with spacing: the first band takes columns 0-4, the second repeats fixed
// column 0 at its left and takes 5-7, centred.
TEST_F(PrintLayoutTest, LaterBandsRepeatTheFixedColumns)
{
    Host.Cols = 8;
    Host.Rows = 3;
    Host.Fixed.X = 1;
    Host.Settings.SetRepeatFixedCols(true);
    World.CellSize = [](int, int) { return plat::TPoint{380, 80}; };
    EXPECT_EQ(Pass(TPrintMode::DrawPrint), 2);

    EXPECT_TRUE(Run.MultiBand);
    EXPECT_EQ(BandStart, 5);
    EXPECT_EQ(BandEnd, 7);
    EXPECT_EQ(BandWidth, 1600);
    std::vector<std::tuple<int, int, int, bool>> SecondBand;
    for (const PrintWorld::Drawn& D : World.Rows)
        if (D.Band == 2 && D.Row == 0)
            SecondBand.emplace_back(D.FirstCol, D.LastCol, D.Left, D.Repeated);
    EXPECT_THAT(SecondBand, ElementsAre(std::tuple{0, 0, 200, true}, std::tuple{5, 7, 600, false}));
}

// A range right of the fixed columns still gets them, at their measured width, at its left.
TEST_F(PrintLayoutTest, RepeatedFixedColumnsOutsideTheRangeAreMeasured)
{
    Host.Cols = 6;
    Host.Rows = 2;
    Host.Fixed.X = 1;
    Host.Settings.SetRepeatFixedCols(true);
    Host.Settings.SetCentered(false);
    Pass(TPrintMode::DrawPrint, plat::TGridRect{3, 0, 5, 1});

    EXPECT_EQ(Run.MaxWidths[0], 200);
    EXPECT_EQ(BandWidth, 4 * 220);
    std::vector<std::pair<int, int>> FirstRow;
    for (const PrintWorld::Drawn& D : World.Rows)
        if (D.Row == 0)
            FirstRow.emplace_back(D.FirstCol, D.Left);
    EXPECT_THAT(FirstRow, ElementsAre(std::pair{0, 0}, std::pair{3, 220}));
}

// A column wider than the page makes a band of its own; the layout goes on past it.
TEST_F(PrintLayoutTest, ColumnWiderThanThePageIsABandOfItsOwn)
{
    Host.Cols = 3;
    Host.Rows = 2;
    World.CellSize = [](int C, int) { return plat::TPoint{C == 1 ? 5000 : 200, 80}; };
    EXPECT_EQ(Pass(TPrintMode::DrawPrint), 3);
    std::vector<std::pair<int, int>> Bands;
    for (const PrintWorld::Drawn& D : World.Rows)
        if (D.Row == 0)
            Bands.emplace_back(D.FirstCol, D.LastCol);
    EXPECT_THAT(Bands, ElementsAre(std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2}));
}

// Columns of 200 (220 with spacing) on a page 2000 wide, one page of rows per band, some with
// a column wider than the room left of the right margin. A band never holds only fixed columns
// while others wait, nothing reaches past the right margin, and every column gets onto a page.
struct WideColumnCase {
    std::string Name;
    int Cols;
    int FixedCols;
    bool RepeatFixedCols;
    // The wide column and its width; none when WideCol is -1.
    int WideCol;
    int WideWidth;
    bool Centered;
    int LeftSize;
    int RightSize;
    // Each band's own columns, left to right.
    std::vector<std::pair<int, int>> Bands;
    friend void PrintTo(const WideColumnCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class WideColumns : public PrintLayoutTest, public ::testing::WithParamInterface<WideColumnCase> {};

TEST_P(WideColumns, BandsStayWithinTheMarginsAndHoldTheirOwnColumns)
{
    const WideColumnCase& Case = GetParam();
    Host.Cols = Case.Cols;
    Host.Rows = 3;
    Host.Fixed.X = Case.FixedCols;
    Host.Settings.SetRepeatFixedCols(Case.RepeatFixedCols);
    Host.Settings.SetCentered(Case.Centered);
    Host.Settings.SetLeftSize(Case.LeftSize);
    Host.Settings.SetRightSize(Case.RightSize);
    World.CellSize = [&](int C, int) { return plat::TPoint{C == Case.WideCol ? Case.WideWidth : 200, 80}; };

    const int Pages = Pass(TPrintMode::DrawPrint);
    EXPECT_EQ(Pass(TPrintMode::CountPrint), Pages);
    EXPECT_EQ(Pages, static_cast<int>(Case.Bands.size()));

    std::vector<std::pair<int, int>> Bands;
    for (const PrintWorld::Drawn& D : World.Rows) {
        EXPECT_LE(D.Right, PageWidth - Case.RightSize) << "row " << D.Row << " columns " << D.FirstCol;
        if (D.Row == 0 && !D.Repeated) {
            Bands.emplace_back(D.FirstCol, D.LastCol);
            EXPECT_GE(D.LastCol, Case.FixedCols) << "band " << D.Band << " holds only fixed columns";
        }
    }
    EXPECT_EQ(Bands, Case.Bands);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, WideColumns,
    ::testing::Values(
        WideColumnCase{"RightAfterTheFixedColumn", 5, 1, true, 1, 5000, false, 0, 0, {{0, 1}, {2, 4}}},
        WideColumnCase{"AfterAFixedColumnThatDoesNotRepeat", 5, 1, false, 1, 5000, false, 0, 0, {{0, 1}, {2, 4}}},
        WideColumnCase{"AfterTwoFixedColumns", 5, 2, true, 2, 5000, false, 0, 0, {{0, 2}, {3, 4}}},
        WideColumnCase{"InTheMiddle", 5, 1, true, 2, 5000, false, 0, 0, {{0, 1}, {2, 2}, {3, 4}}},
        WideColumnCase{"Last", 5, 1, true, 4, 5000, false, 0, 0, {{0, 3}, {4, 4}}},
        WideColumnCase{"FirstWithoutFixedColumns", 5, 0, false, 0, 5000, false, 0, 0, {{0, 0}, {1, 4}}},
        WideColumnCase{"InTheMiddleWithoutFixedColumns", 5, 0, false, 2, 5000, true, 0, 0, {{0, 1}, {2, 2}, {3, 4}}},
        WideColumnCase{"AfterTheFixedColumnWithMargins", 5, 1, true, 1, 5000, false, 100, 300, {{0, 1}, {2, 4}}},
        WideColumnCase{"CentredAndTooWideOnlyForTheMargin", 5, 1, true, 3, 1600, true, 0, 300,
                       {{0, 2}, {3, 3}, {4, 4}}},
        WideColumnCase{"AllFitting", 5, 1, true, -1, 0, true, 0, 0, {{0, 4}}},
        WideColumnCase{"TooManyToFit", 12, 1, true, -1, 0, false, 0, 0, {{0, 8}, {9, 11}}}),
    [](const ::testing::TestParamInfo<WideColumnCase>& Info) { return Info.param.Name; });

TEST_F(PrintLayoutTest, OwnerBreaksThePageBeforeARow)
{
    Host.OnPrintNewPage = [](int ARow, bool& NewPage) { NewPage = ARow == 5; };
    EXPECT_EQ(Pass(TPrintMode::DrawPrint), 2);
    EXPECT_THAT(World.RowsOn(1), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(World.RowsOn(2), ElementsAre(5, 6, 7, 8, 9));
}

// A page break asked for on every row still puts one row on each page, and none after the last.
TEST_F(PrintLayoutTest, BreakOnEveryRowLeavesNoEmptyPage)
{
    Host.Rows = 3;
    Host.OnPrintNewPage = [](int, bool& NewPage) { NewPage = true; };
    EXPECT_EQ(Pass(TPrintMode::DrawPrint), 3);
    EXPECT_THAT(World.RowsOn(3), ElementsAre(2));
}

TEST_F(PrintLayoutTest, RangeFromRowTenRepeatsTheFixedRowsOnEveryPage)
{
    Host.Rows = 60;
    Host.Fixed.Y = 1;
    Host.Settings.SetRepeatFixedRows(true);
    ASSERT_GE(Pass(TPrintMode::DrawPrint, plat::TGridRect{0, 10, 3, 59}), 2);
    const std::vector<int> First = World.RowsOn(1);
    const std::vector<int> Second = World.RowsOn(2);
    EXPECT_THAT(std::vector(First.begin(), First.begin() + 3), ElementsAre(0, 10, 11));
    EXPECT_THAT(std::vector(Second.begin(), Second.begin() + 2), ElementsAre(0, First.back() + 1));
}

struct SelectionCase {
    std::string Name;
    bool FixedCellsAlways;
    bool Disjunct;
    std::vector<int> Rows;
    friend void PrintTo(const SelectionCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class SelectedRows : public PrintLayoutTest, public ::testing::WithParamInterface<SelectionCase> {};

// Only the selected rows print, the fixed ones too with FixedCellsAlways; the others take no room.
TEST_P(SelectedRows, PrintWithoutGaps)
{
    Host.Fixed.Y = 1;
    Host.Settings.SetFixedCellsAlways(GetParam().FixedCellsAlways);
    if (GetParam().Disjunct)
        Host.SelectedRows = {3, 4, 5};
    else
        Host.Sel = {0, 3, 3, 5};
    SelectedOnly = true;
    EXPECT_EQ(Pass(TPrintMode::DrawPrint), 1);

    EXPECT_EQ(World.RowsOn(1), GetParam().Rows);
    for (std::size_t I = 1; I < World.Rows.size(); ++I)
        EXPECT_EQ(World.Rows[I].Y, World.Rows[I - 1].Y - Pitch(80));
}

INSTANTIATE_TEST_SUITE_P(Selections, SelectedRows,
                         ::testing::Values(SelectionCase{"WithFixedCells", true, false, {0, 3, 4, 5}},
                                           SelectionCase{"WithoutFixedCells", false, false, {3, 4, 5}},
                                           SelectionCase{"DisjunctWithFixedCells", true, true, {0, 3, 4, 5}}),
                         [](const ::testing::TestParamInfo<SelectionCase>& Info) { return Info.param.Name; });

// A row taller than a page's room goes alone on a page; fixed rows taller than a page, repeated
// on every page, still leave every page one row of its own.
TEST_F(PrintLayoutTest, RowsTallerThanThePageGoAloneOnAPage)
{
    World.CellSize = [](int, int R) { return plat::TPoint{200, R == 2 ? 5000 : 80}; };
    EXPECT_EQ(Pass(TPrintMode::DrawPrint), 3);
    EXPECT_THAT(World.RowsOn(1), ElementsAre(0, 1));
    EXPECT_THAT(World.RowsOn(2), ElementsAre(2));
    EXPECT_THAT(World.RowsOn(3), ElementsAre(3, 4, 5, 6, 7, 8, 9));

    World.Rows.clear();
    Measures = TPrintMeasures{};
    Host.Fixed.Y = 1;
    Host.Settings.SetRepeatFixedRows(true);
    World.CellSize = [](int, int R) { return plat::TPoint{200, R == 0 ? 5000 : 80}; };
    EXPECT_EQ(Pass(TPrintMode::DrawPrint), 10);
    EXPECT_THAT(World.RowsOn(10), ElementsAre(0, 9));
}

// Every drawn page gets its OnPrintPage once, the first page of a later band too.
TEST_F(PrintLayoutTest, EachDrawnPageIsAnnouncedOnce)
{
    Host.Cols = 12;
    Host.Rows = 40;
    PageHeight = 1500;
    const int Pages = Pass(TPrintMode::DrawPreview);
    ASSERT_GT(Pages, 4);
    std::vector<std::string> Expected;
    for (int P = 1; P <= Pages; ++P)
        Expected.push_back("Page " + std::to_string(P));
    std::erase_if(Host.Log, [](const std::string& L) { return L.rfind("Page", 0) != 0; });
    EXPECT_EQ(Host.Log, Expected);
}

TEST_F(PrintLayoutTest, CancelStopsAfterTheCurrentPage)
{
    Host.Rows = 100;
    Host.OnPrintCancel = [](int Page, bool& Cancel) { Cancel = Page == 2; };
    EXPECT_EQ(Pass(TPrintMode::DrawPrint), 2);
    EXPECT_TRUE(World.RowsOn(3).empty());
    EXPECT_EQ(World.ClosedPages.back(), 2);
}

// Pages 2 and 3 of five: only they are drawn, the printer turns one page between them, and the
// layout ends with page 3.
TEST_F(PrintLayoutTest, DrawsOnlyThePageRange)
{
    Host.Rows = 50;
    Host.OnPrintNewPage = [](int ARow, bool& NewPage) { NewPage = ARow % 10 == 0; };
    ASSERT_EQ(Pass(TPrintMode::CountPrint), 5);
    PageFrom = 2;
    PageTo = 3;
    EXPECT_EQ(Pass(TPrintMode::DrawPrint), 3);
    EXPECT_EQ(Host.Log, (std::vector<std::string>{"Page 2", "Done 2", "NewPage", "Page 3", "Done 3"}));
    EXPECT_THAT(World.FramedPages, ElementsAre(2, 3));
    EXPECT_TRUE(World.RowsOn(1).empty());
    EXPECT_EQ(World.RowsOn(2).front(), 10);
    EXPECT_EQ(World.RowsOn(3).back(), 29);
}

// Counting and drawing with the measures of one command measure each cell once and ask for each
// row's height once, also when fitting scales the rows' fonts.
TEST_F(PrintLayoutTest, CommandMeasuresEachCellOnce)
{
    for (const TFitToPage Fit : {fpNever, fpShrink}) {
        Measures = TPrintMeasures{};
        World.Measured.clear();
        Host.RowHeightEvents.clear();
        Host.Cols = 20;
        Host.Settings.SetFitToPage(Fit);
        Pass(TPrintMode::CountPrint);
        Pass(TPrintMode::DrawPrint);
        for (const auto& [Key, Times] : World.Measured)
            EXPECT_EQ(Times, 1) << "fit " << Fit;
        EXPECT_EQ(Host.RowHeightEvents.size(), 10U);
        for (const auto& [Row, Times] : Host.RowHeightEvents)
            EXPECT_EQ(Times, 1) << "row " << Row;
    }
}

// The repeated fixed row and column lie outside the range, and are measured once all the same.
TEST_F(PrintLayoutTest, CommandMeasuresCellsOutsideItsRangeOnce)
{
    Host.Cols = 6;
    Host.Rows = 6;
    Host.Fixed.X = 1;
    Host.Fixed.Y = 1;
    Host.Settings.SetRepeatFixedCols(true);
    Host.Settings.SetRepeatFixedRows(true);
    const plat::TGridRect Range{3, 2, 5, 5};
    Pass(TPrintMode::CountPrint, Range);
    Pass(TPrintMode::DrawPrint, Range);
    EXPECT_EQ(World.Measured.count({0, 0, 1.0}), 1U);
    EXPECT_EQ(World.Measured.count({4, 0, 1.0}), 1U);
    for (const auto& [Key, Times] : World.Measured)
        EXPECT_EQ(Times, 1) << std::get<0>(Key) << "," << std::get<1>(Key);
}

// Cells whose width cannot beat their column's widest so far stay unmeasured where the cells can
// bound their widths: the column still takes its widest, the rows their heights (fitted rows
// measure no width at all), and the drawing pass measures nothing again.
TEST_F(PrintLayoutTest, CellsThatCannotBeTheWidestAreNotMeasured)
{
    const std::map<int, int> Widths{{0, 300}, {7, 310}, {8, 290}};
    World.CellSize = [&](int, int R) {
        const auto It = Widths.find(R);
        return plat::TPoint{It == Widths.end() ? 200 : It->second, R == 3 ? 150 : 80};
    };
    World.WidthBound = [&](int C, int R) { return std::optional<int>(World.CellSize(C, R).X + 30); };
    Host.Cols = 1;
    for (const TFitToPage Fit : {fpNever, fpAlways}) {
        Measures = TPrintMeasures{};
        World.Measured.clear();
        World.Bounded.clear();
        World.Rows.clear();
        Host.Settings.SetFitToPage(Fit);
        Pass(TPrintMode::CountPrint);
        Pass(TPrintMode::DrawPrint);

        const double Scale = Run.FitScale;
        EXPECT_EQ(Run.MaxWidths[0], static_cast<int>(310 * Scale)) << "fit " << Fit;
        std::vector<std::tuple<int, int, double>> Measured;
        for (const auto& [Key, Times] : World.Measured)
            Measured.push_back(Key);
        EXPECT_THAT(Measured, ElementsAre(std::tuple{0, 0, 1.0}, std::tuple{0, 7, 1.0}, std::tuple{0, 8, 1.0}))
            << "fit " << Fit;
        EXPECT_EQ(World.Bounded.size(), Fit == fpNever ? 7U : 17U);
        for (const auto& [Key, Times] : World.Bounded)
            EXPECT_EQ(Times, 1) << "fit " << Fit;
        EXPECT_EQ(World.Rows[4].Y - World.Rows[3].Y, -Pitch(static_cast<int>(150 * Scale))) << "fit " << Fit;
    }
}

// Blocks merged across columns leave the column widths alone, blocks merged across rows the
// row heights.
TEST_F(PrintLayoutTest, MergedBlocksDoNotSizeTheirLines)
{
    Host.Blocks[{0, 2}] = {1, 0};
    Host.Blocks[{1, 4}] = {0, 1};
    World.CellSize = [](int C, int R) {
        if (C == 0 && R == 2)
            return plat::TPoint{3000, 80};
        return plat::TPoint{200, C == 1 && R == 4 ? 3000 : 80};
    };
    Pass(TPrintMode::DrawPrint);
    EXPECT_EQ(Run.MaxWidths[0], 200);
    EXPECT_EQ(World.Rows[5].Y - World.Rows[4].Y, -Pitch(80));
}

TEST_F(PrintLayoutTest, ScreenSizesWithoutAutoSizing)
{
    Host.Settings.SetNoAutoSize(true);
    Host.Settings.SetNoAutoSizeRow(true);
    Host.ColWidthsPx[1] = 100;
    Host.RowHeightsPx[0] = 30;
    Pass(TPrintMode::DrawPrint);
    EXPECT_EQ(Run.MaxWidths[1], 265);
    EXPECT_EQ(World.Rows[1].Y - World.Rows[0].Y, -(2 * Run.Pad + 75));
    EXPECT_TRUE(World.Measured.empty());
}

}  // namespace
}  // namespace skelda::grid
