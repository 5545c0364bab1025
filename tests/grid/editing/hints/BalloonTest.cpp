/*
 * Tests balloon hints in two parts. TBalloonCells, over a fake grid, stores a balloon on a check
 * box or radio button cell, or as a cell graphic of its own, and IsBalloon and HasBalloon answer
 * differently for the two. TBalloonTips builds a single balloon tool-tip window over the grid's
 * form and takes its delays and opacity from the grid's settings. It also follows the form's
 * client rect when told that rect changed.
 */
#include "grid/controls/LayeredWindowCalls.h"
#include "grid/editing/hints/TBalloonCells.h"
#include "grid/editing/hints/TBalloonTips.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TBalloonToolTip.h"
#include "platform/controls/forms/TForm.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/grid/editing/hints/FakeBalloonGrid.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace skelda::grid;
using namespace skelda::grid::testing;

namespace {

struct BalloonSeen {
    bool Is = false;
    bool Has = false;
    std::string Title;
    std::string Text;
    TBalloonIcon Icon = biNone;
};

// IsBalloon fills in the title, text and icon. HasBalloon is asked separately, and the cases show
// it true only for a balloon cell of its own.
BalloonSeen Look(TBalloonCells& Cells, TRealCol ACol, TShownRow ARow)
{
    BalloonSeen Seen;
    Seen.Is = Cells.IsBalloon(ACol, ARow, Seen.Title, Seen.Text, Seen.Icon);
    Seen.Has = Cells.HasBalloon(ACol, ARow);
    return Seen;
}

TEST(BalloonCells, BalloonsLiveInTheirOwnObjectOrOnACheckBoxOrRadioButton)
{
    const TRealCol Col1{1};
    const TRealCol Col2{2};
    const TRealCol Col3{3};
    const TRealCol Col4{4};
    const TRealCol Outside{-1};
    const TShownRow Row1{1};
    const TShownRow Row2{2};
    FakeBalloonGrid Grid;
    TBalloonCells Cells(Grid);
    Grid.Add(Col1, Row1, ctCheckBox);
    Grid.Add(Col2, Row1, ctRadioButton);
    Grid.Add(Col3, Row1, ctComment);
    Cells.AddBalloon(Col1, Row1, "Check", "Ticks the band", biWarning);
    Cells.AddBalloon(Col2, Row1, "Radio", "Picks one", biError);
    Cells.AddBalloon(Col3, Row1, "Lost", "never", biInfo);
    Cells.AddBalloon(Col4, Row1, "Path", "Long path", biInfo);
    // A second add on the same cell keeps the first balloon, as the Col4 case shows.
    Cells.AddBalloon(Col4, Row1, "Second", "changes nothing", biError);
    Cells.AddBalloon(Outside, Row1, "Out", "side", biInfo);

    struct Case {
        TRealCol Col;
        TCellType Kind;
        bool Is;
        bool Has;
        const char* Title;
        const char* Text;
        TBalloonIcon Icon;
    };
    // Check box and radio button cells report a balloon through IsBalloon but not through
    // HasBalloon. The comment cell takes none.
    const Case Cases[] = {
        {Col1, ctCheckBox, true, false, "Check", "Ticks the band", biWarning},
        {Col2, ctRadioButton, true, false, "Radio", "Picks one", biError},
        {Col3, ctComment, false, false, "", "", biNone},
        {Col4, ctBalloon, true, true, "Path", "Long path", biInfo},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Col.Index());
        // Col4 had no graphic before, so its ctBalloon graphic was made by AddBalloon.
        ASSERT_NE(Grid.CellGraphic(C.Col, Row1), nullptr);
        EXPECT_EQ(Grid.CellGraphic(C.Col, Row1)->GetCellType(), C.Kind) << "the cell keeps what it was";
        const BalloonSeen Seen = Look(Cells, C.Col, Row1);
        EXPECT_EQ(Seen.Is, C.Is);
        EXPECT_EQ(Seen.Has, C.Has);
        EXPECT_EQ(Seen.Title, C.Title);
        EXPECT_EQ(Seen.Text, C.Text);
        EXPECT_EQ(Seen.Icon, C.Icon);
    }

