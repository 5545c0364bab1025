/*
 * Tests drive TGridStretch through the fake host. Its Stretch part fits one column to the client
 * width, and Notices reacts to width, height and count changes and ends drags. Veto asks the owner
 * before a border drag starts, and Zoom scales every line by steps. The fixture builds a 4 x 4
 * host with stretching on and binds a TGridStretch to it. Table tests build a host per case so
 * that its settings are in place before the part is made. Results are read back from the host's
 * size lists and its log.
 */
#include "grid/model/stretch/TGridStretch.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/grids/EInvalidGridOperation.h"
#include "tests/grid/model/stretch/FakeStretchHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

class StretchTest : public ::testing::Test {
protected:
    // ACols and ARows default to 4, giving the 4 x 4 host.
    explicit StretchTest(int ACols = 4, int ARows = 4)
        : host(ACols, ARows)
    {
        host.Columns.SetStretch(true);
    }

    TFakeStretchHost host;
    // Declared after host because members are initialised in declaration order, and the part binds
    // to host by reference.
    TGridStretch part{host};
};

// Col -1 picks the last column; LeftCol is the scrolled-to left column.
struct TStretchCase {
    const char* Name;
    std::vector<int> Widths;
    int Col;
    int LeftCol;
    bool Stretch;
    std::vector<int> Expected;
};

TEST_F(StretchTest, TheStretchColumnTakesTheWidthTheOthersLeave)
{
    // Client width is 300. With four columns of 64 the last one gets 300 - 192 - 1 = 107, while a
    // lone column takes all 300. When the others already fill more than the client, the stretch
    // column falls back to the default 64 if the first column is in view. Scrolled one column
    // right, it is left at 10.
    const TStretchCase Cases[] = {
        {"the last column", {64, 64, 64, 64}, -1, 0, true, {64, 64, 64, 107}},
        {"a middle column", {64, 64, 64, 64}, 1, 0, true, {64, 107, 64, 64}},
        {"the only column", {10}, -1, 0, true, {300}},
        {"no room, first column in view", {200, 200, 10}, -1, 0, true, {200, 200, 64}},
        {"no room, scrolled right", {200, 200, 10}, -1, 1, true, {200, 200, 10}},
        {"stretch off", {64, 64, 64, 64}, -1, 0, false, {64, 64, 64, 64}},
    };
    for (const TStretchCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // The host starts with no columns; SetWidths then gives it one column per case width.
        TFakeStretchHost Host(0, 2);
        Host.SetWidths(Case.Widths);
        Host.TopLeft.X = Case.LeftCol;
        Host.Columns.SetStretch(Case.Stretch);
        TGridStretch Part(Host);
        Part.Stretch.ApplyNamed(Case.Col);
        EXPECT_EQ(Host.Widths, Case.Expected);
    }
}

TEST_F(StretchTest, AColumnOutsideTheGridRaisesAndChangesNothing)
{
    // Column 4 is one past the last of four columns, and -2 lies below the -1 that means the last
    // column.
    for (const int Col : {4, 10, -2})
        for (const bool Stretch : {true, false}) {
            SCOPED_TRACE(std::to_string(Col) + (Stretch ? " stretching" : " not stretching"));
            host.Columns.SetStretch(Stretch);
            try {
                part.Stretch.ApplyNamed(Col);
                // Reached only if ApplyNamed returned without throwing.
                ADD_FAILURE() << "no error";
            } catch (const plat::EInvalidGridOperation& E) {
                EXPECT_EQ(E.Message(), "Stretch column index out of range");
            }
            EXPECT_EQ(host.Widths, std::vector<int>(4, 64));
            // A refused column also leaves no stretch pending.
            EXPECT_FALSE(part.Stretch.Pending());
        }
    // While loading nothing is checked at all.
    host.IsLoading = true;
    // Column 10 would be refused outside loading, as the loop above shows.
    EXPECT_NO_THROW(part.Stretch.Apply(TShownCol(10)));
}

TEST_F(StretchTest, AfterAStretchEveryWidthChangeStretchesAgain)
{
    host.Widths[0] = 100;
    part.Notices.ColWidthsChanged();
    // A plain width change does not stretch until a stretch has been applied once.
    EXPECT_EQ(host.Widths[3], 64) << "nothing stretched before";

    part.Stretch.StretchRightColumn();
    // The other three columns take 100 + 64 + 64 = 228, so the last gets 300 - 228 - 1 = 71.
    EXPECT_EQ(host.Widths[3], 300 - 228 - 1);
    host.Widths[0] = 64;
    // Putting column 0 back to 64 restretches the last column to 107.
    part.Notices.ColWidthsChanged();
    EXPECT_EQ(host.Widths[3], 107);
}

