// Hints and balloons over a real grid: the hint manager asks the grid for the cell's hint, the
// balloon window asks it for the cell's balloon, and the pointer leaving the cell ends both.

#include "grid/controls/THTMLHintWindow.h"
#include "grid/settings/TBalloonSettings.h"
#include "platform/controls/forms/HintManager.h"
#include "platform/controls/forms/TBalloonToolTip.h"
#include "platform/controls/forms/THintWindow.h"
#include "platform/controls/qt/ControlRendering.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/InputSimulator.h"
#include "platform/testing/Screenshot.h"
#include "tests/grid/model/VezGridTesting.h"

#include <QPainter>

#include <utility>

namespace skelda::grid::testing {
namespace {

class VezGridHintsTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetBounds(0, 0, 400, 160);
        grid->SetColCount(4);
        grid->SetRowCount(5);
        grid->SetDefaultColWidth(64);
        grid->SetDefaultRowHeight(22);
        grid->SetScrollBars(plat::ssNone);
        grid->SetHint("Grid");
        grid->SetShowHint(true);
        grid->SetHintColor(0x00C0FFFF);
        for (int R = 1; R < 5; ++R)
            for (int C = 1; C < 4; ++C)
                grid->SetCellText(C, R, std::to_string(C) + "." + std::to_string(R));
        Show();
    }
    plat::TPoint Mid(int ACol, int ARow) const
    {
        const plat::TRect R = grid->CellRect(ACol, ARow);
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    plat::THintWindow* HintAt(plat::TPoint P)
    {
        // The pointer rests after a last small step, as a hand leaves it.
        ui.Simulator().MouseMove(*grid, {P.X - 1, P.Y});
        ui.Simulator().MouseMove(*grid, P);
        ui.Clock().Advance(plat::Application->GetHintPause());
        plat::THintWindow* Window = plat::HintManager::ShowingHintWindow();
        return Window && Window->GetVisible() ? Window : nullptr;
    }
};

TEST_F(VezGridHintsTest, TheGridAnswersTheHintRequestWithItsCellHint)
{
    grid->SetHintShowCells(true);
    grid->SetHTMLHint(true);
    grid->SetCellText(2, 1, "<b>MUF</b> 14.2 MHz");
    plat::THintWindow* Window = HintAt(Mid(2, 1));
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->ClassName(), "THTMLHintWindow");
    EXPECT_EQ(Window->GetText(), "<b>MUF</b> 14.2 MHz");
    EXPECT_EQ(Window->GetColor(), plat::TColor(0x00C0FFFF));
    EXPECT_EQ(Window->GetTop(), grid->ClientToScreen({0, grid->CellRect(2, 1).Top}).Y) << "at the cell's top";

    // The next cell cancels the hint; its own shows after the pause.
    Window = HintAt(Mid(3, 1));
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->GetText(), "3.1");
    EXPECT_NE(Window->ClassName(), "THTMLHintWindow");

    // Outside every cell the grid's own hint, in the hint colour.
    Window = HintAt({380, 140});
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->GetText(), "Grid");
    EXPECT_EQ(Window->GetColor(), plat::TColor(0x00C0FFFF));
}

TEST_F(VezGridHintsTest, AnOwnersHintEventThatFreesTheGridEndsTheRequest)
{
    grid->OnGridHint = [this](plat::TObject*, int, int, std::string&) {
        // This closure goes with the grid: nothing of it is read after the delete.
        delete std::exchange(grid, nullptr);
    };
    ui.Simulator().MouseMove(*grid, Mid(1, 1));
    ui.Clock().Advance(plat::Application->GetHintPause());
    EXPECT_EQ(grid, nullptr);
    EXPECT_EQ(plat::HintManager::ShowingHintWindow(), nullptr);
}

TEST_F(VezGridHintsTest, AnOwnersBalloonEventThatFreesTheGridEndsTheRequest)
{
    grid->Balloon().SetEnable(true);
    const plat::TControlRef<plat::TBalloonToolTip> Window(grid->BalloonWindow());
    grid->OnCellBalloon = [this](plat::TObject*, int, int, std::string&, std::string& AText, int&) {
        AText = "gone";
        // This closure goes with the grid: nothing of it is read after the delete.
        delete std::exchange(grid, nullptr);
    };
    ui.Simulator().MouseMove(*grid, Mid(1, 1));
    ui.Clock().Advance(plat::TBalloonToolTip::DefaultInitialDelayMs);
    EXPECT_EQ(grid, nullptr);
    EXPECT_FALSE(Window && Window->IsShowing());
}

TEST_F(VezGridHintsTest, ABalloonShowsTheCellsOwnBalloonAndGoesWhenThePointerLeavesTheCell)
{
    grid->Balloon().SetInitialDelay(200);
    grid->Balloon().SetEnable(true);
    plat::TBalloonToolTip* Window = grid->BalloonWindow();
    ASSERT_NE(Window, nullptr);
    grid->Balloon().SetEnable(false);
    EXPECT_EQ(grid->BalloonWindow(), nullptr);
    grid->Balloon().SetEnable(true);
    Window = grid->BalloonWindow();
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->GetInitialDelayMs(), 200);

    grid->AddBalloon(2, 2, "Band", "The long path opens at dusk", biWarning);
    ui.Simulator().MouseMove(*grid, Mid(2, 2));
    ui.Clock().Advance(200);
    ASSERT_TRUE(Window->IsShowing());
    EXPECT_EQ(Window->GetShownTitle(), "Band");
    EXPECT_EQ(Window->GetShownText(), "The long path opens at dusk");
    EXPECT_EQ(Window->GetShownIcon(), plat::TTI_WARNING);
    EXPECT_EQ(grid->GetLastBalloonPos(), (plat::TPoint{2, 2}));

    // The grid and its balloon in one picture.
    QImage Picture = plat::testing::Screenshot(*grid);
    {
        QPainter Painter(&Picture);
        const plat::TPoint At = grid->ScreenToClient({Window->GetLeft(), Window->GetTop()});
        Painter.drawImage(At.X, At.Y, plat::RenderControl(*Window));
    }
    Picture.save(QString::fromStdString(plat::testing::ArtifactPath("grid-balloon-over-cell.png")));

    ui.Simulator().MouseMove(*grid, Mid(3, 2));
    EXPECT_FALSE(Window->IsShowing()) << "leaving the cell pops the balloon";
    EXPECT_EQ(grid->GetLastBalloonPos(), (plat::TPoint{-1, -1}));

    // A cell without a balloon of its own shows its text, once the pointer moves on in it.
    ui.Simulator().MouseMove(*grid, {Mid(3, 2).X + 1, Mid(3, 2).Y});
    ui.Clock().Advance(plat::TBalloonToolTip::DefaultReshowDelayMs);
    ASSERT_TRUE(Window->IsShowing());
    EXPECT_EQ(Window->GetShownText(), "3.2");
}

}  // namespace
}  // namespace skelda::grid::testing