    // Removing keeps the check box; removing first lets the next add replace the balloon.
    Cells.RemoveBalloon(Col1, Row1);
    ASSERT_NE(Grid.CellGraphic(Col1, Row1), nullptr);
    EXPECT_EQ(Grid.CellGraphic(Col1, Row1)->GetCellType(), ctCheckBox);
    EXPECT_FALSE(Look(Cells, Col1, Row1).Is);
    Cells.RemoveBalloon(Col4, Row1);
    // Removing a balloon that is a cell of its own leaves no graphic at all.
    EXPECT_EQ(Grid.CellGraphic(Col4, Row1), nullptr);
    Cells.AddBalloon(Col4, Row1, "Second", "replaces", biError);
    EXPECT_EQ(Look(Cells, Col4, Row1).Text, "replaces");
    Cells.RemoveBalloon(Col3, Row1);
    EXPECT_NE(Grid.CellGraphic(Col3, Row1), nullptr) << "another kind stays";

    // A merged cell asks its base cell whether it holds a balloon.
    Grid.Blocks[{4, 1}] = {0, 1};
    EXPECT_TRUE(Cells.HasBalloon(Col4, Row2));
}

class BalloonTipsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form->SetBounds(0, 0, 300, 200);
        Form->Show();
        // The balloon window is tied to this form, as the tool window check shows.
        Grid.Window = Form;
    }

    // Declared first, so it exists before the form is made.
    plat::testing::UiTestEnvironment Ui;
    plat::TForm* Form = new plat::TForm(plat::Application);
    FakeBalloonGrid Grid;
    TBalloonTips Tips{Grid};
};

TEST_F(BalloonTipsTest, OneWindowWatchesTheGridWithTheSettingsDelaysAndOpacity)
{
    Grid.Settings.SetInitialDelay(-1);
    Grid.Settings.SetReshowDelay(50);
    Grid.Settings.SetAutoHideDelay(3000);
    // Opacity becomes (255 - 55) / 255, about 0.78.
    Grid.Settings.SetTransparency(55);
    Grid.Settings.SetEnable(true);
    Tips.BalloonEnableChange();
    plat::TBalloonToolTip* Window = Tips.Window();
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->GetToolWindow(), Form);
    EXPECT_EQ(Window->GetTitle(), "ToolTipText");
    EXPECT_EQ(Window->GetTitleIcon(), plat::TTI_ERROR);
    EXPECT_EQ(Window->GetInitialDelayMs(), plat::TBalloonToolTip::DefaultInitialDelayMs) << "-1 keeps its own";
    EXPECT_EQ(Window->GetReshowDelayMs(), 50);
    EXPECT_EQ(Window->GetAutoPopDelayMs(), 3000);
    ASSERT_TRUE(plat::IsWindowLayered(*Window));
    EXPECT_NEAR(Window->Handle()->windowOpacity(), (255 - 55) / 255.0, 0.01);

    // A second set-up, or off and on again, leaves exactly one window.
    Tips.BalloonInit();
    EXPECT_EQ(Tips.Window(), Window);
    Grid.Settings.SetEnable(false);
    Tips.BalloonEnableChange();
    EXPECT_FALSE(Tips.GetInit());
    Grid.Settings.SetEnable(true);
    Tips.BalloonEnableChange();
    EXPECT_TRUE(Tips.GetInit());
    EXPECT_EQ(Form->ComponentCount(), 0) << "the window belongs to the balloons, not the form";

    // A grown grid is watched all over.
    Form->SetBounds(0, 0, 500, 400);
    // The tool rect is updated on this call, after the form has grown.
    Tips.ToolRectChanged();
    EXPECT_EQ(Tips.Window()->GetToolRect(), Form->GetClientRect());
}

TEST_F(BalloonTipsTest, NothingChangesWhileTheGridLoads)
{
    // While loading, enabling does not build the window.
    Grid.IsLoading = true;
    Grid.Settings.SetEnable(true);
    Tips.BalloonEnableChange();
    EXPECT_FALSE(Tips.GetInit());
}

}  // namespace