TEST_F(StretchTest, AStretchErrorInANoticeGoesToTheBoundaryAndTheNoticeGoesOn)
{
    std::vector<std::string> Errors;
    // Collects messages passed to the application exception handler so the test can see the error
    // that the notice swallowed.
    plat::Application->OnException = [&](plat::TObject*, const plat::Exception& E) { Errors.push_back(E.Message()); };
    part.Stretch.StretchRightColumn();
    host.Columns.SetStretchColumn(10);
    host.Widths[0] = 30;
    // Clears the log so that only the notice's own entries are compared.
    host.Log.clear();

    EXPECT_NO_THROW(part.Notices.ColWidthsChanged());
    // Restores the default handler before any assertion can end the test.
    plat::Application->OnException = nullptr;
    EXPECT_EQ(Errors, std::vector<std::string>{"Stretch column index out of range"});
    // Column 3 keeps the 107 from the first stretch, although column 0 shrank to 30, because the
    // failing stretch changed nothing.
    EXPECT_EQ(host.Widths, (std::vector<int>{30, 64, 64, 107}));
    EXPECT_EQ(host.Log, std::vector<std::string>{"library widths"});
}

struct TProportionCase {
    const char* Name;
    bool AllSize;
    int SizeBefore;
    std::vector<int> Expected;
};

// Line 0 is fixed; line 1 was dragged from its size before to 60.
TEST_F(StretchTest, ADraggedLineSizesTheOthersInProportion)
{
    const TProportionCase Cases[] = {
        {"half as large again, rounded", true, 40, {10, 60, 62, 75}},
        {"all-size off", false, 40, {10, 60, 41, 50}},
        {"no size before the drag", true, 0, {10, 60, 41, 50}},
    };
    for (const bool Rows : {false, true})
        for (const TProportionCase& Case : Cases) {
            SCOPED_TRACE(std::string(Case.Name) + (Rows ? " (rows)" : " (columns)"));
            TFakeStretchHost Host(4, 4);
            Host.Fixed = {1, 1};
            TGridStretch Part(Host);
            // A reference into Notices: assigning to it sets the drag state the notice reads, and
            // it shows afterwards that the notice cleared that state.
            TSizingDrag& Drag = Part.Notices.Drag();
            std::vector<int>& Sizes = Rows ? Host.Heights : Host.Widths;
            Sizes = {10, 60, 41, 50};
            if (Rows) {
                Host.Mouse.SetAllRowSize(Case.AllSize);
                Drag = {.ClickedCol = TShownCol(0), .ClickedRow = TShownRow(1), .RowHeightBefore = Case.SizeBefore,
                        .RowSized = true};
                Part.Notices.RowHeightsChanged();
            } else {
                Host.Mouse.SetAllColumnSize(Case.AllSize);
                Drag = {.ClickedCol = TShownCol(1), .ClickedRow = TShownRow(0), .ColWidthBefore = Case.SizeBefore,
                        .ColSized = true};
                Part.Notices.ColWidthsChanged();
            }
            EXPECT_EQ(Sizes, Case.Expected);
            // The library notice comes first, then the end-of-sizing event for the dragged line.
            EXPECT_EQ(Host.Log, (std::vector<std::string>{Rows ? "library heights" : "library widths",
                                                          Rows ? "end row 1" : "end col 1"}));
            EXPECT_FALSE(Drag.ClickedCol);
            EXPECT_FALSE(Drag.ClickedRow);
            EXPECT_FALSE(Drag.ColSized || Drag.RowSized);
        }
}

TEST_F(StretchTest, TheOwnerMayCorrectTheWidthOfTheColumnTheUserSized)
{
    // Only column 2 is corrected, to 70; any other column keeps its width.
    host.CorrectWidth = [](int ACol, int& AWidth) { AWidth = ACol == 2 ? 70 : AWidth; };
    part.Notices.Drag() = {.ClickedCol = TShownCol(2), .ColWidthBefore = 64, .ColSized = true};
    part.Notices.ColWidthsChanged();
    EXPECT_EQ(host.Widths[2], 70);

    // A width change of no drag asks nothing.
    host.Widths[2] = 50;
    part.Notices.ColWidthsChanged();
    EXPECT_EQ(host.Widths[2], 50);
}

// Cells are 64 x 24; line 0 is fixed both ways, column 2 and row 2 may not be sized.
TEST_F(StretchTest, TheOwnerRefusesSizingAtTheBorderOfItsLine)
{
    host.Fixed = {1, 1};
    host.RefusedCol = 2;
    host.RefusedRow = 2;
    struct TCase {
        int X;
        int Y;
        plat::TGridState Before;
        plat::TGridState After;
    };
    // CellAt puts X = 193 in column 3, yet the case is the right border of column 2, so the veto
    // asks about the line left of the border. Y = 10 lies in fixed row 0. Y = 30 is in row 1,
    // outside the fixed rows, so no sizing state is touched there.
    const TCase Cases[] = {
        {3 * 64 + 1, 10, plat::gsColSizing, plat::gsNormal},     // right border of column 2
        {2 * 64 + 1, 10, plat::gsColSizing, plat::gsColSizing},  // right border of column 1
        {3 * 64 + 1, 30, plat::gsNormal, plat::gsNormal},        // below the fixed rows
        {10, 3 * 24 + 1, plat::gsRowSizing, plat::gsNormal},     // bottom border of row 2
        {10, 2 * 24 + 1, plat::gsRowSizing, plat::gsRowSizing},  // bottom border of row 1
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.X) + ", " + std::to_string(Case.Y));
        plat::TGridState State = Case.Before;
        // Set before each case so that a refused column can be seen clearing it; a refused row
        // leaves it set.
        part.Notices.Drag().FixedCellSizing = true;
        // True means the grid is still alive after the owner was asked.
        EXPECT_TRUE(part.Veto.Check(Case.X, Case.Y, State));
        EXPECT_EQ(State, Case.After);
        const bool ColumnRefused = Case.Before == plat::gsColSizing && Case.After == plat::gsNormal;
        EXPECT_EQ(part.Notices.Drag().FixedCellSizing, !ColumnRefused);
    }
}

