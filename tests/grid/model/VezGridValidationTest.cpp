/*
 * Checks cell validation on a 5 x 5 editable grid through simulated clicks and keys. A refused
 * entry takes the handler's replacement value and reopens the editor with a balloon. An accepted
 * entry is written, marked as modified, reported and can be undone. A handler that deletes the
 * grid ends the call, and a deleted checker is dropped. SetUp builds and shows the grid, TypeInto
 * opens a cell's editor and appends text, and each test then calls ValidateCell with the editor's
 * text.
 */
#include "grid/editing/validation/TVezEzuzorEvadCheck.h"
#include "grid/cells/TVezGridUndoRedo.h"
#include "grid/settings/TShowModified.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TBalloonToolTip.h"
#include "platform/controls/qt/ControlRendering.h"
#include "platform/grids/TInplaceEdit.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/InputSimulator.h"
#include "platform/testing/Screenshot.h"
#include "tests/grid/model/VezGridTesting.h"

#include <QPainter>

#include <string>
#include <utility>

namespace skelda::grid::testing {
namespace {

// A grid whose test starts an edit the way the editor engine does when the editor shows.
class TValidationGrid : public TProbeGrid {
public:
    using TProbeGrid::TProbeGrid;
    using TVezEzuzorEvad::GetEditing;
};

// Five columns and rows of 60 x 22 pixels, one fixed line each, editable.
class VezGridValidationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixed row 0 and column 0 stay empty; every other cell holds C * 10 + R, so cell (2,2)
        // starts as "22" and (3,1) as "31", which the tests append to.
        form->SetBounds(0, 0, 400, 200);
        grid = new TValidationGrid(form);
        grid->SetColCount(5);
        grid->SetRowCount(5);
        grid->SetDefaultColWidth(60);
        grid->SetDefaultRowHeight(22);
        // goEditing is added to the existing options so F2 can open the editor; without it the
        // assertion in TypeInto fails.
        grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goEditing});
        for (int C = 1; C < 5; ++C)
            for (int R = 1; R < 5; ++R)
                grid->SetCellText(C, R, std::to_string(C * 10 + R));
        grid->SetParent(form);
        form->Show();
    }

    // Clicks the cell, opens its editor with F2 and types Text after its own.
    void TypeInto(int ACol, int ARow, const std::string& Text)
    {
        const plat::TRect R = grid->CellRect(ACol, ARow);
        // Clicking the cell's centre makes it the current cell, so F2 opens the editor on that
        // cell.
        ui.Simulator().Click(*grid, {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
        ui.Simulator().KeyPress(plat::VK_F2);
        // In a void helper an ASSERT only returns from the helper, so the calling test goes on;
        // the tests' own checks on the editor text catch that case.
        ASSERT_TRUE(grid->GetEditorMode());
        // END puts the caret after the cell's text, so typing "5" into "22" gives "225".
        ui.Simulator().KeyPress(plat::VK_END);
        ui.Simulator().TypeText(Text);
    }
    std::string EditorText() const { return grid->InplaceEditor()->GetText(); }

    plat::testing::UiTestEnvironment ui;
    // The form is owned by plat::Application, and SetUp creates the grid with the form as its
    // owner.
    plat::TForm* form = new plat::TForm(plat::Application);
    TValidationGrid* grid = nullptr;
};

TEST_F(VezGridValidationTest, RefusedEditReopensTheEditorWithTheValueAndABalloon)
{
    grid->SetInvalidEntryTitle("Invalid entry");
    grid->SetInvalidEntryText("Frequencies run from 2 to 30 MHz");
    grid->SetInvalidEntryIcon(ieError);
    int Asked = 0;
    // The handler refuses every value and rewrites it to "30"; the checks below show that this
    // replacement reaches both the cell and the reopened editor.
    grid->OnCellValidate = [&](plat::TObject*, int ACol, int ARow, std::string& Value, bool& Valid) {
        ++Asked;
        EXPECT_EQ(ACol, 2);
        EXPECT_EQ(ARow, 2);
        Valid = false;
        Value = "30";
    };
    TypeInto(2, 2, "5");
    ASSERT_EQ(EditorText(), "225");
    // As the editor's Enter does; moving back from another cell is the workers' test.
    EXPECT_FALSE(grid->ValidateCell(EditorText()));
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(grid->GetCol(), 2);
    EXPECT_EQ(grid->GetRow(), 2);
    EXPECT_EQ(grid->GetCellText(2, 2), "30");
    ASSERT_TRUE(grid->GetEditorMode());
    EXPECT_TRUE(grid->InplaceEditor()->GetVisible());
    EXPECT_EQ(EditorText(), "30");
    EXPECT_TRUE(grid->GetEditing());
    // The replaced text does not count as a modification.
    EXPECT_FALSE(grid->GetModified());

    plat::TBalloonToolTip* Balloon = grid->InplaceEditor()->GetBalloonWindow();
    ASSERT_NE(Balloon, nullptr);
    ASSERT_TRUE(Balloon->IsShowing());
    EXPECT_EQ(Balloon->GetShownTitle(), "Invalid entry");
    EXPECT_EQ(Balloon->GetShownText(), "Frequencies run from 2 to 30 MHz");
    EXPECT_EQ(Balloon->GetShownIcon(), plat::TTI_ERROR);

    // The editor and its balloon in one picture.
    QImage Picture = plat::testing::Screenshot(*form);
    {
        QPainter Painter(&Picture);
        // The balloon is a window of its own, so its screen position is converted to form
        // coordinates and the balloon is rendered onto the form's screenshot.
        const plat::TPoint At = form->ScreenToClient({Balloon->GetLeft(), Balloon->GetTop()});
        Painter.drawImage(At.X, At.Y, plat::RenderControl(*Balloon));
    }
    Picture.save(QString::fromStdString(plat::testing::ArtifactPath("validation-balloon.png")));

    // Typing again takes the balloon away.
    ui.Simulator().TypeText("0");
    EXPECT_FALSE(Balloon->IsShowing());
}

TEST_F(VezGridValidationTest, AcceptedEditIsWrittenMarkedAndRegisteredForUndo)
{
    // The undo object is owned by the form, so the test does not free it.
    auto* Undo = new TVezGridUndoRedo(form);
    grid->SetUndoRedo(Undo);
    grid->ShowModified().SetEnabled(true);
    std::vector<std::string> Changes;
    grid->OnCellsChanged = [&](plat::TObject*, const plat::TRect& R) {
        // The text of (3,1) is read when the notice arrives, so "3,1 310" shows the value was
        // already written when OnCellsChanged fired, and only once.
        Changes.push_back(std::to_string(R.Left) + "," + std::to_string(R.Top) + " " + grid->GetCellText(3, 1));
    };
    TypeInto(3, 1, "0");
    EXPECT_TRUE(grid->ValidateCell(EditorText()));
    EXPECT_EQ(grid->GetCellText(3, 1), "310");
    EXPECT_EQ(Changes, std::vector<std::string>{"3,1 310"});
    EXPECT_TRUE(grid->GetModified());
    // Row 1 counts as modified because ShowModified was enabled above.
    EXPECT_TRUE(grid->GetRowModified(1));
    ASSERT_TRUE(Undo->CanUndo());
    Undo->Undo();
    EXPECT_EQ(grid->GetCellText(3, 1), "31");
}

TEST_F(VezGridValidationTest, HandlerThatFreesTheGridEndsTheValidation)
{
    grid->SetInvalidEntryText("never shown");
    grid->OnCellValidate = [this](plat::TObject*, int, int, std::string&, bool& Valid) {
        Valid = false;
        // std::exchange clears the fixture's pointer before the delete, so the test can see that
        // the handler ran; Validated keeps the old pointer only to make the call.
        delete std::exchange(grid, nullptr);
    };
    TypeInto(1, 1, "9");
    TValidationGrid* Validated = grid;
    EXPECT_FALSE(Validated->ValidateCell("119"));
    EXPECT_EQ(grid, nullptr);
}

TEST_F(VezGridValidationTest, FreedCheckerIsForgotten)
{
    // With no owner, the checker's lifetime is up to the test; after the delete the grid reports
    // no checker, and CheckGrid(false) succeeds without it.
    auto* Checker = new TVezEzuzorEvadCheck(nullptr);
    grid->SetCellChecker(Checker);
    EXPECT_EQ(grid->GetCellChecker(), Checker);
    delete Checker;
    EXPECT_EQ(grid->GetCellChecker(), nullptr);
    EXPECT_TRUE(grid->CheckGrid(false));
}

}  // namespace
}  // namespace skelda::grid::testing