// The library's notice may scroll and the owner hears of the sized line and has its say over a
// border: a grid freed at any of these is left, the drag as it was.
TEST_F(StretchTest, AGridFreedByASizingNoticeIsLeftThere)
{
    // In both cases nothing is logged after the event that freed the grid, and the drag is left in
    // place.
    for (const std::string FreedIn : {"library widths", "end col 1"}) {
        SCOPED_TRACE(FreedIn);
        TFakeStretchHost Host(4, 4);
        Host.Fixed = {1, 1};
        TGridStretch Part(Host);
        Part.Notices.Drag() = {.ClickedCol = TShownCol(1), .ColWidthBefore = 40, .ColSized = true};
        Host.FreedIn = FreedIn;
        Part.Notices.ColWidthsChanged();
        ASSERT_FALSE(Host.Log.empty());
        EXPECT_EQ(Host.Log.back(), FreedIn);
        EXPECT_TRUE(Part.Notices.Drag().ClickedCol) << "the drag of a freed grid is not forgotten";
    }
    host.Fixed = {1, 1};
    // Makes AllowColumnSize report the grid freed, so Check returns false.
    host.FreedIn = "allow";
    plat::TGridState State = plat::gsColSizing;
    EXPECT_FALSE(part.Veto.Check(3 * 64 + 1, 10, State));
}

TEST_F(StretchTest, ZoomStaysWithinTenStepsEitherWay)
{
    // A step that would take the factor past 10 either way is dropped whole rather than clipped.
    // For example, 3 and 3 reach 6, and 5 more would give 11, so 6 stays. Likewise -11 from 0 is
    // dropped, leaving 0.
    const std::vector<std::pair<std::vector<int>, int>> Cases = {
        {{3, 3, 5}, 6}, {{-10}, -10}, {{-11}, 0}, {{10, 1}, 10}, {{-4, 4}, 0}};
    for (const auto& [Steps, Factor] : Cases) {
        TFakeStretchHost Host(2, 2);
        TGridStretch Part(Host);
        for (const int Step : Steps)
            Part.Zoom.Zoom(Step);
        EXPECT_EQ(Host.Zoom, Factor) << ::testing::PrintToString(Steps);
    }
}

TEST_F(StretchTest, ZoomGrowsTheLinesWithTheBarsLocked)
{
    host.Widths = {2, 0, 10, 64};
    host.Proportional = true;
    // Three steps down take 3 pixels from each line. Widths of 10 and 64 become 7 and 61, rows go
    // from 24 to 21, and the 2 and 0 widths are left because the step would empty them.
    part.Zoom.Zoom(-3);
    EXPECT_EQ(host.Zoom, -3);
    EXPECT_EQ(host.Widths, (std::vector<int>{2, 0, 7, 61}));
    EXPECT_EQ(host.Heights, std::vector<int>(4, 21));
    // The bars are locked around the resize, then both scroll bars are updated after unlocking.
    EXPECT_EQ(host.Log, (std::vector<std::string>{"lock", "unlock", "vbar", "hbar"}));
}

TEST_F(StretchTest, NewCountsStretchAndShowTheFlatBarsThatAreNeeded)
{
    TFakeStretchHost Host(4, 10);
    Host.Columns.SetStretch(true);
    Host.Fixed = {1, 1};
    Host.VisibleRows = 5;
    Host.VisibleCols = 3;
    TGridStretch Part(Host);
    // With a parent the notice says the change may proceed.
    ASSERT_TRUE(Part.Notices.CountsChanging());
    Part.Notices.CountsChanged();
    // Four 64-pixel columns in a 300-pixel client give the last one 107.
    EXPECT_EQ(Host.Widths[3], 107);
    EXPECT_EQ(Host.Log, (std::vector<std::string>{"footer", "flat v shown", "sync v", "flat h hidden", "sync h"}));

    Host.Parent = false;
    Host.Widths[3] = 5;
    // Without a parent the notice declines and nothing is stretched, so the width of 5 stays.
    EXPECT_FALSE(Part.Notices.CountsChanging());
    EXPECT_EQ(Host.Widths[3], 5);
}

}  // namespace
}  // namespace skelda::grid::testing
